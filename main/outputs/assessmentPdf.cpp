#include "outputs/assessmentPdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "axisticks.h"
#include "font.h"
#include "model/units.h"
#include "outputs/editionTexts.h"
#include "outputs/report.h"
#include "physics.h"
#include "outputs/resultsBlock.h"
#include "printform.h"
#include "runs/engineRun.h"

namespace {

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
        for (const TextName& t : kTextNames) utf8_.*t.text = utf8FromCp437(language.*t.text);
    }
    std::string operator()(Message text, std::initializer_list<std::string> details = {}) const {
        return messageText(utf8_, text, details);
    }
    const std::string& field(int f) const { return fieldName(utf8_, f); }
    bool imperial() const { return imperial_; }

    // A number text ("37.5", " >39.2") with the language's decimal separator.
    std::string number(std::string text) const {
        for (char& c : text)
            if (c == '.') c = utf8_.decimalSeparator;
        return text;
    }
    // A number as the report prints it, a zero before the point.
    std::string number(float x) const { return number(decimalText(x)); }

    // A rectal temperature of the results in the display unit, to 0.1 degree;
    // ">" and the highest value shown above it.
    std::string temperature(float celsius) const {
        const float shown = std::min(celsius, kTreShownLimit);
        const std::string text = number(imperial_ ? cToF(shown) : round1(shown));
        return celsius > kTreShownLimit ? ">" + text : text;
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

std::string workerName(const Texts& t, int worker) {
    return t(worker == 0 ? &LanguageTexts::pdfNonAcclimatisedWorker : &LanguageTexts::pdfAcclimatisedWorker);
}

// Code page 437 bytes (labels, titles) as UTF-8.
std::string utf8(const std::string& bytes) { return utf8FromCp437(bytes); }

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A label without the " =" or ":" it ends with on the screen.
std::string caption(const std::string& label) {
    std::string text = trimmed(label);
    while (!text.empty() && (text.back() == '=' || text.back() == ':' || text.back() == ' ')) text.pop_back();
    return text;
}

void setColour(cairo_t* cr, uint32_t rgb) {
    cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

void useFont(cairo_t* cr, double size, bool bold = false) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double widthOf(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return e.x_advance;
}

enum class Anchor { Left, Centre, Right };

void show(cairo_t* cr, const std::string& text, double x, double baseline, Anchor anchor = Anchor::Left) {
    if (anchor != Anchor::Left) x -= anchor == Anchor::Centre ? widthOf(cr, text) / 2 : widthOf(cr, text);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, uint32_t colour, double width) {
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

// The words of the text in lines no wider than width, in the current font.
std::vector<std::string> wrapped(cairo_t* cr, const std::string& text, double width) {
    std::vector<std::string> lines;
    std::string current;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        const std::string candidate = current.empty() ? word : current + " " + word;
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

    std::string finish(const std::string& title, const Texts& t) {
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
            setColour(out, kGrey);
            show(out, footer_, kLeft, kPageHeight - 32);
            show(out, t(&LanguageTexts::pdfPage, {std::to_string(i + 1), std::to_string(count)}), kRight,
                 kPageHeight - 32, Anchor::Right);
            cairo_show_page(out);
        }
        cairo_destroy(out);
        cairo_surface_finish(pdf);
        cairo_surface_destroy(pdf);
        return bytes;
    }

private:
    static cairo_status_t append(void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    }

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
              bool bold = false, uint32_t colour = kInk) {
    const double height = size * 1.55;
    doc.need(height);
    cairo_t* cr = doc.cr();
    useFont(cr, size, bold);
    setColour(cr, colour);
    doc.y += height;
    for (size_t i = 0; i < cells.size() && i < columns.size(); ++i)
        show(cr, cells[i], columns[i].x, doc.y - size * 0.4, columns[i].anchor);
}

std::string unitText(Unit u, int16_t units) { return utf8(unitName(u, units)); }

// The words of the editions in the report's language, with its decimal
// separator and units.
Wording wordingOf(const Assessment& a) {
    const LanguageTexts& language = languageTexts(a.language);
    return {language, language.decimalSeparator, a.situation.units};
}

void headingBlock(Document& doc, const Assessment& a, const LabelTable& label, const Texts& t) {
    cairo_t* cr = doc.cr();
    useFont(cr, kSmall);
    setColour(cr, kGrey);
    show(cr, utf8(trimmed(label(lbl::kIntroTitle))), kLeft, doc.y);
    doc.y += kTitle * 1.6;
    useFont(cr, kTitle, true);
    setColour(cr, kInk);
    show(cr, t(&LanguageTexts::pdfDocumentTitle), kLeft, doc.y);
    doc.y += 8;
    line(cr, kLeft, doc.y, kRight, doc.y, kInk, 1.2);
    doc.y += 4;

    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", a.date.year, a.date.month, a.date.day);
    const std::vector<Column> columns = {{kLeft, Anchor::Left}, {kLeft + 120, Anchor::Left}};
    tableRow(doc, columns, {t(&LanguageTexts::pdfSituation), utf8(a.situation.situationTitle)}, kBody, false);
    tableRow(doc, columns,
             {t(&LanguageTexts::pdfFile), a.situationFile.empty() ? t(&LanguageTexts::pdfNoFile) : a.situationFile},
             kBody);
    tableRow(doc, columns, {t(&LanguageTexts::pdfDate), date}, kBody);
    tableRow(doc, columns,
             {t(&LanguageTexts::pdfUnits), t(t.imperial() ? &LanguageTexts::pdfUnitsImperial : &LanguageTexts::pdfUnitsSI)},
             kBody);
    const bool named = namesEditions(a.situation);
    const Wording wording = wordingOf(a);
    const EditionWords words = editionWords(a.situation, a.results.runResults[0], wording);
    if (named)
        tableRow(doc, columns,
                 {utf8(editionCaptions(a.situation, a.results.runResults[0], wording).editions), words.citations}, kBody);
    tableRow(doc, columns, {t(&LanguageTexts::pdfMethod), ""}, kBody);
    doc.y -= kBody * 1.55;
    const std::string method = named ? utf8(words.standards + " " + words.worker + " " + words.limits)
                                     : t(&LanguageTexts::pdfMethodText, {t.treLimit()});
    useFont(cr, kBody);
    for (const std::string& l : wrapped(cr, method, kRight - kLeft - 120)) {
        doc.y += kBody * 1.45;
        setColour(cr, kInk);
        show(cr, l, kLeft + 120, doc.y - kBody * 0.4);
    }
}

void sequencesTable(Document& doc, const Assessment& a, const LabelTable& label, const Texts& t) {
    doc.heading(t(&LanguageTexts::pdfSequencesHeading));
    const Situation& s = a.situation;
    const int16_t u = s.units;
    // Seq., duration, ta, tg, tr, RH, Pa, Va, M, W, posture, Icl; M and W
    // far enough apart for the imperial rate unit.
    const std::vector<Column> columns = {
        {kLeft + 18, Anchor::Right},  {kLeft + 68, Anchor::Right},  {kLeft + 108, Anchor::Right},
        {kLeft + 148, Anchor::Right}, {kLeft + 188, Anchor::Right}, {kLeft + 224, Anchor::Right},
        {kLeft + 266, Anchor::Right}, {kLeft + 306, Anchor::Right}, {kLeft + 360, Anchor::Right},
        {kLeft + 414, Anchor::Right}, {kLeft + 424, Anchor::Left},  {kRight, Anchor::Right},
    };
    tableRow(doc, columns,
             {t(&LanguageTexts::pdfSequenceColumn), utf8(trimmed(label(lbl::kDuration))), t.field(kTa), t.field(kTg),
              t.field(kTr), t.field(kRH), t.field(kPa), t.field(kVa), t.field(kM), t.field(kW),
              utf8(trimmed(label(lbl::kPosture))), t.field(kIcl)},
             kSmall, true);
    tableRow(doc, columns,
             {"", unitText(kMinutes, u), unitText(kTemperature, u), unitText(kTemperature, u),
              unitText(kTemperature, u), unitText(kPercent, u), unitText(kVapourPressure, u), unitText(kAirVelocity, u),
              unitText(kPower, u), unitText(kPower, u), "", unitText(kClothing, u)},
             kSmall, false, kGrey);
    line(doc.cr(), kLeft, doc.y + 3, kRight, doc.y + 3, kRule, 0.5);
    doc.y += 2;
    for (int q = 1; q <= a.lastSequence; ++q) {
        const Comfort& c = a.sequences[static_cast<size_t>(q - 1)].indices.comfort;
        auto v = [&](int field) { return t.number(reportedValue(s, q, field, c)); };
        const float posture = s.value(kPosture, q);
        const std::string postureName = posture == 1 ? utf8(trimmed(label(lbl::kSeated)))
                                        : posture == 2 ? utf8(trimmed(label(lbl::kStanding)))
                                                       : "";
        tableRow(doc, columns,
                 {std::to_string(q), v(kDuration), v(kTa), v(kTg), v(kTr), v(kRH), v(kPa), v(kVa), v(kM), v(kW),
                  postureName, v(kIcl)},
                 kSmall);
    }
    doc.y += 4;
    std::string symbols = t(&LanguageTexts::pdfSymbols) + ":";
    for (int n = lbl::kAirTemperature; n <= lbl::kClothing; ++n)
        if (n != lbl::kWetBulb && n != lbl::kPosture) symbols += (n == lbl::kAirTemperature ? " " : "; ") + utf8(trimmed(label(n)));
    doc.paragraph(symbols + ".", kSmall, kGrey);
}

std::string markCell(const std::vector<OutOfRange>& out, const Texts& t) {
    return out.empty() ? t(&LanguageTexts::pdfWithin) : t(&LanguageTexts::pdfOutside) + " *";
}

// Under the indices: every sequence within the ranges, or the reason of
// each mark (ISO 7243 has none under the editions of 1989).
void validityNotes(Document& doc, const Assessment& a, const Texts& t, const ValidityWording& w) {
    bool anyOutside = false;
    for (const AssessedSequence& as : a.sequences)
        anyOutside = anyOutside || !as.validity.iso7730.empty() || !as.validity.iso7933.empty() ||
                     !as.validity.iso7243.empty();
    if (!anyOutside) {
        doc.paragraph(t(&LanguageTexts::pdfAllWithin), kBody);
        return;
    }
    for (int q = 1; q <= a.lastSequence; ++q) {
        const AssessedSequence& as = a.sequences[static_cast<size_t>(q - 1)];
        for (Standard standard : {Standard::ISO7730, Standard::ISO7933, Standard::ISO7243}) {
            const auto& out = standard == Standard::ISO7730   ? as.validity.iso7730
                              : standard == Standard::ISO7933 ? as.validity.iso7933
                                                              : as.validity.iso7243;
            if (out.empty()) continue;
            doc.paragraph("* " + t(&LanguageTexts::pdfSequenceColumn) + " " + std::to_string(q) + " — " +
                              outsideLine(standard, out, w),
                          kSmall, kMark);
        }
    }
}

// The indices of the current editions: PMV, PPD, the WBGT of ISO 7243:2017,
// its effective value and both references, and the marks of three
// standards; then the time-weighted hour.
void currentIndicesRows(Document& doc, const Assessment& a, const Texts& t) {
    const int16_t u = a.situation.units;
    const std::string deg = " (" + unitText(kTemperature, u) + ")";
    const EditionCaptions c = editionCaptions(a.situation, a.results.runResults[0], wordingOf(a));
    const std::vector<Column> columns = {
        {kLeft + 18, Anchor::Right},  {kLeft + 46, Anchor::Right},  {kLeft + 92, Anchor::Right},
        {kLeft + 146, Anchor::Right}, {kLeft + 196, Anchor::Right}, {kLeft + 248, Anchor::Right},
        {kLeft + 312, Anchor::Right}, {kLeft + 326, Anchor::Left},  {kLeft + 382, Anchor::Left},
        {kLeft + 438, Anchor::Left},
    };
    tableRow(doc, columns,
             {t(&LanguageTexts::pdfSequenceColumn), "PMV", "PPD (%)", "WBGT" + deg, c.wbgtEffective, utf8(c.acclimatised),
              utf8(c.unacclimatised), standardName(Standard::ISO7730), standardName(Standard::ISO7933),
              standardName(Standard::ISO7243)},
             kSmall, true);
    line(doc.cr(), kLeft, doc.y + 3, kRight, doc.y + 3, kRule, 0.5);
    doc.y += 2;
    // Temperatures to 0.1 degree, the tenth always written: the columns align.
    auto temperature = [&t, u](float x) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", static_cast<double>(round1(isImperial(u) ? cToF(x) : x)));
        return t.number(std::string(text));
    };
    for (int q = 1; q <= a.lastSequence; ++q) {
        const AssessedSequence& as = a.sequences[static_cast<size_t>(q - 1)];
        const HeatStress2017& h = as.indices.stress2017;
        tableRow(doc, columns,
                 {std::to_string(q), t.number(round2(as.indices.comfort.PMV)), t.number(round0(as.indices.comfort.PPD)),
                  temperature(h.WBGT), temperature(h.WBGTeff), temperature(h.reference.acclimatised),
                  temperature(h.reference.unacclimatised), markCell(as.validity.iso7730, t),
                  markCell(as.validity.iso7933, t), markCell(as.validity.iso7243, t)},
                 kSmall);
    }
    doc.y += 6;
    std::vector<SequenceIndices> indices;
    for (const AssessedSequence& as : a.sequences) indices.push_back(as.indices);
    for (const std::string& l : hourLines(hourlyAssessmentOf(a.situation, indices), wordingOf(a)))
        doc.paragraph(utf8(l), kBody);
    doc.y += 4;
}

void indicesTable(Document& doc, const Assessment& a, const LabelTable& label, const Texts& t,
                  const ValidityWording& w) {
    doc.heading(t(&LanguageTexts::pdfIndicesHeading));
    if (a.situation.editions == Editions::current) {
        currentIndicesRows(doc, a, t);
        validityNotes(doc, a, t, w);
        return;
    }
    const bool imperial = t.imperial();
    const std::string deg = unitText(kTemperature, a.situation.units);
    const std::vector<Column> columns = {
        {kLeft + 18, Anchor::Right},  {kLeft + 80, Anchor::Right},  {kLeft + 135, Anchor::Right},
        {kLeft + 205, Anchor::Right}, {kLeft + 290, Anchor::Right}, {kLeft + 310, Anchor::Left},
        {kLeft + 405, Anchor::Left},
    };
    tableRow(doc, columns,
             {t(&LanguageTexts::pdfSequenceColumn), "PMV", "PPD (%)", "WBGT (" + deg + ")", utf8(caption(label(lbl::kWbgtReference))) + " (" + deg + ")",
              standardName(Standard::ISO7730), standardName(Standard::ISO7933)},
             kSmall, true);
    line(doc.cr(), kLeft, doc.y + 3, kRight, doc.y + 3, kRule, 0.5);
    doc.y += 2;
    auto temperature = [imperial](float x) { return imperial ? cToF(x) : x; };
    for (int q = 1; q <= a.lastSequence; ++q) {
        const AssessedSequence& as = a.sequences[static_cast<size_t>(q - 1)];
        const Comfort& c = as.indices.comfort;
        const HeatStress& h = as.indices.stress;
        tableRow(doc, columns,
                 {std::to_string(q), t.number(round2(c.PMV)), t.number(round0(c.PPD)),
                  t.number(round1(temperature(h.WBGT))), t.number(round1(temperature(h.WBGTref))),
                  markCell(as.validity.iso7730, t), markCell(as.validity.iso7933, t)},
                 kSmall);
    }
    doc.y += 6;
    validityNotes(doc, a, t, w);
}

double strainBlockHeight(const AssessedSequence& as) {
    return kBody * 1.55 + kSmall * 1.55 * 11 + (as.validity.iso7933.empty() ? 0 : kSmall * 3);
}

// The block of sequence q: label by label as the results pages show it,
// the rectal temperatures in the display unit.
void strainBlock(Document& doc, const Assessment& a, int q, const LabelTable& label, const Texts& t,
                 const ValidityWording& w) {
    const RunResults& r = a.results;
    const ResultTexts n = resultTexts(r, 0, q, label), y = resultTexts(r, 1, q, label);
    const std::vector<Column> columns = {{kLeft, Anchor::Left}, {kLeft + 300, Anchor::Left}, {kLeft + 400, Anchor::Left}};
    const std::vector<Column> indented = {{kLeft + 14, Anchor::Left}, columns[1], columns[2]};
    auto u = [](const std::string& bytes) { return utf8(trimmed(bytes)); };
    const AssessedSequence& as = a.sequences[static_cast<size_t>(q - 1)];
    doc.need(strainBlockHeight(as) + 10);
    doc.y += 6;
    tableRow(doc, columns,
             {u(label(lbl::kSequence) + stringForm(static_cast<float>(q)) + label(lbl::kSequenceOf) + printForm(static_cast<float>(a.lastSequence)) +
                label(lbl::kSequenceEnd)),
              u(label(lbl::kUnacclimatised)), u(label(lbl::kAcclimatised))},
             kBody, true);
    tableRow(doc, columns, {u(label(lbl::kResultsHeading)), "", ""}, kSmall, false, kGrey);
    const std::string treN = t.temperature(r.endTre[0][static_cast<size_t>(q)]);
    const std::string treY = t.temperature(r.endTre[1][static_cast<size_t>(q)]);
    tableRow(doc, indented, {u(label(lbl::kWaterLoss)), trimmed(n.waterLoss), trimmed(y.waterLoss)}, kSmall);
    tableRow(doc, indented, {t(&LanguageTexts::pdfRectalTemperature, {t.temperatureUnit()}), treN, treY}, kSmall);
    tableRow(doc, columns, {u(label(lbl::kAllowableHeading)), "", ""}, kSmall, false, kGrey);
    tableRow(doc, indented, {t(&LanguageTexts::pdfTreLimitReached, {t.treLimit()}), u(n.dlimtre), u(y.dlimtre)}, kSmall);
    const std::vector<Column> limits = {{kLeft + 28, Anchor::Left}, columns[1], columns[2]};
    auto grams = [&t](float g) { return t.number(trimmed(printForm(g))); };
    const bool current = a.situation.editions == Editions::current;
    if (current) {
        // ISO 7933:2023: one limit, written by the engine on both lines.
        tableRow(doc, indented, {utf8(oneLossLimitHeading(a.situation, wordingOf(a))), "", ""}, kSmall);
        tableRow(doc, limits,
                 {grams(r.runResults[0][kDmax95]) + " " + utf8(oneLossLimitCaption(wordingOf(a))), u(n.loss95),
                  u(y.loss95)},
                 kSmall);
    } else {
        tableRow(doc, indented, {u(label(lbl::kLossLimitsHeading)), "", ""}, kSmall);
        tableRow(doc, limits, {grams(r.runResults[0][kDmax50]) + " " + u(label(lbl::kLossAverage)), u(n.loss50), u(y.loss50)},
                 kSmall);
        tableRow(doc, limits, {grams(r.runResults[0][kDmax95]) + " " + u(label(lbl::kLoss95)), u(n.loss95), u(y.loss95)},
                 kSmall);
    }
    tableRow(doc, columns, {u(label(lbl::kAllowableDuration)), u(label(lbl::kUnacclimatised)), u(label(lbl::kAcclimatised))}, kSmall, false, kGrey);
    tableRow(doc, indented,
             {current ? utf8(allowableRuleText(a.situation, wordingOf(a))) : t(&LanguageTexts::pdfAllowableRule, {t.treLimit()}),
              trimmed(n.overall), trimmed(y.overall)},
             kSmall, true);
    if (!as.validity.iso7933.empty()) doc.paragraph(outsideLine(Standard::ISO7933, as.validity.iso7933, w), kSmall, kMark, 14);
    line(doc.cr(), kLeft, doc.y + 5, kRight, doc.y + 5, kRule, 0.4);
    doc.y += 4;
}

// Minutes per division of the time axis: a step a hygienist reads at once.
double timeStep(int minutes) {
    for (double step : {5.0, 10.0, 15.0, 30.0, 60.0, 120.0})
        if (minutes / step <= 9) return step;
    return 240;
}

// The acclimatised worker's curve is dashed: where both workers' curves
// coincide both stay visible, and they differ on a black-and-white print.
void dashFor(cairo_t* cr, int worker) {
    const double dash[] = {4.5, 2.5};
    cairo_set_dash(cr, dash, worker == 1 ? 2 : 0, 0);
}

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

// The value axis of a chart: from lo to hi in divisions of step, round
// values that hold every value of both workers' column and the limits.
struct ValueAxis {
    double lo, hi, step;
    int divisions() const { return static_cast<int>(std::lround((hi - lo) / step)); }
};

ValueAxis valueAxisOf(const ChartSpec& plotted, const Assessment& a) {
    const size_t column = static_cast<size_t>(plotted.column - 1);
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const MinuteSeries& s : a.series)
        for (const auto& row : s.rows) {
            lo = std::min(lo, plotted.shown(row[column]));
            hi = std::max(hi, plotted.shown(row[column]));
        }
    for (const Limit& l : plotted.limits) {
        lo = std::min(lo, l.value);
        hi = std::max(hi, l.value);
    }
    if (plotted.fromZero || !(lo <= hi)) lo = std::min(0.0, std::isfinite(lo) ? lo : 0.0);
    if (!(hi > lo)) hi = lo + 1;
    const double step = roundStep((hi - lo) / 6);
    return {std::floor(lo / step) * step, std::ceil(hi / step + 1e-9) * step, step};
}

// A text's box on the page, in points.
struct Box {
    double left, top, right, bottom;
    bool meets(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

// Whether a polyline, points (x, y) in page points, passes through the box
// (each segment taken as its bounding box, which errs on the safe side).
bool crosses(const std::vector<std::pair<double, double>>& points, const Box& box) {
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        const auto [xa, ya] = points[k];
        const auto [xb, yb] = points[k + 1];
        if (box.meets({std::min(xa, xb), std::min(ya, yb) - 0.7, std::max(xa, xb), std::max(ya, yb) + 0.7})) return true;
    }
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
    const double ascent = 6.5, descent = 2;
    const Box places[] = {
        {x0 + 4, lineY - 3 - ascent, x0 + 4 + width, lineY - 3 + descent},
        {x1 - 4 - width, lineY - 3 - ascent, x1 - 4, lineY - 3 + descent},
        {x0 + 4, lineY + 9 - ascent, x0 + 4 + width, lineY + 9 + descent},
        {x1 - 4 - width, lineY + 9 - ascent, x1 - 4, lineY + 9 + descent},
    };
    for (const Box& place : places) {
        bool free = place.top >= area.top && place.bottom <= area.bottom;
        for (const auto& curve : curves) free = free && !crosses(curve, place);
        for (const Box& t : taken) free = free && !place.meets(t);
        if (free) return place;
    }
    return places[0];
}

// One chart in the box: both workers' curves of the column over minutes
// 1 .. n, the limits as dashed lines, the sequence boundaries on the time
// axis, and the chart's notes in lines under its time axis.
void drawChart(cairo_t* cr, double x, double top, double width, double height, const ChartSpec& plotted,
               const Assessment& a, const Texts& t) {
    const size_t column = static_cast<size_t>(plotted.column - 1);
    const int minutes = static_cast<int>(a.sequenceOfMinute.size());
    const ValueAxis v = valueAxisOf(plotted, a);
    const double tStep = timeStep(std::max(minutes, 1));
    const double tHi = std::max(1.0, std::ceil(minutes / tStep)) * tStep;

    const double noteLine = kSmall + 2;
    const double x0 = x + 46, x1 = x + width - 8, y0 = top + 30;
    const double y1 = top + height - 30 - noteLine * static_cast<double>(plotted.notes.size());
    auto mapX = [&](double m) { return x0 + m / tHi * (x1 - x0); };
    auto mapY = [&](double value) { return y1 - (value - v.lo) / (v.hi - v.lo) * (y1 - y0); };
    std::vector<std::vector<std::pair<double, double>>> curves(2);
    for (size_t worker = 0; worker < 2; ++worker) {
        const auto& rows = a.series[worker].rows;
        for (size_t k = 0; k < rows.size(); ++k) curves[worker].push_back({mapX(static_cast<double>(k + 1)), mapY(plotted.shown(rows[k][column]))});
    }

    useFont(cr, kBody + 0.5, true);
    setColour(cr, kInk);
    show(cr, plotted.title, x, top + 12);
    // Legend on the title's line, to the right: the two workers.
    useFont(cr, kSmall);
    double lx = x1;
    for (int worker = 1; worker >= 0; --worker) {
        const std::string name = workerName(t, worker);
        lx -= widthOf(cr, name);
        setColour(cr, kInk);
        show(cr, name, lx, top + 12);
        cairo_save(cr);
        dashFor(cr, worker);
        line(cr, lx - 23, top + 9, lx - 5, top + 9, kWorkerColours[worker], 2);
        cairo_restore(cr);
        lx -= 23 + 16;
    }

    // Grid and value axis: each number its gridline's value.
    useFont(cr, kSmall - 0.5);
    for (int i = 0; i <= v.divisions(); ++i) {
        const double value = v.lo + i * v.step;
        line(cr, x0, mapY(value), x1, mapY(value), 0xE3E3E3, 0.5);
        setColour(cr, kGrey);
        show(cr, t.number(tickLabel(value, v.step)), x0 - 5, mapY(value) + 3, Anchor::Right);
    }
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
    for (int m = 1; m <= minutes; ++m) {
        const bool ends = m == minutes || a.sequenceOfMinute[static_cast<size_t>(m)] != a.sequenceOfMinute[static_cast<size_t>(m - 1)];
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
        const std::string number = std::to_string(a.sequenceOfMinute[static_cast<size_t>(m - 1)]);
        const double centre = (mapX(start) + mapX(m)) / 2, half = widthOf(cr, number) / 2;
        if (centre - half >= lastNumberEnd + 2) {
            setColour(cr, kGrey);
            show(cr, number, centre, y0 - 3, Anchor::Centre);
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
        names.push_back(placeLimitName(widthOf(cr, l.text), mapY(l.value), {x0, y0, x1, y1}, curves, names));
        show(cr, l.text, names.back().left, names.back().bottom - 2);
    }

    // Curves: minute k at k.
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (size_t worker = 0; worker < 2; ++worker) {
        const auto& points = curves[worker];
        for (size_t k = 0; k < points.size(); ++k) {
            if (k == 0) cairo_move_to(cr, points[k].first, points[k].second);
            else cairo_line_to(cr, points[k].first, points[k].second);
        }
        if (points.size() == 1) cairo_close_path(cr);
        setColour(cr, kWorkerColours[worker]);
        cairo_set_line_width(cr, 1.4);
        dashFor(cr, static_cast<int>(worker));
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
    for (size_t i = 0; i < plotted.notes.size(); ++i)
        show(cr, plotted.notes[i], x0, y1 + 24 + noteLine * static_cast<double>(i + 1));
}

// Under the rectal-temperature chart, a line for each worker whose tre
// passes 39.2 °C, beyond the model's range: the first minute it does.
std::vector<std::string> treRangeNotes(const Assessment& a, const Texts& t) {
    std::vector<std::string> notes;
    for (size_t worker = 0; worker < 2; ++worker) {
        const auto& rows = a.series[worker].rows;
        for (size_t k = 0; k < rows.size(); ++k)
            if (beyondTreRange(columnValue(rows[k], kColumnTre))) {
                notes.push_back(t(&LanguageTexts::pdfTreBeyondRange,
                                  {workerName(t, static_cast<int>(worker)), t.limitText(kTreShownLimit), std::to_string(k + 1)}));
                break;
            }
    }
    return notes;
}

// The three charts in the display units: temperatures in °C or °F, the
// sweat rate in W/m² or Btu/h·ft², the water loss in grams in both (as the
// results pages give it).
void charts(Document& doc, const Assessment& a, const Texts& t) {
    doc.newPage();
    doc.y -= kHeading * 2.5;
    doc.heading(t(&LanguageTexts::pdfChartsHeading));
    const float dmax50 = a.results.runResults[0][kDmax50], dmax95 = a.results.runResults[0][kDmax95];
    auto grams = [&t](float g) { return t.number(trimmed(printForm(round0(g)))) + " g"; };
    ChartSpec tre{t(&LanguageTexts::pdfChartTre, {t.temperatureUnit()}), kColumnTre, false, {}, treRangeNotes(a, t)};
    if (t.imperial()) {
        tre.scale = kFahrenheitPerKelvin;
        tre.offset = kFahrenheitAtZeroCelsius;
    }
    tre.limits = {{tre.shown(kTreLimit), t(&LanguageTexts::pdfTreLimit, {t.treLimit()})}};
    // The sweat chart plots SWp, the quantity its title names (never above
    // SWmax); the sweat output of column 56 adds the respiratory Eres.
    ChartSpec sweat{t(&LanguageTexts::pdfChartSweat, {t.rateUnit()}), kColumnSWp, true, {}, {}};
    if (t.imperial()) sweat.scale = kBtuPerW;
    // ISO 7933:2023 has one water-loss limit.
    const ChartSpec loss{
        t(&LanguageTexts::pdfChartLoss, {"g"}), kColumnWaterLoss, true,
        a.situation.editions == Editions::current
            ? std::vector<Limit>{{dmax95, utf8(editionCaptions(a.situation, a.results.runResults[0], wordingOf(a)).lossLimit)}}
            : std::vector<Limit>{{dmax95, t(&LanguageTexts::pdfLossLimit95, {grams(dmax95)})},
                                 {dmax50, t(&LanguageTexts::pdfLossLimit50, {grams(dmax50)})}},
        {}};
    const std::vector<ChartSpec> plots = {tre, sweat, loss};
    const double height = (kBottom - doc.y - 22) / 3;
    for (const ChartSpec& plotted : plots) {
        drawChart(doc.cr(), kLeft, doc.y + 4, kRight - kLeft, height - 4, plotted, a, t);
        doc.y += height;
    }
    doc.paragraph(t(&LanguageTexts::pdfSequenceMarks, {std::to_string(a.sequenceOfMinute.size())}), kSmall, kGrey);
}

}  // namespace

void loadAssessmentFonts() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    for (bool bold : {false, true}) {
        useFont(cr, kBody, bold);
        widthOf(cr, "0");
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

std::string assessmentPdf(const Assessment& a, const LabelTable& labels) {
    const LanguageTexts& language = languageTexts(a.language);
    const Texts t(language, a.situation.units);
    const ValidityWording w{a.language, a.situation.units, language.decimalSeparator};
    const std::string title = utf8(a.situation.situationTitle);
    Document doc("ZEL — " + t(&LanguageTexts::pdfDocumentTitle) + " — " + title);
    headingBlock(doc, a, labels, t);
    sequencesTable(doc, a, labels, t);
    indicesTable(doc, a, labels, t, w);
    doc.heading(t(&LanguageTexts::pdfStrainHeading), strainBlockHeight(a.sequences.front()));
    for (int q = 1; q <= a.lastSequence; ++q) strainBlock(doc, a, q, labels, t, w);
    charts(doc, a, t);
    return doc.finish(title, t);
}
