/*
 * Lays out the comparison of two assessments as a PDF and writes it to disk together with the CSV.
 * Sides are numbered 0 for before and 1 for after, and that number picks the assessment, its name
 * and its colour in the tables and charts alike. The sections share one Document and draw
 * downwards from its y, so they have to be called in page order. Language, date and display units
 * are taken from the situation before and apply to the whole document. The answer in words is
 * passed in ready-made, while the compared figures come from workerOutcome and the run results.
 */
#include "outputs/comparisonPdf.h"

#include <algorithm>
#include <cstdio>

#include "exchange/minuteseries.h"
#include "files.h"
#include "model/editions.h"
#include "model/units.h"
#include "outputs/editionTexts.h"
#include "outputs/pdfKit.h"
#include "outputs/report.h"
#include "runs/engineRun.h"

namespace {

using namespace pdf;

// Returns a reference into c, which curves and tables go on using, so c must outlive them.
const Assessment& ofSide(const Compared& c, int side) { return side == 0 ? c.before : c.after; }

std::string sideName(const Texts& t, int side) {
    return t(side == 0 ? &LanguageTexts::pdfCompareBefore : &LanguageTexts::pdfCompareAfter);
}

// True only when both sides have the default worker; a single changed one makes the heading
// describe the worker of both, so that they can be told apart.
bool standardWorkers(const Compared& c) {
    return c.before.situation.worker == Worker{} && c.after.situation.worker == Worker{};
}

// The percent of body mass of a side's lower water-loss limit, that of
// Dlimloss95: 5 under ISO 7933:2004, 5 or 3 under ISO 7933:2023.
std::string lowerLossPercent(const Texts& t, const Assessment& a) {
    // Takes the last entry of lossLimitPercents as the lower limit, so that list may not be empty
    // and its order matters here.
    return t.number(trimmed(printForm(lossLimitPercents(a.situation).back())));
}

// File, title and, when needed, editions and worker of each side, in the colour the side keeps
// through the report. If either side needs its editions named, both get them, since a citation on
// one side alone would leave the other open.
void headingBlock(Document& doc, const Compared& c, const LabelTable& label, const Texts& t) {
    titleLines(doc, t(&LanguageTexts::pdfCompareTitle), label);
    const std::vector<Column>& columns = kHeadingColumns;
    // The editions of each side when the reports name them (the current
    // ones, another worker than the standard one) or the sides differ.
    const bool named = namesEditions(c.before.situation) || namesEditions(c.after.situation) ||
                       c.before.situation.editions != c.after.situation.editions;
    for (int side = 0; side < 2; ++side) {
        const Assessment& a = ofSide(c, side);
        tableRow(doc, columns, {sideName(t, side), a.situationFile}, kBody, true, kSituationColours[side]);
        tableRow(doc, columns, {"", utf8(a.situation.situationTitle)}, kBody, false, kSituationColours[side]);
        if (named) tableRow(doc, columns, {"", editionSet(a.situation.editions).citations}, kSmall, false, kGrey);
        // The model and the worker when either side's worker is not the
        // standard one, as the results pages name them.
        if (!standardWorkers(c)) tableRow(doc, columns, {"", utf8(heatStrainNote(a.situation, wordingOf(a)))}, kSmall, false, kGrey);
    }
    // One date and one unit system stand for both situations, those of the situation before.
    dateAndUnitsRows(doc, c.before.date, t);
    // The method of the editions the suite has always computed; other
    // editions are named by their citations above.
    if (named) return;
    methodRow(doc, t(&LanguageTexts::pdfMethodText, {t.treLimit()}), t);
}

// Two lines per sequence, before above after, so that a changed input stands directly under the
// old one. Caption, unit and value rows match the columns by position and have to be changed
// together.
void sequencesTable(Document& doc, const Compared& c, const LabelTable& label, const Texts& t) {
    doc.heading(t(&LanguageTexts::pdfCompareSequencesHeading));
    const int16_t u = c.before.situation.units;
    // Seq., situation, duration, ta, tg, tr, RH, Pa, Va, M, posture, Icl.
    const std::vector<Column> columns = {
        {kLeft + 18, Anchor::Right},  {kLeft + 26, Anchor::Left},   {kLeft + 120, Anchor::Right},
        {kLeft + 158, Anchor::Right}, {kLeft + 196, Anchor::Right}, {kLeft + 234, Anchor::Right},
        {kLeft + 268, Anchor::Right}, {kLeft + 306, Anchor::Right}, {kLeft + 342, Anchor::Right},
        {kLeft + 386, Anchor::Right}, {kLeft + 396, Anchor::Left},  {kRight, Anchor::Right},
    };
    tableRow(doc, columns,
             {t(&LanguageTexts::pdfSequenceColumn), "", utf8(trimmed(label(lbl::kDuration))), t.field(kTa),
              t.field(kTg), t.field(kTr), t.field(kRH), t.field(kPa), t.field(kVa), t.field(kM),
              utf8(trimmed(label(lbl::kPosture))), t.field(kIcl)},
             kSmall, true);
    tableRow(doc, columns,
             {"", "", unitText(kMinutes, u), unitText(kTemperature, u), unitText(kTemperature, u),
              unitText(kTemperature, u), unitText(kPercent, u), unitText(kVapourPressure, u),
              unitText(kAirVelocity, u), unitText(kPower, u), "", unitText(kClothing, u)},
             kSmall, false, kGrey);
    line(doc.cr(), kLeft, doc.y + 3, kRight, doc.y + 3, kRule, 0.5);
    doc.y += 2;
    // Goes on to the last sequence of the longer situation; the shorter one shows a dash from
    // where it ends.
    const int sequences = std::max(c.before.lastSequence, c.after.lastSequence);
    for (int q = 1; q <= sequences; ++q) {
        for (int side = 0; side < 2; ++side) {
            const Assessment& a = ofSide(c, side);
            // The number stands only on the first line of the pair, which marks the two lines as
            // one sequence.
            const std::string number = side == 0 ? std::to_string(q) : "";
            // This test has to come before a.sequences is read, since the shorter situation has no
            // entry for q.
            if (q > a.lastSequence) {
                tableRow(doc, columns, {number, sideName(t, side), "–"}, kSmall, false, kSituationColours[side]);
                continue;
            }
            const Situation& s = a.situation;
            const Comfort& comfort = a.sequences[static_cast<size_t>(q - 1)].indices.comfort;
            auto v = [&](int field) { return t.number(reportedValue(s, q, field, comfort)); };
            const float posture = s.value(kPosture, q);
            const std::string postureName = posture == 1 ? utf8(trimmed(label(lbl::kSeated)))
                                            : posture == 2 ? utf8(trimmed(label(lbl::kStanding)))
                                                           : "";
            tableRow(doc, columns,
                     {number, sideName(t, side), v(kDuration), v(kTa), v(kTg), v(kTr), v(kRH), v(kPa), v(kVa), v(kM),
                      postureName, v(kIcl)},
                     kSmall, false, kSituationColours[side]);
        }
        // A faint line closes each pair, lighter than the rule under the captions.
        line(doc.cr(), kLeft, doc.y + 3, kRight, doc.y + 3, 0xE3E3E3, 0.4);
        doc.y += 1;
    }
}

// The results compared, in the order of the table: whole minutes, the
// rectal temperatures in the display unit, the water loss in grams.
enum Result { kRowAllowable, kRowTreReached, kRowLossReached, kRowFinalTre, kRowHighestTre, kRowWaterLoss, kRowCount };

// These two rows are converted to the display unit and rounded late; the others are whole numbers
// already.
bool isTemperature(int result) { return result == kRowFinalTre || result == kRowHighestTre; }

// The value of one row for one side. Temperatures are returned in °C and unrounded, because
// strainTable still has to test them against the model's range and convert them. The default
// covers the water loss, so a new Result needs a case of its own here and in resultName, or it
// would pass for the water loss.
float resultOf(const Assessment& a, int worker, int result) {
    const ResultValues& r = a.results.runResults[static_cast<size_t>(worker)];
    switch (result) {
        case kRowAllowable: return workerOutcome(a, worker).allowable;
        case kRowTreReached: return round0(r[kDlimtre]);
        case kRowLossReached: return round0(r[kDlimloss95]);
        case kRowFinalTre: return r[kFinalTre];
        case kRowHighestTre: return workerOutcome(a, worker).highestTre;
        default: return round0(r[kTotalSweatLoss]);
    }
}

std::string resultName(const Compared& c, const Texts& t, int result) {
    switch (result) {
        case kRowAllowable: return t(&LanguageTexts::pdfCompareAllowable);
        case kRowTreReached: return t(&LanguageTexts::pdfCompareTreReached, {t.treLimit()});
        case kRowLossReached: {
            // The percents are compared as they are printed. With 5 on both sides the caption
            // names it once; with 5 before and 3 after it names both, as the two minutes in the
            // row then belong to different limits.
            const std::string before = lowerLossPercent(t, c.before), after = lowerLossPercent(t, c.after);
            if (before == after) return t(&LanguageTexts::pdfCompareLossReached, {before});
            return t(&LanguageTexts::pdfCompareLossesReached, {before, after});
        }
        case kRowFinalTre: return t(&LanguageTexts::pdfCompareFinalTre, {t.temperatureUnit()});
        case kRowHighestTre: return t(&LanguageTexts::pdfCompareHighestTre, {t.temperatureUnit()});
        default: return t(&LanguageTexts::pdfCompareWaterLoss);
    }
}

void strainTable(Document& doc, const Compared& c, const Texts& t) {
    // Fourteen small lines are asked for along with the heading: a caption line and six results
    // for each of two workers, 2 × 7.
    doc.heading(t(&LanguageTexts::pdfCompareStrainHeading), kSmall * 1.55 * 14);
    const std::vector<Column> columns = {
        {kLeft, Anchor::Left}, {kLeft + 330, Anchor::Right}, {kLeft + 410, Anchor::Right}, {kRight, Anchor::Right}};
    for (int worker = 0; worker < 2; ++worker) {
        doc.y += 4;
        tableRow(doc, columns, {workerName(t, worker), sideName(t, 0), sideName(t, 1), t(&LanguageTexts::pdfCompareDifference)},
                 kBody, true);
        line(doc.cr(), kLeft, doc.y + 3, kRight, doc.y + 3, kRule, 0.5);
        doc.y += 2;
        // Follows the Result enumeration from its first entry to kRowCount, which must therefore
        // stay last.
        for (int result = 0; result < kRowCount; ++result) {
            const float b = resultOf(c.before, worker, result), a = resultOf(c.after, worker, result);
            // The difference starts as a dash, and keeps it when either temperature is beyond the
            // model's range.
            std::string before = t.number(b), after = t.number(a), difference = "–";
            if (isTemperature(result)) {
                // As the results pages show them: to 0.1 degree, ">39.2"
                // beyond the model's range, where no difference is given.
                before = t.temperature(b);
                after = t.temperature(a);
                if (!beyondTreRange(b) && !beyondTreRange(a)) {
                    // In °C both values are rounded before they are subtracted, so that the
                    // difference agrees with the figures beside it: 37.26 and 37.64 show as 37.3
                    // and 37.6, and the difference reads 0.3, not the 0.4 that 0.38 would round
                    // to.
                    auto shown = [&](float x) { return t.imperial() ? cToF(x) : round1(x); };
                    const float d = round1(static_cast<float>(static_cast<double>(shown(a)) - shown(b)));
                    // A rise gets its plus sign here; a fall brings its own minus, and zero stays
                    // without a sign.
                    difference = (d > 0 ? "+" : "") + t.number(d);
                }
            } else {
                // Both values are whole numbers here, so their difference needs no rounding.
                const float d = static_cast<float>(static_cast<double>(a) - b);
                difference = (d > 0 ? "+" : "") + t.number(d);
            }
            tableRow(doc, columns, {resultName(c, t, result), before, after, difference}, kSmall, result == kRowAllowable);
        }
    }
}

// The charts of the heat strain with the limits of the situation before;
// where the after situation's water-loss limits differ (another edition or
// worker), the water-loss chart draws the limits of both, each named after
// its situation, one line for a limit both share.
std::vector<ChartSpec> comparedCharts(const Compared& c, const Texts& t) {
    // The water-loss chart is taken to be the last one strainCharts gives, here and on the next
    // line; a chart added after it would receive these limits instead.
    std::vector<ChartSpec> plots = strainCharts(t, c.before, {});
    const std::vector<Limit> after = strainCharts(t, c.after, {}).back().limits;
    std::vector<Limit>& limits = plots.back().limits;
    // Same number of limits, in the same order, with equal values and texts.
    auto sameLimits = [](const std::vector<Limit>& a, const std::vector<Limit>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const Limit& x, const Limit& y) { return x.value == y.value && x.text == y.text; });
    };
    // With equal limits the chart keeps its plain captions, without situation names.
    if (sameLimits(limits, after)) return plots;
    // A copy is needed, because limits refers into plots and is emptied on the next line, while
    // both loops below still read the old list.
    const std::vector<Limit> before = limits;
    limits.clear();
    // First the limits of the situation before, with both names on those it shares. With 5625 and
    // 3750 g before, 3750 and 2250 g after, and the same text for 3750, this loop gives 5625 under
    // the first name and 3750 under both.
    for (const Limit& l : before) {
        const bool shared = std::any_of(after.begin(), after.end(),
                                        [&l](const Limit& a) { return a.value == l.value && a.text == l.text; });
        limits.push_back({l.value, (shared ? c.beforeName + ", " + c.afterName : c.beforeName) + ": " + l.text});
    }
    // Then the limits found only after, 2250 g in that example; the shared ones are drawn already
    // and would otherwise lie on top of themselves.
    for (const Limit& l : after)
        if (!std::any_of(before.begin(), before.end(), [&l](const Limit& b) { return b.value == l.value && b.text == l.text; }))
            limits.push_back({l.value, c.afterName + ": " + l.text});
    return plots;
}

void charts(Document& doc, const Compared& c, const Texts& t) {
    doc.newPage();
    doc.y -= kHeading * 2.5;
    doc.heading(t(&LanguageTexts::pdfCompareChartsHeading));
    // Four curves per chart: the colour tells the situation, the dashed line the acclimatised
    // worker. They point into the series of c and copy nothing.
    std::vector<Curve> curves;
    for (int side = 0; side < 2; ++side)
        for (int worker = 0; worker < 2; ++worker)
            curves.push_back({&ofSide(c, side).series[static_cast<size_t>(worker)], kSituationColours[side], worker == 1});
    // The legend once, above the charts: a colour per situation, a line
    // style per worker.
    doc.y += kSmall * 2;
    // Colour and line style are explained apart: the situations with solid lines in their colours,
    // the workers in grey with the style alone. Four entries thus describe all four curves.
    drawLegend(doc.cr(), kRight, doc.y,
               {{c.beforeName, kSituationColours[0], false}, {c.afterName, kSituationColours[1], false},
                {workerName(t, 0), kGrey, false}, {workerName(t, 1), kGrey, true}});
    doc.y += 4;
    // The axis covers the longer situation, so the curves of the shorter one end before its right
    // edge.
    const int minutes = static_cast<int>(std::max(c.before.sequenceOfMinute.size(), c.after.sequenceOfMinute.size()));
    // The sequence boundaries only where both situations share them.
    const std::vector<int> marks =
        c.before.sequenceOfMinute == c.after.sequenceOfMinute ? c.before.sequenceOfMinute : std::vector<int>{};
    // The legend has moved y already, so the height is worked out only now. The rest of the page
    // is divided in three, for the three charts of strainCharts.
    const double height = (kBottom - doc.y - 8) / 3;
    for (const ChartSpec& plotted : comparedCharts(c, t)) {
        // The empty list stands for the legend, which is already drawn above.
        drawChart(doc.cr(), kLeft, doc.y + 4, kRight - kLeft, height - 4, plotted, curves, {}, minutes, marks, t);
        doc.y += height;
    }
}

}  // namespace

// answer is the text of comparisonAnswer in code page 437, hence the conversion before it is
// drawn. It should be made in the language and units of the situation before, which the rest of
// the document uses.
std::string comparisonPdf(const Compared& c, const LabelTable& labels, const std::string& answer) {
    const Texts t(languageTexts(c.before.language), c.before.situation.units);
    const std::string title = c.beforeName + " / " + c.afterName;
    Document doc("ZEL — " + t(&LanguageTexts::pdfCompareTitle) + " — " + title);
    headingBlock(doc, c, labels, t);
    doc.heading(t(&LanguageTexts::pdfCompareAnswerHeading));
    doc.paragraph(utf8(answer), kBody + 0.5);
    sequencesTable(doc, c, labels, t);
    strainTable(doc, c, t);
    charts(doc, c, t);
    return doc.finish(title, t);
}

// Writes the CSV, then the PDF, under the common base name, and returns the names with the PDF
// first. The base carries no folder unless fileBase or the situation names do.
std::vector<std::string> writeComparisonFiles(const Compared& c, const LabelTable& labels, const std::string& answer) {
    const std::string base = comparisonBaseName(c);
    const std::string pdf = base + ".PDF", csv = base + ".CSV";
    writeWholeFile(csv, comparisonCsv(c));
    writeWholeFile(pdf, comparisonPdf(c, labels, answer));
    return {pdf, csv};
}
