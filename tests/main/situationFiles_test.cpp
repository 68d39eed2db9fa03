#include "model/situationFiles.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "listinput.h"
#include "screens/fileScreens.h"
#include "uiRig.h"

using namespace uirig;

namespace {

std::string fixture(const std::string& name) { return readFile(std::string(ZEL_TEST_FIXTURES) + "/" + name); }

const char* const kDefaultFile =
    "First title\r\n"
    " 1 , 0 \r\n"
    " 1 , 480 , 25 , 25 , 50 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1.583 \r\n";

// Adds sequence q with the duration and the climate of sequence 1.
void addSequence(Situation& s, int q, float duration) {
    s.sequences.at(static_cast<size_t>(q)) = s.sequences[1];
    s.value(kSeqNo, q) = static_cast<float>(q);
    s.value(kDuration, q) = duration;
    s.sequenceCount = static_cast<int16_t>(q);
}

// The list as the user saw it when the first key of the answer was read.
std::string listRow(const Rig& rig, int row) { return trimmed(rig.rowWhenKey(0, row)); }

}  // namespace

TEST(SituationFileText, DefaultSituationInBothUnitSystems) {
    Rig rig;
    rig.start();
    EXPECT_EQ(situationFileText(rig.app.situation, kUnitsSI), kDefaultFile);
    // Imperial: the values of the imperial field texts (77 °F, 20 fpm, .23
    // psi), M and W as whole-body W × 0.316 (63.2 for 200 W).
    EXPECT_EQ(situationFileText(rig.app.situation, kUnitsImperial),
              "First title\r\n"
              " 1 , 1 \r\n"
              " 1 , 480 , 77 , 77 , 50 , 20 , 63.2 , 0 , 2 , .6 , 77 , 64.2 , .23 \r\n");
}

TEST(SituationFromText, ImperialFileConvertsToSIAndShowsInEitherUnitSystem) {
    Rig rig;
    rig.start();
    addSequence(rig.app.situation, 2, 30);
    addSequence(rig.app.situation, 3, 30);  // more sequences than the file holds
    const Situation s = situationFromText(fixture("IMPERIAL.SUR"), "IMPERIAL.SUR", rig.app.situation);
    EXPECT_EQ(s.situationTitle, "Kiln loading, summer, values in imperial units");
    EXPECT_EQ(s.sequenceCount, 2);
    using Row = std::array<float, kFieldCount>;
    EXPECT_EQ(s.sequences[1], (Row{1, 45, 35, 45, 40, .3f, 200, 0, 2, .6f, 48.89f, 25.78f, 3}));
    EXPECT_EQ(s.sequences[2], (Row{2, 15, 25, 25, 50, .1f, 100, 0, 1, .6f, 25, 17.89f, 1.586f}));
    EXPECT_EQ(s.sequences[3], Row{});  // no trace of the sequence loaded before
    EXPECT_EQ(fieldTextsOf(s, 1)[kTa], "35");
    EXPECT_EQ(s.fileLabel, rig.app.situation.fileLabel);

    rig.app.situation.units = kUnitsImperial;
    const Situation shown = situationFromText(fixture("IMPERIAL.SUR"), "IMPERIAL.SUR", rig.app.situation);
    EXPECT_EQ(shown.sequences, s.sequences);
    EXPECT_EQ(fieldTextsOf(shown, 1)[kTa], "95");
    EXPECT_EQ(fieldTextsOf(shown, 1)[kVa], "59");
}

// Written by hand as imperial files have always been: M and W as whole-body
// W × 0.316 (94.8 for 300 W, 15.8 for 50 W, 189.6 for 600 W), while the
// screen shows them per m² of the 1.8 m² standard surface.
TEST(SituationFiles, ImperialFilesKeepWholeBodyRatesBothWays) {
    Rig rig;
    rig.start(3, 1, kUnitsImperial);
    const std::string bytes = fixture("RATES.SUR");
    const Situation s = situationFromText(bytes, "RATES.SUR", rig.app.situation);
    EXPECT_EQ(s.value(kM, 1), 300);
    EXPECT_EQ(s.value(kW, 1), 50);
    EXPECT_EQ(s.value(kM, 2), 600);
    EXPECT_EQ(s.value(kPa, 1), 3);
    EXPECT_EQ(fieldTextsOf(s, 1)[kM], "52.7");
    EXPECT_EQ(fieldTextsOf(s, 1)[kW], "8.8");
    EXPECT_EQ(situationFileText(s, kUnitsImperial), bytes);
}

TEST(SituationFromText, TitlesComeBackAsTheyWereWritten) {
    Rig rig;
    rig.start();
    for (const char* title : {"Kiln \"B\", north side, 35 %", "\"quoted\"", ", leading comma", "  two blanks", ""}) {
        SCOPED_TRACE(title);
        rig.app.situation.situationTitle = title;
        const std::string bytes = situationFileText(rig.app.situation, kUnitsSI);
        EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), title);
        const Situation back = situationFromText(bytes, "T.SUR", rig.app.situation);
        EXPECT_EQ(back.situationTitle, title);
        EXPECT_EQ(back.sequences, rig.app.situation.sequences);
    }
}

// Control characters and byte-order marks are no part of a title: loading
// drops them (and says so), the rest of the title stays byte for byte.
TEST(SituationFromText, TitleLosesControlCharactersAndByteOrderMarks) {
    const std::string rest = " 1 , 0 \r\n 1 , 480 , 25 , 25 , 50 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1.583 \r\n";
    struct Case {
        std::string line, title;
    } cases[] = {
        {"\xEF\xBB\xBF" "Foundry", "Foundry"},
        {std::string("Kiln\0B\x7F\tnorth\x1B", 14), "KilnBnorth"},
        {"Four \x82t\xEF\xBB\xBF\xE9", "Four \x82t\xE9"},
        // Marks that taking out a control character or another mark forms.
        {std::string("A\xEF\xBB\0\xBF" "B\xEF\xEF\xBB\xBF\xBB\xBF" "C", 13), "ABC"},
    };
    for (const Case& c : cases) {
        const std::string bytes = c.line + "\r\n" + rest;
        EXPECT_TRUE(titleIsCleaned(bytes)) << c.line;
        EXPECT_EQ(situationFromText(bytes, "T.SUR", Situation{}).situationTitle, c.title);
    }
    EXPECT_FALSE(titleIsCleaned("Four \x82t\xE9 \"25 \xF8" "C\"\r\n" + rest));
}

TEST(SituationFromText, FilesThatAreNoSituationAreRefused) {
    Rig rig;
    rig.start();
    const std::string seq = " 1 , 480 , 25 , 25 , 50 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1.583 \r\n";
    std::string twentyOne = "t\r\n 21 , 0 \r\n";
    for (int i = 0; i < 21; ++i) twentyOne += seq;
    struct Case {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"", "Input past end of file"},
        {"t\r\n 2 , 0 \r\n" + seq, "Input past end of file"},
        {"t\r\n 1 , 0 \r\n 1 , 480 , warm , 25 , 50 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1.583 \r\n",
         "Not a situation file"},
        {"t\r\n 1 , 0 \r\n 1 , 480 , 1E+60 , 25 , 50 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1.583 \r\n",
         "Not a situation file"},
        {"t\r\n 1 , 1 \r\n 1 , 480 , 77 , 77 , 50 , 1E+999 , 200 , 0 , 2 , .6 , 77 , 64 , .23 \r\n",
         "Not a situation file"},
        {"t\r\n 1 , 2 \r\n" + seq, "X.SUR, line 2: the unit flag is 0 (SI) or 1 (imperial), not 2"},
        {"t\r\n 1 , .5 \r\n" + seq, "X.SUR, line 2: the unit flag is 0 (SI) or 1 (imperial), not .5"},
        {"t\r\n 1 \r\n -1 \r\n" + seq, "X.SUR, line 3: the unit flag is 0 (SI) or 1 (imperial), not -1"},
        {"t\r\n 0 , 0 \r\n", "X.SUR, line 2: the number of sequences is a whole number from 1 to 20, not 0"},
        {"t\r\n 1.5 , 0 \r\n" + seq + seq,
         "X.SUR, line 2: the number of sequences is a whole number from 1 to 20, not 1.5"},
        {"t\r\n\r\n 20.5 , 0 \r\n", "X.SUR, line 3: the number of sequences is a whole number from 1 to 20, not 20.5"},
        // Beyond every limit, where 7 digits may not read back as themselves.
        {"t\r\n 1 , 0 \r\n 1 , 480 , 1.00000002E+28 , 25 , 50 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1.583 \r\n",
         "Not a situation file"},
        {"t\r\n 1 , 0 \r\n 1 , 480 , 25 , 25 , 1E-38 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1.583 \r\n",
         "Not a situation file"},
        {"PK\x03\x04\r\n\x01\x02\xFF\xFE\r\n", "Not a situation file"},
        {twentyOne, "More than 20 sequences"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 40));
        try {
            situationFromText(c.bytes, "X.SUR", rig.app.situation);
            ADD_FAILURE() << "taken";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    // Exactly 20 are taken.
    std::string twenty = "t\r\n 20 , 0 \r\n";
    for (int i = 0; i < 20; ++i) twenty += seq;
    EXPECT_EQ(situationFromText(twenty, "X.SUR", rig.app.situation).sequenceCount, 20);
}

TEST(SituationNames, SurFilesOfAnyCaseInNameOrder) {
    rig::ScratchFolder folder;
    for (const char* name : {"b.sur", "A.SUR", "c.Sur", "notes.txt", ".SUR", "a2.SUR"}) writeFile(name, "x");
    ::mkdir("d.SUR", 0755);
    EXPECT_EQ(situationNames(), (std::vector<std::string>{"A", "a2", "b", "c"}));
}

TEST(SaveAndLoad, RoundTripsInBothUnitSystems) {
    for (int saveUnits : {0, 1}) {
        for (int loadUnits : {0, 1}) {
            SCOPED_TRACE(std::to_string(saveUnits) + " " + std::to_string(loadUnits));
            Situation saved;
            {
                Rig rig;
                rig.start(3, 1, saveUnits);
                addSequence(rig.app.situation, 2, 30);
                rig.app.situation.value(kTa, 2) = 35;
                rig.app.situation.value(kM, 2) = 300;
                rig.queue("Hot\r");
                saveSituation(rig.app);
                EXPECT_EQ(rig.app.situation.fileLabel, "File : Hot");
                saved = rig.app.situation;
                std::filesystem::copy_file("Hot.SUR", ::testing::TempDir() + "roundtrip.SUR",
                                           std::filesystem::copy_options::overwrite_existing);
            }
            Rig rig;
            rig.start(3, 1, loadUnits);
            std::filesystem::copy_file(::testing::TempDir() + "roundtrip.SUR", "Hot.SUR");
            rig.backend.seen.clear();
            rig.queue("1\r");
            loadSituation(rig.app);
            const Situation& s = rig.app.situation;
            EXPECT_EQ(s.situationTitle, "First title");
            EXPECT_EQ(s.fileLabel, "L50Hot");
            EXPECT_EQ(s.sequenceCount, 2);
            if (saveUnits == 0) {
                EXPECT_EQ(s.sequences, saved.sequences);
            } else {
                // Imperial texts carry fewer digits: 1.583 kPa comes back as 1.586.
                EXPECT_EQ(s.value(kTa, 2), 35.0f);
                EXPECT_EQ(s.value(kM, 2), 300.0f);
                EXPECT_EQ(s.value(kVa, 1), .1f);
                EXPECT_EQ(s.value(kPa, 1), 1.586f);
            }
            EXPECT_EQ(rig.text(kTa), loadUnits ? "77" : "25");
            EXPECT_EQ(listRow(rig, 7), " 1   : Hot");
            EXPECT_EQ(trimmed(rig.row(rig.app.profile->titleRow)).substr(51), "L50Hot");
        }
    }
}

TEST(Save, DropsTrailingSequencesOfNoDurationAndShowsTheSameSequence) {
    Rig rig;
    rig.start();
    Situation& s = rig.app.situation;
    addSequence(s, 2, 0);  // kept: a later sequence has a duration
    addSequence(s, 3, 20);
    addSequence(s, 4, 0);
    addSequence(s, 5, 0);
    rig.app.screen.entry.sequence = 3;
    rig.app.screen.entry.texts[kSeqNo] = "3";
    rig.queue("Shift\r");
    saveSituation(rig.app);
    EXPECT_EQ(s.sequenceCount, 3);
    ListReader in(readFile("Shift.SUR"), "Shift.SUR");
    in.readLine();
    EXPECT_EQ(in.readInteger(), 3);
    EXPECT_EQ(rig.app.screen.entry.texts[kSeqNo], "3");

    // One sequence always stays.
    Situation empty = s;
    for (int q = 1; q <= 3; ++q) empty.value(kDuration, q) = 0;
    dropTrailingEmptySequences(empty);
    EXPECT_EQ(empty.sequenceCount, 1);
}

TEST(Load, SixtyFilesAreListedAndMoreAskForTheName) {
    Rig rig;
    rig.start();
    for (int k = 0; k < 61; ++k) {
        char name[16];
        std::snprintf(name, sizeof name, "F%02d.SUR", k);
        std::string text = kDefaultFile;
        text.replace(0, 11, "Title " + std::to_string(k));
        writeFile(name, text);
    }
    rig.backend.seen.clear();
    rig.queue("F60\r");
    loadSituation(rig.app);
    EXPECT_EQ(rig.app.situation.situationTitle, "Title 60");
    // Four columns of 15: entry 1 at (7, 1), 16 at (7, 21), 60 at (21, 61).
    EXPECT_EQ(listRow(rig, 5), "         L46");
    EXPECT_EQ(listRow(rig, 7), " 1   : F00           16  : F15           31  : F30           46  : F45");
    EXPECT_EQ(listRow(rig, 21), " 15  : F14           30  : F29           45  : F44           60  : F59");
    EXPECT_EQ(listRow(rig, 23), "  L48");
    EXPECT_EQ(listRow(rig, 24), "         L49  ?");
}

// The build's examples, as a test program run from the build finds them.
// With no file to choose there is no number to ask for: the note stands
// under the heading, in its column, and a key goes back to the data-entry
// screen with the situation as it was.
TEST(Load, AFolderWithoutSituationFilesShowsWhereTheExamplesAre) {
    const std::string examples = std::filesystem::canonical(ZEL_BUILD_EXAMPLES).string();
    struct Case {
        const char* language;
        std::string note, back;
    };
    const Case cases[] = {
        {".EN", "No situation files here. Examples: " + examples, "Press a key to go back."},
        {".FR", "Aucun fichier de situation ici. Exemples : " + examples, "Appuyer sur une touche pour revenir."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Rig rig;
        rig.start();
        rig.app.setup.languageSuffix = c.language;
        rig.app.situation.fileLabel = "File : Mine";
        const std::string before = situationFileText(rig.app.situation, kUnitsSI);
        rig.backend.seen.clear();
        rig.queue("0");
        loadSituation(rig.app);
        EXPECT_EQ(rig.backend.pendingKeys(), 0u);
        // The note from column 10 on row 7, on as many rows as it needs.
        const std::string indent(9, ' ');
        std::string note;
        for (int row = 7; row < 23 && !trimmed(rig.rowWhenKey(0, row)).empty(); ++row) {
            const std::string shown = trimmed(rig.rowWhenKey(0, row));
            EXPECT_EQ(shown.substr(0, 10), indent + shown[9]) << "row " << row;
            note += (note.empty() ? "" : " ") + shown.substr(9);
        }
        EXPECT_EQ(note, c.note);
        EXPECT_EQ(trimmed(rig.rowWhenKey(0, 23)), indent + c.back);
        EXPECT_EQ(trimmed(rig.rowWhenKey(0, 24)), "");
        // Back on the data-entry screen, nothing changed.
        EXPECT_NE(rig.row(7).find("Time  (min)"), std::string::npos);
        EXPECT_EQ(situationFileText(rig.app.situation, kUnitsSI), before);
        EXPECT_EQ(rig.app.situation.fileLabel, "File : Mine");
    }
    EXPECT_TRUE(std::filesystem::exists(examples + "/FOUNDRY.SUR"));
}

TEST(Load, LongNamesShowTwelveCharactersAndLoadWhole) {
    Rig rig;
    rig.start();
    writeFile("foundry-summer-shift.sur", kDefaultFile);
    rig.backend.seen.clear();
    rig.queue("1\r");
    loadSituation(rig.app);
    EXPECT_EQ(listRow(rig, 7), " 1   : foundry-summ");
    EXPECT_EQ(rig.app.situation.fileLabel, "L50foundry-summer-shift");
}

// A UTF-8 name shows in the programs' code page (é 0x82), on the screen and
// in the report; a title that lost bytes on loading is said on status line 1.
TEST(Load, AUtf8NameShowsInCodePage437AndACleanedTitleIsSaid) {
    Rig rig;
    rig.start();
    writeFile("\xC3\xA9t\xC3\xA9.sur", std::string("\xEF\xBB\xBF") + kDefaultFile);
    rig.queue("1\r");
    loadSituation(rig.app);
    EXPECT_EQ(rig.app.situation.fileLabel, "L50\x82t\x82");
    EXPECT_EQ(rig.app.situation.situationTitle, "First title");
    EXPECT_NE(rig.row(rig.app.profile->status1Row).find("Control characters and byte-order marks dropped from the title"),
              std::string::npos)
        << rig.row(rig.app.profile->status1Row);
}

TEST(Load, NumbersOutsideTheListAreAskedAgainAndZeroCancels) {
    Rig rig;
    rig.start();
    writeFile("ONE.SUR", kDefaultFile);
    rig.app.situation.fileLabel = "File : Mine";
    rig.app.situation.situationTitle = "Mine";
    rig.queue("2\r-1\r0\r");
    loadSituation(rig.app);
    EXPECT_EQ(rig.backend.pendingKeys(), 0u);
    EXPECT_EQ(rig.app.situation.situationTitle, "Mine");
    EXPECT_EQ(rig.app.situation.fileLabel, "File : Mine");
}

// Enter alone for the name keeps the data; only the file label is rewritten,
// to the bare caption of the command (a typed name is asked for on loading
// when more than 60 files are listed).
TEST(LoadAndSave, AnEmptyNameRewritesOnlyTheFileLabel) {
    for (bool load : {true, false}) {
        SCOPED_TRACE(load ? "load" : "save");
        Rig rig;
        rig.start();
        if (load)
            for (int k = 0; k < 61; ++k) writeFile("F" + std::to_string(k) + ".SUR", kDefaultFile);
        rig.app.situation.fileLabel = "File : Mine";
        rig.app.situation.situationTitle = "Mine";
        const Situation before = rig.app.situation;
        rig.queue("\r");
        if (load)
            loadSituation(rig.app);
        else
            saveSituation(rig.app);
        EXPECT_EQ(rig.app.situation.fileLabel, load ? "L50" : "File : ");
        EXPECT_EQ(rig.app.situation.situationTitle, "Mine");
        EXPECT_EQ(rig.app.situation.sequences, before.sequences);
        EXPECT_FALSE(std::filesystem::exists(".SUR"));
    }
}

// Whatever goes wrong, the situation on screen stays and the message says why.
TEST(LoadAndSave, FailuresLeaveTheSituationAsItWas) {
    struct Case {
        bool load;
        const char* typed;
        const char* message;
    } cases[] = {
        {true, "1\r", "Not a situation file"},     // BAD.SUR, listed first
        {true, "2\r", "More than 20 sequences"},  // BIG.SUR
        {false, "../Other\r", "Name refused"},
        {false, "DIR\r", "Save failed"},  // a folder DIR.SUR stands in the way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        rig.start();
        writeFile("BAD.SUR", "t\r\n 1 , 0 \r\n 1 , 480 , x , 25 , 50 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1 \r\n");
        writeFile("BIG.SUR", "t\r\n 21 , 0 \r\n");
        ::mkdir("DIR.SUR", 0755);
        addSequence(rig.app.situation, 2, 0);
        const Situation before = rig.app.situation;
        rig.queue(c.typed);
        try {
            if (c.load)
                loadSituation(rig.app);
            else
                saveSituation(rig.app);
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
        const Situation& s = rig.app.situation;
        EXPECT_EQ(s.sequences, before.sequences);
        EXPECT_EQ(s.sequenceCount, 2);
        EXPECT_EQ(s.situationTitle, before.situationTitle);
        EXPECT_EQ(s.fileLabel, before.fileLabel);
        EXPECT_FALSE(std::filesystem::exists("../Other.SUR"));
    }
}

// A failed save says that the earlier file is kept only when there is one:
// a write-protected file of the name in another case (replaced after a yes),
// against a folder of the name, where no file was, in both languages.
TEST(Save, AFailedSaveSaysWhetherAnEarlierFileIsKept) {
    struct Case {
        const char* typed;
        const char* english;
        const char* french;
    } cases[] = {
        {"KEPT\ry\r", "Save failed, the earlier file is kept: File is read-only: KEPT.SUR",
         "Non \x82" "crit, l'ancien fichier est gard\x82 : File is read-only: KEPT.SUR"},
        {"DIR\r", "Save failed: Is a directory: DIR.SUR", "Non \x82" "crit : Is a directory: DIR.SUR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        rig.start();
        writeFile("kept.sur", "old");
        ::chmod("kept.sur", 0444);
        ::mkdir("DIR.SUR", 0755);
        rig.queue(c.typed);
        try {
            saveSituation(rig.app);
            ADD_FAILURE() << "no failure";
        } catch (const SituationFileError& e) {
            EXPECT_EQ(std::string(e.what()), c.english);
            EXPECT_EQ(e.in(languageTexts("FR")), c.french);
        }
        EXPECT_EQ(readFile("kept.sur"), "old");
    }
}

TEST(Save, AnotherSituationsFileIsReplacedOnlyAfterAYes) {
    // "hot.sur" exists; the situation is saved as "HOT". Its own file (the
    // name last loaded or saved under, any case) and a new file need no question.
    struct Case {
        const char* what;
        const char* language;
        const char* ownName;
        const char* answer;  // "" when no question is asked
        bool replaced;
    };
    const Case cases[] = {
        {"another situation's file, yes", ".EN", "", "y\r", true},
        {"another situation's file, no", ".EN", "furnace", "n\r", false},
        {"the French yes letter", ".FR", "", "o\r", true},
        {"O is no yes in English", ".EN", "", "o\r", false},
        {"the situation's own file, any case", ".EN", "hot", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.start();
        rig.app.setup.languageSuffix = c.language;
        rig.app.lastSituationName = c.ownName;
        writeFile("hot.sur", "old");
        rig.queue(std::string("HOT\r") + c.answer);
        saveSituation(rig.app);
        EXPECT_EQ(rig.backend.pendingKeys(), 0u);
        EXPECT_EQ(situationNames(), std::vector<std::string>{c.replaced ? "HOT" : "hot"});
        EXPECT_EQ(readFile(c.replaced ? "HOT.SUR" : "hot.sur"), c.replaced ? kDefaultFile : "old");
        EXPECT_EQ(rig.app.situation.fileLabel, c.replaced ? "File : HOT" : "File    :");
        if (*c.answer) {
            // Row 24 as the Enter of the answer was read.
            const std::string question = trimmed(rig.backend.seen.back().at(23));
            EXPECT_EQ(question, std::string(c.language) == ".FR" ? "hot.sur existe d\x82j\x85. Le remplacer ? (O/N) o"
                                                                 : std::string("hot.sur exists. Replace it? (Y/N) ") + c.answer[0]);
        }
    }
    // A new file: no question either.
    Rig rig;
    rig.start();
    rig.queue("COLD\r");
    saveSituation(rig.app);
    EXPECT_EQ(readFile("COLD.SUR"), kDefaultFile);
    EXPECT_EQ(rig.app.lastSituationName, "COLD");
}

namespace {

// A 60 kg worker who may not drink, walking at 1 m/s in sequence 2 with
// reflective clothing over a third of the body, under the current editions.
Situation withAdditions(const Situation& start) {
    Situation s = start;
    addSequence(s, 2, 30);
    addSequence(s, 3, 30);
    s.editions = Editions::current;
    s.worker = {60, 1.65f, false};
    SequenceAdditions& a = s.added[2];
    a.walkingSpeed = 1;
    a.walkingDirection = 90;
    a.Ap = 0.3f;
    a.Fr = 0.85f;
    a.solarLoad = true;
    a.ensemble = Ensemble::doubleLayerWoven;
    a.hood = true;
    return s;
}

}  // namespace

TEST(SituationFiles, FilesOfTheThirteenFieldsSaveBackByteForByte) {
    Rig rig;
    rig.start();
    for (const char* name : {"FOUNDRY", "ROADWORK", "BAKERY", "OFFICE"}) {
        SCOPED_TRACE(name);
        const std::string bytes = readFile(std::string(ZEL_BUILD_EXAMPLES) + "/" + name + ".SUR");
        const Situation s = situationFromText(bytes, name, rig.app.situation);
        EXPECT_EQ(s.editions, Editions::previous);
        EXPECT_TRUE(s.worker == Worker{});
        EXPECT_EQ(situationFileText(s, kUnitsSI), bytes);
    }
}

TEST(SituationFiles, AdditionsFollowTheSequencesInSIAndLoadBackEqual) {
    Rig rig;
    rig.start();
    const Situation s = withAdditions(rig.app.situation);
    const std::string additions =
        "EDITIONS,current\r\n"
        "WORKER, 60 , 1.65 , 0 \r\n"
        "SEQUENCE, 2 , 1 , 90 , .3 , .85 , 1 , 5 , 1 \r\n";
    for (int16_t units : {kUnitsSI, kUnitsImperial}) {
        SCOPED_TRACE(units);
        const std::string bytes = situationFileText(s, units);
        ASSERT_GE(bytes.size(), additions.size());
        EXPECT_EQ(bytes.substr(bytes.size() - additions.size()), additions);
        // Before them stands the file of the 13 fields alone, byte for byte:
        // a reader of the title, the count and 13 values a sequence reads
        // the same sequences and never reaches the new lines.
        Situation fieldsOnly = s;
        fieldsOnly.editions = Editions::previous;
        fieldsOnly.worker = Worker{};
        fieldsOnly.added = {};
        EXPECT_EQ(bytes.substr(0, bytes.size() - additions.size()), situationFileText(fieldsOnly, units));
        const Situation back = situationFromText(bytes, "W.SUR", rig.app.situation);
        EXPECT_EQ(back.editions, Editions::current);
        EXPECT_TRUE(back.worker == s.worker);
        for (int q = 1; q <= kMaxSequences; ++q) EXPECT_TRUE(back.added[q] == s.added[q]) << q;
        if (units == kUnitsSI) {
            EXPECT_EQ(back.sequences, s.sequences);
        }
    }
    // Loading another file leaves none of them behind.
    const Situation plain = situationFromText(kDefaultFile, "D.SUR", situationFromText(situationFileText(s, 0), "W", s));
    EXPECT_EQ(plain.editions, Editions::previous);
    EXPECT_TRUE(plain.worker == Worker{});
    EXPECT_TRUE(plain.added[2] == SequenceAdditions{});
}

TEST(SituationFromText, AdditionsOutsideTheirBoundsAreRefused) {
    Rig rig;
    rig.start();
    for (const char* line : {"EDITIONS,2031", "COLOUR, 1 ", "WORKER, 20 , 1.7 , 1 ", "WORKER, 70 , 2.5 , 1 ",
                             "WORKER, 70 , 1.7 , .5 ", "WORKER, 70 , 1.7 ", "WORKER, heavy , 1.7 , 1 ",
                             "SEQUENCE, 2 , 0 , 0 , 0 , 0 , 0 , 1 , 0 ", "SEQUENCE, 1 , 4 , 0 , 0 , 0 , 0 , 1 , 0 ",
                             "SEQUENCE, 1 , 0 , 0 , 1.5 , 0 , 0 , 1 , 0 ", "SEQUENCE, 1 , 0 , 0 , 0 , 0 , 0 , 7 , 0 "}) {
        SCOPED_TRACE(line);
        try {
            situationFromText(std::string(kDefaultFile) + line + "\r\n", "X.SUR", rig.app.situation);
            ADD_FAILURE() << "taken";
        } catch (const SituationFileError& e) {
            // The file, the line after the sequences and what it holds.
            EXPECT_EQ(std::string(e.what()),
                      std::string("X.SUR, line 4: not an editions, worker or sequence line within its bounds: ") + line);
        }
    }
}
