#pragma once
// Formulas and constants that more than one module uses, each stated once
// with its units and the standard it comes from. Every formula reads its
// arguments as doubles and evaluates in double; a step that is stored in 32
// bits on its own is stored so here, so that every caller gets the same bits.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "single.h"

// The temperature at which a run starts its worker (core, rectal and
// equilibrium core temperature, as the program of ISO 7933 Annex E does), and
// the rectal-temperature limit of the allowable exposure time, both °C.
inline constexpr float kStartTre = 36.8f;
inline constexpr float kTreLimit = 38.0f;

// base^exponent and |x| of a formula, on doubles. x⁴ and x^0.25 go through
// pow too: repeated multiplication or nested square roots round differently
// (fourthPower below gives pow's own bits by other means).
inline double power(double base, double exponent) { return std::pow(base, exponent); }
inline double absolute(double x) { return std::fabs(x); }

// x⁴ bit for bit as power(x, 4) gives it, in a fraction of its time: x² and
// then x⁴ as exact products of two doubles (Dekker's splitting, no fused
// multiply-add), rounded once. The library's pow is not correctly rounded
// where the exact x⁴ lies near the middle between two doubles: there (within
// 0.02 of a unit in the last place, one value in 25) the library's own pow
// gives the value. bench/fourth_power_check.cpp compares the two on
// x = f + 273 for every float f, the absolute temperatures of the radiation
// balance (make bench runs it).
inline double fourthPower(double x) {
    constexpr double kSplit = 134217729;  // 2^27 + 1: halves of 26 bits
    auto exactProduct = [](double a, double b, double& error) {
        const double product = a * b;
        double t = kSplit * a;
        const double aHigh = t - (t - a), aLow = a - aHigh;
        t = kSplit * b;
        const double bHigh = t - (t - b), bLow = b - bHigh;
        error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
        return product;
    };
    double squareLow, fourthLow;
    const double square = exactProduct(x, x, squareLow);
    const double fourth = exactProduct(square, square, fourthLow);
    const double rest = fourthLow + 2 * square * squareLow + squareLow * squareLow;
    const double rounded = fourth + rest;
    const double roundingError = rest - (rounded - fourth);
    uint64_t bits;
    std::memcpy(&bits, &rounded, sizeof bits);
    bits &= 0x7ff0000000000000u;  // the power of two of the value
    double unit;
    std::memcpy(&unit, &bits, sizeof unit);
    unit *= 0x1p-52;  // its unit in the last place
    if (!(absolute(roundingError) <= 0.48 * unit)) return std::pow(x, 4);
    return rounded;
}

// Bounds of power(x, 4) from the plain product (x²)², for a caller that
// needs only what pow's value rounds to: the product lies within 3 × 2⁻⁵³ of
// the exact x⁴ (x²'s rounding counts twice) and pow's value within 2⁻⁵², so
// low = (x²)² (1 − 2⁻⁵⁰) and high = (x²)² (1 + 2⁻⁵⁰) hold pow's value between
// them (bench/fourth_power_check.cpp proves it on x = f + 273 for every float
// f, the infinities and NaN).
struct FourthPowerBounds {
    double low, high;
};
inline FourthPowerBounds fourthPowerBounds(double x) {
    const double square = x * x;
    const double product = square * square;
    return {product * (1 - 0x1p-50), product * (1 + 0x1p-50)};
}

// Saturated water vapour pressure at t (°C), kPa, times factor (applied to
// 0.6105 first, as ISO 7243's wet-bulb balance writes ke × 0.6105 × exp):
// 0.6105 exp(17.27 t / (t + 237.3)), the skin pressure of ISO 7933.
inline double Psat(double t, double factor = 1) {
    return factor * 0.6105f * std::exp(17.27f * t / (t + 237.3f));
}

// Temperature (°C) whose saturated vapour pressure is p (kPa), the inverse of
// Psat: 237.3 L / (17.27 − L) with L = ln(p / 0.6105) stored in 32 bits.
inline double saturationTemperature(double p) {
    Single L = std::log(p / 0.6105f);
    return 237.3f * L / (17.27f - L);
}

// Water lost (g) by a body of Adu m² for sweat flows summed over minutes
// (W/m² × min): 2.67 g per W/m² for an hour on 1.8 m², so × 2.67 × Adu / 108
// (latent heat near 2430 J/g; ISO 7933, water loss of the PHS model).
inline double sweatToGrams(double flowMinutes, double Adu) { return flowMinutes * 2.67f * Adu / 108; }

// Body surface (m²) that turns whole-body watts into W/m² for the comfort and
// heat-stress indices: the standard adult of ISO 7730 and ISO 7243 (ISO 8996).
inline constexpr float kStandardBodySurface = 1.8f;

// Mean radiant temperature (°C) from a black globe of diameter D (m) at tg in
// air at ta (°C) moving at Va (m/s), ISO 7726 Annex B: tr = 100 (((tg +
// 273) / 100)⁴ + (tg − ta) h)^0.25 − 273 with h the larger of the forced
// 1.1 Va^0.6 / (0.95 D^0.4) and the natural 0.25 (|tg − ta| / D)^0.25 / 0.95
// (globe emissivity 0.95). No value when the bracket is negative.
inline std::optional<double> meanRadiantFromGlobe(double tg, double ta, double Va, double D) {
    Single h = 1.1f * power(Va, 0.6f) / (0.95f * power(D, 0.4f));
    Single hn = 0.25f * power(absolute(tg - ta) / D, 0.25f) / 0.95f;
    if (h < hn) h = hn;
    double bracket = power((tg + 273) / 100, 4) + (tg - ta) * h;
    if (!(bracket >= 0)) return std::nullopt;
    return 100 * power(bracket, 0.25f) - 273;
}

// Imperial display units per SI unit, as 32-bit constants (unit definitions,
// rounded as the displays have always shown them).
inline constexpr float kFpmPerMs = 196.8f;            // air velocity, ft/min per m/s
inline constexpr float kBtuPerW = 0.316f;             // heat flow, Btu/(h·ft²) per W/m²
inline constexpr float kPsiPerKPa = 0.145f;           // pressure, psi per kPa
inline constexpr float kFahrenheitPerKelvin = 1.8f;   // a temperature difference, °F per K
inline constexpr float kFahrenheitAtZeroCelsius = 32;  // °F of 0 °C
inline constexpr float kCentimetresPerFoot = 30.48f;  // length, cm per ft

// Passes after which a damped fixed-point iteration stops with its last
// estimate (a damaged input can keep two estimates apart for ever): the
// engine's, run twice a minute for up to 1000 minutes, and the indices'.
inline constexpr int kEnginePassLimit = 1000;
inline constexpr int kIndexPassLimit = 10000;

// The end of a fixed-point iteration: the guess of its last pass, the
// estimate that pass computed from it, and whether the two were within the
// tolerance (false when the pass limit ended it).
struct FixedPoint {
    Single guess;
    Single estimate;
    bool settled = false;
};

// Damped fixed-point iteration on 32-bit estimates, ending at maxPasses:
// from the guess x each pass computes estimate = next(x); while |estimate − x|
// > tolerance the next guess is (keep × x + estimate) / (keep + 1) (keep 1
// halves the step). A difference that is not a number ends it as settled.
template <typename Next>
FixedPoint iterateFixedPoint(double start, Next next, int keep, double tolerance, int maxPasses) {
    FixedPoint p;
    p.guess = start;
    for (int pass = 1;; ++pass) {
        p.estimate = next(static_cast<double>(p.guess));
        p.settled = !(absolute(p.estimate - p.guess) > tolerance);
        if (p.settled || pass == maxPasses) return p;
        p.guess = (keep * p.guess + p.estimate) / (keep + 1);
    }
}

// Root of a decreasing function f between lo and hi (f(lo) > 0 >= f(hi)),
// as a float: the bracket is halved until its ends are neighbouring floats,
// and the end where f is nearer 0 is the root. A coarser bracket could leave
// a value that rounds for display to another tenth than the root does.
template <typename F>
float bisectDecreasing(F f, float lo, float hi) {
    for (;;) {
        float mid = static_cast<float>((static_cast<double>(lo) + hi) / 2);
        if (mid <= lo || mid >= hi) break;
        if (f(mid) > 0)
            lo = mid;
        else
            hi = mid;
    }
    return absolute(f(lo)) < absolute(f(hi)) ? lo : hi;
}
