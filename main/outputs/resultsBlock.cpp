#include "outputs/resultsBlock.h"

#include "exchange/minuteseries.h"
#include "model/units.h"
#include "outputs/editionTexts.h"
#include "printform.h"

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

std::vector<ResultsLine> resultsBlock(const RunResults& r, int q, const LabelTable& label, const Situation& s,
                                      const std::string& language) {
    using K = ResultsLine::Kind;
    const ResultTexts n = resultTexts(r, 0, q, label), y = resultTexts(r, 1, q, label);
    const std::string unacclimatised = label(lbl::kUnacclimatised), acclimatised = label(lbl::kAcclimatised);
    const std::string lead = std::string(6, ' ');
    if (s.editions == Editions::current) {
        const Wording w{languageTexts(language), '.', s.units};
        // The engine writes the one limit of ISO 7933:2023 on both lines.
        return {
            {K::kColumns, false, label(lbl::kResultsHeading), unacclimatised, acclimatised},
            {K::kColumns, true, label(lbl::kWaterLoss), n.waterLoss, y.waterLoss},
            {K::kColumns, false, label(lbl::kRectalTemperature), n.tre, y.tre},
            {K::kHeading, true, label(lbl::kAllowableHeading), "", ""},
            {K::kWorker, false, label(lbl::kTreLimit), unacclimatised, n.dlimtre},
            {K::kWorker, false, std::string(29, ' '), acclimatised, y.dlimtre},
            {K::kHeading, true, oneLossLimitHeading(s, w), "", ""},
            {K::kWorker, false, lead + printForm(r.runResults[0][kDmax95]) + oneLossLimitCaption(w),
             unacclimatised, n.loss95},
            {K::kWorker, false, std::string(26, ' '), acclimatised, y.loss95},
            {K::kColumns, true, label(lbl::kAllowableDuration), unacclimatised, acclimatised},
            {K::kColumns, false, allowableRuleText(s, w), n.overall, y.overall},
        };
    }
    return {
        {K::kColumns, false, label(lbl::kResultsHeading), unacclimatised, acclimatised},
        {K::kColumns, true, label(lbl::kWaterLoss), n.waterLoss, y.waterLoss},
        {K::kColumns, false, label(lbl::kRectalTemperature), n.tre, y.tre},
        {K::kHeading, true, label(lbl::kAllowableHeading), "", ""},
        {K::kWorker, false, label(lbl::kTreLimit), unacclimatised, n.dlimtre},
        {K::kWorker, false, std::string(29, ' '), acclimatised, y.dlimtre},
        {K::kHeading, true, label(lbl::kLossLimitsHeading), "", ""},
        {K::kWorker, false, lead + printForm(r.runResults[0][kDmax50]) + label(lbl::kLossAverage), unacclimatised,
         n.loss50},
        {K::kWorker, false, std::string(26, ' '), acclimatised, y.loss50},
        {K::kWorker, false, lead + printForm(r.runResults[0][kDmax95]) + label(lbl::kLoss95), unacclimatised, n.loss95},
        {K::kWorker, false, std::string(26, ' '), acclimatised, y.loss95},
        {K::kColumns, true, label(lbl::kAllowableDuration), unacclimatised, acclimatised},
        {K::kColumns, false, label(lbl::kAllowableRule), n.overall, y.overall},
    };
}
