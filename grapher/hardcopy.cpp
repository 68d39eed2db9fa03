#include "hardcopy.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "chartdraw.h"
#include "fileerror.h"
#include "files.h"

extern char** environ;

std::string nextHardcopyName() {
    for (int number = 1; number <= 9999; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "GRAF%04d.PDF", number);
        if (findFileIgnoringCase(name).empty()) return name;
    }
    return "";
}

std::string findSpooler() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            std::string candidate = dir + "/lp";
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return "";
}

namespace {

// Runs the spooler on the file, its output dropped; true when it took the job.
bool spool(const std::string& spooler, const std::string& file, const std::function<void()>& whileWaiting) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char> arg0(spooler.begin(), spooler.end()), arg1(file.begin(), file.end());
    arg0.push_back('\0');
    arg1.push_back('\0');
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawn(&pid, spooler.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (whileWaiting) whileWaiting();
        ::usleep(5000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::string writeHardcopy(const ChartKit& kit, const std::function<void()>& whileWaiting) {
    std::string name = nextHardcopyName();
    if (name.empty()) return "No hardcopy written: GRAF0001.PDF to GRAF9999.PDF all exist";
    try {
        writeWholeFile(name, chartPdf(kit));
    } catch (const FileError& e) {
        return "No hardcopy written: " + e.message() + " (" + name + ")";
    }
    std::string spooler = findSpooler();
    if (spooler.empty()) return "Hardcopy written to " + name;
    if (spool(spooler, name, whileWaiting)) return "Hardcopy written to " + name + " and sent to the printer";
    return "Hardcopy written to " + name + "; the printer did not take it";
}
