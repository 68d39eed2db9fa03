/*
 * Checks how readSetup() turns the bytes of SETUP.DAT into a Setup. Each test writes the file
 * through the fixture, then calls readSetup() and compares the returned fields, or the file and
 * message of the FileError thrown. The write must come first, since readSetup() takes no argument
 * and finds the file by its name.
 */
#include "model/setup.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "fileerror.h"
#include "scratchFolder.h"

namespace {

// A fresh empty working folder for the test.
class SetupFile : public ::testing::Test {
protected:
    rig::ScratchFolder folder_{"setup"};
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // readSetup() runs. Each call replaces the earlier content, and binary mode keeps \r\n as
    // written.
    static void write(const std::string& bytes) { std::ofstream("SETUP.DAT", std::ios::binary) << bytes; }
};

TEST_F(SetupFile, ReadsTheSixItems) {
    write("3,0,1,0\r\n0\r\nFR\r\n");
    ::Setup s = readSetup();
    EXPECT_EQ(s.displayCode, 3);
    EXPECT_EQ(s.secondItem, 0);
    EXPECT_EQ(s.colourOption, 1);
    EXPECT_EQ(s.reportDestination, 0);
    EXPECT_EQ(s.units, 0);
    EXPECT_EQ(s.languageSuffix, ".FR");
}

TEST_F(SetupFile, LayoutIsFreeAndValuesAreNormalised) {
    // One item per line, fractions rounded half to even, a found lower-case
    // name, a second item other than 1 and units other than 0/1.
    const struct {
        // In the second row 2.5 gives display code 2, 7 gives second item 0 and units 2 gives 0.
        const char* bytes;
        int displayCode, secondItem, units;
        const char* suffix;
    } cases[] = {
        {"0\n1\n0\n177\n1\nEN\n", 0, 1, 1, ".EN"},
        {" 2.5 , 7 , 1 , 177 , 2 , fr", 2, 0, 0, ".fr"},
        {"3,1,0,0,-1,\"DE\"\r\n", 3, 1, 0, ".DE"},
    };
    for (const auto& c : cases) {
        write(c.bytes);
        ::Setup s = readSetup();
        EXPECT_EQ(s.displayCode, c.displayCode) << c.bytes;
        EXPECT_EQ(s.secondItem, c.secondItem) << c.bytes;
        EXPECT_EQ(s.units, c.units) << c.bytes;
        EXPECT_EQ(s.languageSuffix, c.suffix) << c.bytes;
    }
}

TEST_F(SetupFile, EditionsOfANewSituationOnALineOfTheirOwn) {
    write("3,0,1,0\r\n0\r\nEN\r\n");
    EXPECT_EQ(readSetup().editions, Editions::previous);
    write("3,0,1,0\r\n0\r\nEN\r\nCurrent\r\n");
    EXPECT_EQ(readSetup().editions, Editions::current);
    // This word gives the same result as leaving the line out.
    write("3,0,1,0\r\n0\r\nEN\r\nspecified\r\n");
    EXPECT_EQ(readSetup().editions, Editions::previous);
    write("3,0,1,0\r\n0\r\nEN\r\n2023\r\n");
    try {
        readSetup();
        FAIL() << "an unknown edition was taken";
    } catch (const FileError& e) {
        EXPECT_EQ(e.file(), "SETUP.DAT");
        EXPECT_NE(e.message().find("2023"), std::string::npos) << e.message();
    }
}

TEST_F(SetupFile, ShortFileIsAnInputPastEndError) {
    // Five of the six items are present; only the language is missing.
    write("3,0,1,0\r\n0\r\n");
    try {
        readSetup();
        FAIL() << "a setup file without its language was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), kInputPastEnd);
        EXPECT_EQ(e.file(), "SETUP.DAT");
    }
}

}  // namespace
