#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "indices/pmv.h"
#include "model/situation.h"

// Validated ranges of the two models the results rest on. A result computed
// outside them is not wrong by construction, but the standard does not vouch
// for it: the user is told where the result is read (index line, results
// page, assessment report).

enum class Standard { ISO7933, ISO7730 };

// The quantities the ranges speak of. Rates are per square metre of the
// 1.8 m² standard body surface of the comfort indices.
enum class Quantity { ta, tr, trMinusTa, Pa, Va, Marea, Icl, PMV };

struct ValidityRange {
    Standard standard;
    Quantity quantity;
    float low, high;  // inclusive, SI: °C, kPa, m/s, W/m², clo
};

// The published ranges (sources in validity.cpp).
extern const std::array<ValidityRange, 13> kValidityRanges;

// What one sequence shows the ranges: SI values after the recompute.
struct ValidityInputs {
    float ta = 0, tr = 0, Pa = 0, Va = 0;
    float Marea = 0;  // W/m²
    float Icl = 0, PMV = 0;
};
ValidityInputs validityInputs(const Situation& s, int sequence, const Comfort& comfort);

struct OutOfRange {
    const ValidityRange* range;
    float value;  // SI
};

// The ranges of the standard that the sequence leaves, in table order, the
// values taken as the reasons show them in SI (temperatures to 0.1 °C, rates
// to 0.1 W/m², Pa, Va, Icl and PMV to 0.01).
std::vector<OutOfRange> outOfRange(const ValidityInputs& in, Standard standard);

// Both lists of sequence q of the situation, whose indices are `comfort`.
struct SequenceValidity {
    std::vector<OutOfRange> iso7730, iso7933;
};
SequenceValidity validityOf(const Situation& s, int sequence, const Comfort& comfort);

// Texts in a language of the suite (its code, "EN", "FR"; the first row of
// the wording table for a language it has no row for) and in the display
// unit system. UTF-8; screenBytes() makes them code page 437.
struct ValidityWording {
    std::string language = "EN";
    int16_t units = kUnitsSI;
};

// "tr − ta 65 °C (0 … 60)"
std::string reasonText(const OutOfRange& o, const ValidityWording& w);
// "ISO 7933"
std::string standardName(Standard standard);
// "Outside the validated range of ISO 7933: tr − ta 65 °C (0 … 60), Va 3.5 m/s (0 … 3)";
// "" when the list is empty.
std::string outsideLine(Standard standard, const std::vector<OutOfRange>& out, const ValidityWording& w);
// The same as code-page-437 bytes within `width` columns of the screen: the
// ranges left out, then the values, as the room asks.
std::string screenOutsideLine(Standard standard, const std::vector<OutOfRange>& out, const ValidityWording& w,
                              size_t width);
// The short mark of the index line as code-page-437 bytes within `width`
// columns: "Outside validated range: ISO 7730 ta, PMV; ISO 7933 M (F1 on the
// field)", without the hint in parentheses when it does not fit, cut when
// even that does not; "" when both lists are empty.
std::string screenShortMark(const std::vector<OutOfRange>& iso7730, const std::vector<OutOfRange>& iso7933,
                            const ValidityWording& w, size_t width);
// The reasons that concern one data-entry field (tg and tr both set the
// radiant temperature; RH, tw and Pa the humidity): "ISO 7730: ta 35 °C (10 … 30)";
// "" when none does.
std::string fieldReasons(int field, const std::vector<OutOfRange>& iso7730, const std::vector<OutOfRange>& iso7933,
                         const ValidityWording& w);

// UTF-8 text as code-page-437 bytes for the screen: "−" becomes "-", "…"
// becomes "...", a character the code page lacks becomes "?".
std::string screenBytes(const std::string& utf8);
