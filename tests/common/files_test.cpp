// Files written whole and kept whole: a replaced file keeps its permission
// bits and a link, a read-only file stays, a failed append leaves the file as
// it was, only regular files are written, a killed writer leaves nothing
// behind, and every failure says what happened.
#include "files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "fileerror.h"
#include "scratchFolder.h"

namespace {

// Names in the tests are relative and listing() runs ls in the current folder, so the tests depend
// on folder_ having made an empty folder current.
class FilesFolder : public ::testing::Test {
protected:
    rig::ScratchFolder folder_{"zel-files-"};

    static void write(const std::string& name, const std::string& bytes) { rig::writeFile(name, bytes); }
    static std::string read(const std::string& name) { return rig::readFile(name); }
    // Follows a link to its target and drops the file type bits; a name that cannot be examined
    // gives 0, which fails a comparison with 0600 or 0640.
    static mode_t modeOf(const std::string& name) {
        struct stat st;
        return ::stat(name.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    // The names in the folder, sorted, hidden ones included.
    static std::string listing() {
        std::string out;
        FILE* p = ::popen("ls -A", "r");
        // A name longer than 255 bytes arrives in pieces that are joined again. The expected
        // strings put capitals before small letters, the byte order of the C locale.
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        ::pclose(p);
        return out;
    }
    // An empty result means that f threw nothing, so a call that succeeds against expectation
    // fails the comparison with its message. Exceptions of other types pass through to the test.
    template <class F>
    static std::string messageOf(F f) {
        try {
            f();
        } catch (const FileError& e) {
            return e.what();
        }
        return "";
    }
};

// Files may grow to `bytes` while the object lives: a write beyond fails as
// on a full disk (EFBIG instead of ENOSPC).
class FileSizeLimit {
public:
    // SIGXFSZ would end the process by default; ignored, it lets the write return EFBIG. It is
    // ignored before the limit falls and restored after the limit rises again. Only the soft limit
    // changes, since an unprivileged process could not raise a lowered hard limit back.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace

TEST_F(FilesFolder, ReplacingKeepsPermissionBitsAndFollowsALink) {
    write("PRIVATE.SUR", "old");
    // Under a usual umask a new file would be readable by others, so a replacement that took
    // default bits would show here.
    ASSERT_EQ(::chmod("PRIVATE.SUR", 0600), 0);
    writeWholeFile("PRIVATE.SUR", "new");
    EXPECT_EQ(read("PRIVATE.SUR"), "new");
    EXPECT_EQ(modeOf("PRIVATE.SUR"), 0600u);

    ASSERT_EQ(::mkdir("kept", 0755), 0);
    write("kept/REAL.SUR", "old");
    ASSERT_EQ(::chmod("kept/REAL.SUR", 0640), 0);
    ASSERT_EQ(::symlink("kept/REAL.SUR", "LINK.SUR"), 0);
    // The name in small letters must find LINK.SUR, and the bytes must reach the target in the
    // other folder.
    writeWholeFile("link.sur", "new");
    struct stat st;
    ASSERT_EQ(::lstat("LINK.SUR", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
    EXPECT_EQ(read("kept/REAL.SUR"), "new");
    EXPECT_EQ(modeOf("kept/REAL.SUR"), 0640u);
    // Shows that no second file "link.sur" was made and that no temporary was left beside the
    // link.
    EXPECT_EQ(listing(), "LINK.SUR\nPRIVATE.SUR\nkept\n");

    // A new file asked for with 0666 comes out as 0640 under mask 027. The mask belongs to the
    // whole process, so it is put back straight after the write.
    const mode_t mask = ::umask(027);
    writeWholeFile("FRESH.SUR", "x");
    ::umask(mask);
    EXPECT_EQ(modeOf("FRESH.SUR"), 0640u);
}

// Renaming over a file needs write permission on its folder only, so the refusal has to come from
// the file's own bits. The message repeats the name as the caller spelled it, not as it stands in
// the folder.
TEST_F(FilesFolder, ReadOnlyFileIsNotReplaced) {
    write("KEPT.SUR", "old");
    ASSERT_EQ(::chmod("KEPT.SUR", 0444), 0);
    EXPECT_EQ(messageOf([] { writeWholeFile("kept.sur", "new"); }), "File is read-only: kept.sur");
    EXPECT_EQ(read("KEPT.SUR"), "old");
    EXPECT_EQ(listing(), "KEPT.SUR\n");
}

TEST_F(FilesFolder, FailuresSayWhatHappened) {
    struct Case {
        int error;
        const char* message;
    };
    // The error numbers are passed in directly, because a full disk or a read-only file system is
    // hard to produce in a test. A used-up quota reads the same as a full disk.
    const Case cases[] = {
        {ENOSPC, "Disk full: X.SUR"},
        {EDQUOT, "Disk full: X.SUR"},
        {ENOENT, "File not found: X.SUR"},
        {EACCES, "Permission denied: X.SUR"},
        {EROFS, "Read-only file system: X.SUR"},
        {ENAMETOOLONG, "File name too long: X.SUR"},
    };
    for (const Case& c : cases) EXPECT_EQ(std::string(fileErrorOf(c.error, "X.SUR").what()), c.message);

    // With its extension the name has 304 bytes, more than the 255 that common file systems allow.
    const std::string longName(300, 'A');
    EXPECT_EQ(messageOf([&] { writeWholeFile(longName + ".SUR", "x"); }), "File name too long: " + longName + ".SUR");
    EXPECT_EQ(messageOf([] { writeWholeFile("nowhere/X.SUR", "x"); }), "File not found: nowhere/X.SUR");
    EXPECT_EQ(messageOf([] { readWholeFile("MISSING.SUR"); }), "File not found: MISSING.SUR");
    ASSERT_EQ(::mkdir("folder", 0755), 0);
    EXPECT_EQ(messageOf([] { appendToFile("folder", "x"); }), "Is a directory: folder");
    EXPECT_EQ(listing(), "folder\n");
}

TEST_F(FilesFolder, AppendThatDoesNotFitLeavesTheFileAsItWas) {
    const std::string earlier(500, 'e'), report(2752, 'r');
    write("OUTPUT.PRN", earlier);
    {
        // After the 500 earlier bytes 1096 more fit, so the append of 2752 can fail with part of
        // the report already written; that part must go again. NEW.PRN fails the same way at 1596
        // bytes and must vanish altogether.
        FileSizeLimit limit(1596);
        EXPECT_EQ(messageOf([&] { appendToFile("OUTPUT.PRN", report); }), "File too large: OUTPUT.PRN");
        EXPECT_EQ(messageOf([&] { appendToFile("NEW.PRN", report); }), "File too large: NEW.PRN");
    }
    EXPECT_EQ(read("OUTPUT.PRN"), earlier);
    EXPECT_EQ(listing(), "OUTPUT.PRN\n") << "a new file that could not be written stays behind";
    // With the limit gone the same append succeeds, and the other spelling reaches the same file
    // instead of creating a second one.
    appendToFile("output.prn", report);
    EXPECT_EQ(read("OUTPUT.PRN"), earlier + report);
}

TEST_F(FilesFolder, ReplacementFilesTakeTheirPlacesOnlyWhenCommitted) {
    write("ZEL-N.G57", "old series");
    write("ZEL-N.ASC", "old results");
    {
        FileSizeLimit limit(100);
        EXPECT_EQ(messageOf([] {
                      // The 11 bytes of results fit under the limit of 100 and the 1000 of series
                      // do not. The exception comes before results.commit(), so destroying results
                      // uncommitted must leave the old file alone.
                      ReplacementFile results("ZEL-N.ASC", "new results");
                      ReplacementFile series("ZEL-N.G57", std::string(1000, 's'));
                      series.commit();
                      results.commit();
                  }),
                  "File too large: ZEL-N.G57");
    }
    EXPECT_EQ(read("ZEL-N.G57"), "old series");
    EXPECT_EQ(read("ZEL-N.ASC"), "old results");
    EXPECT_EQ(listing(), "ZEL-N.ASC\nZEL-N.G57\n") << "a temporary file stays behind";
}

TEST_F(FilesFolder, FilesWrittenTogetherAllStayAsTheyWereWhenOneCannotBeWritten) {
    write("FOUNDRY.PDF", "old report");
    write("FOUNDRY.CSV", "old series");
    {
        FileSizeLimit limit(100);
        EXPECT_EQ(messageOf([] {
                      // The file that fits comes first, so replacing the files one after the other
                      // would already have changed FOUNDRY.PDF when FOUNDRY.CSV fails.
                      writeFilesTogether({{"FOUNDRY.PDF", "new report"}, {"FOUNDRY.CSV", std::string(1000, 's')}});
                  }),
                  "File too large: FOUNDRY.CSV");
    }
    EXPECT_EQ(read("FOUNDRY.PDF"), "old report");
    EXPECT_EQ(read("FOUNDRY.CSV"), "old series");
    EXPECT_EQ(listing(), "FOUNDRY.CSV\nFOUNDRY.PDF\n");
    writeFilesTogether({{"FOUNDRY.PDF", "new report"}, {"FOUNDRY.CSV", "new series"}});
    EXPECT_EQ(read("FOUNDRY.PDF") + read("FOUNDRY.CSV"), "new reportnew series");
}

TEST_F(FilesFolder, OnlyRegularFilesAreWrittenOrAppendedTo) {
    // Opening a pipe for writing normally blocks until it has a reader, so a plain open here would
    // hang the test instead of failing it.
    ASSERT_EQ(::mkfifo("PIPE.PRN", 0644), 0);
    // The link is followed to tell what it leads to: the message speaks of a device, not of a
    // link.
    ASSERT_EQ(::symlink("/dev/null", "DEVICE.PRN"), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Binding creates the socket's entry in the folder; the relative name keeps the path within
    // the short sun_path array.
    std::strcpy(address.sun_path, "SOCKET.PRN");
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    struct Case {
        const char* name;
        const char* what;
    };
    const Case cases[] = {
        {"pipe.prn", "Is a named pipe, not a file: pipe.prn"},
        {"DEVICE.PRN", "Is a device, not a file: DEVICE.PRN"},
        {"SOCKET.PRN", "Is a socket, not a file: SOCKET.PRN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(messageOf([&] { appendToFile(c.name, "report"); }), c.what);
        EXPECT_EQ(messageOf([&] { writeWholeFile(c.name, "report"); }), c.what);
    }
    // A pipe with a reader would take the bytes: it is refused all the same.
    const int reader = ::open("PIPE.PRN", O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(messageOf([] { appendToFile("PIPE.PRN", "report"); }), "Is a named pipe, not a file: PIPE.PRN");
    char byte;
    // With no writer and no bytes the read gives 0 at once; a 1 would mean that part of the report
    // had gone in.
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "bytes went into the pipe";
    ::close(reader);
    ::close(sock);
    struct stat st;
    ASSERT_EQ(::lstat("PIPE.PRN", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe was replaced";
    EXPECT_EQ(listing(), "DEVICE.PRN\nPIPE.PRN\nSOCKET.PRN\n");
}

// Root may open a file for writing whatever its bits say, so the refusal must rest on the mode,
// not on a failed open.
TEST_F(FilesFolder, ReadOnlyFileIsNotAppendedToWhoeverRuns) {
    write("OUTPUT.PRN", "earlier");
    ASSERT_EQ(::chmod("OUTPUT.PRN", 0444), 0);
    EXPECT_EQ(messageOf([] { appendToFile("output.prn", "report"); }), "File is read-only: output.prn");
    EXPECT_EQ(read("OUTPUT.PRN"), "earlier");
}

TEST_F(FilesFolder, AKilledWriterLeavesNothingTheNextWriterDoesNotRemove) {
    // Killed before its file took its place: nothing shows in the folder.
    const pid_t writer = ::fork();
    if (writer == 0) {
        // The file is never committed, and SIGKILL lets no destructor run, so the empty listing
        // below cannot be owed to the object's own clean-up.
        ReplacementFile file("KILLED.SUR", std::string(400000, 'x'));
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(listing(), "");

    // Where the file system names its temporaries, a dead process's file
    // and scratch folder go with the next write in the folder, also while
    // it is a zombie not yet reaped; those of a live process stay.
    const pid_t dead = ::fork();
    if (dead == 0) {
        // The prefix is asked for in the child, so that it stands for the process about to end and
        // not for the test.
        rig::writeFile(temporaryPrefix() + "abc123", "partial");
        ::mkdir((temporaryPrefix() + "def456").c_str(), 0700);
        rig::writeFile(temporaryPrefix() + "def456/1.PDF", "partial");
        ::_exit(0);
    }
    // WNOWAIT waits for the end but leaves the child a zombie. Its process number still exists
    // then, so a bare test for existence would take it for alive.
    siginfo_t ended{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(dead), &ended, WEXITED | WNOWAIT), 0);
    const std::string live = temporaryPrefix() + "ghi789";
    write(live, "being written");
    // Carries the dead child's number but another machine's name: a process number says nothing
    // about another machine, so the file must stay.
    write(".zel-tmp-other_machine-" + std::to_string(dead) + "-abc123", "not ours to judge");
    writeWholeFile("NEXT.SUR", "x");
    EXPECT_EQ(listing(), ".zel-tmp-other_machine-" + std::to_string(dead) + "-abc123\n" + live + "\nNEXT.SUR\n");
    ::waitpid(dead, &status, 0);
}
