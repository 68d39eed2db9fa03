#pragma once
#include "exchange/minuteseries.h"
#include "exchange/results.h"
#include "state.h"

// What the engine writes of its state: the minute-series row of minute t
// (columns of exchange/minuteseries.h; sweatOutput in W/m², waterLoss in g)
// and the values of the results file (totalWaterLoss in g).
SeriesRow minuteSeriesRow(const EngineState& s, int t, float sweatOutput, float waterLoss);
ResultValues resultValues(const EngineState& s, float totalWaterLoss);
