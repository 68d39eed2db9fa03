/*
 * Checks the 2017 WBGT assessment from its parts up to the whole. A metabolic rate gives the
 * reference limits, clothing and hood raise the measured WBGT to an effective one, and
 * time-weighted averages of both are judged over an hour. Each test builds its own inputs, so
 * order does not matter.
 */
#include "indices/wbgt2017.h"

#include <gtest/gtest.h>

TEST(WBGT2017, ReferenceTakesLowRatesAs115WattsAndMarksExtrapolation) {
    const WbgtReference resting = wbgtReference(115), seated = wbgtReference(60);
    EXPECT_EQ(seated.acclimatised, resting.acclimatised);
    EXPECT_EQ(seated.unacclimatised, resting.unacclimatised);
    // Raising 60 W to the 115 W floor does not count as extrapolation; 520 W is still inside too.
    EXPECT_FALSE(seated.extrapolated);
    EXPECT_FALSE(wbgtReference(520).extrapolated);
    const WbgtReference beyond = wbgtReference(600);
    EXPECT_TRUE(beyond.extrapolated);
    EXPECT_LT(beyond.acclimatised, wbgtReference(520).acclimatised);  // the curve goes on falling
}

TEST(WBGT2017, ClothingAdjustmentOfEachEnsembleAndHood) {
    const struct {
        Ensemble ensemble;
        float cav;
    } cases[] = {{Ensemble::workClothes, 0},         {Ensemble::wovenCoveralls, 0},   {Ensemble::smsCoveralls, 0.5f},
                 {Ensemble::polyolefinCoveralls, 1}, {Ensemble::doubleLayerWoven, 3}, {Ensemble::vapourBarrier, 11}};
    for (const auto& c : cases) {
        EXPECT_EQ(clothingAdjustment(c.ensemble, false), c.cav);
        EXPECT_EQ(clothingAdjustment(c.ensemble, true), c.cav + 1);
    }
    // Both operands and the sum are exact in binary, so plain equality holds.
    EXPECT_EQ(effectiveWBGT(27.5f, 0.5f), 28);
}

TEST(WBGT2017, HourIsTheWorstSixtyMinutesOfALongerExposure) {
    // A cool hour, a hot half hour, then rest: the hour that counts holds
    // the hot half hour and the end of the cool hour (rest would lower both
    // M and WBGT, which raises the reference), not the first hour.
    const HourlyAssessment a = hourlyAssessment({{60, 24, 200}, {30, 31, 300}, {90, 22, 115}});
    for (const HourAverage& h : {a.acclimatised, a.unacclimatised}) {
        // The window from minute 30 to 90 takes 30 minutes of each: (24 + 31) / 2 = 27.5 and (200
        // + 300) / 2 = 250 W.
        EXPECT_EQ(h.startMinute, 30);
        EXPECT_EQ(h.minutes, 60);
        EXPECT_FLOAT_EQ(h.WBGTeff, 27.5f);
        EXPECT_FLOAT_EQ(h.M, 250);
    }
    // 27.5 lies between the two limits at 250 W, so only the unacclimatised one is passed.
    EXPECT_TRUE(a.unacclimatised.exceeds);
    EXPECT_FALSE(a.acclimatised.exceeds);
}

TEST(WBGT2017, ShortExposureIsAveragedOverItsOwnLength) {
    const HourlyAssessment a = hourlyAssessment({{20, 30, 300}, {10, 24, 180}});
    EXPECT_EQ(a.acclimatised.minutes, 30);
    EXPECT_EQ(a.acclimatised.startMinute, 0);
    // Weighted by minutes: (20·30 + 10·24) / 30 = 28, and (20·300 + 10·180) / 30 = 260 W.
    EXPECT_NEAR(a.acclimatised.WBGTeff, 28, 1e-5);
    EXPECT_NEAR(a.acclimatised.M, 260, 1e-4);
    EXPECT_EQ(a.acclimatised.reference, wbgtReference(260).acclimatised);
    EXPECT_EQ(hourlyAssessment({}).acclimatised.minutes, 0);
}

TEST(WBGT2017, SequenceStressAddsSolarLoadAndClothing) {
    SequenceAdditions a;
    HeatStress2017 h = heatStress2017(25, 32, 20, 300, a);
    // 0.7·25 + 0.3·32 = 27.1; the 20 has no weight without solar load.
    EXPECT_FLOAT_EQ(h.WBGT, 27.1f);
    EXPECT_EQ(h.WBGTeff, h.WBGT);
    EXPECT_EQ(h.reference.acclimatised, wbgtReference(300).acclimatised);
    a.solarLoad = true;
    a.ensemble = Ensemble::doubleLayerWoven;
    a.hood = true;
    h = heatStress2017(25, 32, 20, 300, a);
    // With solar load, 0.7·25 + 0.2·32 + 0.1·20 = 25.9; clothing 3 plus hood 1 then gives 29.9.
    EXPECT_FLOAT_EQ(h.WBGT, 25.9f);
    EXPECT_EQ(h.cav, 4);
    EXPECT_FLOAT_EQ(h.WBGTeff, 29.9f);
}
