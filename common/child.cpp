#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "fileerror.h"
#include "files.h"

extern char** environ;

namespace {

struct Launch {
    std::string path;
    std::vector<std::string> arguments;
    const std::string* input = nullptr;  // fed on standard input; nullptr: inherited
    bool discardOutput = false;
};

// Starts the program with its standard error (and input, when given) on pipes,
// collects what it writes there until it ends, and waits for it.
ChildResult spawnAndWait(const Launch& launch, const std::string& nameForErrors,
                         const std::function<void()>& whileWaiting) {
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
    if (launch.discardOutput) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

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
    ChildResult result;
    int errFd = errPipe[0], inFd = launch.input ? inPipe[1] : -1;
    size_t written = 0;
    if (inFd >= 0 && launch.input->empty()) {
        ::close(inFd);
        inFd = -1;
    }
    while (errFd >= 0 || inFd >= 0) {
        pollfd p[2];
        int n = 0;
        if (errFd >= 0) p[n++] = {errFd, POLLIN, 0};
        if (inFd >= 0) p[n++] = {inFd, POLLOUT, 0};
        int ready = ::poll(p, n, 20);
        for (int i = 0; ready > 0 && i < n; ++i) {
            if (!p[i].revents) continue;
            if (p[i].fd == errFd) {
                char buf[4096];
                ssize_t got = ::read(errFd, buf, sizeof buf);
                if (got > 0) {
                    result.errorOutput.append(buf, static_cast<size_t>(got));
                } else if (got == 0 || errno != EINTR) {
                    ::close(errFd);
                    errFd = -1;
                }
            } else {
                ssize_t put = ::write(inFd, launch.input->data() + written, launch.input->size() - written);
                if (put > 0) written += static_cast<size_t>(put);
                if ((put < 0 && errno != EINTR && errno != EAGAIN) || written == launch.input->size()) {
                    ::close(inFd);
                    inFd = -1;
                }
            }
        }
        if (whileWaiting) whileWaiting();
    }

    int wstatus = 0;
    while (::waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (whileWaiting) whileWaiting();
        ::usleep(5000);
    }
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return result;
}

}  // namespace

std::string siblingPath(const std::string& programName) {
    std::string base;
    for (char c : programName) base += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".exe") == 0) base.resize(base.size() - 4);
    return executableDir() + "/" + base;
}

ChildResult runSibling(const std::string& programName, const std::function<void()>& whileWaiting) {
    // Only a plain program name: no folder part may lead outside the program's folder.
    if (programName.empty() || programName.find('/') != std::string::npos) throw FileError(kIllegalFunctionCall, programName);
    std::string path = siblingPath(programName);
    if (::access(path.c_str(), X_OK) != 0) throw FileError(kIllegalFunctionCall, programName);
    return spawnAndWait(Launch{path, {}, nullptr, false}, programName, whileWaiting);
}

ChildResult runProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& input,
                       const std::function<void()>& whileWaiting) {
    if (path.empty() || ::access(path.c_str(), X_OK) != 0) throw FileError(kIllegalFunctionCall, path);
    return spawnAndWait(Launch{path, arguments, &input, true}, path, whileWaiting);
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
