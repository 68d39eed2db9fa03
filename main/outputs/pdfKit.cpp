/*
 * Draws the headings, tables and charts of the PDF reports with cairo. The row and title functions
 * write at doc.y, in points down the page, and move it on, so they must be called in reading
 * order. For a chart, strainCharts prepares specs with limits already in display units, and
 * drawChart scales the axes to the curves and limits before it draws anything. Document::finish
 * copies the collected pages into the PDF last, when their number is known. Font and colour are
 * state of the cairo context, so each function sets them before it draws or measures.
 */
#include "outputs/pdfKit.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "axisticks.h"
#include "exchange/minuteseries.h"
#include "font.h"
#include "outputs/editionTexts.h"
#include "printform.h"

namespace pdf {

namespace {

// The value axis of a chart: from lo to hi in divisions of step, round
// values that hold every value of both workers' column and the limits.
struct ValueAxis {
    // hi - lo is a whole number of steps, so the rounding in divisions() only removes
    // floating-point error.
    double lo, hi, step;
    int divisions() const { return static_cast<int>(std::lround((hi - lo) / step)); }
};

ValueAxis valueAxisOf(const ChartSpec& plotted, const std::vector<Curve>& curves) {
    // Column numbers count from 1, the row's values from 0.
    const size_t column = static_cast<size_t>(plotted.column - 1);
    // The range starts inverted, so lo > hi afterwards means there was neither a row nor a limit.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const Curve& curve : curves)
        for (const auto& row : curve.series->rows) {
            lo = std::min(lo, plotted.shown(row[column]));
            hi = std::max(hi, plotted.shown(row[column]));
        }
    // Limits are compared as they stand: unlike the rows, they are already in the displayed unit.
    for (const Limit& l : plotted.limits) {
        lo = std::min(lo, l.value);
        hi = std::max(hi, l.value);
    }
    // An axis from zero still reaches below it for negative values. With no data lo becomes 0, and
    // the next line then makes hi 1.
    if (plotted.fromZero || !(lo <= hi)) lo = std::min(0.0, std::isfinite(lo) ? lo : 0.0);
    // A flat range would give a step of zero and a division by zero in the mapping.
    if (!(hi > lo)) hi = lo + 1;
    const double step = roundStep((hi - lo) / 6);
    // With a step of 0.5, values from 36.8 to 38.6 get an axis from 36.5 to 39. The small addition
    // gives a maximum lying exactly on a gridline one more division above it: 40 leads to 40.5.
    return {std::floor(lo / step) * step, std::ceil(hi / step + 1e-9) * step, step};
}

// A text's box on the page, in points.
struct Box {
    double left, top, right, bottom;
    // The comparisons are strict, so boxes that merely touch do not meet.
    bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// Whether a polyline, points (x, y) in page points, passes through the box
// (each segment taken as its bounding box, which errs on the safe side).
bool crosses(const std::vector<std::pair<double, double>>& points, const Box& box) {
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const auto [xa, ya] = points[k];
        const auto [xb, yb] = points[k + 1];
        // The 0.7 is half the 1.4 line width with which drawChart strokes the curves.
        if (box.meets({std::min(xa, xb), std::min(ya, yb) - 0.7, std::max(xa, xb), std::max(ya, yb) + 0.7})) return true;
    }
    // A single point has no segment and is tested as a box without size; an empty curve crosses
    // nothing.
    return points.size() == 1 && box.meets({points[0].first, points[0].second, points[0].first, points[0].second});
}

// Where a limit's name goes: just above its line at the left end of the
// plotting area (x0 .. x1, y0 .. y1), or else at the right end, or else just
// under the line, at the first of these places inside the area where it
// meets no curve and no name placed before; at the first place when it
// meets something everywhere.
Box placeLimitName(double width, double lineY, const Box& area, const std::vector<std::vector<std::pair<double, double>>>& curves,
                   const std::vector<Box>& taken) {
    const double x0 = area.left, x1 = area.right;
    // Extent of the text above and below its baseline. drawChart finds the baseline again as
    // bottom - 2, so descent and that 2 must stay equal.
    const double ascent = 6.5, descent = 2;
    const Box places[] = {
        {x0 + 4, lineY - 3 - ascent, x0 + 4 + width, lineY - 3 + descent},
        {x1 - 4 - width, lineY - 3 - ascent, x1 - 4, lineY - 3 + descent},
        {x0 + 4, lineY + 9 - ascent, x0 + 4 + width, lineY + 9 + descent},
        {x1 - 4 - width, lineY + 9 - ascent, x1 - 4, lineY + 9 + descent},
    };
    for (const Box& place : places) {
        // Only the height is checked against the area; a name wider than the plot is not turned
        // away.
        bool free = place.top >= area.top && place.bottom <= area.bottom;
        for (const auto& curve : curves) free = free && !crosses(curve, place);
        for (const Box& t : taken) free = free && !place.meets(t);
        if (free) return place;
    }
    return places[0];
}

}  // namespace

std::string workerName(const Texts& t, int worker) {
    return t(worker == 0 ? &LanguageTexts::pdfNonAcclimatisedWorker : &LanguageTexts::pdfAcclimatisedWorker);
}

// Cairo's text calls expect UTF-8, so code-page-437 text has to pass through here before it is
// measured or shown.
std::string utf8(const std::string& bytes) { return printableUtf8OfCp437(bytes); }

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Without this return, substr would throw for a text that is empty or all blanks.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A label without the " =" or ":" it ends with on the screen.
std::string caption(const std::string& label) {
    // Blanks are stripped along with the signs, so "PMV =" loses first the sign, then the blank
    // before it.
    std::string text = trimmed(label);
    while (!text.empty() && (text.back() == '=' || text.back() == ':' || text.back() == ' ')) text.pop_back();
    return text;
}

void setColour(cairo_t* cr, uint32_t rgb) {
    // Each byte is scaled to 0..1: 0xD84315 gives 216/255, 67/255 and 21/255.
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void useFont(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double widthOf(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The advance, unlike the inked width, counts blanks at the ends, so it tells where following
    // text would begin.
    return e.x_advance;
}

void show(cairo_t* cr, const std::string& text, double x, double baseline, Anchor anchor) {
    // Moves x left by half or all of the width, measured in the font now selected; useFont must
    // therefore come first.
    if (anchor != Anchor::Left) x -= anchor == Anchor::Centre ? widthOf(cr, text) / 2 : widthOf(cr, text);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

// Leaves its colour and width set in the context, so a caller that writes text afterwards must set
// its colour again. A dash set by the caller applies to the line.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t colour, double width) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// Breaks greedily at blanks, measuring with the current font, which must be the one the lines are
// later shown in. An empty text gives no lines.
std::vector<std::string> wrapped(cairo_t* cr, const std::string& text, double width) {
    std::vector<std::string> lines;
    std::string current;
    size_t start = 0;
    // The last word ends at text.size(), which puts start one past it and ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string candidate = current.empty() ? word : current + " " + word;
        // A word wider than the width is not split: with nothing before it, it is taken whole and
        // stands on its own line.
        if (!current.empty() && widthOf(cr, candidate) > width) {
            lines.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        start = end + 1;
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

// The footer states the page and the number of pages, so it can only be drawn here, over the
// copied page.
std::string Document::finish(const std::string& title, const Texts& t) {
    std::string bytes;
    cairo_surface_t* pdf = cairo_pdf_surface_create_for_stream(append, &bytes, kPageWidth, kPageHeight);
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "zel");
    cairo_t* out = cairo_create(pdf);
    const int count = static_cast<int>(pages_.size());
    for (int i = 0; i < count; ++i) {
        cairo_set_source_surface(out, pages_[static_cast<size_t>(i)], 0, 0);
        cairo_paint(out);
        useFont(out, kSmall);
        setColour(out, kGrey);
        line(out, kLeft, kPageHeight - 44, kRight, kPageHeight - 44, kRule, 0.5);
        // The rule just drawn left its own colour in the context.
        setColour(out, kGrey);
        show(out, footer_, kLeft, kPageHeight - 32);
        show(out, t(&LanguageTexts::pdfPage, {std::to_string(i + 1), std::to_string(count)}), kRight,
             kPageHeight - 32, Anchor::Right);
        cairo_show_page(out);
    }
    cairo_destroy(out);
    // Finishing makes cairo write what is still outstanding through append, so it must come before
    // bytes is returned.
    cairo_surface_finish(pdf);
    cairo_surface_destroy(pdf);
    return bytes;
}

cairo_status_t Document::append(void* closure, const unsigned char* data, unsigned int length) {
    // The closure is the string in finish. Cairo delivers the PDF in pieces, so each call adds to
    // what is there.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Room is requested before the context and y are read, so both are those in force after need().
// Afterwards y is the bottom of the row: at size 10 the row takes 15.5 points and its baseline
// lies 4 above the bottom. Cells beyond the last column are dropped.
void tableRow(Document& doc, const std::vector<Column>& columns, const std::vector<std::string>& cells, double size,
              bool bold, uint32_t colour) {
    const double height = size * 1.55;
    doc.need(height);
    cairo_t* cr = doc.cr();
    useFont(cr, size, bold);
    setColour(cr, colour);
    doc.y += height;
    for (size_t i = 0; i < cells.size() && i < columns.size(); ++i)
        show(cr, cells[i], columns[i].x, doc.y - size * 0.4, columns[i].anchor);
}

// Takes the incoming y as the baseline of the first line, whereas tableRow moves down before it
// writes. It leaves y 4 points under the rule.
void titleLines(Document& doc, const std::string& title, const LabelTable& label) {
    cairo_t* cr = doc.cr();
    useFont(cr, kSmall);
    setColour(cr, kGrey);
    show(cr, utf8(trimmed(label(lbl::kIntroTitle))), kLeft, doc.y);
    doc.y += kTitle * 1.6;
    useFont(cr, kTitle, true);
    setColour(cr, kInk);
    show(cr, title, kLeft, doc.y);
    doc.y += 8;
    line(cr, kLeft, doc.y, kRight, doc.y, kInk, 1.2);
    doc.y += 4;
}

void dateAndUnitsRows(Document& doc, const Date& date, const Texts& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    tableRow(doc, kHeadingColumns, {t(&LanguageTexts::pdfDate), text}, kBody);
    tableRow(doc, kHeadingColumns,
             {t(&LanguageTexts::pdfUnits), t(t.imperial() ? &LanguageTexts::pdfUnitsImperial : &LanguageTexts::pdfUnitsSI)},
             kBody);
}

void methodRow(Document& doc, const std::string& method, const Texts& t) {
    tableRow(doc, kHeadingColumns, {t(&LanguageTexts::pdfMethod), ""}, kBody);
    // Goes back up over the label's row so that the first line of the method stands beside the
    // label, not under it.
    doc.y -= kBody * 1.55;
    cairo_t* cr = doc.cr();
    useFont(cr, kBody);
    // The font is set before wrapping because the widths depend on it. The 120 is the indent of
    // the text and must match the one in show.
    for (const std::string& l : wrapped(cr, method, kRight - kLeft - 120)) {
        doc.y += kBody * 1.45;
        setColour(cr, kInk);
        show(cr, l, kLeft + 120, doc.y - kBody * 0.4);
    }
}

std::string unitText(Unit u, int16_t units) { return utf8(unitName(u, units)); }

// Minutes per division of the time axis: a step a hygienist reads at once.
double timeStep(int minutes) {
    // Takes the smallest step that makes at most 9 divisions: 480 minutes would need 16 of 30, so
    // it gets 8 of 60. Beyond 1080 minutes the step is 240.
    for (double step : {5.0, 10.0, 15.0, 30.0, 60.0, 120.0})
        if (minutes / step <= 9) return step;
    return 240;
}

// A curve's dash: where a solid and a dashed curve coincide both stay
// visible, and they differ on a black-and-white print.
void dashFor(cairo_t* cr, bool dashed) {
    const double dash[] = {4.5, 2.5};
    // A count of 0 switches dashing off, whatever the array holds.
    cairo_set_dash(cr, dash, dashed ? 2 : 0, 0);
}

void drawLegend(cairo_t* cr, double right, double baseline, const std::vector<LegendEntry>& legend) {
    useFont(cr, kSmall);
    double lx = right;
    // Runs from the last entry to the first, since the legend is built leftwards from its right
    // edge. The test decrements after comparing, which suits an unsigned index.
    for (size_t k = legend.size(); k-- > 0;) {
        lx -= widthOf(cr, legend[k].text);
        setColour(cr, kInk);
        show(cr, legend[k].text, lx, baseline);
        // Save and restore confine the dash to this sample; otherwise later lines would be dashed
        // too.
        cairo_save(cr);
        dashFor(cr, legend[k].dashed);
        line(cr, lx - 23, baseline - 3, lx - 5, baseline - 3, legend[k].colour, 2);
        cairo_restore(cr);
        // Skips the 18 point sample with its 5 point gap, then leaves 16 points before the next
        // entry.
        lx -= 23 + 16;
    }
}

void drawChart(cairo_t* cr, double x, double top, double width, double height, const ChartSpec& plotted,
               const std::vector<Curve>& drawn, const std::vector<LegendEntry>& legend, int minutes,
               const std::vector<int>& sequenceOfMinute, const Texts& t) {
    const size_t column = static_cast<size_t>(plotted.column - 1);
    const ValueAxis v = valueAxisOf(plotted, drawn);
    const double tStep = timeStep(std::max(minutes, 1));
    // The axis ends on a whole division: 100 minutes with a step of 15 run to 105. Zero minutes
    // still get one division, so mapX never divides by zero.
    const double tHi = std::max(1.0, std::ceil(minutes / tStep)) * tStep;

    const double noteLine = kSmall + 2;
    const double x0 = x + 46, x1 = x + width - 8, y0 = top + 30;
    // Each note takes a line from the plotting area, so the chart keeps its outer height.
    const double y1 = top + height - 30 - noteLine * static_cast<double>(plotted.notes.size());
    auto mapX = [&](double m) { return x0 + m / tHi * (x1 - x0); };
    // Page y grows downwards, hence the subtraction from y1. valueAxisOf guarantees hi > lo.
    auto mapY = [&](double value) { return y1 - (value - v.lo) / (v.hi - v.lo) * (y1 - y0); };
    // The points are computed before anything is drawn because the limit names must avoid curves
    // that are stroked only later.
    std::vector<std::vector<std::pair<double, double>>> curves(drawn.size());
    for (size_t c = 0; c < drawn.size(); ++c) {
        const auto& rows = drawn[c].series->rows;
        for (size_t k = 0; k < rows.size(); ++k) curves[c].push_back({mapX(static_cast<double>(k + 1)), mapY(plotted.shown(rows[k][column]))});
    }

    useFont(cr, kBody + 0.5, true);
    setColour(cr, kInk);
    show(cr, plotted.title, x, top + 12);
    drawLegend(cr, x1, top + 12, legend);

    // Grid and value axis: each number its gridline's value.
    useFont(cr, kSmall - 0.5);
    for (int i = 0; i <= v.divisions(); ++i) {
        // Computed from the index, not by repeated adding, so errors do not build up along the
        // axis.
        const double value = v.lo + i * v.step;
        line(cr, x0, mapY(value), x1, mapY(value), 0xE3E3E3, 0.5);
        setColour(cr, kGrey);
        show(cr, t.number(tickLabel(value, v.step)), x0 - 5, mapY(value) + 3, Anchor::Right);
    }
    // Half a step of tolerance keeps the last tick from being lost to rounding.
    for (int i = 0; i * tStep <= tHi + tStep / 2; ++i) {
        const double m = i * tStep;
        line(cr, mapX(m), y1, mapX(m), y1 + 3, kGrey, 0.6);
        setColour(cr, kGrey);
        show(cr, t.number(tickLabel(m, tStep)), mapX(m), y1 + 12, Anchor::Centre);
    }
    setColour(cr, kGrey);
    show(cr, t(&LanguageTexts::pdfTime), x1, y1 + 24, Anchor::Right);

    // Sequence boundaries: a mark across the time axis and the number of
    // each sequence over its span, left out where it would run into the
    // number before it (sequences of a few minutes).
    useFont(cr, kSmall - 1);
    int start = 0;
    double lastNumberEnd = -std::numeric_limits<double>::infinity();
    // An empty list means no sequence marks; otherwise it must hold an entry for each of the
    // minutes.
    const int marked = sequenceOfMinute.empty() ? 0 : minutes;
    for (int m = 1; m <= marked; ++m) {
        // The test for the last minute comes first, so the list is not read past its end. With
        // sequence 1 for 60 minutes and 2 for 30, the boundary falls at 60 and the numbers are
        // centred at 30 and 75.
        const bool ends = m == minutes || sequenceOfMinute[static_cast<size_t>(m)] != sequenceOfMinute[static_cast<size_t>(m - 1)];
        if (!ends) continue;
        if (m < minutes) {
            const double bx = mapX(m);
            cairo_save(cr);
            const double dash[] = {1.5, 2.5};
            cairo_set_dash(cr, dash, 2, 0);
            line(cr, bx, y0, bx, y1, 0x9A9A9A, 0.5);
            cairo_restore(cr);
            line(cr, bx, y1 - 4, bx, y1 + 6, kInk, 1);
        }
        const std::string number = std::to_string(sequenceOfMinute[static_cast<size_t>(m - 1)]);
        const double centre = (mapX(start) + mapX(m)) / 2, half = widthOf(cr, number) / 2;
        if (centre - half >= lastNumberEnd + 2) {
            setColour(cr, kGrey);
            show(cr, number, centre, y0 - 3, Anchor::Centre);
            // Moved on only when a number is shown, so one left out does not block the next.
            lastNumberEnd = centre + half;
        }
        start = m;
    }

    // Limits, dashed, each named beside its line where the name is clear of
    // the curves and of the other names.
    std::vector<Box> names;
    for (const Limit& l : plotted.limits) {
        cairo_save(cr);
        const double dash[] = {5, 3};
        cairo_set_dash(cr, dash, 2, 0);
        line(cr, x0, mapY(l.value), x1, mapY(l.value), 0x333333, 0.9);
        cairo_restore(cr);
        useFont(cr, kSmall - 0.5);
        setColour(cr, 0x333333);
        // The names placed so far are passed in, so the order of the limits decides which gets the
        // better place.
        names.push_back(placeLimitName(widthOf(cr, l.text), mapY(l.value), {x0, y0, x1, y1}, curves, names));
        show(cr, l.text, names.back().left, names.back().bottom - 2);
    }

    // Curves: minute k at k.
    cairo_save(cr);
    // The clip keeps strokes inside the plot. It is lifted before the frame is drawn, which would
    // otherwise lose the outer half of its line.
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (size_t c = 0; c < drawn.size(); ++c) {
        const auto& points = curves[c];
        for (size_t k = 0; k < points.size(); ++k) {
            if (k == 0) cairo_move_to(cr, points[k].first, points[k].second);
            else cairo_line_to(cr, points[k].first, points[k].second);
        }
        if (points.size() == 1) cairo_close_path(cr);
        setColour(cr, drawn[c].colour);
        cairo_set_line_width(cr, 1.4);
        dashFor(cr, drawn[c].dashed);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Frame of the plotting area.
    setColour(cr, kGrey);
    cairo_set_line_width(cr, 0.7);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_stroke(cr);

    useFont(cr, kSmall);
    setColour(cr, kMark);
    // Fills the lines that y1 left free, starting below the time caption.
    for (size_t i = 0; i < plotted.notes.size(); ++i)
        show(cr, plotted.notes[i], x0, y1 + 24 + noteLine * static_cast<double>(i + 1));
}

Wording wordingOf(const Assessment& a) {
    const LanguageTexts& language = languageTexts(a.language);
    return {language, language.decimalSeparator, a.situation.units};
}

// The charts come back as rectal temperature, sweat, water loss. The loss limits are those of the
// first run.
std::vector<ChartSpec> strainCharts(const Texts& t, const Assessment& a, std::vector<std::string> treNotes) {
    const float dmax50 = a.results.runResults[0][kDmax50], dmax95 = a.results.runResults[0][kDmax95];
    auto grams = [&t](float g) { return t.number(trimmed(printForm(round0(g)))) + " g"; };
    ChartSpec tre{t(&LanguageTexts::pdfChartTre, {t.temperatureUnit()}), kColumnTre, false, {}, std::move(treNotes)};
    // Scale and offset must be set before the limit is computed below, since shown() uses them: 38
    // becomes 100.4, matching the converted curve.
    if (t.imperial()) {
        tre.scale = kFahrenheitPerKelvin;
        tre.offset = kFahrenheitAtZeroCelsius;
    }
    tre.limits = {{tre.shown(kTreLimit), t(&LanguageTexts::pdfTreLimit, {t.treLimit()})}};
    // The sweat chart plots SWp, the quantity its title names (never above
    // SWmax); the sweat output of column 56 adds the respiratory Eres.
    ChartSpec sweat{t(&LanguageTexts::pdfChartSweat, {t.rateUnit()}), kColumnSWp, true, {}, {}};
    // A rate has its zero in common in both units, so a scale without an offset is enough.
    if (t.imperial()) sweat.scale = kBtuPerW;
    // ISO 7933:2023 has one water-loss limit.
    const ChartSpec loss{
        t(&LanguageTexts::pdfChartLoss, {"g"}), kColumnWaterLoss, true,
        a.situation.editions == Editions::current
            ? std::vector<Limit>{{dmax95, utf8(editionCaptions(a.situation, a.results.runResults[0], wordingOf(a)).lossLimit)}}
            : std::vector<Limit>{{dmax95, t(&LanguageTexts::pdfLossLimit95, {grams(dmax95)})},
                                 {dmax50, t(&LanguageTexts::pdfLossLimit50, {grams(dmax50)})}},
        {}};
    // The loss chart has no scale, as its values and limits are in grams in both unit systems.
    return {tre, sweat, loss};
}

}  // namespace pdf
