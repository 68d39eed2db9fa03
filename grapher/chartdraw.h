#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chartkit.h"
#include "font.h"

// Renders the kit's charts with Cairo, anti-aliased: into an ARGB32 image of
// the screen for the window, into a vector PDF page for the hardcopy. Both
// draw the same code in screen units (640 x 480).

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;
// The window image has twice the pixels of the screen in each direction, so
// lines and text stay sharp in the usual window of 1280 x 960.
inline constexpr int kImageScale = 2;

// Colours of the 16 palette numbers, 0xRRGGBB: on the screen the standard
// 16 colours on black. (The hardcopy's paper swaps black and white, so the
// white curve prints black on a white page, and prints light grey darker.)
using KitPalette = std::array<uint32_t, kPaletteSize>;
const KitPalette& screenPalette();

// The range an axis is drawn with: the one set, or, when none was accepted,
// one fitted to the chart's curves with round limits.
struct AxisScale {
    double lower = 0, upper = 1;
    int divisions = 5;
};
AxisScale shownScale(const Chart& chart, int axis);

// Draws every open chart, older first, on a surface in screen units.
void drawCharts(cairo_t* cr, const ChartKit& kit, const KitPalette& palette);

// The screen as the window shows it: the charts, and the kit's status lines
// (messages, the print prompt) across the bottom, the last one lowest.
class ScreenImage {
public:
    ScreenImage();
    ~ScreenImage();
    ScreenImage(const ScreenImage&) = delete;
    ScreenImage& operator=(const ScreenImage&) = delete;

    void render(const ChartKit& kit, const std::vector<std::string>& statusLines);
    // ARGB rows without padding, kImageScale times the screen size.
    const uint32_t* pixels() const;
    static constexpr int width() { return kScreenWidth * kImageScale; }
    static constexpr int height() { return kScreenHeight * kImageScale; }
    uint32_t pixel(int x, int y) const;  // 0xRRGGBB at screen point (x, y)
    bool writePng(const std::string& path) const;

private:
    cairo_surface_t* surface_;
};

// The charts as a one-page vector PDF (A4 landscape), on paper colours,
// with the footer (code page 437) under them.
std::string chartPdf(const ChartKit& kit, const std::string& footer = "");

// Frees what the font layer keeps for the program's lifetime; once, at the
// program's end, after the last drawing.
void releaseFontCaches();
