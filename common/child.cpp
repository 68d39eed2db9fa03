#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fileerror.h"
#include "files.h"
#include "termination.h"

extern char** environ;

namespace {

struct Launch {
    std::string path;
    std::vector<std::string> arguments;
    const std::string* input = nullptr;  // fed on standard input; nullptr: inherited
};

using Clock = std::chrono::steady_clock;

// A started child and the caller's ends of its pipes. Whatever way the wait
// is left (a stop, a termination signal, an error of the caller's poll), a
// child still running is ended and reaped, and the pipes are closed.
class RunningChild {
public:
    RunningChild(pid_t pid, int errFd, int inFd) : pid_(pid), errFd_(errFd), inFd_(inFd) {}
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;
    ~RunningChild() {
        closeErr();
        closeIn();
        if (!reaped_) end();
    }

    int& errFd() { return errFd_; }
    int& inFd() { return inFd_; }
    void closeErr() { closeFd(errFd_); }
    void closeIn() { closeFd(inFd_); }

    // True once the child has ended; its wait status is then in status().
    bool ended() {
        if (!reaped_ && ::waitpid(pid_, &wstatus_, WNOHANG) == pid_) reaped_ = true;
        return reaped_;
    }
    int status() const { return WIFEXITED(wstatus_) ? WEXITSTATUS(wstatus_) : 128 + WTERMSIG(wstatus_); }

    // SIGTERM, a second to end, then SIGKILL.
    void end() {
        closeErr();
        closeIn();
        ::kill(pid_, SIGTERM);
        const Clock::time_point grace = Clock::now() + std::chrono::milliseconds(kChildGraceMs);
        while (!ended() && Clock::now() < grace) ::usleep(5000);
        if (!reaped_) {
            ::kill(pid_, SIGKILL);
            while (::waitpid(pid_, &wstatus_, 0) < 0 && errno == EINTR) {
            }
            reaped_ = true;
        }
    }

private:
    static void closeFd(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    pid_t pid_;
    int errFd_, inFd_;
    int wstatus_ = 0;
    bool reaped_ = false;
};

// Between two looks at the child: a termination signal, the user's stop
// and the time limit each end the child and leave the wait.
void checkWait(RunningChild& child, const ChildWait& wait, Clock::time_point deadline) {
    stopIfTerminationRequested();
    if (wait.poll && wait.poll()) {
        child.end();
        throw ChildStopped(StopReason::Cancelled);
    }
    if (wait.timeLimitSeconds > 0 && Clock::now() >= deadline) {
        child.end();
        throw ChildStopped(StopReason::TimedOut);
    }
}

// Moves what is ready on the child's pipes: its standard error into the
// result, the input into its standard input. Each pipe is closed at its end.
void movePipes(RunningChild& child, const std::string* input, size_t& written, ChildResult& result) {
    int& errFd = child.errFd();
    int& inFd = child.inFd();
    pollfd p[2];
    int n = 0;
    if (errFd >= 0) p[n++] = {errFd, POLLIN, 0};
    if (inFd >= 0) p[n++] = {inFd, POLLOUT, 0};
    int ready = ::poll(p, static_cast<nfds_t>(n), 20);
    for (int i = 0; ready > 0 && i < n; ++i) {
        if (!p[i].revents) continue;
        if (p[i].fd == errFd) {
            char buf[4096];
            ssize_t got = ::read(errFd, buf, sizeof buf);
            if (got > 0) {
                result.errorOutput.append(buf, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                child.closeErr();
            }
        } else {
            ssize_t put = ::write(inFd, input->data() + written, input->size() - written);
            if (put > 0) written += static_cast<size_t>(put);
            if ((put < 0 && errno != EINTR && errno != EAGAIN) || written == input->size()) child.closeIn();
        }
    }
}

// Starts the program with its standard error (and input, when given) on pipes,
// collects what it writes there until it ends, and waits for it.
ChildResult spawnAndWait(const Launch& launch, const std::string& nameForErrors, const ChildWait& wait) {
    int errPipe[2], inPipe[2] = {-1, -1};
    if (::pipe2(errPipe, O_CLOEXEC) != 0) throw FileError(kIllegalFunctionCall, nameForErrors);
    if (launch.input && ::pipe2(inPipe, O_CLOEXEC) != 0) {
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        throw FileError(kIllegalFunctionCall, nameForErrors);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    if (launch.input) posix_spawn_file_actions_adddup2(&actions, inPipe[0], STDIN_FILENO);
    // Standard output goes nowhere: a child's screen is its caller's window.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::vector<char>> storage;
    storage.emplace_back(launch.path.begin(), launch.path.end());
    for (const std::string& a : launch.arguments) storage.emplace_back(a.begin(), a.end());
    std::vector<char*> argv;
    for (auto& s : storage) {
        s.push_back('\0');
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);

    pid_t pid = 0;
    int rc = posix_spawn(&pid, launch.path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(errPipe[1]);
    if (launch.input) ::close(inPipe[0]);
    if (rc != 0) {
        ::close(errPipe[0]);
        if (launch.input) ::close(inPipe[1]);
        throw FileError(kIllegalFunctionCall, nameForErrors);
    }

    // A child that stops reading its input must not kill the caller.
    if (launch.input) ::signal(SIGPIPE, SIG_IGN);
    RunningChild child(pid, errPipe[0], launch.input ? inPipe[1] : -1);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(wait.timeLimitSeconds);
    ChildResult result;
    size_t written = 0;
    if (launch.input && launch.input->empty()) child.closeIn();
    while (child.errFd() >= 0 || child.inFd() >= 0) {
        movePipes(child, launch.input, written, result);
        checkWait(child, wait, deadline);
    }
    // A child whose pipes have closed is most often ending: look again at
    // once, then less and less often.
    for (useconds_t pause = 100; !child.ended(); pause = std::min<useconds_t>(2 * pause, 5000)) {
        ::usleep(pause);
        checkWait(child, wait, deadline);
    }
    result.status = child.status();
    return result;
}

}  // namespace

std::string siblingPath(const std::string& programName) {
    std::string base;
    for (char c : programName) base += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".exe") == 0) base.resize(base.size() - 4);
    return executableDir() + "/" + base;
}

ChildResult runSibling(const std::string& programName, const ChildWait& wait) {
    // Only a plain program name: no folder part may lead outside the program's folder.
    if (programName.empty() || programName.find('/') != std::string::npos) throw FileError(kIllegalFunctionCall, programName);
    std::string path = siblingPath(programName);
    if (::access(path.c_str(), X_OK) != 0) throw FileError(kIllegalFunctionCall, programName);
    return spawnAndWait(Launch{path, {}, nullptr}, programName, wait);
}

ChildResult runProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& input,
                       const ChildWait& wait) {
    if (path.empty() || ::access(path.c_str(), X_OK) != 0) throw FileError(kIllegalFunctionCall, path);
    return spawnAndWait(Launch{path, arguments, &input}, path, wait);
}

std::string findOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path || name.empty() || name.find('/') != std::string::npos) return "";
    std::string folders = path;
    size_t start = 0;
    for (;;) {
        size_t end = folders.find(':', start);
        std::string dir = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (dir.empty()) dir = ".";
        std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) return "";
        start = end + 1;
    }
}

pid_t startWorkerProcess(const std::function<int()>& work) {
    // What the caller buffered is not written twice.
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // A worker does not outlive its parent: killed with it, even by
        // SIGKILL, it writes nothing more (PR_SET_PDEATHSIG; a parent gone
        // before the call is seen in getppid).
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(1);
        ::_exit(work());
    }
    return pid;
}

EndedWorker waitForWorker() {
    for (;;) {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, 0);
        stopIfTerminationRequested();
        if (pid >= 0) return {pid, status};
        if (errno != EINTR) throw FileError(std::strerror(errno), "waitpid");
    }
}

void stopWorkerProcesses(const std::vector<pid_t>& workers) {
    for (pid_t pid : workers) ::kill(pid, SIGTERM);
    for (pid_t pid : workers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
}
