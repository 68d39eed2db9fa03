#pragma once
#include <cstdint>

#include "chartstate.h"

// The automatic choice of the chart's two axes.

// Chart position, and in scale mode 0 the time axis from the minute count:
// 0 to the next multiple of 30 (at least 30), divisions by the table of
// round hours; in any mode the padded time label.
void prepareTimeAxis(Grapher& g);

struct DataExtremes {
    float minimum = 9999, maximum = -9999;
};
// Extremes of the rows drawn, value slots 1 .. n, skipping the values 0 and -99.
DataExtremes dataExtremes(const Grapher& g);

// Division counts above 10 halved (half to even), three times; then limited to 3..10.
int16_t limitDivisions(int32_t divisions);

// In scale mode 0, the value axis of the plotted column from the data
// extremes (stored in the chart settings).
void chooseValueAxis(Grapher& g);
