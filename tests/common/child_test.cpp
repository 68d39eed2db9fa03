#include "child.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>

// Workers run beside each other; each is waited for as it ends, with the
// status its function returned, and one that would never end is stopped.
TEST(Workers, EndWithTheirStatusAndAreStoppedOnRequest) {
    std::map<pid_t, int> expected;
    for (int status : {3, 5}) expected[startWorkerProcess([status] { return status; })] = status;
    for (int i = 0; i < 2; ++i) {
        const EndedWorker ended = waitForWorker();
        ASSERT_EQ(expected.count(ended.pid), 1u);
        ASSERT_TRUE(WIFEXITED(ended.waitStatus));
        EXPECT_EQ(WEXITSTATUS(ended.waitStatus), expected[ended.pid]);
        expected.erase(ended.pid);
    }

    const pid_t endless = startWorkerProcess([] {
        for (;;) ::pause();
        return 0;
    });
    ASSERT_GT(endless, 0);
    stopWorkerProcesses({endless});
    EXPECT_EQ(::kill(endless, 0), -1);
    EXPECT_EQ(errno, ESRCH);
}
