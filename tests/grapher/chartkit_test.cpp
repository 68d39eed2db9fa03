/*
 * Checks the rules by which the chart kit accepts or refuses calls, without drawing anything. A
 * chart must be opened first; the setters then change the chart opened last, and a curve takes the
 * colour in force when it is added. Calls answer with a code, and a refused one leaves the earlier
 * state in place, which the tests confirm by reading the stored charts back.
 */
#include "chartkit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Gives each test a kit with one chart over the whole screen, since the setters are refused while
// no chart is open.
ChartKit kitWithChart() {
    ChartKit kit;
    kit.openChart(0, 0, 100, 100);
    return kit;
}

// Reads from the chart opened last, the same one the setters work on.
const ChartAxis& axis(const ChartKit& kit, int a) { return kit.charts().back().axes[static_cast<size_t>(a)]; }

}  // namespace

// Both limits must be finite and both division bounds, 3 and 10, are included. NaN needs its own
// cases because every ordering comparison with it is false, so a check written as "refuse if lower
// >= upper" would let it through.
TEST(ChartKit, AxisRangeAcceptedOnlyWhenLowerBelowUpperAndThreeToTenDivisions) {
    struct Case {
        double lower, upper;
        int divisions;
        bool accepted;
    } cases[] = {
        {0, 480, 8, true},    {36.6, 38, 7, true},   {-5, -1, 3, true},      {0, 1, 10, true},
        {0, 480, 2, false},   {0, 480, 11, false},   {0, 480, 0, false},     {0, 480, -3, false},
        {38, 38, 5, false},   {39, 36.5, 5, false},  {NAN, 38, 5, false},    {36, NAN, 5, false},
        {0, 480, 32767, false}, {0, INFINITY, 5, false}, {-INFINITY, 0, 5, false},
    };
    for (const Case& c : cases) {
        ChartKit kit = kitWithChart();
        // An accepted range goes in first, so that a refusal can be told from a reset: 1, 2 and 4
        // must still be there afterwards.
        ASSERT_EQ(kit.setAxisRange(kAxisValue, 1, 2, 4), kKitOk);
        int code = kit.setAxisRange(kAxisValue, c.lower, c.upper, c.divisions);
        SCOPED_TRACE(std::to_string(c.lower) + " " + std::to_string(c.upper) + " " + std::to_string(c.divisions));
        const ChartAxis& a = axis(kit, kAxisValue);
        if (c.accepted) {
            EXPECT_EQ(code, kKitOk);
            EXPECT_EQ(a.lower, c.lower);
            EXPECT_EQ(a.upper, c.upper);
            EXPECT_EQ(a.divisions, c.divisions);
        } else {
            // Refused: error -10 and the earlier range stays.
            EXPECT_EQ(code, kKitBadRange);
            // The code is also kept in the kit, for callers that ignore the return value.
            EXPECT_EQ(kit.error(), -10);
            EXPECT_EQ(a.lower, 1);
            EXPECT_EQ(a.upper, 2);
            EXPECT_EQ(a.divisions, 4);
            EXPECT_TRUE(a.rangeSet);
        }
        // The other axis is never touched.
        EXPECT_FALSE(axis(kit, kAxisTime).rangeSet);
    }
}

// rangeSet stays false after a refusal on a new chart, and the drawing relies on that to fit the
// axis to its curves. Here the equal limits and the 0 divisions would each be enough to refuse the
// call.
TEST(ChartKit, RefusedRangeOnNewChartLeavesTheAxisToBeFitted) {
    ChartKit kit = kitWithChart();
    kit.setAxisRange(kAxisTime, 0, 0, 0);
    EXPECT_FALSE(axis(kit, kAxisTime).rangeSet);
    kit.setAxisRange(kAxisTime, 0, 30, 6);
    EXPECT_TRUE(axis(kit, kAxisTime).rangeSet);
}

TEST(ChartKit, AxisMinusOneMeansBothAxes) {
    ChartKit kit = kitWithChart();
    EXPECT_EQ(kit.setAxisOption(kAxisBoth, kAxisOptionGrid, true), kKitOk);
    EXPECT_TRUE(axis(kit, kAxisTime).grid);
    EXPECT_TRUE(axis(kit, kAxisValue).grid);
    // Switching one axis off after setting both shows that each axis holds its own flag.
    kit.setAxisOption(kAxisTime, kAxisOptionGrid, false);
    EXPECT_FALSE(axis(kit, kAxisTime).grid);
    EXPECT_TRUE(axis(kit, kAxisValue).grid);
    EXPECT_EQ(kit.setAxisCurveSetting(kAxisBoth, 3), kKitOk);
    EXPECT_EQ(axis(kit, kAxisTime).curveSetting, 3);
    EXPECT_EQ(axis(kit, kAxisValue).curveSetting, 3);
    EXPECT_EQ(kit.setAxisLabel(2, "x"), kKitBadArgument);
    // The range 0 to 1 with 5 divisions is valid in itself, so it is the axis number that is
    // refused, with a different code from that of a bad range.
    EXPECT_EQ(kit.setAxisRange(-2, 0, 1, 5), kKitBadArgument);
}

TEST(ChartKit, TextLimits) {
    ChartKit kit = kitWithChart();
    std::string longText(100, 'a');
    // 7 characters and 53 spaces make 60, cut to 30; trailing spaces count towards the limit like
    // other characters.
    kit.setTitle(std::string("tre (C)") + std::string(53, ' '));
    EXPECT_EQ(kit.charts().back().title.size(), 30u);
    kit.setAxisLabel(kAxisTime, longText);
    EXPECT_EQ(axis(kit, kAxisTime).label, std::string(30, 'a'));
    // Unlike a drawn text, an axis label may be empty.
    kit.setAxisLabel(kAxisValue, "");
    EXPECT_EQ(axis(kit, kAxisValue).label, "");

    // An empty text is refused and nothing is drawn; a long one is cut to 80.
    EXPECT_EQ(kit.addText(10, 0, ""), kKitBadArgument);
    EXPECT_TRUE(kit.charts().back().texts.empty());
    EXPECT_EQ(kit.addText(65, 0, longText), kKitOk);
    ASSERT_EQ(kit.charts().back().texts.size(), 1u);
    EXPECT_EQ(kit.charts().back().texts[0].text, std::string(80, 'a'));
    // Positions are percentages, so 101 is off the chart.
    EXPECT_EQ(kit.addText(101, 0, "x"), kKitBadArgument);
}

// Colours run from 0 to 15, and the values tried are mostly the first ones past an end. The chart
// must keep its starting colours, mode and options after the refusals.
TEST(ChartKit, ArgumentsOutsideTheirRangeAreRefusedAndChangeNothing) {
    ChartKit kit = kitWithChart();
    EXPECT_EQ(kit.setCurveColour(16), kKitBadArgument);
    EXPECT_EQ(kit.setCurveColour(-1), kKitBadArgument);
    EXPECT_EQ(kit.setFrameColours(16), kKitBadArgument);
    EXPECT_EQ(kit.setTextColour(99), kKitBadArgument);
    EXPECT_EQ(kit.charts().back().curveColour, kWhite);
    EXPECT_EQ(kit.charts().back().frameColour, kLightGrey);
    EXPECT_EQ(kit.setCurveStyle(4, 0), kKitBadArgument);
    EXPECT_EQ(kit.setCurveStyle(0, 11), kKitBadArgument);
    EXPECT_EQ(kit.setAxisCurveSetting(kAxisTime, 5), kKitBadArgument);
    EXPECT_EQ(kit.setDrawingMode(3), kKitBadArgument);
    EXPECT_EQ(kit.drawingMode(), 0);
    EXPECT_EQ(kit.setChartOption(3, true), kKitBadArgument);  // not a single option bit
    EXPECT_EQ(kit.charts().back().options, 0u);
    // Only linear axes: a logarithmic scale is refused.
    EXPECT_EQ(kit.setAxisOption(kAxisValue, kAxisOptionLogarithmic, true), kKitBadArgument);
    // Switching the logarithmic scale off is accepted, as it asks for the linear axis already in
    // place.
    EXPECT_EQ(kit.setAxisOption(kAxisValue, kAxisOptionLogarithmic, false), kKitOk);
}

// Width and height must be 20 to 100 percent and the chart must end within the screen: 50 + 50 is
// accepted, 60 + 50 = 110 is not.
TEST(ChartKit, ChartPlacement) {
    struct Case {
        int left, top, width, height;
        bool accepted;
    } cases[] = {
        {0, 0, 100, 100, true}, {0, 0, 20, 20, true},   {50, 50, 50, 50, true},  {0, 0, 19, 50, false},
        {0, 0, 50, 101, false}, {-1, 0, 50, 50, false}, {60, 0, 50, 50, false},
    };
    for (const Case& c : cases) {
        ChartKit kit;
        EXPECT_EQ(kit.openChart(c.left, c.top, c.width, c.height) == kKitOk, c.accepted)
            << c.left << " " << c.top << " " << c.width << " " << c.height;
        // Graphics mode begins with an accepted chart; a refused one must leave it off.
        EXPECT_EQ(kit.graphics(), c.accepted);
    }
}

TEST(ChartKit, ChartsStackUntilClosedAndNeedAnOpenChart) {
    ChartKit kit;
    EXPECT_EQ(kit.setTitle("x"), kKitBadArgument);
    float x[] = {0, 1}, y[] = {0, 1};
    EXPECT_EQ(kit.addCurve(x, y, 2), kKitBadArgument);
    kit.openChart(0, 0, 100, 100);
    kit.setCurveColour(15);
    kit.addCurve(x, y, 2);
    // Opening a second chart keeps the first with its curve, so charts pile up until closeCharts
    // drops them all and ends graphics mode.
    kit.openChart(0, 0, 100, 100);
    EXPECT_EQ(kit.charts().size(), 2u);
    EXPECT_TRUE(kit.charts().back().curves.empty());  // a new chart starts empty
    EXPECT_EQ(kit.charts().front().curves.size(), 1u);
    kit.closeCharts();
    EXPECT_FALSE(kit.graphics());
}

// The count decides how many points are stored, so the fourth point, 99, must not appear. The
// colour is fixed when the curve is added: changing it to 15 afterwards leaves this curve at 12.
TEST(ChartKit, CurveTakesCountPointsAndTheSettingsInForce) {
    ChartKit kit = kitWithChart();
    float x[] = {0, 1, 2, 3}, y[] = {0, 37, 37.5f, 99};
    kit.setCurveStyle(0, 0);
    kit.setCurveColour(12);
    ASSERT_EQ(kit.addCurve(x, y, 3), kKitOk);
    kit.setCurveColour(15);
    const ChartCurve& c = kit.charts().back().curves.at(0);
    EXPECT_EQ(c.x, (std::vector<float>{0, 1, 2}));
    EXPECT_EQ(c.y, (std::vector<float>{0, 37, 37.5f}));
    EXPECT_EQ(c.colour, 12);
    EXPECT_EQ(kit.addCurve(x, y, 0), kKitOk);  // an empty curve draws nothing
    EXPECT_EQ(kit.addCurve(x, y, -1), kKitBadArgument);
}
