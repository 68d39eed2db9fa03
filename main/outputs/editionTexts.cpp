/*
 * Turns a situation, its results and its WBGT assessments into the sentences that outputs print
 * about editions and worker. The helpers first convert, round and format each number, then
 * withDetails puts the pieces into a template of the language, so the order of each list has to
 * match that template. Percentages come from lossLimitPercents, while the grams beside them are
 * read from the results and not worked out here. Nothing is kept between calls.
 */
#include "outputs/editionTexts.h"

#include <cstdio>

#include "model/units.h"
#include "outputs/seriesCsv.h"
#include "printform.h"

namespace {

std::string number(float x, const Wording& w) { return withDecimalSeparator(decimalText(x), w.decimal); }
std::string whole(float x, const Wording& w) { return number(round0(x), w); }

// A temperature of the display to 0.1 degree, its tenth always written.
std::string temperature(float celsius, const Wording& w) {
    // Rounding comes after the conversion, so the tenth is exact in the unit shown: 27.5 °C prints
    // as 27.5 or as 81.5.
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(round1(isImperial(w.units) ? cToF(celsius) : celsius)));
    return withDecimalSeparator(text, w.decimal);
}

// The rectal-temperature limit with its unit: "38 °C", "100.4 °F".
std::string treLimitText(const Wording& w) {
    const bool imperial = isImperial(w.units);
    // The literals are split after \xF8 because F and C are hexadecimal digits: joined, the escape
    // would swallow them. F8 is the degree sign in code page 437.
    return number(imperial ? cToF(kTreLimit) : kTreLimit, w) + (imperial ? " \xF8" "F" : " \xF8" "C");
}

// Metres become whole centimetres in either unit system: 1.65 gives 165.
std::string heightCm(float metres, const Wording& w) {
    return whole(static_cast<float>(static_cast<double>(metres) * 100), w);
}

std::string drinkingText(const Situation& s, const Wording& w) {
    return s.worker.drinking ? w.language.editionsDrinking : w.language.editionsNoDrinking;
}

// Shared by editionsNote and heatStrainNote, which differ only in the standards they pass.
std::string noteOf(const Situation& s, const std::string& standards, const Wording& w) {
    return withDetails(w.language.editionsNote,
                       {standards, number(s.worker.bodyMass, w), heightCm(s.worker.height, w), drinkingText(s, w)});
}

std::string year(int y) { return std::to_string(y); }

}  // namespace

// A default-constructed Worker stands for the standard one, so a change to any default that its
// comparison covers also changes which situations are named.
bool namesEditions(const Situation& s) { return s.editions != Editions::previous || !(s.worker == Worker{}); }

// The list is never empty and its last entry is the percentage that belongs to kDmax95. Callers
// rely on both through back(), and editionWords picks its template by the size.
std::vector<float> lossLimitPercents(const Situation& s) {
    if (s.editions == Editions::current) return {s.worker.drinking ? 5.0f : 3.0f};
    return {7.5f, 5.0f};
}

EditionWords editionWords(const Situation& s, const ResultValues& results, const Wording& w) {
    const LanguageTexts& l = w.language;
    const EditionSet& set = editionSet(s.editions);
    EditionWords e;
    e.citations = set.citations;
    e.standards = withDetails(l.editionsStandards, {"ISO 7730:2005", "ISO 7243:" + year(set.iso7243Year), "ISO 7726:1998",
                                                    "ISO 7933:" + year(set.iso7933Year)});
    e.worker = withDetails(l.editionsWorker, {number(s.worker.bodyMass, w), heightCm(s.worker.height, w), drinkingText(s, w)});
    const std::vector<float> percents = lossLimitPercents(s);
    // The one-limit template gets the percentage and its grams, for example 3 and 1800; the
    // two-limit template gets grams alone, kDmax50 before kDmax95.
    e.limits = percents.size() == 1
                   ? withDetails(l.editionsLimitsOne, {treLimitText(w), number(percents[0], w), whole(results[kDmax95], w)})
                   : withDetails(l.editionsLimitsTwo, {treLimitText(w), whole(results[kDmax50], w), whole(results[kDmax95], w)});
    return e;
}

std::string oneLossLimitHeading(const Situation& s, const Wording& w) {
    return withDetails(w.language.editionsOneLossHeading, {number(lossLimitPercents(s).back(), w)});
}

std::string oneLossLimitCaption(const Wording& w) { return w.language.editionsOneLossCaption; }

std::string allowableRuleText(const Situation& s, const Wording& w) {
    return withDetails(w.language.editionsAllowableRule, {treLimitText(w), number(lossLimitPercents(s).back(), w)});
}

// Gives two entries, the WBGT line and the references line. M is written in whole numbers without
// conversion, whatever the unit system.
std::vector<std::string> wbgt2017Lines(const HeatStress2017& h, float M, const Wording& w) {
    const LanguageTexts& l = w.language;
    // The CAV is a difference of temperatures: 1.8 °F per °C.
    const std::string cav = number(isImperial(w.units) ? round1(static_cast<float>(h.cav * 1.8)) : h.cav, w);
    return {withDetails(h.solarLoad ? l.editionsWbgtSolar : l.editionsWbgt,
                        {temperature(h.WBGT, w), cav, temperature(h.WBGTeff, w)}),
            withDetails(l.editionsReferences, {whole(M, w), temperature(h.reference.acclimatised, w),
                                               temperature(h.reference.unacclimatised, w)}) +
                (h.reference.extrapolated ? l.editionsExtrapolated : "")};
}

std::vector<std::string> hourLines(const HourlyAssessment& a, const Wording& w) {
    const LanguageTexts& l = w.language;
    // The end is start plus length: an hour starting at minute 30 with 60 minutes reads 30 to 90.
    auto hourLine = [&](const HourAverage& h) {
        return withDetails(l.editionsHour, {std::to_string(h.startMinute), std::to_string(h.startMinute + h.minutes),
                                            temperature(h.WBGTeff, w), whole(h.M, w)});
    };
    std::vector<std::string> lines = {hourLine(a.acclimatised)};
    // The members are references so that the loop can tell the workers apart by address. With
    // copies the address test below would never hold, and the second hour line would be lost.
    const struct {
        const HourAverage& hour;
        const std::string& worker;
    } workers[] = {{a.acclimatised, l.workerAcclimatised}, {a.unacclimatised, l.workerNonAcclimatised}};
    for (const auto& k : workers) {
        // Only the start minute decides whether the hour is written again; when both workers share
        // it, the line above serves for both.
        if (&k.hour == &a.unacclimatised && k.hour.startMinute != a.acclimatised.startMinute)
            lines.push_back(hourLine(k.hour));
        lines.push_back("  " +
                        withDetails(l.editionsHourWorker, {k.worker, temperature(k.hour.reference, w),
                                                           k.hour.exceeds ? l.editionsExceeded : l.editionsBelow}) +
                        (k.hour.extrapolated ? l.editionsExtrapolated : ""));
    }
    return lines;
}

EditionCaptions editionCaptions(const Situation& s, const ResultValues& results, const Wording& w) {
    const LanguageTexts& l = w.language;
    // The values are matched to the fields of EditionCaptions by position, so both orders must
    // change together.
    return {l.editionsCaption, "WBGTeff", l.editionsReferenceAcclimatised, l.editionsReferenceUnacclimatised,
            withDetails(l.editionsLossLimit, {number(lossLimitPercents(s).back(), w), whole(results[kDmax95], w)})};
}

std::string editionsNote(const Situation& s, const Wording& w) { return noteOf(s, editionSet(s.editions).citations, w); }

std::string heatStrainNote(const Situation& s, const Wording& w) {
    return noteOf(s, "ISO 7933:" + year(editionSet(s.editions).iso7933Year), w);
}

std::vector<std::string> withHeatStrainNote(std::vector<std::string> answer, const Situation& s, const Wording& w) {
    // The full stop is added here because the bare note has none.
    if (namesEditions(s)) answer.push_back(heatStrainNote(s, w) + ".");
    return answer;
}

std::string indexLine2017(const Comfort& c, const HeatStress2017& h, const Wording& w) {
    return withDetails(w.language.editionsIndexLine,
                       {number(round2(c.PMV), w), number(round0(c.PPD), w), temperature(h.WBGTeff, w),
                        temperature(h.reference.acclimatised, w), temperature(h.reference.unacclimatised, w)});
}

std::vector<std::string> entryScreenNote(const Situation& s, const Wording& w) {
    const LanguageTexts& l = w.language;
    const EditionSet& set = editionSet(s.editions);
    // Drinking is mentioned only when it is not allowed, which keeps the usual line short.
    return {"ISO 7933:" + year(set.iso7933Year), "ISO 7243:" + year(set.iso7243Year),
            withDetails(l.editionsShortWorker, {number(s.worker.bodyMass, w), heightCm(s.worker.height, w)}) +
                (s.worker.drinking ? "" : l.editionsShortNoDrinking)};
}
