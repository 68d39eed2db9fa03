#pragma once
#include <string>
#include <vector>

#include "chartdraw.h"
#include "chartkit.h"
#include "languages.h"

class Display;
class Keyboard;

inline constexpr const char* kPrintPrompt = "Press any key to continue (F10 for hardcopy)...";

// The chart operations as the grapher calls them: the kit's charts shown in
// the program's window, and the closing of charts with the print prompt and
// the hardcopy. Drawing operations change the charts; update() puts what
// was drawn on the screen (the key loop calls it before it looks for a key).
class ChartScreen {
public:
    ChartScreen(Display& display, Keyboard& keyboard);

    int setDrawingMode(int mode) { return changed(kit_.setDrawingMode(mode)); }
    int openChart(int left, int top, int width, int height) { return changed(kit_.openChart(left, top, width, height)); }
    int setAxisCurveSetting(int axis, int value) { return changed(kit_.setAxisCurveSetting(axis, value)); }
    int setAxisOption(int axis, int option, bool on) { return changed(kit_.setAxisOption(axis, option, on)); }
    int setAxisRange(int axis, double lower, double upper, int divisions) {
        return changed(kit_.setAxisRange(axis, lower, upper, divisions));
    }
    int setAxisLabel(int axis, const std::string& text) { return changed(kit_.setAxisLabel(axis, text)); }
    int setDivisionNumberMode(int axis, int value) { return changed(kit_.setDivisionNumberMode(axis, value)); }
    int setChartOption(int option, bool on) { return changed(kit_.setChartOption(option, on)); }
    int setFrameColours(int colour) { return changed(kit_.setFrameColours(colour)); }
    int setTitle(const std::string& text) { return changed(kit_.setTitle(text)); }
    int setCurveStyle(int style, int symbol) { return changed(kit_.setCurveStyle(style, symbol)); }
    int setCurveColour(int colour) { return changed(kit_.setCurveColour(colour)); }
    int addCurve(const float* x, const float* y, int count) { return changed(kit_.addCurve(x, y, count)); }
    int setTextColour(int colour) { return changed(kit_.setTextColour(colour)); }
    int addText(double x, double y, const std::string& text) { return changed(kit_.addText(x, y, text)); }

    // Closes all charts. With wait: drops typed keys, shows the print prompt
    // on the status line and waits for a key; F10 writes a hardcopy, says so
    // and asks again, another key goes on. With toText: the text screen again.
    void closeCharts(bool wait, bool toText);

    // The footer of the hardcopies (not shown on the screen) and the
    // language of their messages.
    void setHardcopyFooter(const std::string& footer, const LanguageTexts& language) {
        footer_ = footer;
        language_ = &language;
    }

    // Shows the open charts when they changed since the last time.
    void update();

    const ChartKit& kit() const { return kit_; }
    const ScreenImage& image() const { return image_; }
    const std::vector<std::string>& statusLines() const { return status_; }
    Display& display() { return display_; }
    Keyboard& keyboard() { return keyboard_; }

private:
    int changed(int code) {
        dirty_ = true;
        return code;
    }
    void show();

    Display& display_;
    Keyboard& keyboard_;
    ChartKit kit_;
    ScreenImage image_;
    std::vector<std::string> status_;
    bool dirty_ = false;
    std::string footer_;
    const LanguageTexts* language_ = nullptr;
};
