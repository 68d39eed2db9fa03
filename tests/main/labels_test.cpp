/*
 * Checks how a label file becomes a LabelTable: the numbering that must match the line order, the
 * 108 entries required, and the fixed widths of some labels. Tests write a generated nom.TS in a
 * scratch folder, with at most one line altered, and read it back by its extension.
 */
#include "model/labels.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "fileerror.h"
#include "scratchFolder.h"

namespace {

// A fresh empty working folder for the test.
class LabelFile : public ::testing::Test {
protected:
    rig::ScratchFolder folder_{"labels"};

    // Lines "i,Label i" for i = 1..count, with line `special` replaced.
    static void write(int count, int special = 0, const std::string& line = "") {
        // Opening truncates the file of an earlier case, and the stream closes on return, so
        // readLabels finds the whole text.
        std::ofstream out("nom.TS", std::ios::binary);
        for (int i = 1; i <= count; ++i)
            out << (i == special ? line : std::to_string(i) + ",Label " + std::to_string(i)) << "\r\n";
    }
};

TEST_F(LabelFile, Reads108EntriesAndIgnoresFurtherLines) {
    write(112, 7, "  7 , \"Time, min\"  ");
    LabelTable t = readLabels(".TS");
    EXPECT_EQ(t(1), "Label 1");
    EXPECT_EQ(t(7), "Time, min");
    EXPECT_EQ(t(108), "Label 108");
}

TEST_F(LabelFile, WrongNumberingStopsWithTheFileName) {
    // Line 5 numbered 6; an unquoted comma shifting the items.
    const std::pair<int, const char*> cases[] = {{5, "6,Label 6"}, {9, "9,Time, min"}};
    for (const auto& [line, text] : cases) {
        write(108, line, text);
        try {
            readLabels(".TS");
            FAIL() << text;
        } catch (const LabelNumberingError& e) {
            EXPECT_STREQ(e.what(), "ERROR in file NOM.TS");
        }
    }
}

TEST_F(LabelFile, ShortOrMissingFileIsAFileError) {
    // One line short of the 108 required.
    write(107);
    try {
        readLabels(".TS");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), kInputPastEnd);
        EXPECT_EQ(e.file(), "nom.TS");
    }
    try {
        readLabels(".QQ");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), kFileNotFound);
    }
}

TEST_F(LabelFile, FixedWidthCopiesArePaddedOrCut) {
    write(108, 20, "20,Air temperature long");
    LabelTable t = readLabels(".TS");
    // Labels 7, 20 and 32 come back 12 characters wide, padded or cut; label 35 is padded to 8 +
    // 42 = 50.
    const std::pair<int, const char*> cases[] = {
        {1, "Label 1"},       {6, "Label 6"},      {7, "Label 7     "}, {20, "Air temperat"},
        {32, "Label 32    "}, {33, "Label 33"},    {34, "Label 34"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(t.fixed(n), text) << n;
    EXPECT_EQ(t.fixed(35), "Label 35" + std::string(42, ' '));
}

}  // namespace
