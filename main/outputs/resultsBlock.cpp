/*
 * Turns the figures of a run pair into the texts and lines of the heat-strain results. Each
 * worker's figures first become strings, then the situation's editions decide how many water-loss
 * limits there are and how they are worded, and last the whole is laid out as a list of lines,
 * with no drawing or printing here. Both workers are read for the same sequence.
 */
#include "outputs/resultsBlock.h"

#include "exchange/minuteseries.h"
#include "model/units.h"
#include "outputs/editionTexts.h"
#include "printform.h"

// Whether a limit counts as reached is judged on the value at the end of this sequence, while the
// minute comes from the results kept once per run. The comparison is strict, so a loss equal to
// its Dmax reads as not reached. The allowable duration uses no sequence, so its text is the same
// for each sequence of a run.
ResultTexts resultTexts(const RunResults& r, int run, int s, const LabelTable& labels) {
    const size_t k = static_cast<size_t>(run), q = static_cast<size_t>(s);
    const ResultValues& res = r.runResults[k];
    const float tre = r.endTre[k][q], loss = r.endLoss[k][q];
    auto limitText = [&labels](bool passed, float minute) {
        return passed ? labels(lbl::kReachedAt) + stringForm(round0(minute)) : labels(lbl::kNotReached);
    };
    ResultTexts t;
    t.waterLoss = printForm(round0(loss));
    t.tre = beyondTreRange(tre) ? " >39.2" : stringForm(round1(tre));
    t.dlimtre = limitText(tre > kTreLimit, res[kDlimtre]);
    t.loss50 = limitText(loss > res[kDmax50], res[kDlimloss50]);
    t.loss95 = limitText(loss > res[kDmax95], res[kDlimloss95]);
    t.overall = stringForm(round0(allowableDuration(res)));
    return t;
}

namespace {

// A limit of the water loss: its Dmax (g), its caption after the value, and
// the texts of the minute each worker reaches it.
struct LossLimit {
    float dmax;
    std::string caption;
    // References into the ResultTexts handed to editionLines, which must outlive the limits;
    // resultsBlock keeps them as locals until it returns.
    const std::string &unacclimatised, &acclimatised;
};

// What the editions change in the block: the heading of the water-loss
// limits, the limits (ISO 7933:2004 the average's and the 95 % worker's;
// ISO 7933:2023 one, which the engine writes on both lines) and the rule of
// the allowable duration.
struct EditionLines {
    std::string lossHeading;
    std::vector<LossLimit> limits;
    std::string allowableRule;
};

// res comes from the non-acclimatised run: its Dmax values are printed for both workers, while the
// minutes come from each worker's own texts.
EditionLines editionLines(const ResultValues& res, const ResultTexts& n, const ResultTexts& y,
                          const LabelTable& label, const Situation& s, const std::string& language) {
    if (s.editions == Editions::current) {
        const Wording w{languageTexts(language), '.', s.units};
        return {oneLossLimitHeading(s, w), {{res[kDmax95], oneLossLimitCaption(w), n.loss95, y.loss95}},
                allowableRuleText(s, w)};
    }
    return {label(lbl::kLossLimitsHeading),
            {{res[kDmax50], label(lbl::kLossAverage), n.loss50, y.loss50},
             {res[kDmax95], label(lbl::kLoss95), n.loss95, y.loss95}},
            label(lbl::kAllowableRule)};
}

}  // namespace

std::vector<ResultsLine> resultsBlock(const RunResults& r, int q, const LabelTable& label, const Situation& s,
                                      const std::string& language) {
    using K = ResultsLine::Kind;
    const ResultTexts n = resultTexts(r, 0, q, label), y = resultTexts(r, 1, q, label);
    const std::string unacclimatised = label(lbl::kUnacclimatised), acclimatised = label(lbl::kAcclimatised);
    const EditionLines edition = editionLines(r.runResults[0], n, y, label, s, language);
    std::vector<ResultsLine> lines = {
        {K::kColumns, false, label(lbl::kResultsHeading), unacclimatised, acclimatised},
        {K::kColumns, true, label(lbl::kWaterLoss), n.waterLoss, y.waterLoss},
        {K::kColumns, false, label(lbl::kRectalTemperature), n.tre, y.tre},
        {K::kHeading, true, label(lbl::kAllowableHeading), "", ""},
        {K::kWorker, false, label(lbl::kTreLimit), unacclimatised, n.dlimtre},
        {K::kWorker, false, std::string(29, ' '), acclimatised, y.dlimtre},
        {K::kHeading, true, edition.lossHeading, "", ""},
    };
    // Two lines a limit, the second with blanks in place of the caption. With the 7 lines above
    // and the 2 below, two limits give 13 lines and one gives 11.
    for (const LossLimit& limit : edition.limits) {
        lines.push_back({K::kWorker, false, std::string(6, ' ') + printForm(limit.dmax) + limit.caption, unacclimatised,
                         limit.unacclimatised});
        lines.push_back({K::kWorker, false, std::string(26, ' '), acclimatised, limit.acclimatised});
    }
    lines.push_back({K::kColumns, true, label(lbl::kAllowableDuration), unacclimatised, acclimatised});
    lines.push_back({K::kColumns, false, edition.allowableRule, n.overall, y.overall});
    return lines;
}
