#include "indices/checks.h"
#include "model/fields.h"

#include <gtest/gtest.h>

#include <vector>

#include "indices/recompute.h"
#include "model/units.h"

namespace {

// A situation and what its screen shows.
struct Shown {
    Situation situation;
    FieldEntry entry;
};

TEST(FieldLimits, DependentBoundsFollowTaAndM) {
    // ta 35 °C, M 300 W.
    struct Case {
        int field;
        double low, high;
    } cases[] = {
        {kTg, 35, 95}, {kTr, 35, 95}, {kTw, 0, 35}, {kW, 0, 300}, {kTa, 15, 50}, {kM, 100, 810}, {kPosture, 1, 2},
    };
    for (const Case& c : cases) {
        const Range r = rangeOf(c.field, 35, 300);
        EXPECT_EQ(r.low, c.low) << "field " << c.field;
        EXPECT_EQ(r.high, c.high) << "field " << c.field;
    }
}

TEST(FieldLimits, TheClampSaysWhichBoundItApplied) {
    // ta 35 °C, M 200 W.
    struct Case {
        int field;
        double x, after;
        Bound bound;
    } cases[] = {
        {kTr, 0, 35, Bound::kLow},      {kTg, 100, 95, Bound::kHigh},
        {kW, 250, 0, Bound::kHigh},     {kW, -5, 0, Bound::kLow},      {kTw, 36, 35, Bound::kHigh},
        {kDuration, 2.5, 3, Bound::kNone}, {kDuration, 0.4, 1, Bound::kLow}, {kRH, 50, 50, Bound::kNone},
        {kPosture, 7, 2, Bound::kHigh}, {kPosture, 0, 1, Bound::kLow}, {kPosture, 1.5, 2, Bound::kNone},
        {kPosture, 1, 1, Bound::kNone}, {kSeqNo, -3, -3, Bound::kNone},
        // M: 100 to 810 W, 450 W/m² of the 1.8 m² standard surface (ISO 7933).
        {kM, 900, 810, Bound::kHigh},   {kM, 810, 810, Bound::kNone},  {kM, 540, 540, Bound::kNone},
        {kM, 99, 100, Bound::kLow},
    };
    for (const Case& c : cases) {
        const Clamp clamp = clampValue(c.field, c.x, 35, 200);
        EXPECT_EQ(clamp.before, c.x) << "field " << c.field << " value " << c.x;
        EXPECT_EQ(clamp.after, c.after) << "field " << c.field << " value " << c.x;
        EXPECT_EQ(clamp.bound, c.bound) << "field " << c.field << " value " << c.x;
        EXPECT_EQ(clamp.changed(), c.after != c.x) << "field " << c.field << " value " << c.x;
    }
}

// A situation as after start-up: the defaults taken over and given back.
Shown started(int16_t units) {
    Shown s;
    s.situation.units = units;
    for (int i = 0; i < kFieldCount; ++i)
        s.situation.value(i, 1) = static_cast<float>(valueOfFieldText(kDefaultFieldText[i]));
    deriveShown(s.situation, s.entry);
    return s;
}

struct ClampCase {
    int field;
    const char* typed;
    const char* result;
    bool changed;
};

// Each case typed into its field of the started situation in the units,
// then clamped.
void expectClamps(int16_t units, const std::vector<ClampCase>& cases) {
    for (const ClampCase& c : cases) {
        Shown s = started(units);
        s.entry.texts[c.field] = c.typed;
        EXPECT_EQ(clampField(s.situation, s.entry, c.field).changed(), c.changed) << "field " << c.field << " typed " << c.typed;
        EXPECT_EQ(s.entry.texts[c.field], c.result) << "field " << c.field << " typed " << c.typed;
    }
}

TEST(ClampField, EachLimitInSI) {
    expectClamps(kUnitsSI, {
        {kDuration, "1001", "1000", true}, {kDuration, "0", "1", true}, {kDuration, "", "1", true},
        {kDuration, "2.5", "3", true},     {kDuration, "480", "480", false},
        {kTa, "60", "50", true},           {kTa, "10", "15", true},     {kTa, "35", "35", false},
        {kTg, "86", "85", true},           {kTg, "20", "25", true},     // ta 25: ta + 60 and ta
        {kRH, "101", "100", true},         {kRH, "-1", "0", true},      {kRH, "007", "7", false},
        {kVa, "3.5", "3", true},           {kVa, "1.2.3", "1.2", false},
        {kM, "811", "810", true},          {kM, "99", "100", true},     {kM, "", "100", true},
        {kM, "540", "540", false},
        {kW, "201", "0", true},            {kW, "-5", "0", true},       {kW, "200", "200", false},
        {kIcl, "1.6", "1.5", true},        {kIcl, "-.1", "0", true},    {kIcl, "0.6", ".6", false},
        {kTr, "85.5", "85", true},         {kTr, "24", "25", true},
        {kTw, "26", "25", true},           {kTw, "-1", "0", true},
        {kPa, "4.6", "3.166", true},  // 4.5, then cut to saturation at 25 °C
        {kPa, "-1", "0", true},
        {kSeqNo, "01", "1", false},        {kPosture, "02", "2", false},  {kPosture, "7", "2", true},
    });
}

TEST(ClampField, VelocityClampedToZeroIsStoredAsOneCentimetrePerSecond) {
    Shown s = started(kUnitsSI);
    s.entry.texts[kVa] = "-1";
    EXPECT_TRUE(clampField(s.situation, s.entry, kVa).changed());
    EXPECT_EQ(s.entry.texts[kVa], ".01");
    EXPECT_EQ(s.situation.value(kVa, 1), 0.01f);
}

TEST(ClampField, AClampRecomputesAndAnUnclampedValueDoesNot) {
    // ta 60 becomes 50 and the recompute derives tg from tr and holds Pa.
    Shown s = started(kUnitsSI);
    s.entry.texts[kTa] = "60";
    ASSERT_TRUE(clampField(s.situation, s.entry, kTa).changed());
    EXPECT_EQ(s.situation.value(kTa, 1), 50);
    EXPECT_EQ(s.entry.texts[kTr], "25");
    EXPECT_NE(s.entry.texts[kTg], "25");
    EXPECT_EQ(s.entry.texts[kPa], "1.583");
    EXPECT_NE(s.entry.texts[kRH], "50");
    for (bool f : s.entry.typed) EXPECT_FALSE(f);

    // ta 35 is within limits: no recompute, the table keeps the old value.
    s = started(kUnitsSI);
    s.entry.texts[kTa] = "35";
    EXPECT_FALSE(clampField(s.situation, s.entry, kTa).changed());
    EXPECT_EQ(s.entry.texts[kTa], "35");
    EXPECT_EQ(s.situation.value(kTa, 1), 25);
    EXPECT_EQ(s.entry.texts[kTg], "25");
    EXPECT_FALSE(s.entry.typed[kTa]);
}

TEST(ClampField, LimitsOfRelatedFieldsReadTheTextsOnScreen) {
    Shown s = started(kUnitsSI);
    s.entry.texts[kTa] = "40";  // typed, not yet recomputed
    s.entry.texts[kTw] = "45";
    EXPECT_TRUE(clampField(s.situation, s.entry, kTw).changed());
    EXPECT_EQ(s.entry.texts[kTw], "40");

    s = started(kUnitsSI);
    s.entry.texts[kM] = "300";
    s.entry.texts[kW] = "250";
    EXPECT_FALSE(clampField(s.situation, s.entry, kW).changed());
    s.entry.texts[kW] = "301";
    EXPECT_TRUE(clampField(s.situation, s.entry, kW).changed());
    EXPECT_EQ(s.entry.texts[kW], "0");
}

TEST(ClampField, ImperialLimitsApplyToTheSIValue) {
    ASSERT_EQ(started(kUnitsImperial).entry.texts[kTa], "77");
    expectClamps(kUnitsImperial, {
        {kTa, "130", "122", true},    // 54.44 °C → 50 °C
        {kTa, "0", "59", true},       // 0 °F is 0 °C here → 15 °C
        {kTa, "95", "95", false},     // 35 °C
        {kVa, "25", "25", false},     // 0.13 m/s; would read 26 converted back
        {kVa, "700", "590", true},    // 3.56 m/s → 3 m/s
        {kM, "200", "142.2", true},   // 1139.2 W → 810 W
        {kM, "10", "17.6", true},     // 57 W → 100 W
        {kM, "63.2", "63.2", false},  // 360 W
        {kW, "64", "0", true},        // 202.5 W above M 200 W
        {kPa, "1", ".459", true},     // 6.897 kPa → 4.5 kPa, cut to saturation
        {kPa, ".2", ".2", false},
        {kTg, "70", "77", true},      // below ta (77 °F)
        {kRH, "007", "7", false},     // no unit: rewritten as in SI
        {kDuration, "0", "1", true},
    });
}

// 17.6 Btu/h ft² would stand for 100.3 W: the clamp stores the limit itself.
TEST(ClampField, AnImperialRateClampedIsStoredAsItsLimit) {
    Shown s = started(kUnitsImperial);
    s.entry.texts[kM] = "10";
    ASSERT_TRUE(clampField(s.situation, s.entry, kM).changed());
    EXPECT_EQ(s.entry.texts[kM], "17.6");
    EXPECT_EQ(s.situation.value(kM, 1), 100);
    s.entry.texts[kM] = "150";
    ASSERT_TRUE(clampField(s.situation, s.entry, kM).changed());
    EXPECT_EQ(s.entry.texts[kM], "142.2");
    EXPECT_EQ(s.situation.value(kM, 1), 810);
}

}  // namespace
