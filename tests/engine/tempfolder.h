#pragma once
// What the engine tests share: files in the current folder (a
// rig::ScratchFolder) and the real zelcalc run there.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "scratchFolder.h"

inline void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool fileExists(const std::string& name) { return ::access(name.c_str(), F_OK) == 0; }

// Runs the real zelcalc in the current folder; its exit status, and its
// standard error in *errors.
inline int runZelcalc(std::string* errors = nullptr) {
    int status = std::system("\"" ZELCALC_PATH "\" 2> zelcalc.err > zelcalc.out");
    if (errors) *errors = readFile("zelcalc.err");
    ::unlink("zelcalc.err");
    ::unlink("zelcalc.out");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
