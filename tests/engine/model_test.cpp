// The minute step's formulas, clamps and branches: on the state after a real
// first minute, and on states set up by hand for one step.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "heatexchange.h"
#include "printform.h"
#include "run.h"
#include "subject.h"
#include "thermoregulation.h"

namespace {

EngineState subject(bool acclimatised) {
    EngineState s;
    setSubject(s, acclimatised);
    setStartValues(s);
    return s;
}

// The first minute of a run through the real minute step, for the climate
// given: M in W/m², written as watts (M × Adu) as a work-sequence file holds
// it. The state after the minute keeps every quantity of its steps.
EngineState firstMinute(float ta, float Pa, float tr, float Va, float M, float Icl, float posture = 2) {
    WorkSequenceInput input;
    input.N = 1;
    input.flag = "N";
    input.rows.resize(2);
    const float watts = static_cast<float>(M * subject(false).Adu);
    const float row[11] = {1, ta, Pa, tr, Va, watts, 0, posture, Icl, 0, 0};
    std::copy(std::begin(row), std::end(row), input.rows[1].values);
    return simulate(input).state;
}

}  // namespace

TEST(Subject, StandardWorkerBothRuns) {
    EngineState n = subject(false), y = subject(true);
    EXPECT_EQ(printForm(n.Adu), " 1.937872 ");
    EXPECT_EQ(n.Adu.v, y.Adu.v);
    EXPECT_EQ(n.Cbody.v, y.Cbody.v);
    EXPECT_EQ(n.acclimate.v, 0);
    EXPECT_EQ(n.Wmax.v, 0.85f);
    EXPECT_EQ(y.acclimate.v, 100);
    EXPECT_EQ(y.Wmax.v, 1);
    EXPECT_EQ(printForm(n.Dmax50), " 5625 ");
    EXPECT_EQ(printForm(n.Dmax95), " 3750 ");
    EXPECT_EQ(n.kTsk.v, static_cast<float>(std::exp(-1.0 / 3)));
}

TEST(Subject, OnlyYInEitherCaseMeansAcclimatised) {
    EXPECT_TRUE(isAcclimatisedFlag("Y"));
    EXPECT_TRUE(isAcclimatisedFlag("y"));
    for (const char* flag : {"N", "n", "", "YES", "X"}) EXPECT_FALSE(isAcclimatisedFlag(flag)) << flag;
}

TEST(Clothing, PostureCodesAndRawFractions) {
    const float cases[][2] = {{1, 0.7f}, {2, 0.77f}, {3, 0.67f}, {0.5f, 0.5f}, {0, 0}, {4, 4}};
    for (const auto& c : cases) {
        EngineState s;
        s.posture = c[0];
        mapPosture(s);
        EXPECT_EQ(s.Ardu.v, c[1]) << c[0];
    }
}

TEST(Clothing, ModerateWalkMixesTheCorrections) {
    // 150 W/m² walks at 0.4784 m/s; Icl 0.5 weights CORia 0.1 and CORcl 0.5.
    EngineState s = firstMinute(30, 2, 30, 0.3f, 150, 0.5f);
    EXPECT_NEAR(s.vWalk, 0.4784, 1e-6);
    EXPECT_EQ(s.Vaux.v, 0.3f);
    EXPECT_FLOAT_EQ(s.CORtot, (0.1 * s.CORia + 0.5 * s.CORcl) / 0.6);
    EXPECT_LT(s.CORcl, 1);
    EXPECT_EQ(printForm(s.fcl), " 1.15 ");
    EXPECT_EQ(printForm(s.Iclst), " .0775 ");
}

TEST(Clothing, StrongWindClampsOnlyTheClothingCorrection) {
    EngineState s = firstMinute(30, 2, 30, 4, 150, 1);
    EXPECT_EQ(s.Vaux.v, 3);
    EXPECT_EQ(s.vRel.v, 4);
    EXPECT_EQ(s.hcForced.v, static_cast<float>(8.7f * std::pow(4.0, static_cast<double>(0.6f))));
    EXPECT_EQ(s.hcdyn.v, s.hcForced.v);
    float waux = s.Waux;
    EXPECT_EQ(s.CORia.v, static_cast<float>(std::exp((0.047f * 4.0 - 0.472f) * 4 + (0.117f * waux - 0.342f) * waux)));
}

TEST(Clothing, LowMetabolismWalksBackwardsUnclamped) {
    EngineState s = firstMinute(25, 1.5f, 25, 0.1f, 50, 0.8f);
    EXPECT_NEAR(s.vWalk, -0.0416, 1e-6);
    EXPECT_EQ(s.Waux.v, s.vWalk.v);
}

// Corrections never exceed 1 and imdyn never 0.9, over still to windy air and
// rest to hard work; the clamp is reached where CORe × 0.38 passes 0.9.
TEST(Clothing, CorrectionClampsHoldEverywhere) {
    bool clampedIm = false, clampedCor = false;
    for (float va : {0.0f, 0.3f, 1.0f, 2.5f, 4.0f, 8.0f})
        for (float m : {40.0f, 100.0f, 250.0f, 400.0f})
            for (float icl : {0.0f, 0.3f, 0.6f, 1.5f}) {
                EngineState s = firstMinute(35, 3, 40, va, m, icl);
                EXPECT_LE(s.CORcl, 1);
                EXPECT_LE(s.CORia, 1);
                EXPECT_LE(s.imdyn, 0.9f);
                if (0.38f * s.CORe > 0.9f) {
                    EXPECT_EQ(s.imdyn.v, 0.9f);
                    clampedIm = true;
                }
                clampedCor |= s.CORcl == 1 || s.CORia == 1;
                EXPECT_TRUE(std::isfinite(s.tcl) && std::isfinite(s.hrdyn) && std::isfinite(s.Emax));
            }
    EXPECT_TRUE(clampedIm);
    EXPECT_TRUE(clampedCor);
}

TEST(Clothing, NudeSurfaceIsTheSkin) {
    EngineState s = firstMinute(35, 3, 40, 0.3f, 150, 0);
    EXPECT_EQ(s.Icldyn.v, 0);
    EXPECT_EQ(s.tcl.v, s.Tsk.v);
    EXPECT_EQ(s.Conv.v, static_cast<float>(s.fcl * s.hcdyn * (s.tcl - s.ta)));
    EXPECT_TRUE(std::isfinite(s.hrdyn) && s.hrdyn > 0);
}

// A skin exactly at the radiant temperature takes the limit of hrdyn.
TEST(Clothing, RadiationCoefficientAtEqualTemperatures) {
    EngineState s = firstMinute(35, 3, 40, 0.3f, 150, 0);
    s.tr = s.Tsk;
    computeClothingSurface(s);
    double sigma = 5.67e-8f;
    EXPECT_EQ(s.hrdyn.v, static_cast<float>(4 * sigma * s.Ardu * s.epsCl * std::pow(s.tr + 273, 3)));
    EXPECT_EQ(s.Rad.v, 0);
}

// The coefficient is the formula's with pow, rounded to 32 bits, also where
// the surface lies a few floats from the radiant temperature (the power is
// then needed to the bit) and where the emissivity makes it 0; a new tr or
// emissivity is never given the radiation terms of the one before.
TEST(Clothing, RadiationCoefficientIsTheFormulasNearAndFarFromTr) {
    EngineState s = firstMinute(35, 3, 40, 0.3f, 150, 0);
    ASSERT_EQ(s.Icldyn.v, 0);  // the surface is the skin, tcl = Tsk
    const float tsk = s.Tsk.v;
    std::vector<float> radiant = {tsk + 0.5f, tsk - 20};
    float below = tsk, above = tsk;
    for (int k = 0; k < 300; ++k) {  // the 300 floats on either side
        below = std::nextafter(below, 0.0f);
        above = std::nextafter(above, 99.0f);
        radiant.insert(radiant.end(), {below, above});
    }
    for (float Ap : {0.0f, 0.5f, 1.0f}) {
        s.Ap = Ap;
        s.Fr = 0;
        for (float tr : radiant) {
            s.tr = tr;
            computeClothingSurface(s);
            const double radiating = static_cast<double>(5.67e-8f) * s.Ardu * s.epsCl;
            const double expected =
                radiating * (std::pow(tsk + 273.0, 4) - std::pow(tr + 273.0, 4)) / (static_cast<double>(tsk) - tr);
            EXPECT_EQ(s.hrdyn.v, static_cast<float>(expected)) << "Ap " << Ap << ", tr " << tr;
        }
    }
}

TEST(Clothing, SurfaceIterationStopsWithinAThousandth) {
    EngineState s = firstMinute(40, 2.5f, 50, 0.3f, 150, 0.5f);
    double tclNew = (s.fcl * (s.hcdyn * s.ta + s.hrdyn * s.tr) + s.Tsk / s.Icldyn) /
                    (s.fcl * (s.hcdyn + s.hrdyn) + 1 / s.Icldyn);
    EXPECT_LE(std::fabs(s.tcl - static_cast<float>(tclNew)), 0.001f);
    EXPECT_EQ(printForm(s.epsCl), " .97 ");
}

TEST(Thermoregulation, MaximumSweatRateRange) {
    struct Case {
        float M;
        bool acclimatised;
        double SWmax;
    };
    // (M − 32) × 1.937872, within 250 ... 400, then × 1.25 when acclimatised.
    const Case cases[] = {{100, false, 250}, {100, true, 312.5}, {250, false, 400},
                          {250, true, 500},  {180, false, 286.805}, {180, true, 358.507}};
    for (const Case& c : cases) {
        EngineState s = subject(c.acclimatised);
        s.M = c.M;
        computeMaximumSweatRate(s);
        EXPECT_NEAR(s.SWmax, c.SWmax, 1e-3) << c.M << " " << c.acclimatised;
    }
}

TEST(Thermoregulation, MixedClothingInterpolatesSkinTemperature) {
    const float icls[] = {0.1f, 0.2f, 0.4f, 0.6f, 1.0f};
    for (float icl : icls) {
        EngineState s = firstMinute(35, 3, 40, 0.3f, 150, icl);
        SCOPED_TRACE(icl);
        if (icl >= 0.6f) {
            EXPECT_EQ(s.Tskeq.v, s.TskeqClothed.v);
        } else if (icl <= 0.2f) {
            EXPECT_EQ(s.Tskeq.v, s.TskeqNude.v);
        } else {
            EXPECT_FLOAT_EQ(s.Tskeq, 0.5 * (s.TskeqNude + s.TskeqClothed));
        }
    }
}

// Required sweating from a given heat balance: Ereq = M − W − Conv (the other
// terms 0 here), with SWmax 250 and Eveff 0.77 left from an earlier minute.
TEST(Thermoregulation, RequiredSweatingBranches) {
    struct Case {
        float M, Conv, Emax;
        float Ereq, wreq, Eveff, SWreq, EmaxAfter;
    };
    const Case cases[] = {
        {50, 80, 100, 0, -0.3f, 0.77f, 0, 100},           // cool: Ereq shown 0, wreq negative, Eveff kept
        {100, 0, -20, 100, -5, 0.77f, 250, 0},            // Pa above Pskin: Emax becomes 0
        {100, 0, 0, 100, 1.7f, 0.77f, 250, 0},            // Emax exactly 0: wreq at its ceiling
        {-10, 0, 0, 0, 0, 0.77f, 0, 0},                   // Emax exactly 0, nothing to evaporate
        {170, 0, 100, 170, 1.7f, 0.77f, 250, 100},        // wreq 1.7 or more
        {100, 0, 100, 100, 1, 0.5f, 200, 100},            // wreq 1: first formula
        {120, 0, 100, 120, 1.2f, 0.32f, 250, 100},        // wreq 1.2: (2 − 1.2)² / 2, SWreq capped
        {50, 0, 100, 50, 0.5f, 0.875f, 57.14286f, 100},   // ordinary
    };
    for (const Case& c : cases) {
        EngineState s;
        s.M = c.M;
        s.Conv = c.Conv;
        s.Emax = c.Emax;
        s.SWmax = 250;
        s.Eveff = 0.77f;
        computeRequiredSweating(s);
        SCOPED_TRACE(testing::Message() << "M " << c.M << " Conv " << c.Conv << " Emax " << c.Emax);
        EXPECT_EQ(s.Ereq.v, c.Ereq);
        EXPECT_FLOAT_EQ(s.wreq, c.wreq);
        EXPECT_FLOAT_EQ(s.Eveff, c.Eveff);
        EXPECT_FLOAT_EQ(s.SWreq, c.SWreq);
        EXPECT_EQ(s.Emax.v, c.EmaxAfter);
        EXPECT_FALSE(std::isnan(s.wreq) || std::isinf(s.wreq));
    }
}

TEST(Thermoregulation, PredictedSweatingAndWettedness) {
    struct Case {
        float SWp, SWreq, Emax, Wmax;
        float wpBefore, wp, Ep;
    };
    double k = std::exp(-1.0 / 10);
    const Case cases[] = {
        {0, 0, 100, 0.85f, 0.4f, 0.4f, 0},   // no sweat: wp kept, Ep 0
        {0, 1000, 10, 0.85f, 0, 0.85f, 8.5f},   // kEvap below 0.5: wp 1, capped at Wmax
        {0, 1000, 10, 1, 0, 1, 10},
        {0, 0, 0, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EngineState s;
        s.kSW = k;
        s.SWp = c.SWp;
        s.SWreq = c.SWreq;
        s.Emax = c.Emax;
        s.Wmax = c.Wmax;
        s.wp = c.wpBefore;
        computePredictedSweating(s);
        EXPECT_FLOAT_EQ(s.wp, c.wp) << c.SWreq << " " << c.Wmax;
        EXPECT_FLOAT_EQ(s.Ep, c.Ep) << c.SWreq << " " << c.Wmax;
    }
    // kEvap ≥ 0.5: wp = −kEvap + √(kEvap² + 2).
    EngineState s;
    s.kSW = k;
    s.SWreq = 100;
    s.Emax = 200;
    s.Wmax = 1;
    computePredictedSweating(s);
    double kEvap = static_cast<float>(200 / static_cast<double>(s.SWp));
    EXPECT_EQ(s.wp.v, static_cast<float>(-kEvap + std::sqrt(std::pow(kEvap, 2) + 2)));
}

TEST(Thermoregulation, CoreWeightingStaysWithinItsBounds) {
    for (float storage : {-300.0f, 0.0f, 100.0f, 1000.0f, 5000.0f}) {
        EngineState s = subject(false);
        keepStartOfMinute(s);
        s.dStorage = storage;
        computeCoreAndRectalTemperature(s);
        EXPECT_GE(s.TskTcrwg, 0.1f);
        EXPECT_LE(s.TskTcrwg, 0.3f);
        SCOPED_TRACE(storage);
        if (s.Tcr <= 36.79) {
            EXPECT_EQ(s.TskTcrwg.v, 0.3f);
        }
        if (s.Tcr >= 39.1) {
            EXPECT_EQ(s.TskTcrwg.v, 0.1f);
        }
    }
}

TEST(Thermoregulation, LimitsAreTheFirstMinuteAndNeverMove) {
    EngineState s = subject(false);
    s.Tre = 38;
    detectLimits(s, 40);
    EXPECT_EQ(s.Dlimtre.v, 40);
    s.Tre = 37.9f;
    detectLimits(s, 41);
    s.Tre = 38.5f;
    detectLimits(s, 42);
    EXPECT_EQ(s.Dlimtre.v, 40);
    EXPECT_EQ(s.Dlimloss95.v, 0);

    // Water loss reaches 3750 g, then 5625 g.
    double perMinute = 100;
    s.SWp = perMinute;
    int t = 42;
    while (s.Dlimloss50 == 0) detectLimits(s, ++t);
    double gramsPerUnit = 2.67f * s.Adu / 108;
    EXPECT_GT(s.Dlimloss95, 42);
    EXPECT_LT(s.Dlimloss95, s.Dlimloss50);
    EXPECT_NEAR(s.Dlimloss95 - 42, 3750 / (perMinute * gramsPerUnit), 1);
    EXPECT_NEAR(s.Dlimloss50 - 42, 5625 / (perMinute * gramsPerUnit), 1);
}
