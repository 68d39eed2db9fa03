#pragma once
#include <string>

// The numbers of a chart's axes, one rule for the grapher's charts and the
// assessment report's: a division's label is the value of its gridline.

// A round step (1, 2, 2.5 or 5 times a power of ten) of at least raw (> 0).
double roundStep(double raw);

// The label of the division at value on an axis divided every step: as many
// decimals as the step needs to be written exactly (0.5 gives one, 0.25
// two), so that every label is its gridline's value: 36.5, 37.0 ... 39.0,
// or 0, 60 ... 360. A step without a short decimal form (1/3) gets about
// three significant digits, at most kMaxTickDecimals decimals. Never "-0".
std::string tickLabel(double value, double step);

inline constexpr int kMaxTickDecimals = 6;
