#include "child.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <vector>

#include "fileerror.h"
#include "files.h"

extern char** environ;

std::string siblingPath(const std::string& programName) {
    std::string base;
    for (char c : programName) base += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".exe") == 0) base.resize(base.size() - 4);
    return executableDir() + "/" + base;
}

ChildResult runSibling(const std::string& programName, const std::function<void()>& whileWaiting) {
    std::string path = siblingPath(programName);
    if (::access(path.c_str(), X_OK) != 0) throw FileError(kIllegalFunctionCall, programName);

    int pipeFds[2];
    if (::pipe(pipeFds) != 0) throw FileError(kIllegalFunctionCall, programName);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);

    std::vector<char> arg0(path.begin(), path.end());
    arg0.push_back('\0');
    char* argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (rc != 0) {
        ::close(pipeFds[0]);
        throw FileError(kIllegalFunctionCall, programName);
    }

    ChildResult result;
    bool open = true;
    while (open) {
        pollfd p{pipeFds[0], POLLIN, 0};
        int ready = ::poll(&p, 1, 20);
        if (ready > 0) {
            char buf[4096];
            ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
            if (n > 0)
                result.errorOutput.append(buf, static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR)
                open = false;
        }
        if (whileWaiting) whileWaiting();
    }
    ::close(pipeFds[0]);

    int wstatus = 0;
    while (::waitpid(pid, &wstatus, WNOHANG) == 0) {
        if (whileWaiting) whileWaiting();
        ::usleep(5000);
    }
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    return result;
}
