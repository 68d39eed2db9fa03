#pragma once
#include <cstdint>
#include <string>

// The hand-off file "QQ.TMP", written by the main program before it starts
// the grapher and read by the grapher at its start: one line with the name of
// the minute series to plot and the total duration in print form, "ZEL-Y.G57,
// 480 " and CR LF. After it, for the grapher's hardcopy, a line with the
// situation's title and a line with its file ("FOUNDRY.SUR", or empty), and
// when the situation is not simulated by ISO 7933:2004 for the standard
// worker, a line naming the model's edition and the worker ("ISO 7933:2023;
// worker 60 kg, 165 cm, drinking not allowed"); a reader of the two items of
// the first line is not disturbed by them.

inline constexpr const char* kHandOffFile = "QQ.TMP";

// Writer. The line for a run flag ("N" or "Y") and the total duration.
std::string handOffLine(const std::string& flag, float totalDuration);

// The lines after it: the situation's title, then its file, then the model
// and worker when `model` is not "".
std::string handOffSituationLines(const std::string& situationTitle, const std::string& situationFile,
                                  const std::string& model = "");

// Creates or replaces "QQ.TMP" with those lines. FileError "Disk full" on failure.
void writeHandOffFile(const std::string& flag, float totalDuration, const std::string& situationTitle,
                      const std::string& situationFile, const std::string& model = "");

struct HandOff {
    std::string seriesFile;  // the minute series to plot
    int16_t n = 0;           // minutes to read, 0 ... kMaxMinutes
    std::string situationTitle, situationFile;  // "" when the file does not tell them
    std::string model;  // the model's edition and the worker; "" for 2004's standard worker
};

// Reader: the series name and the minute count, rounded half to even. The
// main program writes its last total whatever it was: a count above
// kMaxMinutes is taken as kMaxMinutes, one below 1 as 0. FileError naming the
// file when it is missing, ends early or holds text or a number beyond a
// double for the count, and "Bad file name" when the series is not named
// "ZEL-" + letters or digits + ".G57" (so never a file of another folder).
// Then the lines of the situation's title, its file and the model, when the
// file has them.
HandOff readHandOffFile();
