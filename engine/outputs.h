#pragma once
#include <string>
#include <vector>

#include "state.h"

// The minute-series file: a header of 57 quoted column names, then one row of
// 57 print forms per minute, comma separated, CR LF line ends.
void appendMinuteSeriesHeader(std::string& out);
void appendMinuteSeriesRow(std::string& out, const EngineState& s, int t, float sweatOutput, float waterLoss);

// The results file: 7 lines of label, comma, print form (degree sign 0xF8).
std::string resultsText(const EngineState& s, float totalWaterLoss);
