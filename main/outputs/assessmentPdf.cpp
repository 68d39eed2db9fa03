/*
 * Lays out the assessment of one situation as a PDF, section by section, onto a single Document
 * whose y is the shared cursor: each block draws at doc.y and moves it down, so the order of the
 * calls is the order on the pages. The texts and units come from one Texts object, built from the
 * assessment's language and the situation's units. Label texts, which are not UTF-8, are trimmed
 * and converted before they are drawn. Nothing is simulated here: the run results, the minute
 * series and the per-sequence indices are read from the Assessment, where index 0 is the
 * non-acclimatised worker and 1 the acclimatised one.
 */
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
#include "outputs/pdfKit.h"
#include "outputs/editionTexts.h"
#include "outputs/report.h"
#include "physics.h"
#include "outputs/resultsBlock.h"
#include "printform.h"
#include "runs/engineRun.h"

namespace {

using namespace pdf;

// Title, situation, file, date and units, editions and method. A situation without a file gets a
// text saying so instead of an empty cell. The editions row appears only when namesEditions asks
// for it, and the same flag decides whether the method row is put together from the edition words
// or is the fixed text with the rectal-temperature limit.
void headingBlock(Document& doc, const Assessment& a, const LabelTable& label, const Texts& t) {
    titleLines(doc, t(&LanguageTexts::pdfDocumentTitle), label);
    const std::vector<Column>& columns = kHeadingColumns;
    tableRow(doc, columns, {t(&LanguageTexts::pdfSituation), utf8(a.situation.situationTitle)}, kBody, false);
    tableRow(doc, columns,
             {t(&LanguageTexts::pdfFile), a.situationFile.empty() ? t(&LanguageTexts::pdfNoFile) : a.situationFile},
             kBody);
    dateAndUnitsRows(doc, a.date, t);
    const bool named = namesEditions(a.situation);
    const Wording wording = wordingOf(a);
    const EditionWords words = editionWords(a.situation, a.results.runResults[0], wording);
    if (named)
        tableRow(doc, columns,
                 {utf8(editionCaptions(a.situation, a.results.runResults[0], wording).editions), words.citations}, kBody);
    methodRow(doc,
              named ? utf8(words.standards + " " + words.worker + " " + words.limits)
                    : t(&LanguageTexts::pdfMethodText, {t.treLimit()}),
              t);
}

// The inputs of each sequence, one row each, under a caption row and a unit row. The three
// tableRow calls share one column list and match it by position, so a quantity added or moved has
// to change in the list and in all three; posture has no unit and keeps an empty cell there.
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
        // Sequences are numbered from 1 in the situation and on paper, but stored from 0: sequence
        // 3 is a.sequences[2]. The comfort indices handed to reportedValue must belong to the same
        // q as the field it reads.
        const Comfort& c = a.sequences[static_cast<size_t>(q - 1)].indices.comfort;
        auto v = [&](int field) { return t.number(reportedValue(s, q, field, c)); };
        // Posture is a number code kept as a float: 1 is seated, 2 is standing, and another value
        // leaves the cell empty.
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
    // The legend of symbols is collected from a run of consecutive label numbers, so it depends on
    // the order of the lbl constants: a label inserted between kAirTemperature and kClothing would
    // show up here unless it is skipped like the wet bulb and the posture. The separator goes
    // before each entry but the first.
    std::string symbols;
    for (int n = lbl::kAirTemperature; n <= lbl::kClothing; ++n)
        if (n != lbl::kWetBulb && n != lbl::kPosture)
            symbols += (symbols.empty() ? "" : t(&LanguageTexts::pdfSymbolsSeparator)) + utf8(trimmed(label(n)));
    doc.paragraph(t(&LanguageTexts::pdfSymbols, {symbols}), kSmall, kGrey);
}

// The asterisk ties the cell to the note that validityNotes prints under the table, which opens
// with the same mark; change the two together.
std::string markCell(const std::vector<OutOfRange>& out, const Texts& t) {
    return out.empty() ? t(&LanguageTexts::pdfWithin) : t(&LanguageTexts::pdfOutside) + " *";
}

// Under the indices: every sequence within the ranges, or the reason of
// each mark (ISO 7243 has none under the editions of 1989).
void validityNotes(Document& doc, const Assessment& a, const Texts& t, const ValidityWording& w) {
    // All sequences are looked at before anything is printed, because the sentence that all is
    // within the ranges may stand only when no sequence has a mark under any of the three
    // standards.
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
        // Notes run by sequence, then by standard in the order of the mark columns. A standard
        // with an empty list is skipped, so a sequence gets between none and three notes.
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
    // The captions are drawn up from the results of the non-acclimatised run, and one set serves
    // both reference columns.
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
        // The value is converted and rounded before it is formatted, so "%.1f" has only to write
        // the tenth: 28 °C in imperial units becomes 82.4, and a whole 25 is written 25.0. The
        // text, not the float, then goes to t.number, which keeps that zero.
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
    // The hourly assessment takes the indices without their validity, so they are copied out, in
    // sequence order.
    std::vector<SequenceIndices> indices;
    for (const AssessedSequence& as : a.sequences) indices.push_back(as.indices);
    for (const std::string& l : hourLines(hourlyAssessmentOf(a.situation, indices), wordingOf(a)))
        doc.paragraph(utf8(l), kBody);
    doc.y += 4;
}

// Chooses the table by edition: the current editions have columns of their own and a mark for ISO
// 7243, while the others have marks for ISO 7730 and ISO 7933 only. Both ways end in
// validityNotes, which explains the marks just drawn.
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
    // Convert first, round afterwards: 25.34 °C is 77.612 °F and prints as 77.6, whereas rounding
    // to 25.3 first would give 77.54 and print 77.5.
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

// Room for one strain block: a heading line in body size, eleven small lines, and three small
// sizes more when an ISO 7933 note follows. strainBlock prints ten small rows at most, so a row
// added there has to be counted here too, or a block may be allowed to start where it does not
// fit.
double strainBlockHeight(const AssessedSequence& as) {
    return kBody * 1.55 + kSmall * 1.55 * 11 + (as.validity.iso7933.empty() ? 0 : kSmall * 3);
}

// The block of sequence q: label by label as the results pages show it,
// the rectal temperatures in the display unit.
void strainBlock(Document& doc, const Assessment& a, int q, const LabelTable& label, const Texts& t,
                 const ValidityWording& w) {
    const RunResults& r = a.results;
    // n holds the texts of run 0, the non-acclimatised worker, and y those of run 1. In the rows
    // below n goes in the second column and y in the third, under the matching heading.
    const ResultTexts n = resultTexts(r, 0, q, label), y = resultTexts(r, 1, q, label);
    const std::vector<Column> columns = {{kLeft, Anchor::Left}, {kLeft + 300, Anchor::Left}, {kLeft + 400, Anchor::Left}};
    // Only the caption moves in; the two worker columns are shared, so that the values stay
    // aligned through the whole block.
    const std::vector<Column> indented = {{kLeft + 14, Anchor::Left}, columns[1], columns[2]};
    auto u = [](const std::string& bytes) { return utf8(trimmed(bytes)); };
    const AssessedSequence& as = a.sequences[static_cast<size_t>(q - 1)];
    // The space is asked for before the first row is drawn, so that a block is not split between
    // pages. The extra 10 is the gap of 6 above the block and of 4 below it.
    doc.need(strainBlockHeight(as) + 10);
    doc.y += 6;
    tableRow(doc, columns,
             {u(label(lbl::kSequence) + stringForm(static_cast<float>(q)) + label(lbl::kSequenceOf) + printForm(static_cast<float>(a.lastSequence)) +
                label(lbl::kSequenceEnd)),
              u(label(lbl::kUnacclimatised)), u(label(lbl::kAcclimatised))},
             kBody, true);
    tableRow(doc, columns, {u(label(lbl::kResultsHeading)), "", ""}, kSmall, false, kGrey);
    // endTre is indexed by the sequence number itself, unlike a.sequences above, which takes q -
    // 1.
    const std::string treN = t.temperature(r.endTre[0][static_cast<size_t>(q)]);
    const std::string treY = t.temperature(r.endTre[1][static_cast<size_t>(q)]);
    tableRow(doc, indented, {u(label(lbl::kWaterLoss)), trimmed(n.waterLoss), trimmed(y.waterLoss)}, kSmall);
    tableRow(doc, indented, {t(&LanguageTexts::pdfRectalTemperature, {t.temperatureUnit()}), treN, treY}, kSmall);
    tableRow(doc, columns, {u(label(lbl::kAllowableHeading)), "", ""}, kSmall, false, kGrey);
    tableRow(doc, indented, {t(&LanguageTexts::pdfTreLimitReached, {t.treLimit()}), u(n.dlimtre), u(y.dlimtre)}, kSmall);
    const std::vector<Column> limits = {{kLeft + 28, Anchor::Left}, columns[1], columns[2]};
    auto grams = [&t](float g) { return t.number(trimmed(printForm(g))); };
    const bool current = a.situation.editions == Editions::current;
    // The editions differ in the number of water-loss limits: the current ones get a single row,
    // read from the 95 results, the others a row for the average and one for the 95 % limit. The
    // grams in the caption come from run 0 and stand for both workers.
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
    // The result of the block: the rule that gives the allowable exposure, and the exposure of
    // each worker under it. The current editions word the rule from the situation, the others use
    // a fixed text with the rectal limit.
    tableRow(doc, indented,
             {current ? utf8(allowableRuleText(a.situation, wordingOf(a))) : t(&LanguageTexts::pdfAllowableRule, {t.treLimit()}),
              trimmed(n.overall), trimmed(y.overall)},
             kSmall, true);
    if (!as.validity.iso7933.empty()) doc.paragraph(outsideLine(Standard::ISO7933, as.validity.iso7933, w), kSmall, kMark, 14);
    line(doc.cr(), kLeft, doc.y + 5, kRight, doc.y + 5, kRule, 0.4);
    doc.y += 4;
}

// Under the rectal-temperature chart, a line for each worker whose tre
// passes 39.2 °C, beyond the model's range: the first minute it does.
std::vector<std::string> treRangeNotes(const Assessment& a, const Texts& t) {
    // Row k holds minute k + 1, so a first passing at rows[94] is reported as minute 95. The break
    // keeps it to one note per worker, however long the temperature stays beyond the range; a
    // worker who stays within it gets none.
    std::vector<std::string> notes;
    for (size_t worker = 0; worker < 2; ++worker) {
        const auto& rows = a.series[worker].rows;
        for (size_t k = 0; k < rows.size(); ++k)
            if (beyondTreRange(columnValue(rows[k], kColumnTre))) {
                notes.push_back(t(&LanguageTexts::pdfTreBeyondRange,
                                  {workerName(t, static_cast<int>(worker)), t.limitText(kTreRangeLimit), std::to_string(k + 1)}));
                break;
            }
    }
    return notes;
}

// The three charts of both workers.
void charts(Document& doc, const Assessment& a, const Texts& t) {
    // The charts start a page of their own. Moving y back up afterwards sets the heading higher
    // and leaves more height to share between the charts.
    doc.newPage();
    doc.y -= kHeading * 2.5;
    doc.heading(t(&LanguageTexts::pdfChartsHeading));
    const std::vector<ChartSpec> plots = strainCharts(t, a, treRangeNotes(a, t));
    // What is left of the page, less 22 for the closing paragraph, is split in three. This counts
    // on strainCharts giving three charts; one more would run below kBottom.
    const double height = (kBottom - doc.y - 22) / 3;
    // The curves point into a.series instead of copying it, so the assessment must outlive the
    // drawing. Curves and legend name the workers in the same order, colours and line styles; the
    // last flag is the dashed line.
    const std::vector<Curve> curves = {{&a.series[0], kWorkerColours[0], false}, {&a.series[1], kWorkerColours[1], true}};
    const std::vector<LegendEntry> legend = {{workerName(t, 0), kWorkerColours[0], false},
                                             {workerName(t, 1), kWorkerColours[1], true}};
    for (const ChartSpec& plotted : plots) {
        // sequenceOfMinute has one entry per minute, so its size is the length of the time axis,
        // and its contents tell where one sequence passes into the next.
        drawChart(doc.cr(), kLeft, doc.y + 4, kRight - kLeft, height - 4, plotted, curves, legend,
                  static_cast<int>(a.sequenceOfMinute.size()), a.sequenceOfMinute, t);
        doc.y += height;
    }
    doc.paragraph(t(&LanguageTexts::pdfSequenceMarks, {std::to_string(a.sequenceOfMinute.size())}), kSmall, kGrey);
}

}  // namespace

// Nothing is drawn: the one-pixel surface exists only because cairo needs a context to select and
// measure a font.
void loadAssessmentFonts() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    // Regular and bold are separate fonts, so each has to be selected once; measuring a character
    // makes cairo really load it rather than only note the choice.
    for (bool bold : {false, true}) {
        useFont(cr, kBody, bold);
        widthOf(cr, "0");
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Needs at least one sequence, since the strain heading reads the first one. The fonts need no
// call beforehand; loadAssessmentFonts only brings their loading forward.
std::string assessmentPdf(const Assessment& a, const LabelTable& labels) {
    const LanguageTexts& language = languageTexts(a.language);
    const Texts t(language, a.situation.units);
    const ValidityWording w{a.language, a.situation.units, NumberForm::report};
    const std::string title = utf8(a.situation.situationTitle);
    Document doc("ZEL — " + t(&LanguageTexts::pdfDocumentTitle) + " — " + title);
    headingBlock(doc, a, labels, t);
    sequencesTable(doc, a, labels, t);
    indicesTable(doc, a, labels, t, w);
    // The heading is given the height of the first block, so that it does not stand alone at the
    // foot of a page with its block on the next.
    doc.heading(t(&LanguageTexts::pdfStrainHeading), strainBlockHeight(a.sequences.front()));
    for (int q = 1; q <= a.lastSequence; ++q) strainBlock(doc, a, q, labels, t, w);
    charts(doc, a, t);
    return doc.finish(title, t);
}
