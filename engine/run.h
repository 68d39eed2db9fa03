#pragma once
#include <string>
#include <vector>

#include "exchange/minuteseries.h"
#include "exchange/results.h"
#include "exchange/worksequence.h"
#include "state.h"

// One engine run over the minutes of a work sequence.
struct EngineRun {
    EngineState state;
    std::vector<Single> sweatOutput;  // SWp + Eres of each minute, W/m²; entry 0 stays 0
    std::vector<Single> waterLoss;    // cumulated water loss at the end of each minute, g
    std::string minuteSeries;        // the bytes of the minute-series file
    std::string results;             // the bytes of the results file
};

// Simulates minute t (1 ... N) of the input (ta, tr °C; Pa kPa; Va m/s; M,
// W in W for the whole body; Icl clo) and appends its series row.
void runMinute(EngineRun& run, const WorkSequenceInput& input, int t);

// The whole run: subject and start values, minutes 1 ... N, limits still 0
// set to N, the two output texts.
EngineRun simulate(const WorkSequenceInput& input);

// Reads "ZEL.ASC" completely, simulates, then writes the minute series and
// the results, each created or replaced whole. FileError on any failure,
// before any output changes when the input is at fault.
void runEngine();
