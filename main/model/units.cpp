/*
 * Converts field values between the SI numbers a situation holds and the texts of either unit
 * system, and names the units. Both directions choose by field: temperatures first, then velocity,
 * power and pressure, while other fields keep their value. Converted values are rounded, so going
 * to imperial and back need not return the starting number.
 */
#include "model/units.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "listinput.h"
#include "physics.h"
#include "printform.h"
#include "single.h"

namespace {

// A single-precision constant given by its bit pattern.
float fromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// fToC: 10000 / 180 and -(17.7777... x 100 - 0.5), as single-precision values.
const float kFToCFactor = fromBits(0x425E38E3u);  // 55.555553
const float kFToCOffset = fromBits(0xC4DE28E3u);  // -1777.2777

// Whole-body W and Btu/h ft² of the standard surface; per m² in 32 bits
// first, as the report prints the rate.
float btuPerAreaOf(float watts) {
    // 200 W is 111.11 W/m², which times 0.316 rounds to 35.1.
    Single perArea = watts / kStandardBodySurface;
    return round1(static_cast<float>(perArea * static_cast<double>(kBtuPerW)));
}
// The rate's single decimal makes the way back inexact: 35.1 gives 199.9 W, not 200.
float wattsOfBtuPerArea(double v) { return round1(static_cast<float>(v / kBtuPerW * kStandardBodySurface)); }

bool isTemperature(int field) { return field == kTa || field == kTg || field == kTr || field == kTw; }

}  // namespace

// In all four, halves go up even below zero: round0(-2.5) is -2, where std::round gives -3.
float round0(float x) { return static_cast<float>(std::floor(static_cast<double>(x) + 0.5)); }
float round1(float x) { return static_cast<float>(std::floor(10.0 * x + 0.5) / 10); }
float round2(float x) { return static_cast<float>(std::floor(100.0 * x + 0.5) / 100); }
float round3(float x) { return static_cast<float>(std::floor(1000.0 * x + 0.5) / 1000); }
// Counts in tenths of a degree, 320 being the offset of 32: 25 °C gives floor(770.5) / 10 = 77.
float cToF(float x) { return static_cast<float>(std::floor(9.0 * x * 10 / 5 + 320.5) / 10); }
float fToC(float x) {
    // Counts in hundredths, with the rounding half already inside the offset: 212 °F gives
    // floor(10000.4995) / 100 = 100.
    return static_cast<float>(std::floor(static_cast<double>(kFToCFactor) * x + kFToCOffset) / 100);
}

bool isImperial(int16_t units) { return units == kUnitsImperial; }

double valueOfFieldText(const std::string& text) { return leadingNumber(text); }

std::string textOfValue(float x) { return fieldText(x); }

std::string fieldTextOf(int field, float x, int16_t units) {
    return isImperial(units) ? siToImperialText(field, x) : textOfValue(x);
}

float imperialToSI(int field, double v) {
    // fToC would turn 0 into -17.78; siToImperialText makes the same exception, so change both
    // together.
    if (isTemperature(field)) return v == 0 ? 0.0f : fToC(static_cast<float>(v));
    switch (field) {
        case kVa: return round2(static_cast<float>(v / kFpmPerMs));
        case kM:
        case kW: return wattsOfBtuPerArea(v);
        case kPa: return round3(static_cast<float>(v / kPsiPerKPa));
        default: return static_cast<float>(v);
    }
}

std::string siToImperialText(int field, float x) {
    if (isTemperature(field)) return x == 0 ? "0" : textOfValue(cToF(x));
    switch (field) {
        case kVa: return textOfValue(round0(static_cast<float>(x * static_cast<double>(kFpmPerMs))));
        case kM:
        case kW: return textOfValue(btuPerAreaOf(x));
        case kPa: return textOfValue(round3(static_cast<float>(x * static_cast<double>(kPsiPerKPa))));
        default: return textOfValue(x);
    }
}

const char* unitName(Unit u, int16_t units) {
    const auto& names = UnitNames.at(static_cast<size_t>(u));
    return isImperial(units) ? names.second : names.first;
}

Unit unitOfField(int field) {
    // Listed in Field order, since the field index picks the entry; at() throws outside 0..12.
    constexpr std::array<Unit, kFieldCount> kUnitOfField = {
        kNoUnit,      kMinutes, kTemperature, kTemperature, kPercent,     kAirVelocity,   kPower,
        kPower,       kNoUnit,  kClothing,    kTemperature, kTemperature, kVapourPressure,
    };
    return kUnitOfField.at(static_cast<size_t>(field));
}

// Rows follow Unit, which indexes them. The temperature literals are split because C and F are hex
// digits and would join the escape.
const std::array<std::pair<const char*, const char*>, kUnitCount> UnitNames = {{
    {"", ""},
    {"min", "min"},
    {"\xF8" "C", "\xF8" "F"},
    {"m/s", "fpm"},
    {"kPa", "psi"},
    {"%", "%"},
    {"W", "Btu/h ft\xFD"},
    {"Clo", "Clo"},
}};

std::string temperatureTextToHundredth(float celsius, int16_t units) {
    const bool imperial = isImperial(units);
    // cToF would show 37.99 °C as 100.4, the same as 38 °C; hundredths give 100.38.
    const float shown = imperial ? round2(static_cast<float>(9.0 * celsius / 5 + 32)) : round2(celsius);
    return fieldText(shown) + " " + unitName(kTemperature, units);
}
