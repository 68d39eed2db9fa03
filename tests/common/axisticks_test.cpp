/*
 * Runs tables of cases through tickLabel, which writes an axis value for a given step, and
 * roundStep, which turns a raw step into a round one.
 */
#include "axisticks.h"

#include <gtest/gtest.h>

TEST(AxisTicks, LabelsShowTheDecimalsTheStepNeeds) {
    struct Case {
        double value, step;
        const char* text;
    } cases[] = {
        {36.6, 0.2, "36.6"},
        {38, 0.2, "38.0"},
        {36.5, 0.5, "36.5"},
        {0, 60, "0"},
        {360, 60, "360"},
        {1020, 102, "1020"},
        // Limits stored as 32-bit floats come in slightly off.
        {36.599998474121094, (38 - 36.599998474121094) / 7, "36.6"},
        {36.900001525878906, (40.2f - 36.900001525878906) / 3, "36.9"},
        {0.25, 0.25, "0.25"},
        {-0.00001, 0.5, "0.0"},
        {2600 / 6.0 * 5, 2600 / 6.0, "2167"},
        {37.1, 1.1 / 3, "37.100"},
        {0.0125, 0.0125, "0.0125"},
        // A step of 2.5 writes its half: 37.5, never a rounded 38.
        {37.5, 2.5, "37.5"},
        {42.5, 2.5, "42.5"},
        {45, 2.5, "45.0"},
        {1.00002, 0.00001, "1.00002"},
    };
    for (const Case& c : cases) EXPECT_EQ(tickLabel(c.value, c.step), c.text) << c.value << " step " << c.step;
}

// A raw step that is already round stays; others go up, so 2.1 gives 2.5 and 5.5 gives 10.
TEST(AxisTicks, RoundStepsAreOneTwoTwoAndAHalfOrFiveTimesAPowerOfTen) {
    struct Case {
        double raw, step;
    } cases[] = {{0.9, 1}, {1, 1}, {1.01, 2}, {2.1, 2.5}, {2.17, 2.5}, {3, 5}, {5.5, 10}, {0.03, 0.05}, {430, 500}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(roundStep(c.raw), c.step) << c.raw;
}
