#pragma once
#include <array>
#include <string>

// The results file "ZEL-" + flag + ".ASC", written by the engine at the end of
// a run and read back by the main program: 7 lines, each a label, a comma, the
// value in print form and CR LF ("Dlimtre (min), 95 "). The labels hold no
// comma, so a reader takes each line as one text and one number.

// The rows in file order, also the indices of ResultValues.
enum ResultRow {
    kFinalTre,         // rectal temperature after the last minute, °C
    kTotalSweatLoss,   // cumulated water loss at minute N, g
    kDlimtre,          // allowable duration for the rectal-temperature limit of 38 °C, min
    kDlimloss50,       // allowable duration for the water-loss limit Dmax50, min
    kDlimloss95,       // allowable duration for the water-loss limit Dmax95, min
    kDmax50,           // water-loss limit of the average worker (7.5 % of body mass), g
    kDmax95,           // water-loss limit protecting 95 % of workers (5 % of body mass), g
    kResultRowCount
};

using ResultValues = std::array<float, kResultRowCount>;

// "ZEL-" + flag + ".ASC".
std::string resultsName(const std::string& flag);

// Writer: the bytes of the file (the degree sign of line 1 is 0xF8).
std::string resultsText(const ResultValues& values);

// Reader: the 7 values of "ZEL-" + flag + ".ASC", labels skipped. FileError
// naming the file when it is missing, ends early or holds text for a number.
ResultValues readResultsFile(const std::string& flag);
