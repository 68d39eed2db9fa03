/*
 * Checks how the grapher picks axis limits and division counts, working directly on the fields of
 * a Grapher without a screen or files. The time axis follows from the minute count n; the value
 * axis follows from the plotted column and the extremes of its rows, with the division count
 * brought into 3 to 10. Scale modes 1 and 7 leave the typed limits as they are, even senseless
 * ones, because the chart kit refuses those when they reach it.
 */
#include "axes.h"

#include <gtest/gtest.h>

#include <vector>

// Up to 300 minutes the upper limit is n rounded up to a multiple of 30, at least 30, with 6
// divisions up to 180 and one per 30 minutes after that. From 301 to 480 it is a multiple of 60
// with one division per hour, so 301 gives 360 and 6, not 330. From 481 it is a multiple of 30
// again with 10 divisions: 481 gives 510 in steps of 51.
TEST(TimeAxis, AutomaticLimitsAndDivisionsFollowTheMinuteCount) {
    struct Case {
        int n;
        float upper;
        int divisions;
    } cases[] = {
        {0, 30, 6},     {1, 30, 6},     {29, 30, 6},    {30, 30, 6},    {31, 60, 6},    {60, 60, 6},
        {61, 90, 6},    {180, 180, 6},  {181, 210, 7},  {210, 210, 7},  {211, 240, 8},  {240, 240, 8},
        {241, 270, 9},  {270, 270, 9},  {271, 300, 10}, {300, 300, 10}, {301, 360, 6},  {330, 360, 6},
        {331, 360, 6},  {360, 360, 6},  {361, 420, 7},  {390, 420, 7},  {420, 420, 7},  {421, 480, 8},
        {450, 480, 8},  {480, 480, 8},  {481, 510, 10}, {500, 510, 10}, {510, 510, 10}, {990, 990, 10},
        {991, 1020, 10}, {1000, 1020, 10},
    };
    for (const Case& c : cases) {
        Grapher g;
        g.n = static_cast<int16_t>(c.n);
        // Starts away from 0 so that the checks below show the call resetting the placement.
        g.chart.left = 5;
        prepareTimeAxis(g);
        EXPECT_EQ(g.chart.timeLower, 0) << c.n;
        EXPECT_EQ(g.chart.timeUpper, c.upper) << c.n;
        EXPECT_EQ(g.chart.timeDivisions, c.divisions) << c.n;
        EXPECT_EQ(g.chart.left, 0);
        EXPECT_EQ(g.chart.width, 100);
    }
}

// The label gains four trailing spaces in a chosen scale too, while reversed limits and 2
// divisions come back untouched.
TEST(TimeAxis, ChosenScaleKeepsLimitsButTheLabelIsAlwaysPadded) {
    Grapher g;
    g.n = 480;
    g.labels.time = "Temps (min)";
    g.chart.scaleMode = 1;
    g.chart.timeLower = 60;
    g.chart.timeUpper = 50;  // as typed, refused later by the kit
    g.chart.timeDivisions = 2;
    prepareTimeAxis(g);
    EXPECT_EQ(g.chart.timeLower, 60);
    EXPECT_EQ(g.chart.timeUpper, 50);
    EXPECT_EQ(g.chart.timeDivisions, 2);
    EXPECT_EQ(g.chart.timeLabel, "Temps (min)    ");
    g.chart.scaleMode = 7;  // any other mode behaves as 1
    prepareTimeAxis(g);
    EXPECT_EQ(g.chart.timeUpper, 50);
}

// The extremes start at 9999 and -9999 and keep those values when no row counts, which callers
// must expect.
TEST(DataExtremes, OverTheRowsDrawnSkippingZeroAndMinus99) {
    // Value slot k is row k, drawn at minute k for k = 1 .. n; slot 0 is none.
    struct Case {
        const char* what;
        std::vector<float> slots;  // from slot 0
        float minimum, maximum;
    } cases[] = {
        {"row n counts, slot 0 does not", {30, 37.2f, -99, 36.9f, 0, 38.5f}, 36.9f, 38.5f},
        {"one row", {0, 36.8f}, 36.8f, 36.8f},
        {"only 0 and -99", {0, -99, 0, -99, 0, 0}, 9999, -9999},
        {"negative values other than -99 count", {0, -3.5f, 0, 0, 0, 0}, -3.5f, -3.5f},
    };
    for (const Case& c : cases) {
        Grapher g;
        // Slot 0 is not a row, so 6 slots give n = 5 and the last slot, 38.5 in the first case,
        // must still be found.
        g.n = static_cast<int16_t>(c.slots.size() - 1);
        std::copy(c.slots.begin(), c.slots.end(), g.value.begin());
        // Larger than every value in the table, so reading one row too far would show as a maximum
        // of 99.
        g.value[static_cast<size_t>(g.n) + 1] = 99;  // beyond row n
        DataExtremes e = dataExtremes(g);
        EXPECT_EQ(e.minimum, c.minimum) << c.what;
        EXPECT_EQ(e.maximum, c.maximum) << c.what;
    }
}

// Halving stops as soon as the count is 10 or less: 21 gives 10.5, rounded to 10, and is not
// halved again. After three halvings the limits apply, so 100 goes 50, 25, 12 and is then cut to
// 10.
TEST(ValueAxis, DivisionsHalvedThreeTimesHalfToEvenThenLimited) {
    struct Case {
        int in, out;
    } cases[] = {{11, 6}, {13, 6}, {15, 8}, {21, 10}, {26, 6}, {52, 6}, {100, 10}, {10, 10},
                 {3, 3},  {2, 3},  {0, 3},  {-4, 3},  {1000000, 10}};
    for (const Case& c : cases) EXPECT_EQ(limitDivisions(c.in), c.out) << c.in;
}

// Column 55 takes a fixed range by its maximum, and a maximum on a bound moves to the next range:
// 38.99 ends at 39, but 39.0 ends at 40. Columns 56 and 57 run from 0 to the next multiple of 100
// or 200 above the maximum, so exactly 100 gives 200 in column 56.
TEST(ValueAxis, AutomaticRangePerColumn) {
    struct Case {
        int column;
        std::vector<float> values;  // rows 1..; slot 0 stays 0
        int previousDivisions;
        float lower, upper;
        int divisions;
    } cases[] = {
        {55, {36.9f, 37.4f, 37.8f}, 0, 36.6f, 38, 7},
        {55, {36.9f, 38.0f}, 0, 36.5f, 39, 5},
        {55, {36.9f, 38.99f}, 0, 36.5f, 39, 5},
        {55, {36.9f, 39.0f}, 0, 36.5f, 40, 7},
        {55, {36.9f, 40.2f}, 0, 36.9f, 40.2f, 3},
        {55, {36.9f, 40.2f}, 8, 36.9f, 40.2f, 8},
        {55, {36.9f, 40.2f}, 13, 36.9f, 40.2f, 6},
        {55, {41, 41}, 5, 40, 42, 5},          // equal extremes: one either side
        {56, {20, 250}, 0, 0, 300, 6},
        {56, {20, 80}, 0, 0, 100, 4},
        {56, {20, 100}, 0, 0, 200, 4},
        {56, {20, 520}, 0, 0, 600, 6},        // 12 halved
        {56, {0, -99, 0}, 0, 0, 100, 4},      // no value: maximum -9999
        {56, {3e30f}, 0, 0, 3e30f, 10},       // no overflow of the count
        {57, {100, 2450}, 0, 0, 2600, 6},     // 26, 13, then 6.5 to even
        {57, {100, 150}, 0, 0, 200, 4},
        {57, {100, 200}, 0, 0, 400, 4},
        {57, {0, 0}, 0, 0, 200, 4},
        {57, {100, 5000}, 0, 0, 5200, 6},
    };
    for (const Case& c : cases) {
        Grapher g;
        g.plottedColumn = c.column;
        for (size_t i = 0; i < c.values.size(); ++i) g.value[i + 1] = c.values[i];
        g.n = static_cast<int16_t>(c.values.size() + 1);  // slots 0 .. n-1 are looked at
        // The earlier count matters when column 55 falls back on the data's own extremes: with
        // 40.2 as maximum, 0 becomes 3, 8 stays and 13 becomes 6.
        g.chart.valueDivisions = static_cast<int16_t>(c.previousDivisions);
        chooseValueAxis(g);
        SCOPED_TRACE("column " + std::to_string(c.column) + " max " + std::to_string(c.values.back()));
        EXPECT_EQ(g.chart.valueLower, c.lower);
        EXPECT_EQ(g.chart.valueUpper, c.upper);
        EXPECT_EQ(g.chart.valueDivisions, c.divisions);
    }
}

TEST(ValueAxis, ChosenScaleKeepsTypedValuesAndStillFindsTheExtremes) {
    Grapher g;
    g.plottedColumn = 55;
    g.n = 3;
    g.value[1] = 37;
    g.value[2] = 37.5f;
    g.chart.scaleMode = 1;
    g.chart.valueLower = 39;
    g.chart.valueUpper = 38;
    g.chart.valueDivisions = 1;
    chooseValueAxis(g);
    EXPECT_EQ(g.chart.valueLower, 39);
    EXPECT_EQ(g.chart.valueUpper, 38);
    EXPECT_EQ(g.chart.valueDivisions, 1);
    EXPECT_EQ(g.chart.dataMaximum, 37.5f);
}
