#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "model/situation.h"

// Field texts and values, the two unit systems, and rounding. A situation
// always holds SI values; only the field texts follow `units` (0 SI; 1
// imperial; any other value is taken as SI).

// Rounding and temperature functions: single-precision argument, evaluated in
// double, result rounded to single precision.
float round0(float x);  // floor(x + 0.5)
float round1(float x);  // floor(10x + 0.5) / 10
float round2(float x);  // floor(100x + 0.5) / 100
float round3(float x);  // floor(1000x + 0.5) / 1000
float cToF(float x);    // °C to °F, to 0.1 degree
float fToC(float x);    // °F to °C, to 0.01 degree

// True when the display shows imperial units.
bool isImperial(int16_t units);

// The number at the start of a field text (after leading blanks); anything
// after it is ignored; 0 when the text does not start with a number.
double valueOfFieldText(const std::string& text);

// The field text of a value: its string form without the sign position
// (".1", "25", "-3.5", "1234568").
std::string textOfValue(float x);

// One field in imperial units: the SI value stored for the value v of an
// imperial text, and the imperial text of the SI value x. Temperatures of 0
// stay 0 both ways. M and W are shown as rates per unit of body surface,
// Btu/h ft² of the 1.8 m² standard surface: the text of x W is
// round1(x / 1.8 × 0.316), and v stands for round1(v / 0.316 × 1.8) W.
float imperialToSI(int field, double v);
std::string siToImperialText(int field, float x);

// The field text of the SI value x of field `field` in the unit system
// `units`: its string form, or in imperial display its imperial text.
std::string fieldTextOf(int field, float x, int16_t units);

// The units of the fields, each an entry of UnitNames.
enum Unit : int {
    kNoUnit = 0,
    kMinutes,
    kTemperature,
    kAirVelocity,
    kVapourPressure,
    kPercent,
    kPower,
    kClothing,
};

// Unit names (SI, imperial) by Unit. Code page 437 bytes.
inline constexpr size_t kUnitCount = kClothing + 1;
extern const std::array<std::pair<const char*, const char*>, kUnitCount> UnitNames;

// The name of unit u in the unit system `units` ("" for kNoUnit).
const char* unitName(Unit u, int16_t units);

// A temperature (°C) with its unit in the display unit system, to 0.01
// degree in both, so that a margin below 38 °C (at most 37.99 °C) also shows
// below 100.4 °F: "37.5 °C", "100.4 °F" (code page 437).
std::string temperatureTextToHundredth(float celsius, int16_t units);

// The unit of field `field` (0..12); kNoUnit for the sequence number and the
// posture.
Unit unitOfField(int field);

