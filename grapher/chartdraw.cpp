/*
 * Draws the kit's charts with one set of Cairo routines for two targets, the window's image and a
 * PDF page. A caller sets the transformation to screen units and passes a palette to drawCharts,
 * which hands the visible charts to drawChart. That turns percentages into a rectangle, resolves
 * both axes into a PlotArea and paints background, grid, curves, axes, title and texts, in that
 * order. Colour and font are state of the Cairo context, so they must be set before showText,
 * which draws with whatever was set last.
 */
#include "chartdraw.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "axisticks.h"
#include "font.h"

namespace {

constexpr KitPalette kScreenPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Entry 0 fills the chart's background and entry kWhite writes title, numbers and labels, so
// exchanging these two turns the picture to dark on light without touching the drawing code.
// Entries 7, 10, 11 and 14 are darker than on the screen to stand out from white.
constexpr KitPalette kPaperPalette = {
    0xFFFFFF, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0x808080,
    0x555555, 0x5555FF, 0x22AA22, 0x22AAAA, 0xFF5555, 0xFF55FF, 0xAA8800, 0x000000,
};

constexpr const char* kFontFamily = "DejaVu Sans";

// Chart layout, in fractions of the chart's width and height.
constexpr double kPlotLeft = 0.105, kPlotRight = 0.955, kPlotTop = 0.135, kPlotBottom = 0.845;
constexpr double kTitleBaseline = 0.09;

void setColour(cairo_t* cr, uint32_t rgb, double alpha = 1) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

// Trailing blanks would count in the text's advance and shift centred text to the left. A text of
// blanks only becomes empty, which lets callers skip it.
std::string trimmedEnd(const std::string& text) {
    size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

enum class Anchor { Left, Centre, Right };

// x is the left end, middle or right end of the text according to the anchor. The width is
// measured with the current font, so useFont has to come first. Cairo takes UTF-8, hence the
// conversion before measuring.
void showText(cairo_t* cr, const std::string& bytes, double x, double baseline, Anchor anchor) {
    std::string text = printableUtf8OfCp437(bytes);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    if (anchor == Anchor::Centre) x -= extents.x_advance / 2;
    if (anchor == Anchor::Right) x -= extents.x_advance;
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

void useFont(cairo_t* cr, double size, bool bold = false) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

// Limits are moved outwards to whole steps. If roundStep makes 10 of the 8.8 that values from 3 to
// 47 give, the axis runs from 0 to 50 in 5 divisions.
AxisScale fittedScale(const Chart& chart, int axis) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const ChartCurve& curve : chart.curves) {
        const std::vector<float>& values = axis == kAxisTime ? curve.x : curve.y;
        for (float v : values) {
            if (!std::isfinite(v)) continue;
            lo = std::min(lo, static_cast<double>(v));
            hi = std::max(hi, static_cast<double>(v));
        }
    }
    // True only when no finite value was found: lo is then still above hi.
    if (!(lo <= hi)) {
        lo = 0;
        hi = 1;
    }
    // A flat curve has no span to divide into steps. A constant 37 gets the range 36 to 38.
    if (hi - lo < 1e-9 * std::max(1.0, std::fabs(hi))) {
        lo -= 1;
        hi += 1;
    }
    double step = roundStep((hi - lo) / 5);
    AxisScale scale;
    scale.lower = std::floor(lo / step) * step;
    scale.upper = std::ceil(hi / step) * step;
    scale.divisions = std::max(kMinDivisions, static_cast<int>(std::lround((scale.upper - scale.lower) / step)));
    // The minimum of divisions may have raised the count, so the upper limit follows it: 0 to 20
    // in steps of 10 has 2 divisions, becomes 3, and ends at 30.
    scale.upper = scale.lower + scale.divisions * step;
    return scale;
}

struct PlotArea {
    double x0, y0, x1, y1;
    AxisScale x, y;
    double mapX(double v) const { return x0 + (v - x.lower) / (x.upper - x.lower) * (x1 - x0); }
    // Cairo's y grows downwards, so the lower limit lies at y1, the bottom. Both mappings divide
    // by the range, so upper must differ from lower.
    double mapY(double v) const { return y1 - (v - y.lower) / (y.upper - y.lower) * (y1 - y0); }
};

// Only inner lines are drawn; the first and last division fall on the plot's edges. All lines go
// into one path with a single stroke, so the half-transparent colour is not laid on twice at the
// crossings.
void drawGrid(cairo_t* cr, const Chart& chart, const PlotArea& p, const KitPalette& palette, double k) {
    setColour(cr, palette[static_cast<size_t>(chart.frameColour)], 0.5);
    cairo_set_line_width(cr, 0.7 * k);
    if (chart.axes[kAxisTime].grid)
        for (int i = 1; i < p.x.divisions; ++i) {
            double x = p.x0 + (p.x1 - p.x0) * i / p.x.divisions;
            cairo_move_to(cr, x, p.y0);
            cairo_line_to(cr, x, p.y1);
        }
    if (chart.axes[kAxisValue].grid)
        for (int i = 1; i < p.y.divisions; ++i) {
            double y = p.y1 - (p.y1 - p.y0) * i / p.y.divisions;
            cairo_move_to(cr, p.x0, y);
            cairo_line_to(cr, p.x1, y);
        }
    cairo_stroke(cr);
}

// Frame (chart option 32), axis lines, tick marks, division numbers, axis labels.
void drawAxes(cairo_t* cr, const Chart& chart, const PlotArea& p, const KitPalette& palette, double k) {
    setColour(cr, palette[static_cast<size_t>(chart.frameColour)]);
    cairo_set_line_width(cr, 1.2 * k);
    if (chart.options & kChartOptionFrame) cairo_rectangle(cr, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0);
    // The left and bottom axis lines are drawn even when the frame option is off.
    cairo_move_to(cr, p.x0, p.y0);
    cairo_line_to(cr, p.x0, p.y1);
    cairo_line_to(cr, p.x1, p.y1);
    double tick = 4 * k;
    for (int i = 0; i <= p.x.divisions; ++i) {
        double x = p.x0 + (p.x1 - p.x0) * i / p.x.divisions;
        cairo_move_to(cr, x, p.y1);
        cairo_line_to(cr, x, p.y1 + tick);
    }
    for (int i = 0; i <= p.y.divisions; ++i) {
        double y = p.y1 - (p.y1 - p.y0) * i / p.y.divisions;
        cairo_move_to(cr, p.x0 - tick, y);
        cairo_line_to(cr, p.x0, y);
    }
    // Cairo applies the colour at the stroke, so the lines must be stroked before the text colour
    // is set.
    cairo_stroke(cr);

    setColour(cr, palette[kWhite]);
    useFont(cr, 12 * k);
    double xStep = (p.x.upper - p.x.lower) / p.x.divisions;
    for (int i = 0; i <= p.x.divisions; ++i) {
        double x = p.x0 + (p.x1 - p.x0) * i / p.x.divisions;
        showText(cr, tickLabel(p.x.lower + i * xStep, xStep), x, p.y1 + 18 * k, Anchor::Centre);
    }
    double yStep = (p.y.upper - p.y.lower) / p.y.divisions;
    for (int i = 0; i <= p.y.divisions; ++i) {
        double y = p.y1 - (p.y1 - p.y0) * i / p.y.divisions;
        showText(cr, tickLabel(p.y.lower + i * yStep, yStep), p.x0 - 7 * k, y + 4 * k, Anchor::Right);
    }

    useFont(cr, 13 * k);
    std::string xLabel = trimmedEnd(chart.axes[kAxisTime].label);
    if (!xLabel.empty()) showText(cr, xLabel, (p.x0 + p.x1) / 2, p.y1 + 38 * k, Anchor::Centre);
    std::string yLabel = trimmedEnd(chart.axes[kAxisValue].label);
    if (!yLabel.empty()) {
        // The origin moves to the label's place and turns a quarter to the left, so the text reads
        // upwards. Without the restore, everything drawn later would be turned too.
        cairo_save(cr);
        cairo_translate(cr, p.x0 - 50 * k, (p.y0 + p.y1) / 2);
        cairo_rotate(cr, -M_PI / 2);
        showText(cr, yLabel, 0, 0, Anchor::Centre);
        cairo_restore(cr);
    }
}

void drawCurves(cairo_t* cr, const Chart& chart, const PlotArea& p, const KitPalette& palette, double k) {
    // The clip cuts curves at the plot's edges when values lie outside a set range. It must be
    // undone at the end, or the numbers and labels outside the plot would vanish.
    cairo_save(cr);
    cairo_rectangle(cr, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.6 * k);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Round caps are also what makes a path of no length, the single point, visible.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const ChartCurve& curve : chart.curves) {
        setColour(cr, palette[static_cast<size_t>(curve.colour)]);
        // The count comes from x alone, so y must hold at least as many values.
        size_t count = curve.x.size();
        for (size_t i = 0; i < count; ++i) {
            double x = p.mapX(curve.x[i]), y = p.mapY(curve.y[i]);
            // A point that is not finite is left out and its neighbours are joined directly. If it
            // is the first one, the next line_to starts the path, as Cairo does without a current
            // point.
            if (!std::isfinite(x) || !std::isfinite(y)) continue;
            if (i == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        // A single point is shown as a dot.
        if (count == 1) cairo_close_path(cr);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void drawChart(cairo_t* cr, const Chart& chart, const KitPalette& palette) {
    double cx = chart.left * kScreenWidth / 100.0, cy = chart.top * kScreenHeight / 100.0;
    double cw = chart.width * kScreenWidth / 100.0, ch = chart.height * kScreenHeight / 100.0;
    // The smaller ratio scales text and line widths, so they fit in both directions: a chart of
    // half the width and full height gets k = 0.5.
    double k = std::min(cw / kScreenWidth, ch / kScreenHeight);

    setColour(cr, palette[0]);
    cairo_rectangle(cr, cx, cy, cw, ch);
    cairo_fill(cr);

    PlotArea p{cx + kPlotLeft * cw, cy + kPlotTop * ch, cx + kPlotRight * cw, cy + kPlotBottom * ch,
               shownScale(chart, kAxisTime), shownScale(chart, kAxisValue)};
    drawGrid(cr, chart, p, palette, k);
    drawCurves(cr, chart, p, palette, k);
    // The axes come after the curves so that a curve along the edge does not cover them.
    drawAxes(cr, chart, p, palette, k);

    std::string title = trimmedEnd(chart.title);
    if (!title.empty()) {
        setColour(cr, palette[kWhite]);
        useFont(cr, 17 * k, true);
        showText(cr, title, cx + cw / 2, cy + kTitleBaseline * ch, Anchor::Centre);
    }
    useFont(cr, 12 * k);
    for (const ChartText& t : chart.texts) {
        setColour(cr, palette[static_cast<size_t>(t.colour)]);
        // t.y marks the top of the text while showText takes a baseline, hence the 14 units added.
        showText(cr, trimmedEnd(t.text), cx + t.x * cw / 100, cy + t.y * ch / 100 + 14 * k, Anchor::Left);
    }
}

// Cairo delivers the PDF in pieces; closure is the string that collects them and must live until
// the surface is finished.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

const KitPalette& screenPalette() { return kScreenPalette; }

AxisScale shownScale(const Chart& chart, int axis) {
    const ChartAxis& a = chart.axes[static_cast<size_t>(axis)];
    if (!a.rangeSet) return fittedScale(chart, axis);
    return AxisScale{a.lower, a.upper, a.divisions};
}

void drawCharts(cairo_t* cr, const ChartKit& kit, const KitPalette& palette) {
    // A chart over the whole screen hides every older one.
    const std::vector<Chart>& charts = kit.charts();
    // Ends as the index of the newest full-screen chart, or 0 when there is none, so all charts
    // are then drawn.
    size_t first = 0;
    for (size_t i = 0; i < charts.size(); ++i)
        if (charts[i].left == 0 && charts[i].top == 0 && charts[i].width == 100 && charts[i].height == 100) first = i;
    for (size_t i = first; i < charts.size(); ++i) drawChart(cr, charts[i], palette);
}

ScreenImage::ScreenImage() : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width(), height())) {}

ScreenImage::~ScreenImage() { cairo_surface_destroy(surface_); }

void ScreenImage::render(const ChartKit& kit, const std::vector<std::string>& statusLines) {
    cairo_t* cr = cairo_create(surface_);
    cairo_scale(cr, kImageScale, kImageScale);
    setColour(cr, kScreenPalette[0]);
    cairo_paint(cr);
    drawCharts(cr, kit, kScreenPalette);

    // A range the kit refused shows as a range fitted to the curves, without
    // a message of its own: the grapher's users see the axis they get.
    const std::vector<std::string>& status = statusLines;
    if (!status.empty()) {
        const double lineHeight = 16;
        // Two status lines start at 480 - 32 - 2 = 446, with baselines at 459 and 475; the strip
        // covers whatever the charts drew there.
        double top = kScreenHeight - lineHeight * static_cast<double>(status.size()) - 2;
        setColour(cr, kScreenPalette[0]);
        cairo_rectangle(cr, 0, top, kScreenWidth, kScreenHeight - top);
        cairo_fill(cr);
        setColour(cr, kScreenPalette[kWhite]);
        useFont(cr, 12);
        for (size_t i = 0; i < status.size(); ++i)
            showText(cr, status[i], 8, top + lineHeight * static_cast<double>(i + 1) - 3, Anchor::Left);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the image's memory before pixels() reads it directly.
    cairo_surface_flush(surface_);
}

const uint32_t* ScreenImage::pixels() const {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
}

// Takes the upper left pixel of the point's 2 x 2 block and drops alpha: point (10, 5) is column
// 20 of row 10. The point must lie on the screen.
uint32_t ScreenImage::pixel(int x, int y) const {
    return pixels()[y * kImageScale * width() + x * kImageScale] & 0xFFFFFF;
}

bool ScreenImage::writePng(const std::string& path) const {
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::string chartPdf(const ChartKit& kit, const std::string& footer) {
    // A4 landscape in points, a 36-point margin.
    const double pageWidth = 842, pageHeight = 595, margin = 36;
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendToString, &bytes, pageWidth, pageHeight);
    // back() needs at least one chart; the newest one names the document.
    if (kit.graphics()) {
        std::string title = trimmedEnd(kit.charts().back().title);
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, printableUtf8OfCp437(title).c_str());
    }
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "grafzel");
    cairo_t* cr = cairo_create(surface);
    // The height decides: min(770 / 640, 523 / 480) is about 1.09, which leaves some 72 points at
    // each side.
    double scale = std::min((pageWidth - 2 * margin) / kScreenWidth, (pageHeight - 2 * margin) / kScreenHeight);
    cairo_translate(cr, (pageWidth - kScreenWidth * scale) / 2, (pageHeight - kScreenHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
    drawCharts(cr, kit, kPaperPalette);
    if (!footer.empty()) {
        // Back to page points, so the footer's size and place in the bottom margin do not depend
        // on the chart's scale.
        cairo_identity_matrix(cr);
        setColour(cr, kPaperPalette[8]);
        useFont(cr, 9);
        showText(cr, footer, margin, pageHeight - margin / 2 + 3, Anchor::Left);
    }
    cairo_show_page(cr);
    cairo_destroy(cr);
    // Finishing writes the rest of the PDF through appendToString, so it must precede the return
    // of bytes.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

void releaseFontCaches() {
    // Cairo's caches hold Fontconfig objects, so they go first; no Cairo object may be in use any
    // more.
    cairo_debug_reset_static_data();
    FcFini();
}
