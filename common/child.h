#pragma once
#include <sys/types.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct ChildResult {
    int status = 0;           // exit status; 128 + signal number when killed
    std::string errorOutput;  // what the program wrote on standard error
};

// How a wait for a child program goes on: `poll` runs every few milliseconds
// while the child runs (a window repaints) and returns true when the user
// asks to stop it (Esc, the window closed); a batch job has a time limit.
struct ChildWait {
    std::function<bool()> poll;
    int timeLimitSeconds = 0;  // 0: as long as the child runs
};

// A child ended before its time: asked to stop by the user, or past its time
// limit. The child has been ended (SIGTERM, then SIGKILL after a second).
enum class StopReason { Cancelled, TimedOut };
struct ChildStopped : std::runtime_error {
    explicit ChildStopped(StopReason why)
        : std::runtime_error(why == StopReason::Cancelled ? "cancelled" : "past its time limit"), reason(why) {}
    StopReason reason;
};

// The grace a stopped child has between SIGTERM and SIGKILL.
inline constexpr int kChildGraceMs = 1000;

// Starts a sibling program by its old name ("ZELcalc.EXE" runs zelcalc from
// the folder of the running executable), directly, in the current folder, and
// waits for it. Its standard output is discarded: the screen it would write
// on is the caller's window, not the terminal the caller was started from
// (the engine clears its screen when it starts). FileError "Illegal function call" when it cannot start;
// ChildStopped when the wait stops it; a termination signal (termination.h)
// ends the child and throws TerminationRequest.
ChildResult runSibling(const std::string& programName, const ChildWait& wait = {});

// The executable a program name maps to: lower case, ".EXE" dropped.
std::string siblingPath(const std::string& programName);

// Runs the executable at path (no shell) with the arguments, input on its
// standard input, and waits for it as runSibling does. FileError "Illegal function call" when it cannot start.
ChildResult runProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& input,
                       const ChildWait& wait = {});

// The first executable of that name in the folders of PATH; "" when none.
std::string findOnPath(const std::string& name);

// Workers: processes of this program that each run a function of it, several
// at a time (zel --report runs one per situation file).

// Starts a worker (fork) that runs `work` and ends at once with the status
// it returns, without running the caller's exit handlers; it is killed when
// the caller dies. Returns its process id, or -1 when it cannot start
// (errno says why).
pid_t startWorkerProcess(const std::function<int()>& work);

// A worker that ended, and its wait status (waitpid).
struct EndedWorker {
    pid_t pid;
    int waitStatus;
};

// Waits until one of the workers of this process ends. A termination signal
// (termination.h) throws TerminationRequest; FileError when the wait fails.
EndedWorker waitForWorker();

// Asks each worker (SIGTERM) to end, then waits for each.
void stopWorkerProcesses(const std::vector<pid_t>& workers);
