#include "folderlock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

// Whether a program of its own (a child process) can take the lock of the
// current folder.
bool anotherProgramCanTakeIt() {
    pid_t pid = ::fork();
    if (pid == 0) {
        FolderLock lock;
        ::_exit(lock.take() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// One program per folder, the lock released when its holder ends; nothing
// is left in the folder; another folder has a lock of its own.
TEST(FolderLock, OneHolderPerFolderUntilItEnds) {
    char a[] = "/tmp/zel-lock-XXXXXX";
    char b[] = "/tmp/zel-lock-XXXXXX";
    ASSERT_TRUE(::mkdtemp(a) && ::mkdtemp(b));
    char old[4096];
    ASSERT_TRUE(::getcwd(old, sizeof old));
    ASSERT_EQ(::chdir(a), 0);
    {
        FolderLock held;
        ASSERT_TRUE(held.take());
        EXPECT_FALSE(anotherProgramCanTakeIt());
        ASSERT_EQ(::chdir(b), 0);
        EXPECT_TRUE(anotherProgramCanTakeIt());
        ASSERT_EQ(::chdir(a), 0);
    }
    EXPECT_TRUE(anotherProgramCanTakeIt());
    EXPECT_EQ(std::system((std::string("test -z \"$(ls -A ") + a + ")\"").c_str()), 0) << "a file was left";
    ASSERT_EQ(::chdir(old), 0);
    ::rmdir(a);
    ::rmdir(b);
}
