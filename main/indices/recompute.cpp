#include "indices/recompute.h"

#include <cmath>

#include "model/fieldEntry.h"
#include "model/units.h"
#include "physics.h"
#include "single.h"

// Convection at the standard globe: forced 1.1 Va^0.6 / (0.95 D^0.4) and
// natural 0.25 (|tg - ta| / D)^0.25 / 0.95 with D = 0.15 m, to 7 digits.
static double globeConvection(double Va, double d) {
    Single h = 2.473048f * power(Va, 0.6f);
    Single hn = 0.422857f * power(absolute(d), 0.25f);
    if (hn > h) h = hn;
    return h;
}

float globeFromTr(float tr, float ta, float Va) {
    Single dtr = static_cast<double>(tr) - ta;
    int f = 0;
    bool noRoot = false;
    // One pass from the guess x; a negative fourth power ends the iteration
    // with tg = 0. Once a step exceeds dtr the second form stays.
    auto pass = [&](double x) {
        Single tg;
        Single d = x - ta;
        Single h = globeConvection(Va, d);
        Single R4 = power(tr + 273.0, 4);
        if (f == 0) {
            Single G4 = R4 - (x - ta) * h * 1e8f;
            if (G4 < 0) {
                noRoot = true;
                return std::nan("");
            }
            tg = power(G4, 0.25f) - 273;
        } else {
            tg = (R4 - power(x + 273, 4)) / (h * 1e8f) + ta;
        }
        if (absolute(tg - x) > dtr) f = 1;
        return static_cast<double>(tg);
    };
    // It goes on while two estimates are 0.001 °C apart or more: the largest
    // double below 0.001f as tolerance keeps that "or more".
    const double below = std::nextafter(static_cast<double>(0.001f), 0.0);
    FixedPoint p = iterateFixedPoint((static_cast<double>(tr) + ta) / 2, pass, 1, below, kIndexPassLimit);
    if (noRoot) return 0;
    if (p.settled) return p.estimate.v;
    // The iteration cycles (tr near ta at air speeds of 1.3 to 2 m/s): solve
    // its balance (tr + 273)^4 = (tg + 273)^4 + (tg - ta) h 10^8 directly.
    // The balance decreases in tg and changes sign between ta and tr.
    double R4 = power(tr + 273.0, 4);
    auto balance = [&](double g) { return R4 - power(g + 273, 4) - (g - ta) * globeConvection(Va, g - ta) * 1e8f; };
    return bisectDecreasing(balance, std::fmin(ta, tr), std::fmax(ta, tr));
}

float wetBulbFromPa(float ta, float Pa) {
    // The psychrometer formula Pa = Psat(tw) - (ta - tw) / 15 solved for tw
    // by iteration. Far below the field limits (air under freezing, from a
    // damaged situation file) the estimates swing ever wider; the last one
    // stands.
    auto psychrometer = [&](double x) { return saturationTemperature((ta - x) / 15 + Pa); };
    Single tw = iterateFixedPoint(ta, psychrometer, 1, 0.005f, kIndexPassLimit).estimate;
    // Dry air (a relative humidity so low that Pa rounds to 0) makes the
    // first estimate the logarithm of 0: solve the psychrometer formula,
    // which rises with tw, directly.
    auto excess = [&](double t) { return Pa - (Psat(t) - (ta - t) / 15); };
    if (std::isnan(tw.v) && excess(-200) > 0 && excess(200) < 0)
        return bisectDecreasing(excess, -200, 200);
    return tw.v;
}

namespace {

// The working copies of one sequence's climate: a derived value is stored
// rounded in the sequence while its working copy keeps it unrounded.
struct Climate {
    Single ta, Va, tg, tr, RH, tw, Pa;
};

// The field of the radiant pair and the field of the humidity triple that
// the others are derived from.
enum class RadiantSource { kNone, kGlobe, kMeanRadiant };
enum class HumiditySource { kNone, kRelativeHumidity, kWetBulb, kVapourPressure };
struct Sources {
    RadiantSource radiant = RadiantSource::kNone;
    HumiditySource humidity = HumiditySource::kNone;
};

// Which fields win, from the fields typed. A change of ta or Va refreshes
// the radiant pair: from a measured globe temperature by the globe formula,
// otherwise from tr when it differs from ta, else from tg; a measured globe
// temperature also wins over a tr that was flagged only because a clamp
// moved it. A change of ta holds the absolute humidity (Pa, else tw, else
// RH) so that the relative values follow. tr wins over tg; Pa over tw over
// RH. A field that holds 0 (tg also when ta is 0) gives nothing.
Sources whichFieldsWin(const TypedFields& flag, const Climate& c, bool globeMeasured) {
    bool tg = flag[kTg], tr = flag[kTr];
    bool RH = flag[kRH], tw = flag[kTw], Pa = flag[kPa];
    const bool radiantChanged = flag[kTa] || flag[kVa] || tg || tr;
    if (globeMeasured && c.tg != 0 && radiantChanged) {
        tg = true;
        tr = false;
    } else if ((flag[kTa] || flag[kVa]) && !tr && !tg) {
        if (c.tr != c.ta)
            tr = true;
        else if (c.tg != c.ta)
            tg = true;
    }
    if (flag[kTa] && !tw && !RH && !Pa) {
        if (c.Pa != 0)
            Pa = true;
        else if (c.tw != 0)
            tw = true;
        else if (c.RH != 0)
            RH = true;
    }
    Sources from;
    if (tr) {
        if (c.tr != 0) from.radiant = RadiantSource::kMeanRadiant;
    } else if (tg) {
        if (c.tg != 0 && c.ta != 0) from.radiant = RadiantSource::kGlobe;
    }
    if (Pa) {
        if (c.Pa != 0) from.humidity = HumiditySource::kVapourPressure;
    } else if (tw) {
        if (c.tw != 0) from.humidity = HumiditySource::kWetBulb;
    } else if (RH) {
        if (c.RH != 0) from.humidity = HumiditySource::kRelativeHumidity;
    }
    return from;
}

// Mean radiant temperature from the temperature of the standard 0.15 m globe
// (ISO 7726, Annex B), with the larger of forced and natural convection.
void deriveFromGlobe(Sequence& v, Climate& c) {
    // A globe colder than the air by more than its radiation can carry has
    // no real radiant temperature: tr is then left as it is.
    if (std::optional<double> fromGlobe = meanRadiantFromGlobe(c.tg, c.ta, c.Va, 15.0 / 100)) {
        c.tr = *fromGlobe;
        v[kTr] = round1(c.tr.v);
    }
}

void deriveFromMeanRadiant(Sequence& v, Climate& c) {
    c.tg = globeFromTr(c.tr.v, c.ta.v, c.Va.v);
    v[kTg] = round1(c.tg.v);
}

void deriveWetBulb(Sequence& v, Climate& c) {
    c.tw = wetBulbFromPa(c.ta.v, c.Pa.v);
    v[kTw] = round1(c.tw.v);
}

// Air that would hold more water than at saturation: RH 100 % and the
// vapour pressure of saturated air.
void cutToSaturation(Sequence& v, Climate& c) {
    c.RH = 100;
    v[kRH] = 100;
    c.Pa = round3(static_cast<float>(Psat(c.ta) * c.RH / 100));
    v[kPa] = round3(c.Pa.v);
}

void deriveFromRelativeHumidity(Sequence& v, Climate& c) {
    c.Pa = round3(static_cast<float>(Psat(c.ta) * c.RH / 100));
    v[kPa] = c.Pa.v;
    deriveWetBulb(v, c);
}

// The psychrometer formula Pa = Psat(tw) - (ta - tw) / 15; the entered wet
// bulb stays unless the air comes out above saturation.
void deriveFromWetBulb(Sequence& v, Climate& c) {
    c.Pa = Psat(c.tw) - (c.ta - c.tw) / 15;
    v[kPa] = round3(c.Pa.v);
    c.RH = std::floor(100 / Psat(c.ta) * c.Pa + 0.5);
    v[kRH] = c.RH.v;
    if (c.RH > 100) {
        cutToSaturation(v, c);
        deriveWetBulb(v, c);
    }
}

void deriveFromVapourPressure(Sequence& v, Climate& c) {
    c.RH = std::floor(100 / Psat(c.ta) * c.Pa + 0.5);
    if (c.RH > 100) cutToSaturation(v, c);
    v[kRH] = c.RH.v;
    deriveWetBulb(v, c);
}

void deriveFrom(const Sources& from, Sequence& v, Climate& c) {
    switch (from.radiant) {
        case RadiantSource::kGlobe: deriveFromGlobe(v, c); break;
        case RadiantSource::kMeanRadiant: deriveFromMeanRadiant(v, c); break;
        case RadiantSource::kNone: break;
    }
    switch (from.humidity) {
        case HumiditySource::kRelativeHumidity: deriveFromRelativeHumidity(v, c); break;
        case HumiditySource::kWetBulb: deriveFromWetBulb(v, c); break;
        case HumiditySource::kVapourPressure: deriveFromVapourPressure(v, c); break;
        case HumiditySource::kNone: break;
    }
}

}  // namespace

DerivedSequence deriveSequence(const Situation& s, int q, TypedFields typed) {
    DerivedSequence d{s.sequences.at(static_cast<size_t>(q)), {}};
    Sequence& v = d.values;
    Climate c{v[kTa], v[kVa], v[kTg], v[kTr], v[kRH], v[kTw], v[kPa]};
    if (c.Va == 0) {
        c.Va = 0.01f;
        v[kVa] = 0.01f;
    }
    if (c.RH > 100) {
        c.RH = 100;
        typed[kRH] = true;
        v[kRH] = 100;
    }
    deriveFrom(whichFieldsWin(typed, c, s.globeMeasured.at(static_cast<size_t>(q))), v, c);
    d.working = {static_cast<int16_t>(q), c.ta.v, c.Va.v, c.tg.v, c.tr.v, c.RH.v, c.tw.v, c.Pa.v};
    return d;
}

void markTyped(Situation& s, FieldEntry& e, int i) {
    e.typed.at(static_cast<size_t>(i)) = true;
    if (i == kTg || i == kTr) s.globeMeasured.at(static_cast<size_t>(e.sequence)) = i == kTg;
}

void deriveShown(Situation& s, FieldEntry& e) {
    const DerivedSequence d = deriveSequence(s, e.sequence, e.typed);
    s.sequences.at(static_cast<size_t>(e.sequence)) = d.values;
    e.working = d.working;
    e.typed.fill(false);
    e.texts = fieldTextsOf(s, e.sequence);
}

void recompute(Situation& s, FieldEntry& e) {
    storeFieldTexts(s, e);
    deriveShown(s, e);
}

void showSequence(Situation& s, FieldEntry& e, int q) {
    e.sequence = static_cast<int16_t>(q);
    deriveShown(s, e);
}
