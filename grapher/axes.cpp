/*
 * Picks ranges and division counts for the chart's two axes and stores them in g.chart. The time
 * axis follows from the minute count alone, the value axis from the extremes of the plotted data
 * and, for three columns, from fixed rules. Outside scale mode 0 the ranges and divisions already
 * in the settings stay untouched. The value axis passes its division count through limitDivisions;
 * the time axis sets its own.
 */
#include "axes.h"

#include <cmath>
#include <string>

#include "listinput.h"

void prepareTimeAxis(Grapher& g) {
    ChartSettings& c = g.chart;
    c.left = 0;
    c.top = 0;
    c.width = 100;
    c.height = 100;
    if (c.scaleMode == 0) {
        c.timeLower = 0;
        c.timeDivisions = 10;
        // Rounds up to a multiple of 30: 95 gives 120 while 90 stays 90. Above 480 the 10
        // divisions set before remain.
        int upper = g.n % 30 == 0 ? g.n : 30 * (g.n / 30) + 30;
        if (upper < 30) upper = 30;
        if (upper <= 180) {
            c.timeDivisions = 6;
        } else if (upper <= 300) {
            // One division per half hour, from 7 at 210 minutes to 10 at 300.
            c.timeDivisions = static_cast<int16_t>(upper / 30);
        } else if (upper <= 360) {
            upper = 360;
            c.timeDivisions = 6;
        } else if (upper <= 420) {
            upper = 420;
            c.timeDivisions = 7;
        } else if (upper <= 480) {
            upper = 480;
            c.timeDivisions = 8;
        }
        c.timeUpper = static_cast<float>(upper);
    }
    c.timeLabel = g.labels.time;
    // Only pads: a label longer than 15 characters is kept whole.
    c.timeLabel.resize(std::max<size_t>(c.timeLabel.size(), 15), ' ');
}

DataExtremes dataExtremes(const Grapher& g) {
    DataExtremes e;
    for (int k = 1; k <= g.n; ++k) {
        float v = g.value[static_cast<size_t>(k)];
        // If every row is skipped, the minimum stays 9999 and the maximum -9999.
        if (v == -99 || v == 0) continue;
        if (v < e.minimum) e.minimum = v;
        if (v > e.maximum) e.maximum = v;
    }
    return e;
}

int16_t limitDivisions(int32_t divisions) {
    // 50 becomes 25, then 12 (12.5 goes to the even number), then 6; 100 is still 12 after three
    // passes and is cut to 10.
    for (int i = 0; i < 3; ++i)
        if (divisions > 10) divisions = static_cast<int32_t>(roundHalfEven(divisions / 2.0));
    if (divisions > 10) divisions = 10;
    if (divisions < 3) divisions = 3;
    return static_cast<int16_t>(divisions);
}

namespace {

// Sweat rate and water loss: from 0 to the next multiple of step above the
// maximum, a division every half step; a single step has 4 divisions.
int32_t zeroBasedAxis(ChartSettings& c, double max, double step) {
    c.valueLower = 0;
    // A maximum on a multiple still moves up: 200 with step 100 gives 300 and 6 divisions. The cap
    // of 1e9 keeps the conversion to int32_t in range for huge maxima.
    double upper = step * std::floor(max / step) + step;
    int32_t divisions = static_cast<int32_t>(std::fmin(upper / (step / 2), 1e9));
    if (upper <= step) {
        upper = step;
        divisions = 4;
    }
    c.valueUpper = static_cast<float>(upper);
    return divisions;
}

}  // namespace

void chooseValueAxis(Grapher& g) {
    ChartSettings& c = g.chart;
    DataExtremes e = dataExtremes(g);
    c.dataMinimum = e.minimum;
    c.dataMaximum = e.maximum;
    // The extremes are stored in every scale mode, the axis only in mode 0.
    if (c.scaleMode != 0) return;

    double max = e.maximum;
    // A constant series would give a range of zero height, so it gets 1 on either side.
    if (e.maximum == e.minimum) {
        c.valueLower = static_cast<float>(e.minimum - 1.0);
        c.valueUpper = static_cast<float>(max + 1);
    } else {
        c.valueLower = e.minimum;
        c.valueUpper = e.maximum;
    }
    // Wide enough to hold the division count of any float maximum.
    int32_t divisions = c.valueDivisions;
    // Divisions come out at 0.2 °C below 38 and 0.5 °C below 39 or 40. From 40 upwards the data
    // range and the earlier division count stand.
    if (g.plottedColumn == kColumnTre) {
        if (max < 38) {
            c.valueLower = 36.6f;
            c.valueUpper = 38;
            divisions = 7;
        } else if (max < 39) {
            c.valueLower = 36.5f;
            c.valueUpper = 39;
            divisions = 5;
        } else if (max < 40) {
            c.valueLower = 36.5f;
            c.valueUpper = 40;
            divisions = 7;
        }
    } else if (g.plottedColumn == kColumnSweatOutput) {
        divisions = zeroBasedAxis(c, max, 100);
    } else if (g.plottedColumn == kColumnWaterLoss) {
        divisions = zeroBasedAxis(c, max, 200);
    }
    c.valueDivisions = limitDivisions(divisions);
}
