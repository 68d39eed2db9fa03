// Program start: files, profiles, the first screen, and the end of the run.
#include "screens/startup.h"

#include <gtest/gtest.h>

#include "fileerror.h"
#include "folderlock.h"
#include "model/labels.h"
#include "uiRig.h"

using namespace uirig;

namespace {

TEST(StartUp, DisplayCodeChoosesTheScreen) {
    const std::pair<int, Mode> cases[] = {
        {0, Mode::Hercules}, {1, Mode::CGA}, {2, Mode::CGA}, {3, Mode::VGA}, {7, Mode::CGA}};
    for (const auto& [code, mode] : cases) {
        SCOPED_TRACE(code);
        Rig rig;
        rig.start(code);
        EXPECT_EQ(rig.display.mode(), mode);
        // The first field sits where the profile puts it, highlighted.
        EXPECT_EQ(rig.shownValue(kDuration), "  480   ");
        EXPECT_EQ(rig.app.screen.selectedField, 1);
        // Colour only on VGA: elsewhere the standard foreground draws.
        EXPECT_EQ(rig.app.screen.colourAttribute, code == 3 ? 3 : 0);
    }
}

TEST(StartUp, ImperialDisplayShowsTheDefaultsConverted) {
    Rig rig;
    rig.start(3, 1, 1);
    const Situation& s = rig.app.situation;
    EXPECT_EQ(rig.shownValue(kTa), "  77    ");
    EXPECT_EQ(rig.shownValue(kVa), "  20    ");
    EXPECT_EQ(rig.shownValue(kM), "  35.1  ");  // 200 W / 1.8 m² × 0.316
    EXPECT_EQ(rig.shownValue(kPa), "  .23   ");
    EXPECT_EQ(rig.row(7).substr(26, 12), "ta  (F)     ");  // the imperial caption
    EXPECT_EQ(s.value(kTa, 1), 25.0f);
    EXPECT_EQ(s.value(kM, 1), 200.0f);
    EXPECT_FLOAT_EQ(s.value(kPa, 1), 1.583f);
}

TEST(StartUp, IntroductionThenItsHelpFile) {
    Rig rig;
    rig.start();
    ASSERT_EQ(rig.backend.seen.size(), 2u);
    // At the first key: the introduction, labels 61 to 71.
    const auto& intro = rig.backend.seen[0];
    EXPECT_EQ(trimmed(intro[3]), std::string(14, ' ') + "L61");
    EXPECT_EQ(trimmed(intro[7]), std::string(14, ' ') + "L62");
    EXPECT_EQ(trimmed(intro[9]), std::string(14, ' ') + "L63");
    EXPECT_EQ(trimmed(intro[18]), std::string(14, ' ') + "L71");
    // At the second: the page of AIDEINTR under the banner.
    const auto& help = rig.backend.seen[1];
    EXPECT_EQ(trimmed(help[1]), std::string(14, ' ') + "THE BANNER");
    EXPECT_EQ(trimmed(help[3]), "AIDEINTR head 1");
    EXPECT_EQ(trimmed(help[6]), "AIDEINTR body");
}

TEST(StartUp, FileErrorsEndTheStartWithTheFileName) {
    // File removed or spoiled → the message, and whether the screen had opened.
    // (A missing setup file is taken from the installed texts, so it is no case here.)
    struct Case {
        const char* what;
        const char* file;
        const char* bytes;  // nullptr: removed
        const char* message;
        bool screenOpened;
    };
    const Case cases[] = {
        {"short setup file", "SETUP.DAT", "3,0,1,177\r\n0\r\n", "Input past end of file: SETUP.DAT", false},
        {"no label file", "nom.XX", nullptr, "File not found: nom.XX", false},
        {"label 5 numbered 6", "nom.XX", nullptr, "ERROR in file NOM.XX", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        writeTexts();
        if (std::string(c.what) == "label 5 numbered 6") {
            std::string labels = labelFile();
            labels.replace(labels.find("5,\"L5\""), 1, "6");
            writeFile(c.file, labels);
        } else if (c.bytes) {
            writeFile(c.file, c.bytes);
        } else {
            ASSERT_EQ(unlink(c.file), 0);
        }
        try {
            rig.startWithTextsAsTheyAre();
            ADD_FAILURE() << "started";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(rig.display.mode() != Mode::Text, c.screenOpened);
    }
}

// A help file of the introduction missing or spoiled: its message on the
// data-entry screen, and the work goes on.
TEST(StartUp, WithoutItsHelpFileTheIntroductionLeadsOnToTheWork) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "File not found: AIDEINTR.XX"},
        {"one line\r\n", "Input past end of file: AIDEINTR.XX"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        Rig rig;
        writeTexts();
        if (bytes)
            writeFile("AIDEINTR.XX", bytes);
        else
            ASSERT_EQ(unlink("AIDEINTR.XX"), 0);
        rig.queue(" ");
        startUp(rig.app);
        EXPECT_EQ(trimmed(rig.status1()), std::string(4, ' ') + message);
        EXPECT_EQ(rig.shownValue(kDuration), "  480   ");
        rig.keys({ch('3'), ch('0'), F(2)});
        EXPECT_EQ(rig.shownValue(kDuration), "  30    ");
    }
}

// A start that fails says why on standard error and in the window, which
// stays until a key; the exit status is 1.
TEST(StartUp, AFailedStartIsSaidInTheWindowUntilAKey) {
    struct Case {
        const char* what;
        const char* message;
    } cases[] = {
        {"no label file", "File not found: nom.XX"},
        {"another main program in the folder", "Another ZEL is working in this folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        writeTexts();
        FolderLock other;
        if (std::string(c.what) == "no label file")
            ASSERT_EQ(unlink("nom.XX"), 0);
        else
            ASSERT_TRUE(other.take());
        rig.queue("x");
        testing::internal::CaptureStderr();
        const int status = runProgram(rig.app);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(c.message) + "\n");
        EXPECT_EQ(status, 1);
        EXPECT_EQ(rig.backend.pendingKeys(), 0u);  // the key was awaited
        ASSERT_EQ(rig.backend.seen.size(), 1u);
        EXPECT_EQ(trimmed(rig.backend.seen[0][2]), "  " + std::string(c.message));
        EXPECT_EQ(trimmed(rig.backend.seen[0][4]), "  Press a key to end.");
        EXPECT_EQ(rig.display.mode(), Mode::Text);
    }
}

TEST(StartUp, F10EndsTheRunInClearedTextMode) {
    Rig rig;
    writeTexts();
    rig.queue("  ");
    rig.backend.press(scan::F10);
    EXPECT_EQ(runProgram(rig.app), 0);
    EXPECT_EQ(rig.display.mode(), Mode::Text);
    for (const std::string& row : rig.display.gridText()) EXPECT_EQ(row, std::string(80, ' '));
}

}  // namespace
