#pragma once
// The drawing kit of the PDF reports: A4 portrait pages drawn with Cairo, in
// the reader's language and units, with text, rules, tables, and charts of
// minute series over the time axis.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "exchange/minuteseries.h"
#include "font.h"
#include "languages.h"
#include "model/units.h"
#include "outputs/assessment.h"
#include "outputs/editionTexts.h"
#include "outputs/resultsBlock.h"
#include "outputs/seriesCsv.h"
#include "physics.h"
#include "runs/engineRun.h"

namespace pdf {

// A4 portrait in points, its margins, and the text sizes.
constexpr double kPageWidth = 595.276, kPageHeight = 841.89;
constexpr double kLeft = 50, kRight = kPageWidth - 50, kTop = 56, kBottom = kPageHeight - 64;
constexpr double kBody = 9.5, kSmall = 8.5, kHeading = 12.5, kTitle = 17;
constexpr const char* kFontFamily = "DejaVu Sans";
constexpr uint32_t kInk = 0x1A1A1A, kGrey = 0x6E6E6E, kRule = 0xB0B0B0, kMark = 0xA12020;

// The report's own texts in the language of the assessment (TEXTS.<code>),
// as UTF-8, their "{}" filled in; its numbers with the language's decimal
// separator; its quantities in the display unit system.
class Texts {
public:
    Texts(const LanguageTexts& language, int16_t units) : utf8_(language), imperial_(isImperial(units)) {
        for (const TextName& t : kTextNames) utf8_.*t.text = printableUtf8OfCp437(language.*t.text);
    }
    std::string operator()(Message text, std::initializer_list<std::string> details = {}) const {
        return messageText(utf8_, text, details);
    }
    const std::string& field(int f) const { return fieldName(utf8_, f); }
    bool imperial() const { return imperial_; }

    // A number text ("37.5", " >39.2") with the language's decimal separator.
    std::string number(std::string text) const { return withDecimalSeparator(std::move(text), utf8_.decimalSeparator); }
    // A number as the report prints it, a zero before the point.
    std::string number(float x) const { return number(decimalText(x)); }

    // A rectal temperature of the results in the display unit, to 0.1 degree;
    // ">" and the highest value shown above it.
    std::string temperature(float celsius) const {
        const float shown = std::min(celsius, kTreRangeLimit);
        const std::string text = number(imperial_ ? cToF(shown) : round1(shown));
        return beyondTreRange(celsius) ? ">" + text : text;
    }
    std::string temperatureUnit() const { return imperial_ ? "°F" : "°C"; }
    // A rectal-temperature limit with its unit: "38 °C", "100.4 °F".
    std::string limitText(float celsius) const {
        return number(imperial_ ? cToF(celsius) : round1(celsius)) + " " + temperatureUnit();
    }
    std::string treLimit() const { return limitText(kTreLimit); }
    std::string rateUnit() const { return imperial_ ? "Btu/h·ft²" : "W/m²"; }

private:
    LanguageTexts utf8_;
    bool imperial_;
};

// The worker of run 0 or 1 as the PDF names it.
std::string workerName(const Texts& t, int worker);

// Code page 437 bytes (labels, titles) as UTF-8.
std::string utf8(const std::string& bytes);
// The text without the spaces around it.
std::string trimmed(const std::string& text);
// A label without the " =" or ":" it ends with on the screen.
std::string caption(const std::string& label);

void setColour(cairo_t* cr, uint32_t rgb);  // 0xRRGGBB
void useFont(cairo_t* cr, double size, bool bold = false);
double widthOf(cairo_t* cr, const std::string& text);

enum class Anchor { Left, Centre, Right };

// The text at x (its left edge, centre or right edge) on the baseline.
void show(cairo_t* cr, const std::string& text, double x, double baseline, Anchor anchor = Anchor::Left);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t colour, double width);

// The words of the text in lines no wider than width, in the current font.
std::vector<std::string> wrapped(cairo_t* cr, const std::string& text, double width);

// Pages drawn one after the other onto recording surfaces, so that each can
// carry "page n of N" once all are known; then replayed into the PDF.
class Document {
public:
    explicit Document(std::string footer) : footer_(std::move(footer)) { newPage(); }
    ~Document() {
        cairo_destroy(cr_);
        for (cairo_surface_t* page : pages_) cairo_surface_destroy(page);
    }
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    cairo_t* cr() const { return cr_; }
    double y = kTop;

    void newPage() {
        if (cr_) cairo_destroy(cr_);
        cairo_rectangle_t extents{0, 0, kPageWidth, kPageHeight};
        pages_.push_back(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents));
        cr_ = cairo_create(pages_.back());
        y = kTop;
    }
    // Room for height points more on this page, else a new page.
    void need(double height) {
        if (y + height > kBottom) newPage();
    }
    void paragraph(const std::string& text, double size, uint32_t colour = kInk, double indent = 0) {
        useFont(cr_, size);
        for (const std::string& l : wrapped(cr_, text, kRight - kLeft - indent)) {
            need(size * 1.35);
            useFont(cr_, size);
            setColour(cr_, colour);
            y += size * 1.35;
            show(cr_, l, kLeft + indent, y - size * 0.3);
        }
    }
    // A section heading, on the page of the first `keepWith` points after it.
    void heading(const std::string& text, double keepWith = kHeading * 2) {
        need(kHeading * 3 + keepWith);
        y += kHeading * 1.2;
        useFont(cr_, kHeading, true);
        setColour(cr_, kInk);
        y += kHeading * 1.3;
        show(cr_, text, kLeft, y - kHeading * 0.3);
        line(cr_, kLeft, y + 2, kRight, y + 2, kRule, 0.6);
        y += 6;
    }

    // The PDF of the pages, each with the footer and its "page n of N",
    // titled in its metadata.
    std::string finish(const std::string& title, const Texts& t);

private:
    static cairo_status_t append(void* closure, const unsigned char* data, unsigned int length);

    std::string footer_;
    std::vector<cairo_surface_t*> pages_;
    cairo_t* cr_ = nullptr;
};

// One row of a table: cells at the column positions, right-aligned numbers.
struct Column {
    double x;  // left edge, or right edge for a right-aligned column
    Anchor anchor;
};

void tableRow(Document& doc, const std::vector<Column>& columns, const std::vector<std::string>& cells, double size,
              bool bold = false, uint32_t colour = kInk);

// The head of a report's first page: the suite's title (label 1) small and
// grey, the report's title, and a rule under them.
void titleLines(Document& doc, const std::string& title, const LabelTable& label);
// The columns of the rows under it: a caption, and its value 120 points on.
inline const std::vector<Column> kHeadingColumns = {{kLeft, Anchor::Left}, {kLeft + 120, Anchor::Left}};
// Its rows of the report's date (year-month-day) and of the unit system.
void dateAndUnitsRows(Document& doc, const Date& date, const Texts& t);
// Its row of the method: the caption, and the text wrapped in the value's
// column.
void methodRow(Document& doc, const std::string& method, const Texts& t);

// The name of unit u in the unit system, as UTF-8.
std::string unitText(Unit u, int16_t units);

// Minutes per division of the time axis: a step a hygienist reads at once.
double timeStep(int minutes);

struct Limit {
    double value;
    std::string text;
};

struct ChartSpec {
    std::string title;
    int column;          // of the minute series
    bool fromZero;       // the value axis starts at 0
    std::vector<Limit> limits;       // in the display unit
    std::vector<std::string> notes;  // lines under the chart
    // The display unit: scale × (the column's SI value) + offset.
    double scale = 1, offset = 0;
    double shown(float si) const { return scale * si + offset; }
};

// One curve of a chart: a minute series drawn in a colour, solid or dashed.
struct Curve {
    const MinuteSeries* series;
    uint32_t colour;
    bool dashed;
};

// One entry of a legend: a stroke of a curve's colour and dash, and its name.
struct LegendEntry {
    std::string text;
    uint32_t colour;
    bool dashed;
};

// The legend in a row ending at `right` on the baseline, its last entry
// rightmost.
void drawLegend(cairo_t* cr, double right, double baseline, const std::vector<LegendEntry>& legend);

// One chart in the box: the curves of the column over minutes 1 .. minutes,
// the limits as dashed lines, each named where its name is clear of the
// curves and of the other names, the legend on the title's line to the
// right, the sequence boundaries of sequenceOfMinute (entry t - 1 for minute
// t; none when it is empty) on the time axis, and the chart's notes in lines
// under its time axis.
void drawChart(cairo_t* cr, double x, double top, double width, double height, const ChartSpec& plotted,
               const std::vector<Curve>& curves, const std::vector<LegendEntry>& legend, int minutes,
               const std::vector<int>& sequenceOfMinute, const Texts& t);

// The words of the editions in the report's language, with its decimal
// separator and units.
Wording wordingOf(const Assessment& a);

// The three charts of the heat strain of the assessment in the display
// units: the rectal temperature in °C or °F with its limit and the notes
// given under it, the sweat rate SWp in W/m² or Btu/h·ft², the water loss in
// grams in both (as the results pages give it) with the limits of its
// editions.
std::vector<ChartSpec> strainCharts(const Texts& t, const Assessment& a, std::vector<std::string> treNotes);

}  // namespace pdf
