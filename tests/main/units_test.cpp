#include "units.h"

#include <gtest/gtest.h>

#include <cstring>

#include "recompute.h"

namespace {

struct RoundCase {
    float (*f)(float);
    const char* name;
    float x;
    float expected;
};

TEST(Units, RoundingAndTemperatureFunctions) {
    const RoundCase cases[] = {
        {cToF, "cToF", 25, 77},       {cToF, "cToF", -10, 14},       {cToF, "cToF", 17.9f, 64.2f},
        {cToF, "cToF", -20, -4},      {cToF, "cToF", 100, 212},      {fToC, "fToC", 77, 25},
        {fToC, "fToC", 100, 37.78f},  {fToC, "fToC", 212, 100},      {fToC, "fToC", 32, 0},
        {round0, "round0", 2.5f, 3},  {round0, "round0", -2.5f, -2}, {round0, "round0", 10.9f, 11},
        {round1, "round1", 22.046f, 22}, {round1, "round1", 21.26f, 21.3f}, {round1, "round1", 28.35f, 28.4f},
        {round2, "round2", 0.5349f, 0.53f}, {round2, "round2", 0.1016f, 0.1f},
        {round3, "round3", 2.1204905f, 2.12f}, {round3, "round3", 0.229535f, 0.23f},
    };
    for (const RoundCase& c : cases) EXPECT_EQ(c.f(c.x), c.expected) << c.name << "(" << c.x << ")";
}

TEST(Units, ValueAndTextOfAField) {
    const std::pair<const char*, double> values[] = {
        {"1.2.3", 1.2}, {"", 0}, {"abc", 0}, {"  35", 35}, {"-2.5x", -2.5}, {"007", 7}, {"1e2", 100}, {".", 0}};
    for (const auto& [text, v] : values) EXPECT_DOUBLE_EQ(valueOfFieldText(text), v) << '"' << text << '"';

    const std::pair<float, const char*> texts[] = {
        {0.1f, ".1"}, {25, "25"}, {-3.5f, "-3.5"}, {1234567.8f, "1234568"}, {0, "0"}, {1.583f, "1.583"}};
    for (const auto& [x, text] : texts) EXPECT_EQ(textOfValue(x), text) << x;
}

TEST(Units, ImperialConversionsOfSingleFields) {
    // The SI value stored for an imperial text, and the text shown for it again.
    struct Case {
        int field;
        double typed;
        float si;
        const char* shownAgain;
    } cases[] = {
        {kVa, 20, 0.1f, "20"},      {kM, 63.2, 200, "63.2"},   {kW, 0, 0, "0"},
        {kTa, 77, 25, "77"},        {kTr, -4, -20, "-4"},      {kTa, 0, 0, "0"},
        {kPa, 0.23, 1.586f, ".23"}, {kRH, 50, 50, "50"},       {kDuration, 480, 480, "480"},
        {kIcl, 0.6, 0.6f, ".6"},    {kPosture, 2, 2, "2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imperialToSI(c.field, c.typed), c.si) << "field " << c.field << " typed " << c.typed;
        EXPECT_EQ(siToImperialText(c.field, c.si), c.shownAgain) << "field " << c.field;
    }
    // SI values as shown in imperial display.
    EXPECT_EQ(siToImperialText(kPa, 1.583f), ".23");
    EXPECT_EQ(siToImperialText(kTr, -20), "-4");
    EXPECT_EQ(siToImperialText(kTg, 0), "0");  // 0 °C is not 32 °F
}

TEST(Units, ImperialStartShowsTheDefaultsConverted) {
    Situation s;
    s.units = kUnitsImperial;
    for (int i = 0; i < kFieldCount; ++i)
        s.value(i, 1) = static_cast<float>(valueOfFieldText(kDefaultFieldText[i]));
    siToImperialTexts(s);
    const char* shown[] = {"1", "480", "77", "77", "50", "20", "63.2", "0", "2", ".6", "77", "64.2", ".23"};
    for (int i = 0; i < kFieldCount; ++i) EXPECT_EQ(s.FieldText[i], shown[i]) << "field " << i;
    imperialTextsToSI(s);
    EXPECT_EQ(s.value(kTa, 1), 25);
    EXPECT_EQ(s.value(kTw, 1), 17.89f);  // 64.2 °F read back
    EXPECT_EQ(s.value(kPa, 1), 1.586f);  // .23 psi read back
}

TEST(Units, UnitNamesAreCodePage437) {
    EXPECT_STREQ(UnitNames[2].first, "\xF8" "C");
    EXPECT_STREQ(UnitNames[2].second, "\xF8" "F");
    EXPECT_STREQ(UnitNames[6].second, "Btu/h ft\xFD");
    EXPECT_STREQ(UnitNames[3].second, "fpm");
    EXPECT_STREQ(UnitNames[4].second, "psi");
    EXPECT_STREQ(UnitNames[7].first, "Clo");
}

// A situation as after start-up: the defaults taken over and given back.
Situation started(int16_t units) {
    Situation s;
    s.units = units;
    for (int i = 0; i < kFieldCount; ++i) s.FieldText[i] = kDefaultFieldText[i];
    if (units == kUnitsImperial) {
        for (int i = 0; i < kFieldCount; ++i)
        s.value(i, 1) = static_cast<float>(valueOfFieldText(kDefaultFieldText[i]));
        s.skipFieldParse = 1;
    }
    recompute(s);
    return s;
}

struct ClampCase {
    int field;
    const char* typed;
    const char* result;
    bool changed;
};

TEST(ClampField, EachLimitInSI) {
    const ClampCase cases[] = {
        {kDuration, "1001", "1000", true}, {kDuration, "0", "1", true}, {kDuration, "", "1", true},
        {kDuration, "2.5", "3", true},     {kDuration, "480", "480", false},
        {kTa, "60", "50", true},           {kTa, "10", "15", true},     {kTa, "35", "35", false},
        {kTg, "86", "85", true},           {kTg, "20", "25", true},     // ta 25: ta + 60 and ta
        {kRH, "101", "100", true},         {kRH, "-1", "0", true},      {kRH, "007", "7", false},
        {kVa, "3.5", "3", true},           {kVa, "1.2.3", "1.2", false},
        {kM, "451", "450", true},          {kM, "99", "100", true},     {kM, "", "100", true},
        {kW, "201", "0", true},            {kW, "-5", "0", true},       {kW, "200", "200", false},
        {kIcl, "1.6", "1.5", true},        {kIcl, "-.1", "0", true},    {kIcl, "0.6", ".6", false},
        {kTr, "85.5", "85", true},         {kTr, "24", "25", true},
        {kTw, "26", "25", true},           {kTw, "-1", "0", true},
        {kPa, "4.6", "3.166", true},  // 4.5, then cut to saturation at 25 °C
        {kPa, "-1", "0", true},
        {kSeqNo, "01", "1", false},        {kPosture, "02", "2", false},
    };
    for (const ClampCase& c : cases) {
        Situation s = started(kUnitsSI);
        s.FieldText[c.field] = c.typed;
        EXPECT_EQ(clampField(s, c.field), c.changed) << "field " << c.field << " typed " << c.typed;
        EXPECT_EQ(s.FieldText[c.field], c.result) << "field " << c.field << " typed " << c.typed;
    }
}

TEST(ClampField, VelocityClampedToZeroIsStoredAsOneCentimetrePerSecond) {
    Situation s = started(kUnitsSI);
    s.FieldText[kVa] = "-1";
    EXPECT_TRUE(clampField(s, kVa));
    EXPECT_EQ(s.FieldText[kVa], ".01");
    EXPECT_EQ(s.value(kVa, 1), 0.01f);
}

TEST(ClampField, AClampRecomputesAndAnUnclampedValueDoesNot) {
    // ta 60 becomes 50 and the recompute derives tg from tr and holds Pa.
    Situation s = started(kUnitsSI);
    s.FieldText[kTa] = "60";
    ASSERT_TRUE(clampField(s, kTa));
    EXPECT_EQ(s.value(kTa, 1), 50);
    EXPECT_EQ(s.FieldText[kTr], "25");
    EXPECT_NE(s.FieldText[kTg], "25");
    EXPECT_EQ(s.FieldText[kPa], "1.583");
    EXPECT_NE(s.FieldText[kRH], "50");
    for (int16_t f : s.ChangedFlags) EXPECT_EQ(f, 0);

    // ta 35 is within limits: no recompute, the table keeps the old value.
    s = started(kUnitsSI);
    s.FieldText[kTa] = "35";
    EXPECT_FALSE(clampField(s, kTa));
    EXPECT_EQ(s.FieldText[kTa], "35");
    EXPECT_EQ(s.value(kTa, 1), 25);
    EXPECT_EQ(s.FieldText[kTg], "25");
    EXPECT_EQ(s.ChangedFlags[kTa], 0);
}

TEST(ClampField, LimitsOfRelatedFieldsReadTheTextsOnScreen) {
    Situation s = started(kUnitsSI);
    s.FieldText[kTa] = "40";  // typed, not yet recomputed
    s.FieldText[kTw] = "45";
    EXPECT_TRUE(clampField(s, kTw));
    EXPECT_EQ(s.FieldText[kTw], "40");

    s = started(kUnitsSI);
    s.FieldText[kM] = "300";
    s.FieldText[kW] = "250";
    EXPECT_FALSE(clampField(s, kW));
    s.FieldText[kW] = "301";
    EXPECT_TRUE(clampField(s, kW));
    EXPECT_EQ(s.FieldText[kW], "0");
}

TEST(ClampField, ImperialLimitsApplyToTheSIValue) {
    const ClampCase cases[] = {
        {kTa, "130", "122", true},    // 54.44 °C → 50 °C
        {kTa, "0", "59", true},       // 0 °F is 0 °C here → 15 °C
        {kTa, "95", "95", false},     // 35 °C
        {kVa, "25", "25", false},     // 0.13 m/s; would read 26 converted back
        {kVa, "700", "590", true},    // 3.56 m/s → 3 m/s
        {kM, "200", "142.2", true},   // 632.9 W → 450 W
        {kM, "63.2", "63.2", false},
        {kW, "64", "0", true},        // 202.5 W above M 200 W
        {kPa, "1", ".459", true},     // 6.897 kPa → 4.5 kPa, cut to saturation
        {kPa, ".2", ".2", false},
        {kTg, "70", "77", true},      // below ta (77 °F)
        {kRH, "007", "7", false},     // no unit: rewritten as in SI
        {kDuration, "0", "1", true},
    };
    for (const ClampCase& c : cases) {
        Situation s = started(kUnitsImperial);
        ASSERT_EQ(s.FieldText[kTa], "77");
        s.FieldText[c.field] = c.typed;
        EXPECT_EQ(clampField(s, c.field), c.changed) << "field " << c.field << " typed " << c.typed;
        EXPECT_EQ(s.FieldText[c.field], c.result) << "field " << c.field << " typed " << c.typed;
    }
}

}  // namespace
