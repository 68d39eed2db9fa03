/*
 * Checks what Printer hands to the lp command and how close() reports the outcome, with a shell
 * script in a temporary folder standing in for the command. The script object comes first in each
 * test, because its constructor puts that folder at the front of PATH. Scripts find the folder
 * through $0 and leave files there, which the test must look at before the object goes and the
 * folder with it.
 */
#include "printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fileerror.h"

namespace {

// A folder with a stand-in spooler "lp" that runs the given shell body, on
// PATH for the test's lifetime.
class StandInSpooler {
public:
    explicit StandInSpooler(const std::string& body) {
        char name[] = "/tmp/zel-lp-XXXXXX";
        dir_ = ::mkdtemp(name);
        if (!body.empty()) {
            // The temporary stream closes at the end of this statement, so the script is complete
            // before it is made executable.
            std::ofstream(dir_ + "/lp") << "#!/bin/sh\n" << body << "\n";
            ::chmod((dir_ + "/lp").c_str(), 0755);
        }
        const char* old = std::getenv("PATH");
        // Copied before setenv, which may invalidate the pointer from getenv.
        oldPath_ = old ? old : "";
        ::setenv("PATH", (dir_ + ":/bin:/usr/bin").c_str(), 1);
    }
    ~StandInSpooler() {
        ::setenv("PATH", oldPath_.c_str(), 1);
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    std::string file(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        std::stringstream ss;
        // A missing file gives "", the same as an empty one.
        ss << in.rdbuf();
        return ss.str();
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_, oldPath_;
};

}  // namespace

TEST(Printer, ClosedStreamGoesToTheSpooler) {
    StandInSpooler lp("cat > \"$(dirname \"$0\")/job\"; echo 'request id is lp-1' ");
    Printer printer;
    // The literal is split after \xF8 because the C would otherwise be read as a further hex
    // digit.
    std::string text = "ZEL report\r\n\xF8" "C  37.5 \r\n\x0C";
    // Two writes must reach lp as one job: a second run of the script would overwrite the first
    // file.
    printer.write(text.substr(0, 5));
    printer.write(text.substr(5));
    printer.close();
    EXPECT_EQ(lp.file("job"), text);
}

TEST(Printer, NoSpoolerIsDeviceTimeout) {
    StandInSpooler none("");
    Printer printer;
    printer.write("x\r\n");
    try {
        printer.close();
        ADD_FAILURE() << "printed without a spooler";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Device timeout: lpt1:");
    }
}

// A spooler that refuses the job is reported in its own words.
TEST(Printer, ARefusedJobGivesTheSpoolersWords) {
    struct Case {
        const char* body;
        const char* said;
    };
    // Of two error lines only the first is expected; a silent failure is reported by its exit
    // status.
    const Case cases[] = {
        {"echo 'lp: Error - no default destination available.' >&2; echo more >&2; exit 1",
         "lp: Error - no default destination available."},
        {"exit 3", "lp ended with status 3"},
    };
    for (const Case& c : cases) {
        StandInSpooler lp(c.body);
        Printer printer;
        printer.write("x\r\n");
        try {
            printer.close();
            ADD_FAILURE() << "no error with spooler body: " << c.body;
        } catch (const PrinterError& e) {
            EXPECT_EQ(std::string(e.what()), c.said);
        }
    }
}

TEST(Printer, NothingWrittenSendsNoJob) {
    StandInSpooler lp("touch \"$(dirname \"$0\")/called\"");
    Printer printer;
    printer.close();
    struct stat st;
    EXPECT_NE(::stat((lp.dir() + "/called").c_str(), &st), 0);
}

// A spooler that hangs is stopped by the wait; the job is not taken for done.
TEST(Printer, AHangingSpoolerIsStoppedByTheWait) {
    // The exec makes sleep take over the shell's process, so stopping that process leaves no sleep
    // behind.
    StandInSpooler lp("cat >/dev/null; exec sleep 60");
    Printer printer;
    printer.write("x\r\n");
    int polls = 0;
    try {
        // The callback returns true on its third call, hence the reason Cancelled.
        printer.close(ChildWait{[&] { return ++polls == 3; }, 60});
        ADD_FAILURE() << "the job counted as printed";
    } catch (const ChildStopped& stop) {
        EXPECT_EQ(stop.reason, StopReason::Cancelled);
    }
}
