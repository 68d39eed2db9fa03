#include "model/fields.h"

#include <array>
#include <limits>
#include <string>

#include "model/units.h"


namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr Range kUnlimited{-kInfinity, kInfinity};

// The fixed limits, field by field, SI; ±infinity where a field has no
// fixed bound. tg and tr are offsets from ta.
constexpr std::array<Range, kFieldCount> kFieldLimits = {{
    kUnlimited,          // sequence number
    {1, 1000},           // duration, min
    {15, 50},            // ta, °C
    {0, 60},             // tg, °C above ta
    {0, 100},            // RH, %
    {0, 3},              // Va, m/s
    {100, 810},          // M, W: 55.6 to 450 W/m² of the 1.8 m² standard surface
    {0, kInfinity},      // W, W; at most M
    {1, 2},              // posture: 1 seated, 2 standing
    {0, 1.5},            // Icl, clo
    {0, 60},             // tr, °C above ta
    {0, kInfinity},      // tw, °C; at most ta
    {0, 4.5},            // Pa, kPa
}};

}  // namespace

Range rangeOf(int field, double ta, double M) {
    const Range fixed = kFieldLimits.at(static_cast<size_t>(field));
    switch (field) {
        // Hot environments: radiant temperatures from that of the air up.
        case kTg:
        case kTr: return {ta + fixed.low, ta + fixed.high};
        // A wet bulb is never warmer than the air it is in.
        case kTw: return {fixed.low, ta};
        // External work is a part of the metabolic rate.
        case kW: return {fixed.low, M};
        default: return fixed;
    }
}

Clamp clampValue(int field, double x, double ta, double M) {
    const Range r = rangeOf(field, ta, M);
    Clamp c{x, x, Bound::kNone, r};
    if (c.after > r.high) {
        // External work above the metabolic rate cannot be told apart from a
        // mistyped value: it is taken as none.
        c.after = field == kW ? 0 : r.high;
        c.bound = Bound::kHigh;
    }
    if (c.after < r.low) {
        c.after = r.low;
        c.bound = Bound::kLow;
    }
    // A fractional duration would end the engine's minute input early; a
    // posture is one of two codes, the engine taking any other number as the
    // fraction of the body surface that exchanges radiation.
    if (field == kDuration || field == kPosture) c.after = round0(static_cast<float>(c.after));
    return c;
}
