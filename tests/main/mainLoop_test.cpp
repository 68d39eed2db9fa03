// Key-by-key behaviour of the data-entry screen, on the scripted screen.
#include "screens/mainLoop.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "files.h"
#include "screens/entryScreen.h"
#include "screens/profile.h"
#include "uiRig.h"

using namespace uirig;

namespace {

TEST(MainLoop, FirstDigitReplacesTheTextLaterDigitsAppend) {
    // Keys after the start (field 1 "480" selected), and what field 2 / field 1 then hold.
    struct Case {
        const char* what;
        std::initializer_list<Key> keys;
        int field;
        const char* text;
    };
    const Case cases[] = {
        {"typed into field 1", {ch('3'), ch('4')}, 1, "34"},
        {"after a move", {scanKey(scan::Right), ch('3'), ch('4')}, 2, "34"},
        {"Backspace keeps the first-keystroke rule", {scanKey(scan::Right), ch(8), ch('3')}, 2, "3"},
        {"at most 6 characters", {ch('1'), ch('.'), ch('2'), ch('3'), ch('4'), ch('5'), ch('6'), ch('7')}, 1, "1.2345"},
        {"a key that reaches the dispatch resets the rule", {ch('3'), scanKey(scan::PgUp), ch('4')}, 1, "4"},
        {"digits on the posture field are ignored", {scanKey(scan::End), scanKey(scan::Left), ch('5')}, 8, "2"},
        {"Space toggles the posture", {scanKey(scan::End), scanKey(scan::Left), ch(' ')}, 8, "1"},
        {"and back", {scanKey(scan::End), scanKey(scan::Left), ch(' '), ch(' ')}, 8, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.start();
        rig.keys(c.keys);
        EXPECT_EQ(rig.text(c.field), c.text);
        EXPECT_EQ(rig.app.screen.selectedField, c.field);
        EXPECT_EQ(trimmed(rig.shownValue(c.field)), c.field == kPosture ? (c.text[0] == '1' ? "seated" : "standing")
                                                                         : std::string("  ") + c.text);
    }
}

TEST(MainLoop, BackspaceAndDelRemoveACharacterWithoutMarkingTheField) {
    Rig rig;
    rig.start();
    rig.keys({ch(8)});
    EXPECT_EQ(rig.text(1), "48");
    EXPECT_EQ(rig.shownValue(1), "  48    ");
    rig.keys({scanKey(scan::Del)});
    EXPECT_EQ(rig.text(1), "8");
    rig.keys({ch('S')});  // "S" has the code of Del
    EXPECT_EQ(rig.text(1), "");
    rig.keys({ch(8), scanKey(scan::Del)});
    EXPECT_EQ(rig.text(1), "");
    EXPECT_FALSE(rig.app.screen.entry.typed[1]);
    rig.keys({ch('7')});
    EXPECT_TRUE(rig.app.screen.entry.typed[1]);
}

TEST(MainLoop, MovementTable) {
    // from field: Left, Right, Up, Down
    const int moves[13][4] = {{},           {12, 2, 12, 4}, {1, 3, 8, 5},  {2, 4, 9, 10}, {3, 5, 1, 11},
                              {4, 6, 2, 8}, {5, 7, 10, 9},  {6, 8, 3, 9},  {7, 9, 5, 2},  {8, 10, 6, 3},
                              {2, 4, 3, 6}, {3, 5, 4, 12},  {3, 5, 11, 1}};
    const int keys[4] = {scan::Left, scan::Right, scan::Up, scan::Down};
    Rig rig;
    rig.start();
    for (int from = 1; from <= 12; ++from) {
        for (int k = 0; k < 4; ++k) {
            rig.app.screen.selectedField = from;
            rig.keys({scanKey(keys[k])});
            EXPECT_EQ(rig.app.screen.selectedField, moves[from][k]) << "from " << from << " key " << keys[k];
        }
        rig.app.screen.selectedField = from;
        rig.keys({scanKey(scan::Home)});
        EXPECT_EQ(rig.app.screen.selectedField, 1);
        rig.keys({scanKey(scan::End)});
        EXPECT_EQ(rig.app.screen.selectedField, 9);
    }
}

TEST(MainLoop, HighlightFollowsTheSelection) {
    Rig rig;
    rig.start();
    const DisplayProfile& p = *rig.app.profile;
    auto inFrame = [&](int field) {  // a pixel inside the frame, left of the value
        const FieldPlace& f = p.fields[static_cast<size_t>(field)];
        return rig.display.pixel(f.frameX + 3, f.frameY + 2);
    };
    const int colour = rig.display.drawColour();
    EXPECT_EQ(inFrame(1), colour);
    EXPECT_EQ(inFrame(2), 0);
    rig.keys({scanKey(scan::Right)});
    EXPECT_EQ(inFrame(1), 0);
    EXPECT_EQ(inFrame(2), colour);
    // The value keeps its band of background colour inside the filled frame.
    EXPECT_EQ(rig.shownValue(2), "  25    ");
}

TEST(MainLoop, MovingClampsTheFieldLeft) {
    Rig rig;
    rig.start();
    rig.keys({scanKey(scan::Right), ch('6'), ch('0'), scanKey(scan::Right)});
    EXPECT_EQ(rig.text(2), "50");
    EXPECT_EQ(rig.shownValue(2), "  50    ");
    EXPECT_EQ(rig.app.situation.value(kTa, 1), 50.0f);
}

// A clamp that recomputes the sequence changes fields other than the one
// left: every field shows at once the value a run would use, none beyond
// its limits. So does the recompute of F10 when the user stays.
TEST(MainLoop, EveryFieldShowsWhatARunUsesAfterAClampRecomputes) {
    const Key right = scanKey(scan::Right), left = scanKey(scan::Left), down = scanKey(scan::Down);
    struct Case {
        const char* what;
        int units;
        std::initializer_list<Key> keys;
        const char* answer;  // typed after the keys
        int field;           // a field the clamp or recompute derived, and its text
        const char* text;
    };
    const Case cases[] = {
        // Pa 1.583 held: RH and tw follow the air.
        {"ta 60 limited to 50", 0, {right, ch('6'), ch('0'), right}, "", kRH, "13"},
        // The wet bulb at ta saturates the air at 12.331 kPa, above Pa's 4.5.
        {"tw limited to ta", 0, {right, ch('5'), ch('0'), left, down, down, ch('6'), ch('0'), right}, "", kPa, "4.5"},
        {"ta 140 °F limited to 122 °F", 1, {right, ch('1'), ch('4'), ch('0'), right}, "", kRH, "13"},
        {"RH typed, F10, stay", 0, {down, ch('8'), ch('0'), F(10)}, "n\r", kPa, "2.533"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.start(3, 1, c.units);
        for (const Key& k : c.keys) rig.backend.add(k);
        rig.queue(c.answer);
        rig.run();
        ASSERT_EQ(rig.backend.pendingKeys(), 0u);
        EXPECT_TRUE(rig.app.screen.keepRunning);
        EXPECT_EQ(rig.text(c.field), c.text);
        // What a run would take: the limits and the recompute change nothing more.
        Situation run = rig.app.situation;
        FieldEntry entry = rig.app.screen.entry;
        prepare(run, entry);
        for (int i = 1; i < kFieldCount; ++i) {
            SCOPED_TRACE("field " + std::to_string(i));
            EXPECT_EQ(rig.text(i), entry.texts[static_cast<size_t>(i)]);
            EXPECT_EQ(rig.shownValue(i), fieldValueText(rig.app, i));
        }
    }
}

// The note of a limit check stands between the status lines and leaves the
// status frame whole, also where its row is wider than the frame (Hercules),
// and so does the key that takes it away.
TEST(MainLoop, TheLimitNoteLeavesTheStatusFrameWhole) {
    for (int displayCode : {0, 1, 3}) {
        SCOPED_TRACE("display code " + std::to_string(displayCode));
        Rig rig;
        rig.start(displayCode);
        const DisplayProfile& p = *rig.app.profile;
        const int right = statusFrameRight(p);
        auto gapInRightLine = [&] {
            for (int y = p.statusTop; y <= p.statusBottom; ++y)
                if (rig.display.pixel(right, y) == 0) return y;
            return -1;
        };
        rig.keys({scanKey(scan::Right), ch('6'), ch('0'), scanKey(scan::Right)});
        EXPECT_NE(trimmed(rig.row(p.statusExtraRow)), "");
        EXPECT_EQ(gapInRightLine(), -1);
        // Leaving ta raised tg to it too: leaving tg, then ta, changes nothing.
        rig.keys({scanKey(scan::Left), scanKey(scan::Left)});
        EXPECT_EQ(trimmed(rig.row(p.statusExtraRow)), "");
        EXPECT_EQ(gapInRightLine(), -1);
    }
}

TEST(MainLoop, HelpModeShowsFieldHelpUntilEsc) {
    Rig rig;
    rig.start();
    rig.keys({F(1)});
    EXPECT_TRUE(rig.app.screen.helpMode);
    EXPECT_EQ(trimmed(rig.status1()), "    Help 1 a");
    EXPECT_EQ(trimmed(rig.status2()), "    Help 1 b");
    rig.keys({scanKey(scan::Down)});
    EXPECT_EQ(trimmed(rig.status1()), "    Help 4 a");
    // Normal-mode keys do nothing in help mode: F10 does not quit, PgDn does not page.
    rig.keys({F(10), scanKey(scan::PgDn), F(2)});
    EXPECT_TRUE(rig.app.screen.keepRunning);
    EXPECT_EQ(rig.app.situation.sequenceCount, 1);
    EXPECT_EQ(trimmed(rig.status1()), "    Help 4 a");
    rig.keys({ch(27)});
    EXPECT_FALSE(rig.app.screen.helpMode);
    EXPECT_EQ(trimmed(rig.status1()), "    F1 Help  F2 Compute  F3 Indices");
    EXPECT_EQ(trimmed(rig.status2()), "    F10 End");
}

TEST(MainLoop, HelpModeOpensTheHelpFilesOfItsFields) {
    // field, key → help file whose body is shown (one page, one key to leave)
    struct Case {
        int field;
        int key;
        const char* base;
    };
    const Case cases[] = {{7, 1, "AIDE1"}, {6, 1, "AIDE2"}, {6, 2, "AIDE3"}, {9, 1, "AIDE4"}, {9, 2, "AIDE5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        Rig rig;
        rig.start();
        rig.app.screen.selectedField = c.field;
        rig.keys({F(1), F(c.key), ch(' ')});
        // Back on the data-entry screen, repainted, with the field's help lines.
        EXPECT_EQ(rig.backend.pendingKeys(), 0u);
        EXPECT_NE(rig.row(7).find("Time  (min)"), std::string::npos);
        EXPECT_EQ(trimmed(rig.status1()), "    Help " + std::to_string(c.field) + " a");
        EXPECT_TRUE(rig.app.screen.helpMode);
    }
}

TEST(MainLoop, AMissingHelpFileIsReportedAndTheSituationKept) {
    Rig rig;
    rig.start();
    ASSERT_EQ(unlink("AIDE1.XX"), 0);
    rig.keys({ch('3'), ch('0')});  // duration 30, not yet recomputed
    rig.app.screen.selectedField = 7;
    rig.keys({F(1), F(1)});
    EXPECT_EQ(trimmed(rig.status1()), "    File not found: AIDE1.XX");
    EXPECT_TRUE(rig.app.screen.keepRunning);
    EXPECT_EQ(rig.text(1), "30");
    EXPECT_TRUE(rig.app.screen.entry.typed[1]);
    // The loop goes on: Esc, then typing works as before.
    rig.keys({ch(27), scanKey(scan::Home), ch('4')});
    EXPECT_EQ(rig.text(1), "4");
}

TEST(MainLoop, ATypedRadiantReadingStandsWhenTheAirChanges) {
    // From the default situation (ta, tg, tr 25, Va .1); F2 applies the
    // limits and recomputes. Field 3 is tg, 5 Va, 10 tr.
    const Key right = scanKey(scan::Right), left = scanKey(scan::Left), down = scanKey(scan::Down);
    struct Case {
        const char* what;
        std::initializer_list<Key> keys;
        int kept;
        const char* text;
    };
    const Case cases[] = {
        {"a globe reading, then Va corrected", {right, right, ch('5'), ch('5'), F(2), right, right, ch('2'), F(2)}, kTg, "55"},
        // The stale tr 25 is raised to ta 30 by the limits: the globe still wins.
        {"a globe reading, then ta raised above tr", {right, right, ch('4'), ch('0'), left, ch('3'), ch('0'), F(2)}, kTg, "40"},
        {"tr typed, then Va corrected", {right, right, down, ch('6'), ch('0'), F(2), right, ch('2'), F(2)}, kTr, "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.start();
        rig.keys(c.keys);
        EXPECT_EQ(rig.text(c.kept), c.text);
        // The other one follows: tr above a globe warmer than the air, tg
        // between the air and tr.
        const Situation& s = rig.app.situation;
        if (c.kept == kTg)
            EXPECT_GT(s.value(kTr, 1), s.value(kTg, 1));
        else
            EXPECT_LT(s.value(kTg, 1), s.value(kTr, 1));
        EXPECT_GT(s.value(kTg, 1), s.value(kTa, 1));
    }
}

// What the introduction's help tells of fields typed together: of tg and tr
// the one typed last is kept; Pa wins over tw, and tw over RH, whatever the
// order. From the default situation (ta 25, RH 50, tw 17.9, Pa 1.583).
TEST(MainLoop, FieldsTypedTogetherKeepTheLastRadiantAndPaOverTwOverRH) {
    const Key right = scanKey(scan::Right), up = scanKey(scan::Up), down = scanKey(scan::Down);
    struct Case {
        const char* what;
        std::initializer_list<Key> keys;  // each list ends with F2
        int kept;
        const char* text;
        int derived;  // a field derived from the kept one, and its text
        const char* derivedText;
    };
    const Case cases[] = {
        {"tg, then tr", {right, right, ch('4'), ch('0'), down, ch('3'), ch('0'), F(2)}, kTr, "30", kTg, "28.2"},
        {"tr, then tg", {right, right, down, ch('3'), ch('0'), up, ch('4'), ch('0'), F(2)}, kTg, "40", kTr, "49.7"},
        {"RH, then Pa", {down, ch('8'), ch('0'), down, down, ch('2'), F(2)}, kPa, "2", kRH, "63"},
        {"Pa, then RH", {down, down, down, ch('2'), up, up, ch('8'), ch('0'), F(2)}, kPa, "2", kRH, "63"},
        {"RH, then tw", {down, ch('8'), ch('0'), down, ch('2'), ch('0'), F(2)}, kTw, "20", kRH, "63"},
        {"tw, then RH", {down, down, ch('2'), ch('0'), up, ch('8'), ch('0'), F(2)}, kTw, "20", kRH, "63"},
        {"Pa, then tw", {down, down, down, ch('2'), up, ch('1'), ch('5'), F(2)}, kPa, "2", kTw, "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.start();
        rig.keys(c.keys);
        EXPECT_EQ(rig.text(c.kept), c.text);
        EXPECT_EQ(rig.text(c.derived), c.derivedText);
    }
}

TEST(MainLoop, OnlyTheF10KeyEndsTheLoop) {
    Rig rig;
    rig.start();
    rig.keys({ch('D'), ch('d')});
    EXPECT_TRUE(rig.app.screen.keepRunning);
    rig.backend.add(ch('9'));
    rig.backend.add(F(10));
    rig.queue("y\r");  // the situation changed: quit all the same
    rig.keys({ch('1')});
    EXPECT_FALSE(rig.app.screen.keepRunning);
    EXPECT_EQ(rig.backend.pendingKeys(), 1u);  // nothing read after the answer
    EXPECT_EQ(rig.app.situation.value(kDuration, 1), 9.0f);  // F10 stores the sequence
}

TEST(MainLoop, F10AndF8AskBeforeAChangedSituationIsGivenUp) {
    struct Case {
        const char* what;
        const char* language;
        std::initializer_list<Key> before;  // keys before F10 or F8
        Key key;
        const char* answer;  // "" when no question is asked
        bool givenUp;        // F10 ended the program, F8 showed the list
    };
    const Key typed = ch('9');
    const Case cases[] = {
        {"nothing changed: F10 at once", ".EN", {scanKey(scan::Right), scanKey(scan::Left), F(2)}, F(10), "", true},
        {"changed, no", ".EN", {typed}, F(10), "n\r", false},
        {"changed, yes", ".EN", {typed}, F(10), "y\r", true},
        {"changed, the French yes letter", ".FR", {typed}, F(10), "o\r", true},
        {"changed, Y in French too", ".FR", {typed}, F(10), "Y\r", true},
        {"changed, O in English", ".EN", {typed}, F(10), "o\r", false},
        {"a new title", ".EN", {ch('a'), ch('T'), ch(13)}, F(10), "n\r", false},
        {"changed, then saved", ".EN", {typed, F(9), ch('H'), ch('O'), ch('T'), ch(13)}, F(10), "", true},
        {"F8 on a changed situation, no", ".EN", {typed}, F(8), "n\r", false},
        {"F8 on a changed situation, yes", ".EN", {typed}, F(8), "y\r", true},
        {"F8 on an unchanged situation", ".EN", {}, F(8), "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.start();
        rig.app.setup.languageSuffix = c.language;
        rig.keys(c.before);
        rig.backend.add(c.key);
        rig.queue(c.answer);
        const bool quit = c.key.code == scan::F10;
        if (!quit && c.givenUp) rig.queue("0\r");  // the list of files, and 0 cancels
        rig.run();
        EXPECT_EQ(rig.backend.pendingKeys(), 0u);
        EXPECT_EQ(rig.app.screen.keepRunning, !(quit && c.givenUp));
        if (!quit && c.givenUp) {  // the list's heading (label 46) as the 0 was typed
            EXPECT_EQ(trimmed(rig.rowWhenKey(1 + std::string(c.answer).size(), 5)), "         L46");
        }
        if (*c.answer) {
            const bool french = std::string(c.language) == ".FR";
            std::string question = quit ? (french ? "Situation non enregistr\x82" "e. Quitter quand m\x88" "me ? (O/N)"
                                                  : "Situation not saved. Quit anyway? (Y/N)")
                                        : "Situation not saved. Load another anyway? (Y/N)";
            EXPECT_EQ(trimmed(rig.rowWhenKey(1, rig.app.profile->status1Row)), "    " + question);
        }
        if (!c.givenUp) {
            EXPECT_EQ(trimmed(rig.status1()), "    F1 Help  F2 Compute  F3 Indices");
            EXPECT_EQ(trimmed(rig.status2()), "    F10 End");
        }
    }
}

// After F6 the status lines say where the report went: the text report
// appended to OUTPUT.PRN or sent to the printer, and the PDF and CSV beside
// it; they stand until the next key. A note of the limit check keeps its
// row between the status lines.
TEST(MainLoop, F6SaysWhereTheReportWent) {
    struct Case {
        const char* what;
        int16_t destination;
        const char* language;
        std::initializer_list<Key> before;  // keys before F6
        const char* report;
        const char* assessment;
        bool noted;  // a value was limited before the run
    };
    const char* const english = "Assessment report and minute series written: ZEL.PDF, ZEL.CSV";
    const Case cases[] = {
        {"to the file", 177, ".EN", {}, "Report appended to OUTPUT.PRN", english, false},
        {"to the printer", 0, ".EN", {}, "Report sent to the printer", english, false},
        {"in French", 177, ".FR", {}, "Rapport ajout\x82 \x85 OUTPUT.PRN",
         "Rapport d'\x82" "valuation et minutes \x82" "crits : ZEL.PDF, ZEL.CSV", false},
        {"after a limited value", 177, ".EN", {scanKey(scan::Right), ch('6'), ch('0')}, "Report appended to OUTPUT.PRN",
         english, true},
    };
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.start();
        rig.app.setup.reportDestination = c.destination;
        rig.app.setup.languageSuffix = c.language;
        // A stand-in spooler that keeps the job.
        std::filesystem::create_directory("spool");
        writeFile("spool/lp", "#!/bin/sh\ncat > \"$(dirname \"$0\")/job\"\n");
        ASSERT_EQ(::chmod("spool/lp", 0755), 0);
        setenv("PATH", (std::filesystem::absolute("spool").string() + ":" + path).c_str(), 1);
        for (const Key& k : c.before) rig.backend.add(k);
        rig.backend.add(F(6));
        rig.queue("y\r");
        rig.run();
        setenv("PATH", path.c_str(), 1);
        ASSERT_EQ(rig.backend.pendingKeys(), 0u);
        EXPECT_EQ(std::filesystem::exists("OUTPUT.PRN"), c.destination == 177);
        EXPECT_EQ(std::filesystem::exists("spool/job"), c.destination != 177);
        const DisplayProfile& p = *rig.app.profile;
        EXPECT_EQ(trimmed(rig.status1()), std::string("    ") + c.report);
        const std::string between = trimmed(rig.row(p.statusExtraRow));
        if (c.noted) {
            EXPECT_EQ(between.substr(0, 29), "    ta 60 \xF8" "C limited to 50 \xF8" "C") << between;
            EXPECT_EQ(trimmed(rig.status2()), std::string("    ") + c.assessment);
        } else {
            EXPECT_EQ(between, std::string("    ") + c.assessment);
            EXPECT_EQ(trimmed(rig.status2()), "    F10 End");
        }
    }
}

// An assessment pair that cannot be written stops F6 before the text report
// is appended: F6 again, once the cause is gone, leaves one report in
// OUTPUT.PRN, not two.
TEST(MainLoop, F6WhoseAssessmentFailsAppendsNoReport) {
    Rig rig;
    rig.start();
    std::filesystem::create_directory("ZEL.CSV");
    rig.backend.add(F(6));
    rig.queue("y\r");
    rig.run();
    EXPECT_EQ(trimmed(rig.status1()), "    Is a directory: ZEL.CSV");
    EXPECT_FALSE(std::filesystem::exists("OUTPUT.PRN"));
    EXPECT_FALSE(std::filesystem::exists("ZEL.PDF"));
}

TEST(MainLoop, PlusCyclesThePaletteAndMinusGoesBackwards) {
    Rig rig;
    rig.start(3, 1);
    ASSERT_EQ(rig.app.screen.colourAttribute, 3);
    ASSERT_EQ(rig.display.drawColour(), 3);
    const uint32_t standard = rig.display.frame().palette[3];
    std::vector<uint32_t> seen;
    for (int i = 1; i <= 16; ++i) {
        rig.keys({ch('+')});
        seen.push_back(rig.display.frame().palette[3]);
    }
    for (int i = 0; i < 15; ++i) {
        const PaletteColour& c = PaletteTable[static_cast<size_t>(i + 1)];
        Display reference(rig.backend, Mode::VGA);
        reference.setPaletteEntry(3, c.red, c.green, c.blue);
        EXPECT_EQ(seen[static_cast<size_t>(i)], reference.frame().palette[3]) << "colour " << i + 1;
    }
    EXPECT_EQ(seen[15], standard);
    EXPECT_EQ(rig.app.screen.paletteIndex, 0);
    rig.keys({ch('-')});
    EXPECT_EQ(rig.app.screen.paletteIndex, 15);
    EXPECT_EQ(rig.display.frame().palette[3], seen[14]);
    rig.keys({ch('+')});
    EXPECT_EQ(rig.display.frame().palette[3], standard);
}

TEST(MainLoop, PlusDoesNothingWithoutTheColourOption) {
    Rig rig;
    rig.start(3, 0);
    const uint32_t before = rig.display.frame().palette[3];
    rig.keys({ch('+'), ch('-')});
    EXPECT_EQ(rig.app.screen.paletteIndex, 0);
    EXPECT_EQ(rig.display.frame().palette[3], before);
    EXPECT_EQ(rig.display.drawColour(), 15);
}

TEST(MainLoop, LetterAActsAsF7AndSetsTheTitle) {
    Rig rig;
    rig.start();
    rig.queue("a");  // upper-cased: the code of F7
    rig.queue("Foundry, furnace front, summer 1991 - afternoon shift\r");
    rig.run();
    EXPECT_EQ(rig.app.situation.situationTitle, "Foundry, furnace front, summer 1991 - af");
    EXPECT_EQ(trimmed(rig.row(4)), "  Foundry, furnace front, summer 1991 - af");
    // Enter alone keeps the title.
    rig.keys({F(7), ch(13)});
    EXPECT_EQ(rig.backend.pendingKeys(), 0u);
    EXPECT_EQ(rig.app.situation.situationTitle, "Foundry, furnace front, summer 1991 - af");
}

}  // namespace

namespace {

TEST(MainLoop, F9SavesAndAFailedSaveKeepsTheSituation) {
    Rig rig;
    rig.start();
    rig.queue("9");  // duration 9, stored by the save's prepare
    rig.backend.add(F(9));
    rig.queue("../elsewhere\r");  // refused: no path
    rig.run();
    EXPECT_NE(rig.status1().find("Name refused"), std::string::npos) << rig.status1();
    EXPECT_EQ(rig.text(1), "9");
    EXPECT_EQ(rig.shownValue(1), "  9     ");
    EXPECT_TRUE(rig.app.screen.keepRunning);
    rig.backend.add(F(9));
    rig.queue("furnace\r");
    rig.run();
    EXPECT_FALSE(findFileIgnoringCase("furnace.SUR").empty());
    EXPECT_EQ(rig.row(4).substr(51, 15), "File : furnace ");
    EXPECT_EQ(trimmed(rig.status1()), "    F1 Help  F2 Compute  F3 Indices");
}

}  // namespace
