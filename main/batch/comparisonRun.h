#pragma once
// zel --report --compare BEFORE.SUR AFTER.SUR: two situations assessed side
// by side without a window.
#include <string>

#include "runs/session.h"

// Each situation file loaded as F8 loads it, through the limit check (what
// it changed said on standard error after the file's name) and both engine
// runs, in a working folder of its own under `scratch`; then the comparison
// PDF and CSV written to the current folder ("BEFORE-VS-AFTER.PDF", ".CSV"),
// replacing earlier ones, and its answer and the files' names said on
// standard output, in the session's language and units. Returns the exit
// status: 0 when both files are written, 1 when a situation cannot be
// loaded, checked or run, or a file written (the reason on standard error
// after the file's name; nothing is written).
int runComparison(const Session& session, const std::string& before, const std::string& after,
                  const std::string& scratch);
