/*
 * Keeps the open charts as plain data and checks a request before storing any of it. openChart
 * appends a chart and the other setters work on that newest one; with no chart open they return
 * kKitBadArgument, except setDrawingMode, which needs none. Curves and texts copy the style and
 * colour current when they are added, so those are set first. The outcome of a call goes through
 * result(), and error() reports it until the next one.
 */
#include "chartkit.h"

#include <cmath>
#include <utility>

// Success is recorded too, so an accepted call wipes the code of an earlier refused one.
int ChartKit::result(int code) {
    error_ = code;
    return code;
}

// The pointer goes into charts_, so a later openChart or closeCharts can leave it dangling; each
// operation fetches it anew.
Chart* ChartKit::current() { return charts_.empty() ? nullptr : &charts_.back(); }

namespace {

bool isColour(int colour) { return colour >= 0 && colour < kPaletteSize; }

}  // namespace

// Applies change to axis 0, axis 1 or both (-1) of the current chart.
template <class F>
int ChartKit::forAxes(int axis, F change) {
    Chart* chart = current();
    if (!chart || axis < kAxisBoth || axis > kAxisValue) return result(kKitBadArgument);
    for (int a = 0; a < 2; ++a)
        if (axis == kAxisBoth || axis == a) change(chart->axes[static_cast<size_t>(a)]);
    return result(kKitOk);
}

int ChartKit::setDrawingMode(int mode) {
    if (mode < 0 || mode > 2) return result(kKitBadArgument);
    drawingMode_ = mode;
    return result(kKitOk);
}

int ChartKit::openChart(int left, int top, int width, int height) {
    bool placeOk = left >= 0 && left <= 100 && top >= 0 && top <= 100;
    bool sizeOk = width >= 20 && width <= 100 && height >= 20 && height <= 100;
    // Each value can be in range and the sum still too large: left 60 with width 50 ends at 110
    // and is refused. As the width is at least 20, left can be 80 at most.
    if (!placeOk || !sizeOk || left + width > 100 || top + height > 100) return result(kKitBadArgument);
    Chart chart;
    chart.left = left;
    chart.top = top;
    chart.width = width;
    chart.height = height;
    charts_.push_back(chart);
    return result(kKitOk);
}

int ChartKit::setAxisCurveSetting(int axis, int value) {
    if (value < 0 || value > 4) return result(kKitBadArgument);
    return forAxes(axis, [&](ChartAxis& a) { a.curveSetting = value; });
}

int ChartKit::setAxisOption(int axis, int option, bool on) {
    if (option != kAxisOptionLogarithmic && option != kAxisOptionGrid) return result(kKitBadArgument);
    // Only linear axes are drawn: a logarithmic scale is refused.
    if (option == kAxisOptionLogarithmic && on) return result(kKitBadArgument);
    return forAxes(axis, [&](ChartAxis& a) {
        if (option == kAxisOptionGrid) a.grid = on;
        else a.logarithmic = on;
    });
}

int ChartKit::setAxisRange(int axis, double lower, double upper, int divisions) {
    // The axis is checked before the limits, so a wrong axis or no open chart gives
    // kKitBadArgument even when the limits are wrong as well; limits 20 to 10 on an open chart
    // give kKitBadRange. A refusal leaves rangeSet alone, so a new chart's axis stays fitted to
    // its curves.
    if (!current() || axis < kAxisBoth || axis > kAxisValue) return result(kKitBadArgument);
    // Limits must be finite numbers (a NaN fails "lower < upper" too).
    bool limitsOk = std::isfinite(lower) && std::isfinite(upper) && lower < upper;
    if (!limitsOk || divisions < kMinDivisions || divisions > kMaxDivisions) return result(kKitBadRange);
    return forAxes(axis, [&](ChartAxis& a) {
        a.rangeSet = true;
        a.lower = lower;
        a.upper = upper;
        a.divisions = divisions;
    });
}

int ChartKit::setAxisLabel(int axis, const std::string& text) {
    return forAxes(axis, [&](ChartAxis& a) { a.label = text.substr(0, kMaxAxisLabel); });
}

int ChartKit::setDivisionNumberMode(int axis, int value) {
    if (value < 0) return result(kKitBadArgument);
    return forAxes(axis, [&](ChartAxis& a) { a.numberMode = value; });
}

// option & (option - 1) clears the lowest set bit, so it is 0 just for a single bit: 32 & 31 = 0
// passes, 6 & 5 = 4 is refused.
int ChartKit::setChartOption(int option, bool on) {
    Chart* chart = current();
    // Options are single bits of a 16-bit word.
    if (!chart || option <= 0 || option > 0x8000 || (option & (option - 1)) != 0) return result(kKitBadArgument);
    if (on) chart->options |= static_cast<unsigned>(option);
    else chart->options &= ~static_cast<unsigned>(option);
    return result(kKitOk);
}

int ChartKit::setFrameColours(int colour) {
    Chart* chart = current();
    if (!chart || !isColour(colour)) return result(kKitBadArgument);
    chart->frameColour = colour;
    return result(kKitOk);
}

int ChartKit::setTitle(const std::string& text) {
    Chart* chart = current();
    if (!chart) return result(kKitBadArgument);
    chart->title = text.substr(0, kMaxTitleShown);
    return result(kKitOk);
}

int ChartKit::setCurveStyle(int style, int symbol) {
    Chart* chart = current();
    if (!chart || style < 0 || style > 3 || symbol < 0 || symbol > 10) return result(kKitBadArgument);
    chart->curveStyle = style;
    chart->curveSymbol = symbol;
    return result(kKitOk);
}

int ChartKit::setCurveColour(int colour) {
    Chart* chart = current();
    if (!chart || !isColour(colour)) return result(kKitBadArgument);
    chart->curveColour = colour;
    return result(kKitOk);
}

int ChartKit::addCurve(const float* x, const float* y, int count) {
    Chart* chart = current();
    // Null arrays pass only with count 0, which adds an empty curve.
    if (!chart || count < 0 || (count > 0 && (!x || !y))) return result(kKitBadArgument);
    ChartCurve curve;
    curve.x.assign(x, x + count);
    curve.y.assign(y, y + count);
    curve.style = chart->curveStyle;
    curve.symbol = chart->curveSymbol;
    curve.colour = chart->curveColour;
    chart->curves.push_back(std::move(curve));
    return result(kKitOk);
}

int ChartKit::setTextColour(int colour) {
    Chart* chart = current();
    if (!chart || !isColour(colour)) return result(kKitBadArgument);
    chart->textColour = colour;
    return result(kKitOk);
}

int ChartKit::addText(double x, double y, const std::string& text) {
    Chart* chart = current();
    // The ranges are tested in negated form so that a NaN, which fails both comparisons, is
    // refused.
    if (!chart || text.empty() || !(x >= 0 && x <= 100) || !(y >= 0 && y <= 100)) return result(kKitBadArgument);
    chart->texts.push_back(ChartText{x, y, text.substr(0, kMaxText), chart->textColour});
    return result(kKitOk);
}

// drawingMode_ is kept for the next charts.
void ChartKit::closeCharts() {
    charts_.clear();
    error_ = kKitOk;
}
