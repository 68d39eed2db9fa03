/*
 * Works out what two assessed situations have to say against each other, as sentences and as CSV
 * rows. Both rest on workerOutcome, which reduces a worker's run and minute series to a few
 * figures, so the answer and the table agree on the allowable exposure and the highest rectal
 * temperature. The sentences are chosen from the language's messages by comparing those figures;
 * the CSV is driven by two tables of quantities, one row per entry. Workers are numbered 0 and 1
 * throughout, and sequences count from 1.
 */
#include "outputs/comparison.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "exchange/minuteseries.h"
#include "model/units.h"
#include "printform.h"
#include "runs/engineRun.h"

namespace {

std::string minutesText(float minutes) { return fieldText(round0(minutes)); }

// The sentence of one worker.
std::string workerSentence(const Compared& c, int worker, const LanguageTexts& t, int16_t units) {
    // Four cases, by whether the exposure is limited before and after. Where a side has no limit,
    // the sentence gives the full length of that situation in place of an allowable exposure. A
    // second part on the rectal temperature follows in each case.
    const WorkerOutcome b = workerOutcome(c.before, worker), a = workerOutcome(c.after, worker);
    const std::string who =
        worker == 0 ? t.compareWorkerNonAcclimatised : t.compareWorkerAcclimatised;
    std::string first;
    if (b.limited && a.limited) {
        // Both exposures are already whole minutes, so a change that vanishes in rounding counts
        // as none: null stands for "stays", whose message takes a single figure.
        const Message change = a.allowable > b.allowable   ? &LanguageTexts::compareRises
                               : a.allowable < b.allowable ? &LanguageTexts::compareFalls
                                                           : nullptr;
        first = change ? messageText(t, change, {c.afterName, who, minutesText(b.allowable), minutesText(a.allowable)})
                       : messageText(t, &LanguageTexts::compareStays, {c.afterName, who, minutesText(a.allowable)});
    } else if (b.limited) {
        first = messageText(t, &LanguageTexts::compareNoLimitAfter,
                            {c.afterName, who, minutesText(a.minutes), minutesText(b.allowable), c.beforeName});
    } else if (a.limited) {
        first = messageText(t, &LanguageTexts::compareLimitAfter,
                            {c.afterName, who, minutesText(a.allowable), minutesText(b.minutes), c.beforeName});
    } else {
        first = messageText(t, &LanguageTexts::compareNoLimit, {c.beforeName, c.afterName, who});
    }
    // The limit with the language's decimal separator, as its PDF writes numbers.
    std::string limit = temperatureTextToHundredth(kTreLimit, units);
    std::replace(limit.begin(), limit.end(), '.', t.decimalSeparator);
    // Speaks of the situation after only. A highest temperature equal to the limit counts as
    // reached, and the minute given is then Dlimtre.
    const std::string tre = a.highestTre < kTreLimit
                                ? messageText(t, &LanguageTexts::compareTreBelow, limit)
                                : messageText(t, &LanguageTexts::compareTreReached, {limit, minutesText(a.treReachedAt)});
    return messageText(t, &LanguageTexts::compareSentence, {first, tre});
}

// Digits after the point of a value's CSV text.
int decimalsOf(const std::string& text) {
    // "37.25" has its point at 2 and a length of 5, which gives 5 - 2 - 1 = 2. Text without a
    // point, or in exponent form, counts as having no decimals.
    const size_t point = text.find('.');
    if (point == std::string::npos || text.find('E') != std::string::npos) return 0;
    return static_cast<int>(text.size() - point - 1);
}

// after - before to the digits of the two values' texts, so that 37.5 - 37.6
// reads -0.1, not the 32-bit difference -9.999847E-02.
std::string differenceText(float before, float after) {
    // The finer of the two values sets the precision. From 37.6 to 37.5 there is one decimal and
    // the scale is 10: the difference times 10 rounds to -1, and divided again gives -0.1. The
    // subtraction is done in double so that it adds no error of its own before the rounding.
    const int decimals = std::max(decimalsOf(decimalText(before)), decimalsOf(decimalText(after)));
    const double scale = std::pow(10.0, decimals);
    return decimalText(static_cast<float>(std::round((static_cast<double>(after) - before) * scale) / scale));
}

// One row of the CSV: the cells, the two values (nothing for a value a
// situation lacks) and their difference.
std::string csvRow(const std::string& section, const std::string& sequence, const std::string& quantity,
                   const std::string& unit, const std::string& worker, std::optional<float> before,
                   std::optional<float> after) {
    // Cells are joined as they are, without quoting, so no name or unit passed in may hold a
    // comma, a quote or a line break. The order has to match the header in comparisonCsv.
    std::string row = section + "," + sequence + "," + quantity + "," + unit + "," + worker + ",";
    row += (before ? decimalText(*before) : "") + "," + (after ? decimalText(*after) : "") + ",";
    // Zero is a value like the others and is written; only an absent one leaves its cell and the
    // difference empty. The comma before the difference is already there, so the row keeps its
    // eight columns.
    if (before && after) row += differenceText(*before, *after);
    return row + "\r\n";
}

// Indexed by the worker number, in the order of runResults and series. These are fixed words of
// the CSV, not translated.
constexpr const char* kWorkerNames[2] = {"unacclimatised", "acclimatised"};

// The results rows of a quantity of both workers.
struct ResultQuantity {
    const char* name;
    const char* unit;
    // A plain function pointer, so the lambdas in the table below must not capture anything.
    float (*of)(const Assessment& a, int worker);
};

// The order here is the order of the rows in the "results" section, each quantity giving two rows,
// one per worker.
const ResultQuantity kResultQuantities[] = {
    {"allowable exposure", "min", [](const Assessment& a, int w) { return workerOutcome(a, w).allowable; }},
    {"Dlimtre", "min", [](const Assessment& a, int w) { return a.results.runResults[static_cast<size_t>(w)][kDlimtre]; }},
    {"Dlimloss50", "min", [](const Assessment& a, int w) { return a.results.runResults[static_cast<size_t>(w)][kDlimloss50]; }},
    {"Dlimloss95", "min", [](const Assessment& a, int w) { return a.results.runResults[static_cast<size_t>(w)][kDlimloss95]; }},
    {"final rectal temperature", "°C", [](const Assessment& a, int w) { return a.results.runResults[static_cast<size_t>(w)][kFinalTre]; }},
    {"highest rectal temperature", "°C", [](const Assessment& a, int w) { return workerOutcome(a, w).highestTre; }},
    {"water loss", "g", [](const Assessment& a, int w) { return a.results.runResults[static_cast<size_t>(w)][kTotalSweatLoss]; }},
};

// The climate and activity columns of the sequence rows, by field.
struct SequenceQuantity {
    const char* name;
    const char* unit;
    int field;
};
// The units are fixed texts, whatever the display units. The values come straight from
// Situation::value through fieldOf, not through reportedValue as in the PDF tables.
const SequenceQuantity kSequenceQuantities[] = {
    {"duration", "min", kDuration}, {"ta", "°C", kTa}, {"tg", "°C", kTg}, {"tr", "°C", kTr},
    {"RH", "%", kRH},              {"Pa", "kPa", kPa}, {"Va", "m/s", kVa}, {"M", "W", kM},
    {"W", "W", kW},                {"posture", "", kPosture}, {"Icl", "clo", kIcl},
};

// Past the last sequence there is nothing rather than zero, which csvRow turns into an empty cell.
std::optional<float> fieldOf(const Assessment& a, int q, int field) {
    if (q > a.lastSequence) return std::nullopt;
    return a.situation.value(field, q);
}

// The end value of a sequence: the rectal temperature when tre is set, otherwise the water loss.
// Both arrays are indexed by q itself, without subtracting 1.
std::optional<float> endOf(const Assessment& a, int q, int worker, bool tre) {
    if (q > a.lastSequence) return std::nullopt;
    const auto& run = tre ? a.results.endTre[static_cast<size_t>(worker)] : a.results.endLoss[static_cast<size_t>(worker)];
    return run[static_cast<size_t>(q)];
}

}  // namespace

// Turns a run and its minute series into the figures compared. The exposure is rounded before it
// is tested, so the limited flag always agrees with the whole minutes shown.
WorkerOutcome workerOutcome(const Assessment& a, int worker) {
    const ResultValues& r = a.results.runResults[static_cast<size_t>(worker)];
    WorkerOutcome o;
    o.allowable = round0(allowableDuration(r));
    o.minutes = static_cast<float>(a.sequenceOfMinute.size());
    // Strictly shorter: 480 allowable minutes in a situation of 480 are no limit, 479 are.
    o.limited = o.allowable < o.minutes;
    // Column numbers count from 1, hence the - 1. The search starts from the 0 set in
    // WorkerOutcome, so an empty series leaves the highest temperature at 0.
    for (const SeriesRow& row : a.series[static_cast<size_t>(worker)].rows)
        o.highestTre = std::max(o.highestTre, row[kColumnTre - 1]);
    o.treReachedAt = r[kDlimtre];
    return o;
}

// The non-acclimatised worker comes first, with one space between the sentences. The text is in
// code page 437 and has to be converted before it goes into a PDF.
std::string comparisonAnswer(const Compared& c, const LanguageTexts& language, int16_t units) {
    std::string answer;
    for (int worker = 0; worker < 2; ++worker) {
        std::string sentence = workerSentence(c, worker, language, units);
        answer += (answer.empty() ? "" : " ") + sentence;
    }
    return answer;
}

std::string comparisonCsv(const Compared& c) {
    std::string text = "section,sequence,quantity,unit,worker,before,after,difference\r\n";
    for (const ResultQuantity& quantity : kResultQuantities)
        for (int w = 0; w < 2; ++w)
            text += csvRow("results", "", quantity.name, quantity.unit, kWorkerNames[w], quantity.of(c.before, w),
                           quantity.of(c.after, w));
    // Runs to the end of the longer situation: with 3 sequences before and 5 after, sequences 4
    // and 5 still get their rows, with the before cells empty.
    const int sequences = std::max(c.before.lastSequence, c.after.lastSequence);
    for (int q = 1; q <= sequences; ++q) {
        const std::string n = std::to_string(q);
        for (const SequenceQuantity& quantity : kSequenceQuantities)
            text += csvRow("sequence", n, quantity.name, quantity.unit, "", fieldOf(c.before, q, quantity.field),
                           fieldOf(c.after, q, quantity.field));
        for (int w = 0; w < 2; ++w) {
            text += csvRow("sequence", n, "end rectal temperature", "°C", kWorkerNames[w], endOf(c.before, q, w, true),
                           endOf(c.after, q, w, true));
            text += csvRow("sequence", n, "end water loss", "g", kWorkerNames[w], endOf(c.before, q, w, false),
                           endOf(c.after, q, w, false));
        }
    }
    return text;
}

std::string comparisonBaseName(const Compared& c) {
    return c.fileBase.empty() ? c.beforeName + "-VS-" + c.afterName : c.fileBase;
}
