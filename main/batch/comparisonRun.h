#pragma once
// zel --report --compare BEFORE.SUR AFTER.SUR: two situations assessed side
// by side without a window.
#include <optional>
#include <string>

#include "model/editions.h"
#include "runs/session.h"

// Each situation file loaded as F8 loads it (under `editions` when given,
// else its own), through the limit check (what
// it changed said on standard error after the file's name) and both engine
// runs, in a working folder of its own under `scratch`; then the comparison
// PDF and CSV written to the current folder ("BEFORE-VS-AFTER.PDF", ".CSV"),
// replacing earlier ones, and its answer and the files' names said on
// standard output, in the session's language and units. Returns the exit
// status: 0 when both files are written, 1 when a situation cannot be
// loaded, checked or run, or a file written (the reason on standard error
// after the file's name; nothing is written).
int runComparison(const Session& session, const std::string& before, const std::string& after,
                  std::optional<Editions> editions, const std::string& scratch);

// zel --report --compare-editions FILE.SUR: the one situation under the
// editions the suite has always computed (ISO 7933:2004, ISO 7243:1989,
// before) and under the current ones (ISO 7933:2023, ISO 7243:2017, after),
// compared as runComparison compares two, into "FILE-EDITIONS.PDF" and
// ".CSV"; the answer names the model's editions.
int runEditionsComparison(const Session& session, const std::string& file, const std::string& scratch);
