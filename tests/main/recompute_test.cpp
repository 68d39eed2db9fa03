#include "indices/recompute.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/units.h"
#include "physics.h"

namespace {

// A situation and what its screen shows of sequence 1.
struct Shown {
    Situation situation;
    FieldEntry entry;
};

// Sequence 1 with the given SI texts (ta, tg, RH, Va, tr, tw, Pa) over the
// defaults of the other fields, and the named fields flagged as typed.
Shown typed(const char* ta, const char* tg, const char* RH, const char* Va, const char* tr, const char* tw,
                const char* Pa, std::initializer_list<int> flagged) {
    Shown s;
    for (int i = 0; i < kFieldCount; ++i) s.entry.texts[i] = kDefaultFieldText[i];
    s.entry.texts[kTa] = ta;
    s.entry.texts[kTg] = tg;
    s.entry.texts[kRH] = RH;
    s.entry.texts[kVa] = Va;
    s.entry.texts[kTr] = tr;
    s.entry.texts[kTw] = tw;
    s.entry.texts[kPa] = Pa;
    for (int f : flagged) s.entry.typed[f] = true;
    return s;
}

// The texts of tg, RH, Va, tr, tw, Pa after the recompute.
struct Derived {
    const char *tg, *RH, *Va, *tr, *tw, *Pa;
};

void expectTexts(const Shown& s, const Derived& d, const char* what) {
    EXPECT_EQ(s.entry.texts[kTg], d.tg) << what;
    EXPECT_EQ(s.entry.texts[kRH], d.RH) << what;
    EXPECT_EQ(s.entry.texts[kVa], d.Va) << what;
    EXPECT_EQ(s.entry.texts[kTr], d.tr) << what;
    EXPECT_EQ(s.entry.texts[kTw], d.tw) << what;
    EXPECT_EQ(s.entry.texts[kPa], d.Pa) << what;
}

// tr from tg by the globe balance (forced or natural convection at 0.15 m).
double trOfGlobe(double tg, double ta, double Va) {
    double h = 1.1 * std::pow(Va, 0.6) / (0.95 * std::pow(0.15, 0.4));
    double hn = 0.25 * std::pow(std::fabs(tg - ta) / 0.15, 0.25) / 0.95;
    if (h < hn) h = hn;
    return 100 * std::pow(std::pow((tg + 273) / 100, 4) + (tg - ta) * h, 0.25) - 273;
}

TEST(Recompute, HumidityFromEachOfItsThreeForms) {
    // ta 30, RH 50: Pa = round3(4.240981 x 0.5), wet bulb about 22.046.
    Shown s = typed("30", "30", "50", ".1", "30", "0", "0", {kRH});
    recompute(s.situation, s.entry);
    expectTexts(s, {"30", "50", ".1", "30", "22", "2.12"}, "RH given");
    EXPECT_NEAR(s.entry.working.tw, 22.046, 0.005);
    EXPECT_EQ(s.situation.value(kPa, 1), 2.12f);

    // The same air by its wet bulb and by its vapour pressure.
    s = typed("30", "30", "0", ".1", "30", "22", "0", {kTw});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTw], "22");  // the entered wet bulb is kept
    EXPECT_EQ(s.entry.texts[kRH], "50");
    EXPECT_NEAR(s.situation.value(kPa, 1), Psat(22) - 8.0 / 15, 0.0006);

    s = typed("30", "30", "0", ".1", "30", "0", "2.12", {kPa});
    recompute(s.situation, s.entry);
    expectTexts(s, {"30", "50", ".1", "30", "22", "2.12"}, "Pa given");
}

TEST(Recompute, SaturationCutsHumidityTo100Percent) {
    const float PaSat = round3(static_cast<float>(Psat(30)));  // 4.241
    // Pa above saturation, tw above ta, RH above 100: each ends at 100 %.
    Shown s = typed("30", "30", "0", ".1", "30", "0", "4.5", {kPa});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kRH], "100");
    EXPECT_EQ(s.situation.value(kPa, 1), PaSat);
    EXPECT_EQ(s.entry.texts[kTw], "30");

    s = typed("30", "30", "0", ".1", "30", "31", "0", {kTw});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kRH], "100");
    EXPECT_EQ(s.situation.value(kPa, 1), PaSat);
    EXPECT_EQ(s.entry.texts[kTw], "30");

    s = typed("30", "30", "120", ".1", "30", "0", "0", {});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kRH], "100");
    EXPECT_EQ(s.situation.value(kPa, 1), PaSat);
}

TEST(Recompute, PrecedenceTrOverTgAndPaOverTwOverRH) {
    // All radiant and humidity fields typed at once, mutually inconsistent.
    Shown s = typed("30", "50", "90", ".1", "40", "25", "2.12", {kTg, kTr, kRH, kTw, kPa});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTr], "40");
    EXPECT_NE(s.entry.texts[kTg], "50");
    EXPECT_EQ(s.entry.texts[kPa], "2.12");
    EXPECT_EQ(s.entry.texts[kRH], "50");
    EXPECT_EQ(s.entry.texts[kTw], "22");

    // tw over RH.
    s = typed("30", "30", "90", ".1", "30", "22", "0", {kRH, kTw});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kRH], "50");
    EXPECT_EQ(s.entry.texts[kTw], "22");
}

TEST(Recompute, AWinningFieldThatHoldsZeroDerivesNothing) {
    // tr and Pa win but hold 0: the losing tg and RH do not stand in.
    Shown s = typed("30", "50", "90", ".1", "0", "25", "0", {kTg, kTr, kRH, kPa});
    recompute(s.situation, s.entry);
    expectTexts(s, {"50", "90", ".1", "0", "25", "0"}, "zero winners");

    // A globe with the air at 0 gives no radiant temperature either.
    s = typed("0", "50", "50", ".1", "40", "0", "0", {kTg});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTr], "40");
}

TEST(Recompute, AirTemperatureChangeHoldsTheAbsoluteHumidity) {
    // Pa held, RH and tw follow.
    Shown s = typed("30", "25", "50", ".1", "25", "17.9", "1.583", {kTa});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kPa], "1.583");
    EXPECT_EQ(s.entry.texts[kRH], "37");  // 100 / 4.240981 x 1.583
    EXPECT_NE(s.entry.texts[kTw], "17.9");

    // With Pa 0 the wet bulb is held and Pa follows from it.
    s = typed("30", "25", "50", ".1", "25", "17.9", "0", {kTa});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTw], "17.9");
    EXPECT_NEAR(s.situation.value(kPa, 1), Psat(17.9f) - (30 - 17.9f) / 15, 0.0006);
    EXPECT_NE(s.entry.texts[kRH], "50");
}

TEST(Recompute, RadiantRefreshAfterAirTemperatureOrVelocity) {
    // ta 30 → 35 with tr = tg = 30: tr differs from the new ta, so it is held
    // and tg is recomputed from it (between tr and ta).
    Shown s = typed("35", "30", "50", ".1", "30", "0", "0", {kTa});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTr], "30");
    EXPECT_GT(s.situation.value(kTg, 1), 30);
    EXPECT_LT(s.situation.value(kTg, 1), 35);

    // Va changed with tr = ta and tg ≠ ta: tg is held and tr follows.
    s = typed("30", "40", "50", "1", "30", "0", "0", {kVa});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTg], "40");
    EXPECT_GT(s.situation.value(kTr, 1), 40);

    // tg equal to ta gives tr equal to ta.
    s = typed("30", "30", "50", ".1", "45", "0", "0", {kTg});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTr], "30");
}

TEST(Recompute, TheMeasuredOneOfTgAndTrStandsWhenTaOrVaChange) {
    // Sequence 1 at ta 35, Va .2: the fields typed, in order, then a
    // recompute; then one field corrected and a recompute again.
    struct Typed {
        int field;
        const char* text;
    };
    struct Case {
        const char* what;
        std::initializer_list<Typed> typed;
        Typed corrected;
        int kept;  // the field that keeps its typed text
    };
    const Case cases[] = {
        {"a globe reading, Va corrected", {{kTg, "55"}}, {kVa, "1.5"}, kTg},
        {"a globe reading, ta corrected", {{kTg, "55"}}, {kTa, "40"}, kTg},
        {"tr typed: tr kept, as before", {{kTr, "70"}}, {kVa, "1.5"}, kTr},
        {"tr typed after the globe", {{kTg, "55"}, {kTr, "70"}}, {kVa, "1.5"}, kTr},
        {"the globe typed after tr", {{kTr, "70"}, {kTg, "55"}}, {kVa, "1.5"}, kTg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shown s = typed("35", "35", "50", ".2", "35", "0", "0", {});
        for (const Typed& t : c.typed) {
            s.entry.texts[t.field] = t.text;
            markTyped(s.situation, s.entry, t.field);
        }
        const std::string reading = s.entry.texts[c.kept];
        recompute(s.situation, s.entry);
        s.entry.texts[c.corrected.field] = c.corrected.text;
        s.entry.typed[c.corrected.field] = true;
        recompute(s.situation, s.entry);
        EXPECT_EQ(s.entry.texts[c.kept], reading);
        const float ta = s.situation.value(kTa, 1), Va = s.situation.value(kVa, 1);
        if (c.kept == kTg)
            EXPECT_EQ(s.situation.value(kTr, 1), round1(static_cast<float>(trOfGlobe(55, ta, Va))));
        else
            EXPECT_EQ(s.situation.value(kTg, 1), round1(globeFromTr(70, ta, Va)));
    }
}

TEST(Recompute, AMeasuredGlobeIsKeptPerSequenceAndALoadedOneIsNot) {
    // Two sequences of the same climate; the globe of sequence 2 was
    // measured, sequence 1 (as loaded) keeps tr.
    Shown s = typed("35", "55", "50", ".2", "40", "0", "0", {});
    s.situation.globeMeasured[2] = true;
    for (int q : {1, 2}) {
        s.entry.sequence = static_cast<int16_t>(q);
        s.entry.texts[kSeqNo] = std::to_string(q);
        s.entry.texts[kTg] = "55";
        s.entry.texts[kTr] = "40";
        s.entry.texts[kVa] = "1.5";
        s.entry.typed[kVa] = true;
        recompute(s.situation, s.entry);
    }
    EXPECT_EQ(s.situation.value(kTr, 1), 40);
    EXPECT_EQ(s.situation.value(kTg, 1), round1(globeFromTr(40, 35, 1.5f)));
    EXPECT_EQ(s.situation.value(kTg, 2), 55);
    EXPECT_EQ(s.situation.value(kTr, 2), round1(static_cast<float>(trOfGlobe(55, 35, 1.5f))));
}

TEST(Recompute, GlobeFarBelowTheAirLeavesTrAsItIs) {
    // A loaded sequence may hold such a globe; its fourth power would be
    // negative, and no radiant temperature follows from it.
    Shown s = typed("50", "15", "50", "3", "50", "0", "0", {kTg});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTr], "50");
    EXPECT_EQ(s.entry.texts[kTg], "15");
}

TEST(Recompute, WithoutFlagsOnlyTakesOverAndGivesBack) {
    Shown s = typed("30", "25", "50", "0", "40", "10", "1", {});
    s.entry.texts[kIcl] = "0.6";
    s.entry.texts[kPosture] = "02";
    recompute(s.situation, s.entry);
    expectTexts(s, {"25", "50", ".01", "40", "10", "1"}, "no flags");  // Va 0 stored as 0.01
    EXPECT_EQ(s.situation.value(kVa, 1), 0.01f);
    EXPECT_EQ(s.entry.texts[kIcl], ".6");
    EXPECT_EQ(s.entry.texts[kPosture], "2");
    for (bool f : s.entry.typed) EXPECT_FALSE(f);
}

TEST(Recompute, DerivingTheShownSequenceKeepsItsStoredValuesAndGivesThemBack) {
    Shown s = typed("30", "30", "50", ".1", "30", "0", "0", {});
    s.situation.value(kTa, 1) = 40;
    deriveShown(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTa], "40");
    EXPECT_EQ(s.situation.value(kTa, 1), 40);
}

TEST(Recompute, ImperialTextsAreReadAndWrittenInImperialUnits) {
    Shown s = typed("95", "95", "0", "20", "95", "0", "0", {kRH});
    s.situation.units = kUnitsImperial;
    s.entry.texts[kRH] = "50";
    s.entry.texts[kM] = "100";  // Btu/h ft² of the 1.8 m² standard surface
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.situation.value(kTa, 1), 35);
    EXPECT_EQ(s.situation.value(kVa, 1), 0.1f);
    EXPECT_EQ(s.situation.value(kM, 1), 569.6f);
    EXPECT_EQ(s.entry.texts[kTa], "95");
    EXPECT_EQ(s.entry.texts[kVa], "20");
    EXPECT_EQ(s.entry.texts[kPa], siToImperialText(kPa, s.situation.value(kPa, 1)));
    EXPECT_EQ(s.entry.texts[kTw], textOfValue(cToF(s.situation.value(kTw, 1))));
}

TEST(Recompute, GlobeFromTrSolvesTheGlobeBalance) {
    // The first two cycle under the plain iteration (tr near ta at 1.5 to
    // 1.6 m/s); the others converge. Each globe gives its tr back.
    const struct {
        float ta, tr, Va;
    } cases[] = {{24, 27, 1.5f}, {28, 29, 1.6f}, {25, 25.5f, 1.3f}, {30, 30.2f, 2}, {25, 40, 0.1f},
                 {20, 80, 0.5f}, {50, 110, 3}, {30, 30, 1}, {35, 30, 0.1f}};
    for (const auto& c : cases) {
        float tg = globeFromTr(c.tr, c.ta, c.Va);
        EXPECT_GE(tg, std::fmin(c.ta, c.tr) - 0.001) << c.ta << " " << c.tr << " " << c.Va;
        EXPECT_LE(tg, std::fmax(c.ta, c.tr) + 0.001) << c.ta << " " << c.tr << " " << c.Va;
        EXPECT_NEAR(trOfGlobe(tg, c.ta, c.Va), c.tr, 0.02) << c.ta << " " << c.tr << " " << c.Va;
    }
}

TEST(Recompute, BisectionEndsOnTheRootAsARoundedValueShowsIt) {
    // Iterations that cycle fall back to bisection; its last bracket is one
    // float wide, so the tenth shown is the root's tenth: the globe of ta 42,
    // tr 86.5, Va 2.4 is 54.4498 (a bracket of 0.001 left 54.4501, "54.5").
    const struct {
        float ta, tr, Va;
        float tg;  // the root, to 4 decimals
        const char* shown;
    } cases[] = {{42, 86.5f, 2.4f, 54.4498f, "54.4"}, {24, 27, 1.5f, 24.7588f, "24.8"}};
    for (const auto& c : cases) {
        float tg = globeFromTr(c.tr, c.ta, c.Va);
        EXPECT_NEAR(tg, c.tg, 0.00006) << c.ta << " " << c.tr << " " << c.Va;
        EXPECT_EQ(textOfValue(round1(tg)), c.shown) << c.ta << " " << c.tr << " " << c.Va;
        // No float beside the result is nearer the balance's root.
        EXPECT_NEAR(trOfGlobe(tg, c.ta, c.Va), c.tr, 0.0002) << c.ta << " " << c.tr << " " << c.Va;
    }
    // Dry air: the wet bulb by bisection, to the float.
    float tw = wetBulbFromPa(25, 0);
    EXPECT_NEAR(Psat(tw), (25 - tw) / 15.0, 2e-6);
}

TEST(Recompute, CyclingGlobeIterationEndsInRecompute) {
    Shown s = typed("24", "24", "50", "1.5", "27", "0", "0", {kTr});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kTr], "27");
    EXPECT_EQ(s.entry.texts[kTg], "24.8");
}

TEST(Recompute, HumidityTooLowForAVapourPressureGivesTheDryWetBulb) {
    // RH .01 at 25 °C: Pa = round3(0.0003) = 0, and tw is the wet bulb of dry air.
    Shown s = typed("25", "25", ".01", ".1", "25", "0", "0", {kRH});
    recompute(s.situation, s.entry);
    EXPECT_EQ(s.entry.texts[kPa], "0");
    EXPECT_EQ(s.entry.texts[kTw], "8.4");
    ASSERT_TRUE(std::isfinite(s.entry.working.tw));
    EXPECT_NEAR(Psat(s.entry.working.tw), (25 - s.entry.working.tw) / 15, 0.001);
}

TEST(Recompute, WetBulbFromPaSolvesThePsychrometerFormula) {
    const struct {
        float ta, Pa;
    } cases[] = {{30, 2.12f}, {15, 0.2f}, {50, 4.5f}, {25, 1.583f}, {40, 0.5f},
                 // Dry air: the first estimate (x = ta) takes the logarithm of 0.
                 {25, 0}, {15, 0}, {50, 0}};
    for (const auto& c : cases) {
        float tw = wetBulbFromPa(c.ta, c.Pa);
        EXPECT_NEAR(Psat(tw) - (c.ta - tw) / 15, c.Pa, 0.001) << c.ta << " " << c.Pa;
    }
    EXPECT_EQ(round1(wetBulbFromPa(25, 1.583f)), 17.9f);  // the default situation
}

}  // namespace
