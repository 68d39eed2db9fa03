#pragma once
#include <cmath>

// The power and absolute value of formulas, always evaluated on doubles (a
// stored quantity reads as a double; a float constant is promoted exactly).
// x⁴ and x^0.25 go through pow too: repeated multiplication or nested square
// roots round differently.
inline double power(double base, double exponent) { return std::pow(base, exponent); }
inline double absolute(double x) { return std::fabs(x); }

// Passes of a damped fixed-point iteration before its last estimate stands.
// Body temperatures settle within a few dozen passes; a damaged input can keep
// two estimates apart for ever (no fixed point, or 32-bit steps far from body
// temperatures wider than the tolerance).
inline constexpr int kMaxFixedPointPasses = 1000;
