#pragma once
#include <functional>
#include <string>
#include <vector>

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

// Runs the executable at path (no shell) with the arguments, input on its
// standard input, its standard output discarded, and waits for it. FileError
// "Illegal function call" when it cannot start.
ChildResult runProgram(const std::string& path, const std::vector<std::string>& arguments, const std::string& input,
                       const std::function<void()>& whileWaiting = {});

// The first executable of that name in the folders of PATH; "" when none.
std::string findOnPath(const std::string& name);
