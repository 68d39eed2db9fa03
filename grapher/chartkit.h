#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The chart kit: charts opened at percent positions of the screen, each with a
// time axis (axis 0, x) and a value axis (axis 1, y), curves and texts. This
// module holds what has been drawn and the rules for what the kit accepts;
// chartdraw renders it with Cairo. A refused call sets the error code and
// changes nothing.

inline constexpr int kKitOk = 0;
inline constexpr int kKitBadArgument = -1;  // a value outside what the operation takes
inline constexpr int kKitBadRange = -10;    // axis range: lower >= upper or divisions outside 3..10

inline constexpr int kAxisTime = 0;
inline constexpr int kAxisValue = 1;
inline constexpr int kAxisBoth = -1;

inline constexpr int kAxisOptionLogarithmic = 1;
inline constexpr int kAxisOptionGrid = 4;
inline constexpr int kChartOptionFrame = 32;

inline constexpr int kMinDivisions = 3;
inline constexpr int kMaxDivisions = 10;
inline constexpr size_t kMaxTitleShown = 30;
inline constexpr size_t kMaxAxisLabel = 30;
inline constexpr size_t kMaxText = 80;
inline constexpr int kPaletteSize = 16;
inline constexpr int kLightGrey = 7;
inline constexpr int kWhite = 15;

struct ChartAxis {
    bool rangeSet = false;  // false: the kit fits the axis to the curves
    double lower = 0, upper = 1;
    int divisions = 5;
    bool logarithmic = false;
    bool grid = false;
    int curveSetting = 0;
    int numberMode = 0;
    std::string label;
};

struct ChartCurve {
    std::vector<float> x, y;
    int style = 0, symbol = 0;
    int colour = kWhite;
};

struct ChartText {
    double x = 0, y = 0;  // percent of the chart, y from the top
    std::string text;     // code page 437 bytes
    int colour = kWhite;
};

struct Chart {
    int left = 0, top = 0, width = 100, height = 100;  // percent of the screen
    std::array<ChartAxis, 2> axes;
    unsigned options = 0;  // chart options switched on, by their bit value
    int frameColour = kLightGrey;
    std::string title;
    int curveStyle = 0, curveSymbol = 0;
    int curveColour = kWhite;
    int textColour = kWhite;
    std::vector<ChartCurve> curves;
    std::vector<ChartText> texts;
};

class ChartKit {
public:
    int setDrawingMode(int mode);  // 0 immediate, 1 deferred, 2
    int openChart(int left, int top, int width, int height);
    int setAxisCurveSetting(int axis, int value);  // 0..4
    int setAxisOption(int axis, int option, bool on);
    int setAxisRange(int axis, double lower, double upper, int divisions);
    int setAxisLabel(int axis, const std::string& text);
    int setDivisionNumberMode(int axis, int value);
    int setChartOption(int option, bool on);
    int setFrameColours(int colour);
    int setTitle(const std::string& text);
    int setCurveStyle(int style, int symbol);  // 0..3, 0..10
    int setCurveColour(int colour);
    int addCurve(const float* x, const float* y, int count);
    int setTextColour(int colour);
    int addText(double x, double y, const std::string& text);
    void closeCharts();

    int error() const { return error_; }
    int drawingMode() const { return drawingMode_; }
    const std::vector<Chart>& charts() const { return charts_; }
    bool graphics() const { return !charts_.empty(); }

private:
    int result(int code);
    Chart* current();
    template <class F>
    int forAxes(int axis, F change);

    std::vector<Chart> charts_;
    int drawingMode_ = 0;
    int error_ = kKitOk;
};
