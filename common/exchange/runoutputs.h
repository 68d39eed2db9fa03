#pragma once
#include <string>
#include <vector>

#include "exchange/minuteseries.h"
#include "exchange/results.h"

// What one engine run leaves for the main program: the results file and the
// minute series of its flag. An engine that ends without writing them, or
// stops half-way, must never let an earlier run's files pass for this run's:
// the main program removes them before the run and checks them after it.

inline constexpr const char* kNotOfThisRun = "Not the output of this run";

// Removes "ZEL-" + flag + ".ASC" and ".G57", in any case of their names.
// FileError when one exists and cannot be removed.
void removeRunOutputs(const std::string& flag);

struct RunOutputs {
    ResultValues results{};
    std::vector<SeriesRow> rows;  // minutes 1 ... N in order
};

// Reads both files of the run with this flag over N minutes (the N of its
// work-sequence file) and checks that they belong to it: the minute series
// holds exactly the whole minutes of N rows, numbered 1 ... N, with the
// acclimatisation of the flag, and nothing after them; the results' final
// rectal temperature and total water loss are those of the last row, and
// their allowable durations lie within 0 ... N. FileError naming the file:
// a reader's error ("File not found" when the engine wrote none), or
// "Not the output of this run".
RunOutputs readRunOutputs(const std::string& flag, float N);
