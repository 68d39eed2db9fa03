#pragma once
#include <functional>
#include <string>

struct ChildResult {
    int status = 0;           // exit status; 128 + signal number when killed
    std::string errorOutput;  // what the program wrote on standard error
};

// Starts a sibling program by its old name ("ZELcalc.EXE" runs zelcalc from
// the folder of the running executable), directly, in the current folder, and
// waits for it. whileWaiting runs every few milliseconds meanwhile (a window
// keeps repainting). FileError "Illegal function call" when it cannot start.
ChildResult runSibling(const std::string& programName, const std::function<void()>& whileWaiting = {});

// The executable a program name maps to: lower case, ".EXE" dropped.
std::string siblingPath(const std::string& programName);
