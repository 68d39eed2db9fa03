#include "indices/wbgt.h"

#include <cmath>

#include "model/units.h"
#include "physics.h"
#include "printform.h"
#include "single.h"

namespace {

// The coefficients of the heat balance of the wetted natural wet-bulb sensor
// in air moving at Va (still air taken as 0.01 m/s): from its convection hw
// and mass transfer kw, the weight ke of the vapour pressures and kr of the
// radiation exchanged with tr.
struct WetBulbSensor {
    Single ke, kr;
};

WetBulbSensor wetBulbSensor(Single Va) {
    if (Va == 0) Va = 0.01f;
    Single hw = 4.182f * power(Va, 0.444f);
    Single kw = 10.282f * power(Va, 0.421f);
    return {7.5f * kw / hw, 1e-8f / hw};
}

}  // namespace

HeatStress computeWBGT(const Situation& s, int sequence, const WorkingClimate& working) {
    const Single ta = s.value(kTa, sequence), tr = s.value(kTr, sequence), Pa = s.value(kPa, sequence);
    const bool fresh = working.sequence == sequence;
    const Single tg = fresh ? working.tg : s.value(kTg, sequence);
    const Single tw = fresh ? working.tw : s.value(kTw, sequence);
    const Single Marea = s.value(kM, sequence) / kStandardBodySurface;

    const WetBulbSensor sensor = wetBulbSensor(s.value(kVa, sequence));
    const Single ke = sensor.ke, kr = sensor.kr;
    Single sum = kr * power(tr + 273, 4) + ta + ke * Pa;

    // tnw = sum - kr (tnw + 273)^4 - ke Psat(tnw), from the psychrometric
    // wet bulb, moving an eighth of the way; the result is the last estimate.
    auto balanced = [&](double x) { return sum - kr * power(x + 273, 4) - Psat(x, ke); };
    FixedPoint p = iterateFixedPoint(tw, balanced, 7, 0.01f, kIndexPassLimit);
    Single tnw = p.estimate;
    if (!p.settled) {
        // Diverging (very hot radiation in still air): balanced(t) - t falls
        // strictly with t, so bisect for its root between -200 and 200 °C.
        tnw = bisectDecreasing([&](double t) { return balanced(t) - t; }, -200, 200);
    }

    HeatStress h;
    h.tnw = tnw.v;
    h.tg = tg.v;
    h.WBGT = static_cast<float>(0.7f * tnw + 0.3f * tg);
    h.WBGTref = static_cast<float>(34.5f - Marea / 19.7f);
    return h;
}

float vapourPressureOfNaturalWetBulb(float tnw, float ta, float tr, float Va) {
    // The sensor's balance tnw = kr (tr + 273)^4 + ta + ke Pa - kr (tnw +
    // 273)^4 - ke Psat(tnw) is linear in Pa.
    const WetBulbSensor k = wetBulbSensor(Va);
    return static_cast<float>((tnw - ta + k.kr * (power(tnw + 273.0, 4) - power(tr + 273.0, 4)) + Psat(tnw, k.ke)) / k.ke);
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
