#pragma once
#include <string>
#include <vector>

#include "exchange/minuteseries.h"
#include "exchange/results.h"
#include "exchange/worksequence.h"
#include "options.h"
#include "state.h"

// One engine run over the minutes of a work sequence.
struct EngineRun {
    EngineState state;
    std::vector<Single> sweatOutput;  // SWp + Eres of each minute, W/m²; entry 0 stays 0
    std::vector<Single> waterLoss;    // cumulated water loss at the end of each minute, g
    std::string minuteSeries;        // the bytes of the minute-series file
    MinuteSeriesWriter seriesWriter;  // its rows
    std::string results;             // the bytes of the results file
};

// The model of minute t (1 ... N) on the carried state: takes over the row
// (ta, tr °C; Pa kPa; Va m/s; M, W in W for the whole body; Icl clo), then
// skin temperature, heat exchange, sweating, core and rectal temperatures and
// the limits, in that order. Minute t > 1 follows minute t − 1 on the same
// state: when its row holds the same inputs, the steps that depend on them
// alone keep their results.
void stepMinute(EngineState& s, const MinuteRow& row, int t);

// stepMinute for minute t of the input, then its sweat output, water loss
// and series row. std::runtime_error naming the minute and the quantity
// when a value of the row is not finite (inputs beyond what the model can
// compute).
void runMinute(EngineRun& run, const WorkSequenceInput& input, int t);

// The whole run of the settings' edition and worker: subject and start
// values, minutes 1 ... N, limits still 0 set to N (and shortened without
// drinking under ISO 7933:2004), the two output texts; the results carry
// the settings' lines after their 7 when these are not the defaults.
EngineRun simulate(const WorkSequenceInput& input, const RunSettings& settings = {});

// Reads "ZEL.ASC" and the walking file of the options completely, refuses
// inputs outside the engine's bounds and simulates. Then writes the
// minute series and the results, each whole under a temporary name; removes
// the earlier results; puts the series in place, and the results last. A
// failure before that leaves the outputs of an earlier run as they were; a
// process killed on the way leaves either both earlier files, or a series
// without results, never a new series beside earlier results. FileError or
// std::runtime_error on any failure.
void runEngine(const EngineOptions& options = {});
