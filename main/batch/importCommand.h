#pragma once
// zel --import LOG.CSV: a heat-stress monitor's log made a situation file,
// without a window.
#include <string>
#include <vector>

#include "commandline.h"
#include "import/logImport.h"

inline constexpr const char* kImportCommand = "--import";

// What the arguments after --import ask: the log, how to read and cut it,
// and whether an earlier situation file of its name may be replaced.
struct ImportRequest {
    LogImportRequest log;
    bool force = false;
};

// Options and the log in any order; an option with a value takes the
// argument after it. ProgramError for an unknown option, a missing or
// refused value, or no log or two.
ImportRequest parseImportArguments(const std::vector<std::string>& arguments);

// The usage of zel with the import added: its form, its options and a
// paragraph on what it does and its exit statuses.
Usage withLogImport(Usage usage);

// The whole command (the arguments after --import); returns its exit
// status. 0: the situation file written (its name and its sequences said on
// standard output, the readings rejected and the values to check on
// standard error, one line each after the log's name). 1: the log or the
// activity file refused (every reading rejected and the reason, one line
// each after the file's name, then that nothing was written), a file that
// cannot be read or written, or a situation file of the log's name without
// --force. 2: arguments refused (the reason, then where the usage is).
// Messages are in the setup's language.
int runImportCommand(const std::vector<std::string>& arguments);
