#include "recompute.h"

#include <cmath>

#include "single.h"
#include "units.h"

namespace {

// Powers and magnitudes always in double, whatever the stored type.
double pw(double a, double b) { return std::pow(a, b); }
double ab(double a) { return std::fabs(a); }

// Passes after which an iteration that has not settled is taken to cycle or
// diverge; its balance equation is then solved by bisection instead.
constexpr int kPassLimit = 10000;

// Bisection of a decreasing function f between lo and hi until the bracket is
// narrower than tolerance; the midpoint of the last bracket.
template <typename F>
double bisectDecreasing(F f, double lo, double hi, double tolerance) {
    while (hi - lo >= tolerance) {
        double mid = (lo + hi) / 2;
        if (f(mid) > 0)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

}  // namespace

double Psat(double t) { return 0.6105f * std::exp(17.27f * t / (t + 237.3f)); }

// Convection at the standard globe: forced 1.1 Va^0.6 / (0.95 D^0.4) and
// natural 0.25 (|tg - ta| / D)^0.25 / 0.95 with D = 0.15 m, to 7 digits.
static double globeConvection(double Va, double d) {
    Single h = 2.473048f * pw(Va, 0.6f);
    Single hn = 0.422857f * pw(ab(d), 0.25f);
    if (hn > h) h = hn;
    return h;
}

float globeFromTr(float tr, float ta, float Va) {
    Single dtr = static_cast<double>(tr) - ta;
    int f = 0;
    Single x = (static_cast<double>(tr) + ta) / 2;
    Single tg;
    for (int pass = 0; pass < kPassLimit; ++pass) {
        Single d = x - ta;
        Single h = globeConvection(Va, d);
        Single R4 = pw(tr + 273.0, 4);
        if (f == 0) {
            Single G4 = R4 - (x - ta) * h * 1e8f;
            if (G4 < 0) return 0;
            tg = pw(G4, 0.25f) - 273;
        } else {
            tg = (R4 - pw(x + 273, 4)) / (h * 1e8f) + ta;
        }
        if (ab(tg - x) > dtr) f = 1;
        if (!(ab(tg - x) >= 0.001f)) return tg.v;
        x = (x + tg) / 2;
    }
    // The iteration cycles (tr near ta at air speeds of 1.3 to 2 m/s): solve
    // its balance (tr + 273)^4 = (tg + 273)^4 + (tg - ta) h 10^8 directly.
    // The balance decreases in tg and changes sign between ta and tr.
    double R4 = pw(tr + 273.0, 4);
    auto balance = [&](double g) { return R4 - pw(g + 273, 4) - (g - ta) * globeConvection(Va, g - ta) * 1e8f; };
    double lo = std::fmin(ta, tr), hi = std::fmax(ta, tr);
    return static_cast<float>(bisectDecreasing(balance, lo, hi, 0.001f));
}

float wetBulbFromPa(float ta, float Pa) {
    Single x = ta;
    Single tw;
    // Far below the field limits (air under freezing, from a damaged
    // situation file) the estimates swing ever wider; the last one stands.
    for (int pass = 0; pass < kPassLimit; ++pass) {
        Single L = std::log(((ta - x) / 15 + Pa) / 0.6105f);
        tw = 237.3f * L / (17.27f - L);
        if (std::isnan(tw.v)) break;
        if (!(ab(tw - x) > 0.005f)) return tw.v;
        x = (x + tw) / 2;
    }
    // Dry air (a relative humidity so low that Pa rounds to 0) makes the
    // first estimate the logarithm of 0: solve the psychrometer formula
    // Psat(tw) - (ta - tw) / 15 = Pa, which rises with tw, directly.
    auto excess = [&](double t) { return Pa - (Psat(t) - (ta - t) / 15); };
    if (std::isnan(tw.v) && excess(-200) > 0 && excess(200) < 0)
        return static_cast<float>(bisectDecreasing(excess, -200, 200, 0.005f));
    return tw.v;
}

namespace {

// Derives the dependent climate quantities of sequence q from the entered
// ones, as the changed flags say; leaves the unrounded working copies.
void derive(Situation& s, int q) {
    auto& flag = s.ChangedFlags;
    Single ta = s.value(kTa, q), Va = s.value(kVa, q), tg = s.value(kTg, q), tr = s.value(kTr, q);
    Single RH = s.value(kRH, q), tw = s.value(kTw, q), Pa = s.value(kPa, q);

    if (Va == 0) {
        Va = 0.01f;
        s.value(kVa, q) = 0.01f;
    }
    if (RH > 100) {
        RH = 100;
        flag[kRH] = 1;
        s.value(kRH, q) = 100;
    }
    // A change of ta or Va refreshes the radiant pair, from tr when it differs
    // from ta, else from tg.
    if ((flag[kTa] || flag[kVa]) && !flag[kTr] && !flag[kTg]) {
        if (tr != ta)
            flag[kTr] = 1;
        else if (tg != ta)
            flag[kTg] = 1;
    }
    // A change of ta holds the absolute humidity; the relative values follow.
    if (flag[kTa] && !flag[kTw] && !flag[kRH] && !flag[kPa]) {
        if (Pa != 0) {
            RH = 0;
            tw = 0;
            flag[kPa] = 1;
        } else if (tw != 0) {
            RH = 0;
            flag[kTw] = 1;
        } else if (RH != 0) {
            flag[kRH] = 1;
        }
    }
    // tr wins over tg; Pa over tw over RH.
    if (flag[kTg] && flag[kTr]) flag[kTg] = 0;
    if (flag[kRH] && flag[kTw]) flag[kRH] = 0;
    if (flag[kRH] && flag[kPa]) flag[kRH] = 0;
    if (flag[kPa] && flag[kTw]) flag[kTw] = 0;

    if (flag[kTg] && tg != 0 && ta != 0) {
        const double D = 15.0 / 100;
        Single h = 1.1f * pw(Va, 0.6f) / (0.95f * pw(D, 0.4f));
        Single hn = 0.25f * pw(ab(tg - ta) / D, 0.25f) / 0.95f;
        if (h < hn) h = hn;
        double fourth = pw((tg + 273) / 100, 4) + (tg - ta) * h;
        // A globe colder than the air by more than its radiation can carry
        // has no real radiant temperature: tr is then left as it is.
        if (fourth >= 0) {
            tr = 100 * pw(fourth, 0.25f) - 273;
            s.value(kTr, q) = round1(tr.v);
        }
    }
    if (flag[kTr] && tr != 0) {
        tg = globeFromTr(tr.v, ta.v, Va.v);
        s.value(kTg, q) = round1(tg.v);
    }
    if (flag[kRH] && RH != 0) {
        Pa = round3(static_cast<float>(Psat(ta) * RH / 100));
        s.value(kPa, q) = Pa.v;
        tw = wetBulbFromPa(ta.v, Pa.v);
        s.value(kTw, q) = round1(tw.v);
    }
    if (flag[kTw] && tw != 0) {
        Pa = Psat(tw) - (ta - tw) / 15;
        s.value(kPa, q) = round3(Pa.v);
        RH = std::floor(100 / Psat(ta) * Pa + 0.5);
        s.value(kRH, q) = RH.v;
        if (RH > 100) {
            RH = 100;
            s.value(kRH, q) = 100;
            Pa = round3(static_cast<float>(Psat(ta) * RH / 100));
            s.value(kPa, q) = round3(Pa.v);
            tw = wetBulbFromPa(ta.v, Pa.v);
            s.value(kTw, q) = round1(tw.v);
        }
    }
    if (flag[kPa] && Pa != 0) {
        RH = std::floor(100 / Psat(ta) * Pa + 0.5);
        if (RH > 100) {
            RH = 100;
            s.value(kRH, q) = 100;
            Pa = round3(static_cast<float>(Psat(ta) * RH / 100));
            s.value(kPa, q) = round3(Pa.v);
        }
        s.value(kRH, q) = RH.v;
        tw = wetBulbFromPa(ta.v, Pa.v);
        s.value(kTw, q) = round1(tw.v);
    }
    s.working = {static_cast<int16_t>(q), ta.v, Va.v, tg.v, tr.v, RH.v, tw.v, Pa.v};
}

}  // namespace

void recompute(Situation& s) {
    const int q = s.currentSequence;
    if (s.skipFieldParse != 1) {
        if (isImperial(s.units)) {
            imperialTextsToSI(s);
        } else {
            for (int i = 0; i < kFieldCount; ++i)
                s.value(i, q) = static_cast<float>(valueOfFieldText(s.FieldText[static_cast<size_t>(i)]));
        }
    }
    s.skipFieldParse = 0;
    derive(s, q);
    s.ChangedFlags.fill(0);
    if (isImperial(s.units)) {
        siToImperialTexts(s);
    } else {
        for (int i = 0; i < kFieldCount; ++i)
            s.FieldText[static_cast<size_t>(i)] = textOfValue(s.value(i, q));
    }
}
