#pragma once
#include "model/situation.h"

// The limits of the 13 fields of a sequence and the clamp that applies them.
// Limits are SI values: minutes, °C, %, m/s, W, clo, kPa.

// A closed range low ≤ x ≤ high.
struct Range {
    double low, high;
};

// The range of field `field` (0..12) in a sequence of air temperature ta
// (°C) and metabolic rate M (W): the fixed limits, with the bounds that
// depend on another field of the sequence put in.
Range rangeOf(int field, double ta, double M);

// Which bound a clamp applied.
enum class Bound { kNone, kLow, kHigh };

// What the clamp did to one value (SI).
struct Clamp {
    double before;
    double after;
    Bound bound;  // kNone when the value was within its range
    Range range;  // the range it applied
    bool changed() const { return after != before; }
};

// The limits of field `field` applied to the SI value x, with ta and M as
// for rangeOf: the upper check first, then the lower one. External work
// above M becomes 0, not M; a duration is rounded to whole minutes and a
// posture to its code.
Clamp clampValue(int field, double x, double ta, double M);
