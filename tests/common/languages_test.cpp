#include "languages.h"

#include "fileerror.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// The messages that carry a detail, and those that do not.
const Message kWithDetail[] = {
    &LanguageTexts::engineFailed,     &LanguageTexts::engineEndedWith,   &LanguageTexts::engineOutputFailed,
    &LanguageTexts::grapherFailed,    &LanguageTexts::grapherEndedWith,  &LanguageTexts::negativeDuration,
    &LanguageTexts::nameRefused,      &LanguageTexts::tooManySequences,  &LanguageTexts::notASituationFile,
    &LanguageTexts::saveFailed,       &LanguageTexts::saveFailedNoEarlier, &LanguageTexts::noSituationFiles,
    &LanguageTexts::noDisplay,        &LanguageTexts::displayNotOpened,  &LanguageTexts::simulating,
    &LanguageTexts::recoveryFailed,   &LanguageTexts::correctionInSequence, &LanguageTexts::correctionsMore,
    &LanguageTexts::reportNotWritten, &LanguageTexts::printerFailed,    &LanguageTexts::replaceFile,
    &LanguageTexts::unknownOption,    &LanguageTexts::optionNeedsValue,  &LanguageTexts::unitsRefused,
    &LanguageTexts::languageRefused,  &LanguageTexts::reportEndedWith,   &LanguageTexts::optionRepeated,
    &LanguageTexts::tryHelp,          &LanguageTexts::reportAppended,
};
// The messages that carry several details, with their number.
const std::pair<Message, size_t> kWithDetails[] = {
    {&LanguageTexts::correctionRaised, 3}, {&LanguageTexts::correctionLimited, 3},
    {&LanguageTexts::correctionSetTo, 3},  {&LanguageTexts::correctionRounded, 3},
    {&LanguageTexts::correctionLimits, 2}, {&LanguageTexts::sequenceCountRefused, 3},
    {&LanguageTexts::unitFlagRefused, 3},  {&LanguageTexts::reportProgress, 2},
    {&LanguageTexts::planProgress, 2},     {&LanguageTexts::reportsInFolder, 4},
    {&LanguageTexts::reportsPrinted, 3},   {&LanguageTexts::plansOnOutput, 2},
};

size_t placesIn(const std::string& text) {
    size_t places = 0;
    for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + 2)) ++places;
    return places;
}
const Message kWithoutDetail[] = {
    &LanguageTexts::waterLossLabel, &LanguageTexts::timeLabel, &LanguageTexts::globeDiameterNotPositive,
    &LanguageTexts::globeWithoutMeanRadiant, &LanguageTexts::folderBusy, &LanguageTexts::titleCleaned, &LanguageTexts::pressKeyToEnd,
    &LanguageTexts::escCancelsRun, &LanguageTexts::runCancelled, &LanguageTexts::engineTimedOut,
    &LanguageTexts::printingCancelled, &LanguageTexts::printerTimedOut, &LanguageTexts::recoveryWritten,
    &LanguageTexts::engineNotFound, &LanguageTexts::grapherNotFound,
    &LanguageTexts::quitUnsaved, &LanguageTexts::loadUnsaved,
    &LanguageTexts::noFilesGiven, &LanguageTexts::pressKeyToGoBack,
    &LanguageTexts::reportPrinted,
};

// The shipped languages: each reads from its files, and each text has the
// places of the first language's, so that no detail is lost or left as "{}".
TEST(Languages, EveryLanguageHasEveryTextWithItsPlaces) {
    const std::vector<std::string> codes = languageCodes();
    ASSERT_EQ(codes, (std::vector<std::string>{"EN", "FR"}));
    const LanguageTexts& first = firstLanguage();
    for (const std::string& code : codes) {
        const LanguageTexts& language = languageTexts(code);
        EXPECT_EQ(language.code, code);
        for (const TextName& t : kTextNames) {
            EXPECT_FALSE((language.*t.text).empty()) << code << " " << t.name;
            EXPECT_EQ(placesIn(language.*t.text), placesIn(first.*t.text)) << code << " " << t.name;
        }
        for (Message m : kWithDetail) EXPECT_EQ(placesIn(language.*m), 1u) << code;
        for (const auto& [m, places] : kWithDetails) EXPECT_EQ(placesIn(language.*m), places) << code;
        for (Message m : kWithoutDetail) EXPECT_EQ(placesIn(language.*m), 0u) << code;
    }
    EXPECT_EQ(languageTexts("FR").decimalSeparator, ',');
    EXPECT_EQ(languageTexts("EN").decimalSeparator, '.');
    EXPECT_EQ(&languageTexts("fr"), &languageTexts("FR"));
    EXPECT_EQ(&languageTexts("DE"), &first);
}

// A texts file is read by name: a line that is no named text, a name the
// programs do not know, one given twice or one missing stop the reading with
// the file and the name.
TEST(Languages, TextsFileRefusesWhatItCannotReadByName) {
    std::string full;
    for (const TextName& t : kTextNames) full += std::string(t.name) + " \"x {}\"\r\n";
    LanguageTexts read;
    parseLanguageTexts("# a comment\r\n\r\n" + full, "TEXTS.XX", read);
    EXPECT_EQ(read.engineFailed, "x {}");
    const std::string first = kTextNames.front().name, last = kTextNames.back().name;
    auto without = [&full](const std::string& name) {
        const size_t at = full.find(name + " ");
        return full.substr(0, at) + full.substr(full.find('\n', at) + 1);
    };
    const struct {
        std::string bytes;
        std::string said;
    } cases[] = {
        {without(last), "No text " + last + ": TEXTS.XX"},
        {full + "planFoo \"x\"\r\n", "Unknown text planFoo: TEXTS.XX"},
        {full + first + " \"again\"\r\n", "Text " + first + " given twice: TEXTS.XX"},
        {"# texts\r\n" + first + " unquoted\r\n", "Line 2 is not a name and a text in double quotes: TEXTS.XX"},
        {first + " \"no end\r\n", "Line 1 is not a name and a text in double quotes: TEXTS.XX"},
        {"\"no name\"\r\n", "Line 1 is not a name and a text in double quotes: TEXTS.XX"},
    };
    for (const auto& c : cases) {
        LanguageTexts language;
        try {
            parseLanguageTexts(c.bytes, "TEXTS.XX", language);
            ADD_FAILURE() << "read: " << c.said;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.said);
        }
    }
}

// The language list: one row per language, its code, name, yes letter and
// decimal separator.
TEST(Languages, LanguageListIsOneRowPerLanguage) {
    const std::vector<LanguageTexts> rows =
        parseLanguageList("EN,\"English\",Y,\".\"\r\nde,\"Deutsch\",j,\",\"\r\n", "LANGUAGE.DAT");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].code, "DE");
    EXPECT_EQ(rows[1].name, "Deutsch");
    EXPECT_EQ(rows[1].yesLetter, "J");
    EXPECT_EQ(rows[1].decimalSeparator, ',');
    for (const char* damaged : {"EN,English,Y\r\n", "EN,English,YES,\".\"\r\n", "EN,English,Y,;\r\n", ""})
        EXPECT_THROW(parseLanguageList(damaged, "LANGUAGE.DAT"), FileError) << damaged;
}

// Yes is "Y" or the language's own letter, in either case; anything else is no.
TEST(Languages, YesIsYOrTheLanguagesYesLetter) {
    const struct {
        const char* code;
        const char* answer;
        bool yes;
    } cases[] = {
        {"EN", "Y", true}, {"EN", "y", true}, {"EN", "O", false}, {"EN", "N", false}, {"EN", "", false},
        {"EN", "YES", false}, {"FR", "O", true}, {"FR", "o", true}, {"FR", "Y", true}, {"FR", "N", false},
        {"FR", "OUI", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isYes(languageTexts(c.code), c.answer), c.yes) << c.code << " " << c.answer;
    // Each question names its letters.
    for (const std::string& code : languageCodes()) {
        const LanguageTexts& language = languageTexts(code);
        const std::string letters = "(" + language.yesLetter + "/N)";
        for (Message m : {&LanguageTexts::quitUnsaved, &LanguageTexts::loadUnsaved, &LanguageTexts::replaceFile,
                          &LanguageTexts::planTakeQuestion, &LanguageTexts::planTakeUnsaved})
            EXPECT_NE((language.*m).find(letters), std::string::npos) << language.*m;
    }
}

// A language after the first has its own wording for every text: none is
// left in the first language's words.
TEST(Languages, EveryLanguageHasItsOwnWording) {
    std::vector<Message> all(std::begin(kWithDetail), std::end(kWithDetail));
    all.insert(all.end(), std::begin(kWithoutDetail), std::end(kWithoutDetail));
    for (const auto& [m, places] : kWithDetails) all.push_back(m);
    const LanguageTexts& first = firstLanguage();
    for (const std::string& code : languageCodes())
        if (code != first.code) {
            for (Message m : all) EXPECT_NE(languageTexts(code).*m, first.*m) << code;
        }
}

// A failure reads in the first language, and in any other on request.
TEST(Languages, ProgramErrorInTheLanguageAsked) {
    const ProgramError e(&LanguageTexts::negativeDuration, "3");
    EXPECT_EQ(std::string(e.what()), "Negative duration in sequence 3: nothing was run");
    // A copy, so that changing one text leaves the shared table as it was for the other tests.
    LanguageTexts other = languageTexts("EN");
    other.negativeDuration = "Durée négative à la séquence {} : rien n'a été simulé";
    EXPECT_EQ(e.in(other), "Durée négative à la séquence 3 : rien n'a été simulé");
    // The std::string on one side makes this a comparison of characters instead of pointers.
    EXPECT_EQ(ProgramError(&LanguageTexts::globeDiameterNotPositive).what(),
              std::string("Globe: the diameter must be positive"));
}

TEST(Languages, DetailsFillTheirPlacesInTurn) {
    const LanguageTexts& english = languageTexts("EN");
    EXPECT_EQ(messageText(english, &LanguageTexts::correctionRaised, {"tr", "0", "35"}), "tr 0 raised to 35");
    // A detail that is itself "{}" is not filled again: "M" goes to the second place of the text.
    EXPECT_EQ(messageText(english, &LanguageTexts::correctionLimits, {"{}", "M"}), "({} to M)");
    // With fewer details than places, the places left over stay in the text as {}.
    EXPECT_EQ(messageText(english, &LanguageTexts::correctionLimits, {"1"}), "(1 to {})");
}

// On the terminal the text is UTF-8 and a name its own bytes: "é" of the
// French text is converted, the UTF-8 "é" and "１" of the names are not.
TEST(Languages, TerminalTextKeepsNamesAsTheirOwnBytes) {
    const LanguageTexts& french = languageTexts("FR");
    const std::string name = "\xC3\xA9t\xC3\xA9-\xEF\xBC\x91.SUR";
    EXPECT_EQ(terminalText(french, &LanguageTexts::notASituationFile, name),
              "Pas un fichier de situation : " + name);
    EXPECT_EQ(ProgramError(&LanguageTexts::tooManySequences, name).terminalIn(french),
              "Plus de 20 s\xC3\xA9quences : " + name);
}

}  // namespace
