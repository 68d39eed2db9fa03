#include "units.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "listinput.h"
#include "printform.h"
#include "recompute.h"

namespace {

// A single-precision constant given by its bit pattern.
float fromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// fToC: 10000 / 180 and -(17.7777... x 100 - 0.5), as single-precision values.
const float kFToCFactor = fromBits(0x425E38E3u);  // 55.555553
// The rounding 0.5 is already inside the offset, so fToC needs only a floor to reach hundredths:
// 77 °F gives 2500.4999, floored to 2500, thus 25 °C.
const float kFToCOffset = fromBits(0xC4DE28E3u);  // -1777.2777

// Imperial units per SI unit.
constexpr float kFpmPerMs = 196.8f;
constexpr float kBtuPerW = 0.316f;
constexpr float kPsiPerKPa = 0.145f;

bool isTemperature(int field) { return field == kTa || field == kTg || field == kTr || field == kTw; }

// Fields whose value reads the same in both unit systems.
bool isUnitFree(int field) {
    return field == kSeqNo || field == kDuration || field == kRH || field == kPosture || field == kIcl;
}

}  // namespace

// Halves go up, also below zero: 2.5 gives 3, -2.5 gives -2.
float round0(float x) { return static_cast<float>(std::floor(static_cast<double>(x) + 0.5)); }
float round1(float x) { return static_cast<float>(std::floor(10.0 * x + 0.5) / 10); }
float round2(float x) { return static_cast<float>(std::floor(100.0 * x + 0.5) / 100); }
float round3(float x) { return static_cast<float>(std::floor(1000.0 * x + 0.5) / 1000); }
// Works in tenths of a degree: 25 °C gives 450 + 320.5 = 770.5, floored to 770, thus 77 °F.
float cToF(float x) { return static_cast<float>(std::floor(9.0 * x * 10 / 5 + 320.5) / 10); }
float fToC(float x) {
    return static_cast<float>(std::floor(static_cast<double>(kFToCFactor) * x + kFToCOffset) / 100);
}

bool isImperial(int16_t units) { return units == kUnitsImperial; }

double valueOfFieldText(const std::string& text) { return leadingNumber(text); }

std::string textOfValue(float x) { return fieldText(x); }

float imperialToSI(int field, double v) {
    if (isTemperature(field)) return v == 0 ? 0.0f : fToC(static_cast<float>(v));
    switch (field) {
        case kVa: return round2(static_cast<float>(v / kFpmPerMs));
        case kM:
        case kW: return round1(static_cast<float>(v / kBtuPerW));
        case kPa: return round3(static_cast<float>(v / kPsiPerKPa));
        default: return static_cast<float>(v);
    }
}

std::string siToImperialText(int field, float x) {
    if (isTemperature(field)) return x == 0 ? "0" : textOfValue(cToF(x));
    switch (field) {
        case kVa: return textOfValue(round0(static_cast<float>(x * static_cast<double>(kFpmPerMs))));
        case kM:
        case kW: return textOfValue(round1(static_cast<float>(x * static_cast<double>(kBtuPerW))));
        case kPa: return textOfValue(round3(static_cast<float>(x * static_cast<double>(kPsiPerKPa))));
        default: return textOfValue(x);
    }
}

void imperialTextsToSI(Situation& s) {
    for (int i = 0; i < kFieldCount; ++i)
        s.value(i, s.currentSequence) = imperialToSI(i, valueOfFieldText(s.FieldText[static_cast<size_t>(i)]));
}

void siToImperialTexts(Situation& s) {
    for (int i = 0; i < kFieldCount; ++i)
        s.FieldText[static_cast<size_t>(i)] = siToImperialText(i, s.value(i, s.currentSequence));
}

// SI name first, imperial second. The literals are split after \xF8 because C and F are hex digits
// and would join the escape.
const std::array<std::pair<const char*, const char*>, 8> UnitNames = {{
    {"", ""},
    {"min", "min"},
    {"\xF8" "C", "\xF8" "F"},
    {"m/s", "fpm"},
    {"kPa", "psi"},
    {"%", "%"},
    {"W", "Btu/h ft\xFD"},
    {"Clo", "Clo"},
}};

namespace {

// The SI value of field i's text in the display unit system.
double siValueOfField(const Situation& s, int i) {
    double v = valueOfFieldText(s.FieldText[static_cast<size_t>(i)]);
    return isImperial(s.units) ? imperialToSI(i, v) : v;
}

// The limits of field i applied to the SI value x: the upper check first,
// then the lower one. ta and M are the SI values of fields 2 and 6 now.
double limitField(int i, double x, double ta, double M) {
    switch (i) {
        case kDuration:
            if (x > 1000) x = 1000;
            if (x < 1) x = 1;
            // A fractional duration would end the engine's minute input early.
            return round0(static_cast<float>(x));
        case kTa:
            if (x > 50) x = 50;
            if (x < 15) x = 15;
            return x;
        case kTg:
        case kTr:
            if (x > ta + 60) x = ta + 60;
            if (x < ta) x = ta;
            return x;
        case kRH:
            if (x > 100) x = 100;
            if (x < 0) x = 0;
            return x;
        case kVa:
            if (x > 3) x = 3;
            if (x < 0) x = 0;
            return x;
        case kM:
            if (x > 450) x = 450;
            if (x < 100) x = 100;
            return x;
        case kW:
            if (x > M) x = 0;
            if (x < 0) x = 0;
            return x;
        case kIcl:
            if (x > 1.5) x = 1.5;
            if (x < 0) x = 0;
            return x;
        case kTw:
            if (x > ta) x = ta;
            if (x < 0) x = 0;
            return x;
        case kPa:
            if (x > 4.5) x = 4.5;
            if (x < 0) x = 0;
            return x;
        default:  // sequence number and posture are not limited
            return x;
    }
}

}  // namespace

bool clampField(Situation& s, int i) {
    double before = siValueOfField(s, i);
    double x = limitField(i, before, siValueOfField(s, kTa), siValueOfField(s, kM));
    std::string& text = s.FieldText[static_cast<size_t>(i)];
    bool changed = x != before;
    // An imperial text that was not clamped stays as typed: converting it to
    // SI and back could alter it (25 fpm would come back as 26).
    if (!isImperial(s.units)) {
        text = textOfValue(static_cast<float>(x));
    } else if (changed) {
        text = siToImperialText(i, static_cast<float>(x));
    } else if (isUnitFree(i)) {
        text = textOfValue(static_cast<float>(x));
    }
    if (!changed) return false;
    s.ChangedFlags[static_cast<size_t>(i)] = 1;
    recompute(s);
    return true;
}
