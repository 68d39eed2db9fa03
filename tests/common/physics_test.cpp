// The shared formulas and the two solvers the iterations of the engine and
// the indices rely on.
#include "physics.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(Physics, SaturationPressureAndItsInverse) {
    EXPECT_EQ(static_cast<float>(Psat(30)), 4.240981f);  // 30 °C over water, kPa
    EXPECT_EQ(Psat(0), static_cast<double>(0.6105f));
    // The factor multiplies 0.6105 before the exponential does.
    EXPECT_EQ(Psat(30, 2.5), 2.5 * 0.6105f * std::exp(17.27f * 30.0 / (30.0 + 237.3f)));
    for (double t : {-10.0, 0.0, 17.9, 35.0, 60.0}) EXPECT_NEAR(saturationTemperature(Psat(t)), t, 2e-5) << t;
}

TEST(Physics, SweatFlowToGrams) {
    // 100 W/m² for an hour on the 1.8 m² of the factor's definition: 267 g.
    EXPECT_NEAR(sweatToGrams(100 * 60, 1.8), 267, 1e-4);
    EXPECT_EQ(sweatToGrams(0, 1.937872), 0);
}

TEST(Physics, MeanRadiantFromGlobe) {
    // A globe at air temperature sees its own temperature; a globe far
    // colder than the air has no real radiant temperature.
    EXPECT_NEAR(*meanRadiantFromGlobe(25, 25, 0.1, 0.15), 25, 1e-9);
    EXPECT_GT(*meanRadiantFromGlobe(40, 25, 0.3, 0.15), 40);
    EXPECT_FALSE(meanRadiantFromGlobe(-250, 40, 3, 0.15).has_value());
}

TEST(Physics, FixedPointSettlesDampedOrStopsAtItsPassLimit) {
    // x = cos x from 1, halving: the last guess and its estimate agree.
    FixedPoint p = iterateFixedPoint(1, [](double x) { return std::cos(x); }, 1, 1e-6, 100);
    EXPECT_TRUE(p.settled);
    EXPECT_NEAR(p.guess, 0.739085, 1e-5);
    EXPECT_LE(std::fabs(p.estimate - p.guess), 1e-6);

    // x → x + 1 never settles: three passes from 0 with weight 7 move the
    // guess by an eighth of each step.
    int passes = 0;
    p = iterateFixedPoint(0, [&](double x) { ++passes; return x + 1; }, 7, 0.01, 3);
    EXPECT_FALSE(p.settled);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(p.guess.v, 0.25f);
    EXPECT_EQ(p.estimate.v, 1.25f);

    // A pass that gives no number ends the iteration at once.
    passes = 0;
    p = iterateFixedPoint(0, [&](double) { ++passes; return std::nan(""); }, 1, 0.01, 50);
    EXPECT_TRUE(p.settled);
    EXPECT_EQ(passes, 1);
}

TEST(Physics, BisectionOfADecreasingFunction) {
    // The float nearest the root, whatever the bracket.
    const struct {
        float lo, hi;
    } brackets[] = {{0, 2}, {1.4142f, 1.4143f}, {-200, 200}};
    for (const auto& b : brackets)
        EXPECT_EQ(bisectDecreasing([](double x) { return 2 - x * x; }, b.lo, b.hi), std::sqrt(2.0f)) << b.lo;
    // A bracket whose ends are neighbours: the end nearer the root.
    const float below = std::nextafter(1.0f, 0.0f);
    EXPECT_EQ(bisectDecreasing([&](double x) { return below + 1e-9 - x; }, below, 1.0f), below);
    EXPECT_EQ(bisectDecreasing([](double x) { return -x; }, 0, 0), 0);
}
