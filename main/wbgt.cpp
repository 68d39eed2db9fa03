#include "wbgt.h"

#include <cmath>

#include "printform.h"
#include "single.h"
#include "units.h"

namespace {

double pw(double a, double b) { return std::pow(a, b); }

// Passes after which the natural wet-bulb iteration is taken to diverge.
constexpr int kPassLimit = 10000;

}  // namespace

HeatStress computeWBGT(const Situation& s, int sequence) {
    const Single ta = s.value(kTa, sequence), tr = s.value(kTr, sequence), Pa = s.value(kPa, sequence);
    Single Va = s.value(kVa, sequence);
    const bool fresh = s.working.sequence == sequence;
    const Single tg = fresh ? s.working.tg : s.value(kTg, sequence);
    const Single tw = fresh ? s.working.tw : s.value(kTw, sequence);
    const Single Marea = s.value(kM, sequence) / 1.8f;

    if (Va == 0) Va = 0.01f;
    // Heat balance of the wetted natural wet-bulb sensor: convection hw, mass
    // transfer kw, radiation exchanged with tr.
    Single hw = 4.182f * pw(Va, 0.444f);
    Single kw = 10.282f * pw(Va, 0.421f);
    Single ke = 7.5f * kw / hw;
    Single kr = 1e-8f / hw;
    Single sum = kr * pw(tr + 273, 4) + ta + ke * Pa;

    // tnw = sum - kr (tnw + 273)^4 - ke Psat(tnw), moving an eighth of the way.
    auto balanced = [&](double x) { return sum - kr * pw(x + 273, 4) - ke * 0.6105f * std::exp(17.27f * x / (x + 237.3f)); };
    Single x = tw;
    Single tnw;
    bool settled = false;
    for (int pass = 0; pass < kPassLimit && !settled; ++pass) {
        tnw = balanced(x);
        settled = !(std::fabs(tnw - x) > 0.01f);
        if (!settled) x = (7 * x + tnw) / 8;
    }
    if (!settled) {
        // Diverging (very hot radiation in still air): balanced(t) - t falls
        // strictly with t, so bisect for its root between -200 and 200 °C.
        double lo = -200, hi = 200;
        while (hi - lo >= 0.01f) {
            double mid = (lo + hi) / 2;
            if (balanced(mid) - mid > 0)
                lo = mid;
            else
                hi = mid;
        }
        tnw = (lo + hi) / 2;
    }

    HeatStress h;
    h.tnw = tnw.v;
    h.WBGT = static_cast<float>(0.7f * tnw + 0.3f * tg);
    h.WBGTref = static_cast<float>(34.5f - Marea / 19.7f);
    return h;
}

std::string indexStatusText(const Comfort& c, const HeatStress& h, int16_t units,
                            const std::string& wbgtRefCaption) {
    float wbgt = h.WBGT, ref = h.WBGTref;
    if (isImperial(units)) {
        wbgt = cToF(wbgt);
        ref = cToF(ref);
    }
    return "PMV =" + stringForm(round2(c.PMV)) + "    PPD =" +
           stringForm(static_cast<float>(std::floor(c.PPD + 0.5))) + " %" + "             WBGT =" +
           stringForm(round1(wbgt)) + "   " + wbgtRefCaption + stringForm(round1(ref));
}
