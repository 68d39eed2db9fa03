#include "languages.h"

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
    &LanguageTexts::languageRefused,  &LanguageTexts::reportEndedWith,
    &LanguageTexts::reportAppended,
};
// The messages that carry several details, with their number.
const std::pair<Message, size_t> kWithDetails[] = {
    {&LanguageTexts::correctionRaised, 3}, {&LanguageTexts::correctionLimited, 3},
    {&LanguageTexts::correctionSetTo, 3},  {&LanguageTexts::correctionRounded, 3},
    {&LanguageTexts::correctionLimits, 2}, {&LanguageTexts::sequenceCountRefused, 3},
    {&LanguageTexts::unitFlagRefused, 3},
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
    &LanguageTexts::engineNotFound, &LanguageTexts::grapherNotFound, &LanguageTexts::yesLetter,
    &LanguageTexts::quitUnsaved, &LanguageTexts::loadUnsaved,
    &LanguageTexts::noFilesGiven, &LanguageTexts::pressKeyToGoBack,
    &LanguageTexts::reportPrinted,
};

// Every language of the list has every text, each detail with its place.
TEST(Languages, EveryLanguageHasEveryText) {
    for (size_t i = 0; i < kLanguageCount; ++i) {
        const LanguageTexts& language = kLanguages[i];
        const char* code = language.code;
        EXPECT_EQ(&languageTexts(code), &language);
        for (Message m : kWithDetail) {
            const std::string text = language.*m;
            EXPECT_NE(text.find("{}"), std::string::npos) << code << ": " << text;
            EXPECT_EQ(text.find("{}"), text.rfind("{}")) << code << ": " << text;
        }
        for (const auto& [m, places] : kWithDetails) EXPECT_EQ(placesIn(language.*m), places) << code;
        for (const char* name : language.fieldNames) EXPECT_NE(name, nullptr) << code;
        for (Message m : kWithoutDetail) {
            ASSERT_NE(language.*m, nullptr) << code;
            EXPECT_FALSE(std::string(language.*m).empty()) << code;
            EXPECT_EQ(std::string(language.*m).find("{}"), std::string::npos) << code;
        }
    }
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
    for (size_t i = 0; i < kLanguageCount; ++i) {
        const LanguageTexts& language = kLanguages[i];
        const std::string letters = std::string("(") + language.yesLetter + "/N)";
        for (Message m : {&LanguageTexts::quitUnsaved, &LanguageTexts::loadUnsaved, &LanguageTexts::replaceFile})
            EXPECT_NE(std::string(language.*m).find(letters), std::string::npos) << language.*m;
    }
}

// A language after the first has its own wording for every text: none is
// left in the first language's words.
TEST(Languages, EveryLanguageHasItsOwnWording) {
    std::vector<Message> all(std::begin(kWithDetail), std::end(kWithDetail));
    all.insert(all.end(), std::begin(kWithoutDetail), std::end(kWithoutDetail));
    for (const auto& [m, places] : kWithDetails) all.push_back(m);
    const LanguageTexts& first = kLanguages[0];
    for (size_t i = 1; i < kLanguageCount; ++i)
        for (Message m : all) EXPECT_STRNE(kLanguages[i].*m, first.*m) << kLanguages[i].code;
}

// A failure reads in the first language, and in any other on request.
TEST(Languages, ProgramErrorInTheLanguageAsked) {
    const ProgramError e(&LanguageTexts::negativeDuration, "3");
    EXPECT_EQ(std::string(e.what()), "Negative duration in sequence 3: nothing was run");
    LanguageTexts other = languageTexts("EN");
    other.negativeDuration = "Durée négative à la séquence {} : rien n'a été simulé";
    EXPECT_EQ(e.in(other), "Durée négative à la séquence 3 : rien n'a été simulé");
    EXPECT_EQ(ProgramError(&LanguageTexts::globeDiameterNotPositive).what(),
              std::string("Globe: the diameter must be positive"));
}

TEST(Languages, DetailsFillTheirPlacesInTurn) {
    const LanguageTexts& english = languageTexts("EN");
    EXPECT_EQ(messageText(english, &LanguageTexts::correctionRaised, {"tr", "0", "35"}), "tr 0 raised to 35");
    EXPECT_EQ(messageText(english, &LanguageTexts::correctionLimits, {"{}", "M"}), "({} to M)");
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
