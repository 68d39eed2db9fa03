#include "model/units.h"

#include <gtest/gtest.h>

#include "model/fieldEntry.h"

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
        {kVa, 20, 0.1f, "20"},      {kW, 0, 0, "0"},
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
    const FieldEntry e = entryOfSequence(s, 1);
    const char* shown[] = {"1", "480", "77", "77", "50", "20", "35.1", "0", "2", ".6", "77", "64.2", ".23"};
    for (int i = 0; i < kFieldCount; ++i) EXPECT_EQ(e.texts[i], shown[i]) << "field " << i;
    storeFieldTexts(s, e);
    EXPECT_EQ(s.value(kTa, 1), 25);
    EXPECT_EQ(s.value(kTw, 1), 17.89f);  // 64.2 °F read back
    EXPECT_EQ(s.value(kPa, 1), 1.586f);  // .23 psi read back
    EXPECT_EQ(s.value(kM, 1), 200);      // 35.1 is still the text of 200 W
}

// M and W in imperial display: Btu/h ft² of the 1.8 m² standard surface, as
// the report prints them, both ways; a whole-body watt value is no rate.
TEST(Units, ImperialRatesArePerUnitOfBodySurface) {
    struct Case {
        int field;
        double typed;
        float watts;
        float shownWatts;
        const char* shown;
    } cases[] = {
        {kM, 35, 199.4f, 200, "35.1"},      // a table's rate; 200 W is 111.1 W/m²
        {kM, 100, 569.6f, 569.6f, "100"},
        {kM, 142.2, 810, 810, "142.2"},     // the upper limit, 450 W/m²
        {kM, 17.6, 100.3f, 100, "17.6"},    // the lower limit shows as 17.6
        {kW, 0, 0, 0, "0"},
        {kW, 10, 57, 57, "10"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(imperialToSI(c.field, c.typed), c.watts) << "field " << c.field << " typed " << c.typed;
        EXPECT_EQ(siToImperialText(c.field, c.shownWatts), c.shown) << "field " << c.field << " " << c.shownWatts;
    }

    // A text left as shown keeps the watts it shows; another one is converted.
    Situation s;
    FieldEntry e;
    s.units = kUnitsImperial;
    s.value(kM, 1) = 300;
    e.texts[kM] = siToImperialText(kM, 300);
    EXPECT_EQ(e.texts[kM], "52.7");
    EXPECT_EQ(imperialFieldValue(s, e, kM), 300);
    e.texts[kM] = "52.8";
    EXPECT_EQ(imperialFieldValue(s, e, kM), 300.8f);
    e.texts[kVa] = "26";  // other fields are read as they stand
    s.value(kVa, 1) = 0.13f;
    EXPECT_EQ(imperialFieldValue(s, e, kVa), 0.13f);
    s.value(kVa, 1) = 0.135f;
    EXPECT_EQ(imperialFieldValue(s, e, kVa), 0.13f);
}

TEST(Units, UnitNamesAreCodePage437) {
    EXPECT_STREQ(UnitNames[kTemperature].first, "\xF8" "C");
    EXPECT_STREQ(UnitNames[kTemperature].second, "\xF8" "F");
    EXPECT_STREQ(UnitNames[kPower].second, "Btu/h ft\xFD");
    EXPECT_STREQ(UnitNames[kAirVelocity].second, "fpm");
    EXPECT_STREQ(UnitNames[kVapourPressure].second, "psi");
    EXPECT_STREQ(UnitNames[kClothing].first, "Clo");
}

}  // namespace
