#include "plot.h"

#include "axes.h"
#include "grasubpg.h"
#include "languages.h"
#include "series.h"

namespace {

constexpr int kFrameColour = kLightGrey;
constexpr int kCurveColour = kWhite;
constexpr int kTextColour = kWhite;
constexpr int kNoteColour = 12;  // light red
// The note on tre beyond the model's range: on the line between the title and
// the plotting area, from the area's left edge, clear of the curve, the
// title and the kit's status lines at the bottom.
constexpr double kNoteX = 10.5, kNoteY = 9.3;
// The model and worker of a run that is not ISO 7933:2004's for the standard
// worker: on the screen's last line, under the time axis's label, from the
// plotting area's left edge. The hardcopy names them in its footer instead.
constexpr int kModelColour = kLightGrey;
constexpr double kModelX = 10.5, kModelY = 94;

std::string padded(std::string text, size_t width) {
    // Only lengthens: a text already longer than width comes back uncut.
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

}  // namespace

std::string chartTitle(const Grapher& g) {
    std::string title = g.plottedColumn == kColumnTre           ? "tre (C)"
                        : g.plottedColumn == kColumnSweatOutput ? "SWp (W/m2)"
                                                                : g.labels.waterLoss;
    return padded(title, 60);
}

void drawChart(Grapher& g, ChartScreen& screen) {
    ChartSettings& c = g.chart;
    std::string title = chartTitle(g);
    chooseValueAxis(g);

    screen.setDrawingMode(0);
    screen.openChart(c.left, c.top, c.width, c.height);
    screen.setAxisCurveSetting(kAxisTime, 3);
    screen.setAxisCurveSetting(kAxisValue, 3);

    screen.setAxisOption(kAxisValue, kAxisOptionLogarithmic, false);
    screen.setAxisRange(kAxisValue, c.valueLower, c.valueUpper, c.valueDivisions);
    screen.setAxisLabel(kAxisValue, "");

    screen.setChartOption(4, false);
    screen.setChartOption(kChartOptionFrame, true);
    screen.setFrameColours(kFrameColour);
    screen.setAxisOption(kAxisBoth, kAxisOptionGrid, false);

    screen.setAxisLabel(kAxisTime, c.timeLabel);
    screen.setAxisRange(kAxisTime, c.timeLower, c.timeUpper, c.timeDivisions);
    screen.setAxisOption(kAxisTime, kAxisOptionLogarithmic, false);

    screen.setDivisionNumberMode(kAxisBoth, 0);
    screen.setDrawingMode(0);
    screen.setTitle(title);

    screen.setFrameColours(kFrameColour);
    screen.setAxisOption(kAxisBoth, kAxisOptionGrid, true);

    screen.setCurveStyle(0, 0);
    screen.setCurveColour(kCurveColour);
    // Rows 1 .. n at minutes 1 .. n: slot 0 is no computed value, and a
    // point (0, 0) would draw a rectal temperature of 0 °C.
    screen.addCurve(g.time.data() + 1, g.value.data() + 1, g.n);

    screen.setTextColour(kTextColour);
    bool printing = c.printFlag != 0;
    screen.addText(10, 0, printing ? "" : kKeyHelpLeft);
    screen.addText(65, 0, printing ? "" : kKeyHelpRight);

    if (int minute = firstMinuteBeyondTreRange(g)) {
        screen.setTextColour(kNoteColour);
        screen.addText(kNoteX, kNoteY, withDetails(g.labels.treBeyondRange, {std::to_string(minute)}));
    }
    if (!printing && !g.model.empty()) {
        screen.setTextColour(kModelColour);
        screen.addText(kModelX, kModelY, withDetails(g.labels.model, {g.model}));
    }
}
