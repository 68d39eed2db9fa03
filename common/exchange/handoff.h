#pragma once
#include <cstdint>
#include <string>

// The hand-off file "QQ.TMP", written by the main program before it starts
// the grapher and read by the grapher at its start: one line with the name of
// the minute series to plot and the total duration in print form, "ZEL-Y.G57,
// 480 " and CR LF.

inline constexpr const char* kHandOffFile = "QQ.TMP";

// Writer. The line for a run flag ("N" or "Y") and the total duration.
std::string handOffLine(const std::string& flag, float totalDuration);

// Creates or replaces "QQ.TMP" with that line. FileError "Disk full" on failure.
void writeHandOffFile(const std::string& flag, float totalDuration);

struct HandOff {
    std::string seriesFile;  // the minute series to plot
    int16_t n = 0;           // minutes to read, 0 ... kMaxMinutes
};

// Reader: the series name and the minute count, rounded half to even. The
// main program writes its last total whatever it was: a count above
// kMaxMinutes is taken as kMaxMinutes, one below 1 as 0. FileError naming the
// file when it is missing, ends early or holds text or a number beyond a
// double for the count, and "Bad file name" when the series is not named
// "ZEL-" + letters or digits + ".G57" (so never a file of another folder).
HandOff readHandOffFile();
