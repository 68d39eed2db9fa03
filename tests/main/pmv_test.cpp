/*
 * Checks computeComfort on sequence 1 built from a handful of fields, and predictedDissatisfied on
 * plain votes.
 */
#include "indices/pmv.h"

#include <gtest/gtest.h>

#include "firstSequence.h"
#include "model/units.h"

namespace {

Situation sequence1(float ta, float tr, float Pa, float Va, float M, float W, float Icl) {
    return rig::firstSequence({{kTa, ta}, {kTr, tr}, {kPa, Pa}, {kVa, Va}, {kM, M}, {kW, W}, {kIcl, Icl}});
}

TEST(Comfort, ClothingAreaFactorChangesFormAtHalfAClo) {
    // Both forms give 1.1 at 0.5: 1 + 0.2 x 0.5 and 1.05 + 0.1 x 0.5. Below, 0.4 gives 1.08;
    // above, 1.5 gives 1.2.
    const std::pair<float, float> cases[] = {{0.5f, 1.1f}, {0.4f, 1.08f}, {0, 1}, {1, 1.15f}, {1.5f, 1.2f}};
    for (const auto& [Icl, fcl] : cases)
        EXPECT_FLOAT_EQ(computeComfort(sequence1(25, 25, 1.5f, 0.1f, 200, 0, Icl), 1).fcl, fcl) << Icl;
}

TEST(Comfort, PowersPerSquareMetreOfA18SquareMetreBody) {
    // 104.4 / 1.8 = 58 and 18 / 1.8 = 10.
    Comfort c = computeComfort(sequence1(25, 25, 1.5f, 0.1f, 104.4f, 18, 0.6f), 1);
    EXPECT_FLOAT_EQ(c.Marea, 58);
    EXPECT_FLOAT_EQ(c.Warea, 10);
}

TEST(Comfort, DissatisfiedOfAVote) {
    EXPECT_FLOAT_EQ(predictedDissatisfied(0), 5);
    EXPECT_NEAR(predictedDissatisfied(1), 26.1, 0.05);
    // The sign of the vote makes no difference.
    EXPECT_NEAR(predictedDissatisfied(-1), 26.1, 0.05);
    EXPECT_NEAR(predictedDissatisfied(3), 99.1, 0.05);
}

}  // namespace
