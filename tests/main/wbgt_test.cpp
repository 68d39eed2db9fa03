#include "indices/wbgt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "firstSequence.h"
#include "indices/recompute.h"
#include "indices/sequenceIndices.h"
#include "model/units.h"
#include "physics.h"

namespace {

Situation sequence1(float ta, float tg, float tr, float tw, float Pa, float Va, float M) {
    return rig::firstSequence({{kTa, ta}, {kTg, tg}, {kTr, tr}, {kTw, tw}, {kPa, Pa}, {kVa, Va}, {kM, M}});
}

// Residual of the natural wet-bulb heat balance at t.
double balanceResidual(const Situation& s, double t) {
    double Va = s.value(kVa, 1) == 0 ? 0.01f : s.value(kVa, 1);
    double hw = 4.182 * std::pow(Va, 0.444), kw = 10.282 * std::pow(Va, 0.421);
    double ke = 7.5 * kw / hw, kr = 1e-8 / hw;
    double sum = kr * std::pow(s.value(kTr, 1) + 273.0, 4) + s.value(kTa, 1) + ke * s.value(kPa, 1);
    return sum - kr * std::pow(t + 273, 4) - ke * Psat(t) - t;
}

// The root of the balance, which falls strictly with t.
double balanceRoot(const Situation& s) {
    double lo = -100, hi = 150;
    for (int i = 0; i < 100; ++i) (balanceResidual(s, (lo + hi) / 2) > 0 ? lo : hi) = (lo + hi) / 2;
    return lo;
}

TEST(WBGT, ReferenceValueFallsWithTheMetabolicRate) {
    // M 180 W and 360 W are 100 and 200 W/m² of a 1.8 m² body.
    EXPECT_NEAR(computeWBGT(sequence1(30, 30, 30, 22, 2.12f, 0.1f, 180), 1, {}).WBGTref, 29.42, 0.005);
    EXPECT_NEAR(computeWBGT(sequence1(30, 30, 30, 22, 2.12f, 0.1f, 360), 1, {}).WBGTref, 24.35, 0.005);
}

TEST(WBGT, NaturalWetBulbSolvesItsHeatBalance) {
    // The last one diverges under the plain iteration (hot radiation, still air).
    const struct {
        float ta, tr, tw, Pa, Va;
    } cases[] = {{30, 30, 22, 2.12f, 0.1f}, {25, 25, 17.9f, 1.583f, 1}, {40, 60, 0, 1, 0.3f},
                 {50, 110, 30, 4, 3},        {15, 15, 0, 0, 0.01f},      {43, 103, 30, 4.5f, 0}};
    for (const auto& c : cases) {
        Situation s = sequence1(c.ta, c.tr, c.tr, c.tw, c.Pa, c.Va, 200);
        HeatStress h = computeWBGT(s, 1, {});
        ASSERT_TRUE(std::isfinite(h.tnw)) << c.ta << " " << c.tr;
        EXPECT_NEAR(h.tnw, balanceRoot(s), 0.011) << c.ta << " " << c.tr << " " << c.Va;
    }
}

TEST(WBGT, VapourPressureOfAMeasuredNaturalWetBulbBalancesTheSensor) {
    const struct {
        float ta, tr, Pa, Va;
    } cases[] = {{30, 30, 2.12f, 0.1f}, {25, 25, 1.583f, 1}, {40, 60, 1, 0.3f}, {50, 110, 4, 3}, {43, 103, 4.5f, 0}};
    for (const auto& c : cases) {
        const double tnw = balanceRoot(sequence1(c.ta, c.tr, c.tr, 0, c.Pa, c.Va, 200));
        EXPECT_NEAR(vapourPressureOfNaturalWetBulb(static_cast<float>(tnw), c.ta, c.tr, c.Va), c.Pa, 2e-5)
            << c.ta << " " << c.tr << " " << c.Va;
    }
}

TEST(WBGT, IndoorWeightingOfWetBulbAndGlobe) {
    Situation s = sequence1(30, 30, 30, 22, 2.12f, 0.1f, 200);
    float tnw = computeWBGT(s, 1, {}).tnw;
    s.value(kTg, 1) = tnw;  // with tg = tnw the WBGT is tnw
    EXPECT_FLOAT_EQ(computeWBGT(s, 1, {}).WBGT, tnw);
    s.value(kTg, 1) = tnw + 10;
    EXPECT_FLOAT_EQ(computeWBGT(s, 1, {}).WBGT, tnw + 3);
}

TEST(WBGT, UsesTheUnroundedGlobeAndWetBulbOfTheLastRecompute) {
    Situation s;
    FieldEntry e;
    for (int i = 0; i < kFieldCount; ++i) e.texts[i] = kDefaultFieldText[i];
    e.texts[kTa] = "30";
    e.texts[kTr] = "40";
    e.typed[kTa] = true;
    recompute(s, e);  // tg from tr, tw from the held Pa: both stored rounded
    ASSERT_NE(e.working.tg, s.value(kTg, 1));
    HeatStress fresh = computeWBGT(s, 1, e.working);
    EXPECT_FLOAT_EQ(fresh.WBGT - 0.7f * fresh.tnw, static_cast<float>(0.3f * static_cast<double>(e.working.tg)));

    // Another sequence's working copies are not used.
    e.working.sequence = 2;
    HeatStress stored = computeWBGT(s, 1, e.working);
    EXPECT_FLOAT_EQ(stored.WBGT - 0.7f * stored.tnw, static_cast<float>(0.3f * static_cast<double>(s.value(kTg, 1))));
}

TEST(IndexStatusText, ShowsTheRoundedIndices) {
    Comfort c;
    c.PMV = 0.5349f;
    c.PPD = 10.9f;
    HeatStress h;
    h.WBGT = 21.26f;
    h.WBGTref = 28.35f;
    EXPECT_EQ(indexStatusText(c, h, kUnitsSI, "WBGT limit ="),
              "PMV = .53    PPD = 11 %             WBGT = 21.3   WBGT limit = 28.4");
    EXPECT_EQ(indexStatusText(c, h, kUnitsImperial, "WBGT limit ="),
              "PMV = .53    PPD = 11 %             WBGT = 70.3   WBGT limit = 83");
    c.PMV = -1.234f;
    EXPECT_EQ(indexStatusText(c, h, kUnitsSI, "ref").substr(0, 11), "PMV =-1.23 ");
}

}  // namespace

// Without solar load ISO 7243:2017 weights tnw and tg as 1989 did: the same
// bits, from the same natural wet bulb and globe.
TEST(WBGT, EditionsAgreeWithoutSolarLoad) {
    for (float ta : {20.f, 31.3f, 38.f}) {
        Situation s = sequence1(ta, ta + 7.7f, ta + 15, ta - 6, 2.12f, 0.35f, 260);
        s.value(kDuration, 1) = 60;
        const SequenceIndices i = reportedSituation(s).indices.at(0);
        EXPECT_EQ(i.stress2017.WBGT, i.stress.WBGT) << ta;
        s.added[1].solarLoad = true;
        EXPECT_NE(reportedSituation(s).indices.at(0).stress2017.WBGT, i.stress.WBGT) << ta;
    }
}
