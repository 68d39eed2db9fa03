#include "child.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "clock.h"
#include "fileerror.h"
#include "scratchFolder.h"

namespace {

// Runs the test in a fresh temporary folder.
class InTempFolder : public ::testing::Test {
protected:
    rig::ScratchFolder folder_{"zel-child-"};
};

}  // namespace

TEST_F(InTempFolder, SiblingByItsOldNameRunsInTheCurrentFolder) {
    int ticks = 0;
    ChildResult r = runSibling("ChildProbe.EXE", [&] { ++ticks; });
    EXPECT_EQ(r.status, 7);
    EXPECT_EQ(r.errorOutput, "probe complaint\n");
    std::ifstream out("probe.out");
    std::stringstream ss;
    ss << out.rdbuf();
    EXPECT_EQ(ss.str(), "ran\n");
    EXPECT_GT(ticks, 0);
}

TEST_F(InTempFolder, ProgramsThatCannotStartAreIllegalFunctionCalls) {
    for (const char* name : {"NOSUCH.EXE", "", "../bin/childprobe", "/bin/true"}) {
        try {
            runSibling(name);
            ADD_FAILURE() << name;
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), "Illegal function call") << name;
        }
    }
    EXPECT_THROW(runProgram("./missing", {}, ""), FileError);
}

TEST_F(InTempFolder, ProgramGetsArgumentsAndInputAndReportsStatus) {
    std::string big(200000, 'z');  // more than a pipe holds
    ChildResult r = runProgram("/bin/sh", {"-c", "wc -c > count; echo \"$1\" >&2; exit 3", "sh", "arg one"}, big);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.errorOutput, "arg one\n");
    std::ifstream in("count");
    long n = 0;
    in >> n;
    EXPECT_EQ(n, 200000);
    // A program that ignores its input does not stop the caller.
    EXPECT_EQ(runProgram("/bin/sh", {"-c", "exit 0"}, big).status, 0);
}

TEST(Clock, TodayIsAPlausibleDate) {
    Date d = today();
    EXPECT_GE(d.month, 1);
    EXPECT_LE(d.month, 12);
    EXPECT_GE(d.day, 1);
    EXPECT_LE(d.day, 31);
    EXPECT_GE(d.year, 2024);
}
