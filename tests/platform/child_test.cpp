#include "child.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "clock.h"
#include "fileerror.h"
#include "scratchFolder.h"
#include "termination.h"

namespace {

// Runs the test in a fresh temporary folder.
class InTempFolder : public ::testing::Test {
protected:
    rig::ScratchFolder folder_{"zel-child-"};
};

}  // namespace

// A sibling's standard output does not reach the caller's (the terminal zel
// was started from, which the engine would clear at every run).
TEST_F(InTempFolder, SiblingByItsOldNameRunsInTheCurrentFolder) {
    int ticks = 0;
    std::fflush(stdout);
    const int savedOutput = ::dup(STDOUT_FILENO);
    std::FILE* caught = std::fopen("caller.out", "w+");
    ASSERT_NE(caught, nullptr);
    ::dup2(::fileno(caught), STDOUT_FILENO);
    ChildResult r = runSibling("ChildProbe.EXE", ChildWait{[&] {
                                   ++ticks;
                                   return false;
                               }});
    ::dup2(savedOutput, STDOUT_FILENO);
    ::close(savedOutput);
    std::fclose(caught);
    std::ifstream callerOutput("caller.out");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(callerOutput), {}), "");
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

// A child that hangs, ignoring SIGTERM or not: the wait stops it when asked
// or at its time limit, SIGKILL following SIGTERM after the grace second,
// and a termination signal to the caller ends it as well.
TEST_F(InTempFolder, AHangingChildIsEndedWhenTheWaitStopsIt) {
    using Clock = std::chrono::steady_clock;
    const std::string hang = "echo $$ > pid; while :; do sleep 0.05; done";
    const std::string deaf = "trap '' TERM; " + hang;
    struct Case {
        const char* what;
        std::string script;
        int pollsBeforeStop;  // 0: never asked to stop
        int timeLimitSeconds;
        bool signalToCaller;
        int atLeastMs;
    } cases[] = {
        {"asked to stop", hang, 3, 0, false, 0},
        {"asked to stop, deaf to SIGTERM", deaf, 3, 0, false, kChildGraceMs},
        {"past its time limit", hang, 0, 1, false, 1000},
        {"termination signal", hang, 0, 0, true, 0},
    };
    catchTerminationSignals();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove("pid");
        int polls = 0;
        ChildWait wait{[&] {
                           // The child has started once it wrote its number.
                           if (std::ifstream("pid").peek() == EOF) return false;
                           ++polls;
                           if (c.signalToCaller && polls == 3) ::raise(SIGTERM);
                           return polls == c.pollsBeforeStop;
                       },
                       c.timeLimitSeconds};
        const Clock::time_point start = Clock::now();
        try {
            runProgram("/bin/sh", {"-c", c.script}, "", wait);
            ADD_FAILURE() << "the wait ended with the child";
        } catch (const ChildStopped& stop) {
            EXPECT_FALSE(c.signalToCaller);
            EXPECT_EQ(stop.reason, c.timeLimitSeconds ? StopReason::TimedOut : StopReason::Cancelled);
        } catch (const TerminationRequest& request) {
            EXPECT_TRUE(c.signalToCaller);
            EXPECT_EQ(request.signal, SIGTERM);
        }
        forgetTerminationSignal();
        const long ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        EXPECT_GE(ms, c.atLeastMs);
        // The child is gone, and reaped.
        pid_t pid = 0;
        std::ifstream("pid") >> pid;
        ASSERT_GT(pid, 0);
        EXPECT_EQ(::kill(pid, 0), -1);
    }
}

TEST(Clock, TodayIsAPlausibleDate) {
    Date d = today();
    EXPECT_GE(d.month, 1);
    EXPECT_LE(d.month, 12);
    EXPECT_GE(d.day, 1);
    EXPECT_LE(d.day, 31);
    EXPECT_GE(d.year, 2024);
}
