#pragma once
// What the engine tests share: files in the current folder (a
// rig::ScratchFolder) and the real zelcalc run there.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "scratchFolder.h"

using rig::readFile;
using rig::writeFile;

inline bool fileExists(const std::string& name) { return ::access(name.c_str(), F_OK) == 0; }

// Runs the real zelcalc in the current folder with the arguments given (as
// a shell would split them); its exit status, and its standard error in
// *errors.
inline int runZelcalc(std::string* errors = nullptr, const std::string& arguments = "") {
    const std::string command = "\"" ZELCALC_PATH "\" " + arguments + " 2> zelcalc.err > zelcalc.out";
    int status = std::system(command.c_str());
    if (errors) *errors = readFile("zelcalc.err");
    ::unlink("zelcalc.err");
    ::unlink("zelcalc.out");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
