#include "axisticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double roundStep(double raw) {
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * magnitude >= raw * (1 - 1e-9)) return m * magnitude;
    return 10 * magnitude;
}

namespace {

// Decimals that write step exactly, up to the three significant digits of a
// step without a short decimal form. Limits stored in 32 bits come in a
// little off (36.599998), hence the tolerance.
int decimalsOf(double step) {
    const double size = std::fabs(step) > 0 ? std::fabs(step) : 1;
    const int most = std::clamp(2 - static_cast<int>(std::floor(std::log10(size))), 0, kMaxTickDecimals);
    int decimals = 0;
    for (; decimals < most; ++decimals) {
        const double scaled = size * std::pow(10.0, decimals);
        if (std::fabs(scaled - std::round(scaled)) <= 1e-5 * scaled && std::round(scaled) >= 1) break;
    }
    return decimals;
}

}  // namespace

std::string tickLabel(double value, double step) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimalsOf(step), value);
    std::string s = text;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}
