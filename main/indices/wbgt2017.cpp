#include "indices/wbgt2017.h"

#include <algorithm>
#include <cmath>

#include "single.h"

float wbgt2017(float tnw, float tg, float ta, bool solarLoad) {
    const double n = tnw, g = tg, a = ta;
    const Single WBGT = solarLoad ? 0.7f * n + 0.2f * g + 0.1f * a : 0.7f * n + 0.3f * g;
    return WBGT.v;
}

// Sources of the values: NIOSH Criteria document 2016-106, Table 3-2, and the
// ACGIH TLV documentation (the same six rows, Bernard's data, that ISO 7243:2017
// Table F.1 reports); hood +1 °C after Ashley and Bernard, J. Occup. Environ.
// Hyg. 5 (2008) 59. CAVs are not added to one another; coveralls assume
// underwear only beneath.
const EnsembleAdjustment kEnsembleAdjustments[kEnsembleCount] = {
    {Ensemble::workClothes, 0},         {Ensemble::wovenCoveralls, 0},   {Ensemble::smsCoveralls, 0.5f},
    {Ensemble::polyolefinCoveralls, 1}, {Ensemble::doubleLayerWoven, 3}, {Ensemble::vapourBarrier, 11},
};

float clothingAdjustment(Ensemble ensemble, bool hood) {
    const double cav = kEnsembleAdjustments[static_cast<int>(ensemble)].cav;
    const Single adjusted = hood ? cav + 1 : cav;
    return adjusted.v;
}

float effectiveWBGT(float WBGT, float cav) {
    const Single eff = static_cast<double>(WBGT) + cav;
    return eff.v;
}

WbgtReference wbgtReference(float M) {
    const double m = std::max(M, kReferenceLowestM);
    const double decades = std::log10(m);
    WbgtReference r;
    r.acclimatised = Single(56.7f - 11.5f * decades).v;
    r.unacclimatised = Single(59.9f - 14.1f * decades).v;
    r.extrapolated = M > kReferenceHighestM;
    return r;
}

HeatStress2017 heatStress2017(float tnw, float tg, float ta, float M, const SequenceAdditions& a) {
    HeatStress2017 h;
    h.solarLoad = a.solarLoad;
    h.WBGT = wbgt2017(tnw, tg, ta, a.solarLoad);
    h.cav = clothingAdjustment(a.ensemble, a.hood);
    h.WBGTeff = effectiveWBGT(h.WBGT, h.cav);
    h.reference = wbgtReference(M);
    return h;
}

namespace {

// One value per minute of the exposure, as the engine's minute rows take it.
struct Minutes {
    std::vector<float> WBGTeff, M;
};

Minutes minutesOf(const std::vector<Exposure>& exposures) {
    Minutes m;
    for (const Exposure& e : exposures)
        for (int k = 0; k < e.minutes; ++k) {
            m.WBGTeff.push_back(e.WBGTeff);
            m.M.push_back(e.M);
        }
    return m;
}

// The time-weighted means of the minutes [start, start + length), Formula 4.
HourAverage averaged(const Minutes& m, int start, int length) {
    double wbgt = 0, M = 0;
    for (int k = start; k < start + length; ++k) {
        wbgt += m.WBGTeff[k];
        M += m.M[k];
    }
    HourAverage h;
    h.startMinute = start;
    h.minutes = length;
    h.WBGTeff = Single(wbgt / length).v;
    h.M = Single(M / length).v;
    return h;
}

// The hour of the highest WBGTeff − reference for the worker whose reference
// `referenceOf` picks; the earliest of equal hours.
template <typename Reference>
HourAverage worstHour(const Minutes& m, Reference referenceOf) {
    const int total = static_cast<int>(m.M.size());
    const int length = std::min(total, 60);
    HourAverage worst;
    double worstMargin = 0;
    for (int start = 0; start + length <= total; ++start) {
        HourAverage h = averaged(m, start, length);
        const WbgtReference r = wbgtReference(h.M);
        h.reference = referenceOf(r);
        h.extrapolated = r.extrapolated;
        h.exceeds = h.WBGTeff > h.reference;
        const double margin = static_cast<double>(h.WBGTeff) - h.reference;
        if (start == 0 || margin > worstMargin) {
            worst = h;
            worstMargin = margin;
        }
    }
    return worst;
}

}  // namespace

HourlyAssessment hourlyAssessment(const std::vector<Exposure>& exposures) {
    const Minutes m = minutesOf(exposures);
    if (m.M.empty()) return {};
    return {worstHour(m, [](const WbgtReference& r) { return r.acclimatised; }),
            worstHour(m, [](const WbgtReference& r) { return r.unacclimatised; })};
}
