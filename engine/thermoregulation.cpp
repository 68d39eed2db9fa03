#include "thermoregulation.h"

#include "physics.h"

void keepStartOfMinute(EngineState& s) {
    s.Tsk0 = s.Tsk;
    s.Tre0 = s.Tre;
    s.Tcr0 = s.Tcr;
    s.TcrEq0 = s.TcrEq;
    s.TskTcrwg0 = s.TskTcrwg;
}

namespace {

// ISO 7933:2004: (M − 32) Adu, kept within 250 ... 400 W/m².
void maximumSweatRate2004(EngineState& s) {
    s.SWmax = (s.M - 32) * s.Adu;
    if (s.SWmax > 400) s.SWmax = 400;
    if (s.SWmax < 250) s.SWmax = 250;
}
// ISO 7933:2023: 400 W/m² whatever the metabolic rate.
void maximumSweatRate2023(EngineState& s) { s.SWmax = 400; }

// ISO 7933:2004: 0.0036 M + 36.6 °C.
double metabolicCoreTarget2004(const EngineState& s) { return 0.0036f * s.M + 36.6f; }
// ISO 7933:2023: 0.0036 (M − 55) + 36.8 °C. Evidence weak: the edition's
// program alone; the published cases cannot see the 0.002 °C.
double metabolicCoreTarget2023(const EngineState& s) { return 0.0036f * (s.M - 55) + 36.8f; }

}  // namespace

void computeMaximumSweatRate(EngineState& s) {
    if (s.edition == Edition::iso7933_2023)
        maximumSweatRate2023(s);
    else
        maximumSweatRate2004(s);
    if (s.acclimate >= 50) s.SWmax = s.SWmax * 1.25f;
}

void computeEquilibriumCoreTemperature(EngineState& s) {
    s.TcrEqM = s.edition == Edition::iso7933_2023 ? metabolicCoreTarget2023(s) : metabolicCoreTarget2004(s);
    s.TcrEq = s.TcrEq0 * s.kTcrEq + (1 - s.kTcrEq) * s.TcrEqM;
    s.dStorEq = (s.TcrEq - s.TcrEq0) * (1 - s.TskTcrwg0) * s.Cbody;
}

void computeSkinTemperature(EngineState& s, int t, bool sameInputs) {
    // Tre is still the start-of-minute value.
    s.TskeqClothed = 12.165f + 0.02017f * s.ta + 0.04361f * s.tr + 0.19354f * s.Pa - 0.25315f * s.Va;
    s.TskeqClothed = s.TskeqClothed + 0.005346f * s.M + 0.51274f * s.Tre;
    s.TskeqNude = 7.191f + 0.064f * s.ta + 0.061f * s.tr + 0.198f * s.Pa - 0.348f * s.Va;
    s.TskeqNude = s.TskeqNude + 0.616f * s.Tre;
    if (s.Icl >= 0.6f) {
        s.Tskeq = s.TskeqClothed;
    } else if (s.Icl <= 0.2f) {
        s.Tskeq = s.TskeqNude;
    } else {
        s.Tskeq = s.TskeqNude + 2.5f * (s.TskeqClothed - s.TskeqNude) * (s.Icl - 0.2f);
    }
    if (t == 1 && s.edition == Edition::iso7933_2023) {
        // ISO 7933:2023: the run's first minute starts at equilibrium.
        s.Tsk = s.Tskeq;
    } else {
        s.Tsk = s.Tsk0 * s.kTsk + (1 - s.kTsk) * s.Tskeq;
    }
    if (!sameInputs || !sameBits(s.Tsk, s.Tsk0)) s.Pskin = Psat(s.Tsk);
}

void computeRequiredSweating(EngineState& s) {
    s.Ereq = s.M - s.dStorEq - s.W - s.Cres - s.Eres - s.Conv - s.Rad;
    if (s.Emax != 0) {
        s.wreq = s.Ereq / s.Emax;
    } else {
        // No evaporation possible: wettedness at its ceiling when evaporation
        // is required at all.
        s.wreq = s.Ereq > 0 ? 1.7f : 0;
    }
    if (s.Ereq <= 0) {
        s.Ereq = 0;
        s.SWreq = 0;
    } else if (s.Emax <= 0) {
        s.Emax = 0;
        s.SWreq = s.SWmax;
    } else if (s.wreq >= 1.7f) {
        s.wreq = 1.7f;
        s.SWreq = s.SWmax;
    } else {
        // Efficiency falls as wettedness rises: 0.875 at wreq 0.5, and 0.5 at 1, where both
        // formulas meet. The ceiling of 1.7 keeps the divisor at 0.045 or more.
        s.Eveff = 1 - power(s.wreq, 2) / 2;
        if (s.wreq > 1) s.Eveff = power(2 - s.wreq, 2) / 2;
        s.SWreq = s.Ereq / s.Eveff;
        if (s.SWreq > s.SWmax) s.SWreq = s.SWmax;
    }
}

void computePredictedSweating(EngineState& s) {
    s.SWp = s.SWp * s.kSW + (1 - s.kSW) * s.SWreq;
    if (s.SWp <= 0) {
        s.Ep = 0;
        s.SWp = 0;
    } else {
        s.kEvap = s.Emax / s.SWp;
        s.wp = 1;
        // Positive root of wp² + 2 kEvap wp - 2 = 0, where wp * Emax equals SWp times the
        // efficiency 1 - wp²/2. At kEvap = 0.5 it is exactly 1, so it joins the fully wet case.
        if (s.kEvap >= 0.5f) s.wp = -s.kEvap + std::sqrt(power(s.kEvap, 2) + 2);
        if (s.wp > s.Wmax) s.wp = s.Wmax;
        s.Ep = s.wp * s.Emax;
    }
    s.dStorage = s.Ereq - s.Ep + s.dStorEq;
}

void computeCoreAndRectalTemperature(EngineState& s) {
    // Fixed point on the core temperature, damped by halving: the skin/core
    // weighting depends on the core temperature it helps to compute. Tcr is
    // the estimate of the last pass, TskTcrwg the weighting of that pass.
    // The terms that do not depend on the guess are evaluated once, in the
    // order of the formulas; a pass whose weighting is the pass before's
    // (as where it is held at 0.1 or 0.3) has that pass's estimate.
    const double storedAndSkinBefore = s.dStorage / s.Cbody + s.Tsk0 * s.TskTcrwg0 / 2;
    const double coreBefore = (1 - s.TskTcrwg0 / 2) * s.Tcr0;
    Single weighting;
    bool passed = false;
    double estimate = 0;
    auto balance = [&](double g) {
        Single w = 0.3f - (0.09f * g - 3.312f);
        if (w > 0.3f) w = 0.3f;
        if (w < 0.1f) w = 0.1f;
        if (passed && sameBits(w, weighting)) return estimate;
        weighting = w;
        Single Tcr = storedAndSkinBefore - s.Tsk * weighting / 2;
        estimate = (coreBefore + Tcr) / (1 - weighting / 2);
        passed = true;
        return estimate;
    };
    s.Tcr = iterateFixedPoint(s.Tcr0, balance, 1, 0.001f, kEnginePassLimit).estimate;
    s.TskTcrwg = weighting;
    s.Tre = s.Tre0 + (2 * s.Tcr - 1.962f * s.Tre0 - 1.31f) / 9;
}

void detectLimits(EngineState& s, int t) {
    if (s.Dlimtre == 0 && s.Tre >= kTreLimit) s.Dlimtre = t;
    s.sweatSum = s.sweatSum + s.SWp + s.Eres;
    s.sweatSumG = sweatToGrams(s.sweatSum, s.Adu);
    if (s.Dlimloss50 == 0 && s.sweatSumG >= s.Dmax50) s.Dlimloss50 = t;
    if (s.Dlimloss95 == 0 && s.sweatSumG >= s.Dmax95) s.Dlimloss95 = t;
}

void shortenWithoutDrinking(EngineState& s) {
    if (s.drinking || s.edition != Edition::iso7933_2004) return;
    s.Dlimloss50 = 0.6f * s.Dlimloss50;
    s.Dlimloss95 = 0.6f * s.Dlimloss95;
}
