#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "indices/pmv.h"
#include "indices/wbgt2017.h"
#include "languages.h"
#include "model/editions.h"
#include "model/situation.h"

// Validated ranges of the two models the results rest on. A result computed
// outside them is not wrong by construction, but the standard does not vouch
// for it: the user is told where the result is read (index line, results
// page, assessment report).

enum class Standard { ISO7933, ISO7730, ISO7243 };

// The quantities the ranges speak of. Rates are per square metre of the
// 1.8 m² standard body surface of the comfort indices, except M, the whole
// body's, of ISO 7243:2017.
enum class Quantity { ta, tr, trMinusTa, Pa, Va, Marea, Icl, PMV, M };

struct ValidityRange {
    Standard standard;
    Quantity quantity;
    float low, high;  // inclusive, SI: °C, kPa, m/s, W/m², W, clo
};

// The published ranges, in the order the marks name them: of ISO 7933:2004
// and ISO 7730:2005, and of the current editions, ISO 7933:2023, ISO
// 7730:2005 and ISO 7243:2017.
// Sources:
// - ISO 7933:2004, Ergonomics of the thermal environment — Analytical
//   determination and interpretation of heat stress using calculation of the
//   predicted heat strain: the range of validity of the model (ta 15 … 50 °C,
//   pa 0 … 4.5 kPa, tr − ta 0 … 60 °C, va 0 … 3 m/s, M 100 … 450 W/m²,
//   Icl 0.1 … 1.0 clo).
// - ISO 7730:2005, Ergonomics of the thermal environment — Analytical
//   determination and interpretation of thermal comfort using calculation of
//   the PMV and PPD indices, 4.2: PMV is to be used for −2 ≤ PMV ≤ +2 and
//   M 46 … 232 W/m² (0.8 … 4 met), Icl 0 … 2 clo, ta 10 … 30 °C,
//   tr 10 … 40 °C, va 0 … 1 m/s, pa 0 … 2 700 Pa.
// - ISO 7933:2023, the range of validity of the model as its draft (FDIS,
//   Table A.1) reads to the maintainers of the peer libraries: pa 0.5 … 4.5
//   kPa and M 56 … 250 W/m², the others as 2004's (evidence medium: the
//   final text was not read here; one reviewer says the ta range changed,
//   giving no value).
// - ISO 7243:2017, Annex A: the reference equations are given for
//   115 < M < 520 W.
inline constexpr ValidityRange kValidityRanges[] = {
    {Standard::ISO7933, Quantity::ta, 15, 50},
    {Standard::ISO7933, Quantity::Pa, 0, 4.5f},
    {Standard::ISO7933, Quantity::trMinusTa, 0, 60},
    {Standard::ISO7933, Quantity::Va, 0, 3},
    {Standard::ISO7933, Quantity::Marea, 100, 450},
    {Standard::ISO7933, Quantity::Icl, 0.1f, 1.0f},
    {Standard::ISO7730, Quantity::Marea, 46, 232},
    {Standard::ISO7730, Quantity::Icl, 0, 2},
    {Standard::ISO7730, Quantity::ta, 10, 30},
    {Standard::ISO7730, Quantity::tr, 10, 40},
    {Standard::ISO7730, Quantity::Va, 0, 1},
    {Standard::ISO7730, Quantity::Pa, 0, 2.7f},
    {Standard::ISO7730, Quantity::PMV, -2, 2},
};
// What the current editions change in it: the bounds of a quantity the
// table above gives for the standard, or a range it lacks, which follows
// its rows.
inline constexpr ValidityRange kCurrentEditionChanges[] = {
    {Standard::ISO7933, Quantity::Pa, 0.5f, 4.5f},
    {Standard::ISO7933, Quantity::Marea, 56, 250},
    {Standard::ISO7243, Quantity::M, kReferenceLowestM, kReferenceHighestM},
};

// The ranges under the editions, in the order the marks name them.
const std::vector<ValidityRange>& validityRanges(Editions editions);

// What one sequence shows the ranges: SI values after the recompute.
struct ValidityInputs {
    float ta = 0, tr = 0, Pa = 0, Va = 0;
    float Marea = 0;  // W/m²
    float Icl = 0, PMV = 0;
    float M = 0;  // W
};
ValidityInputs validityInputs(const Situation& s, int sequence, const Comfort& comfort);

struct OutOfRange {
    const ValidityRange* range;
    float value;  // SI
};

// The ranges of the standard that the sequence leaves, in table order, the
// values taken as the reasons show them in SI (temperatures to 0.1 °C, rates
// to 0.1 W/m², Pa, Va, Icl and PMV to 0.01).
std::vector<OutOfRange> outOfRange(const ValidityInputs& in, Standard standard,
                                   Editions editions = Editions::previous);

// The lists of sequence q of the situation, whose indices are `comfort`,
// against the ranges of the situation's editions (ISO 7243 has none in
// 1989's: its list is empty then).
struct SequenceValidity {
    std::vector<OutOfRange> iso7730, iso7933, iso7243;
};
SequenceValidity validityOf(const Situation& s, int sequence, const Comfort& comfort);

// How the numbers of the texts are written: as the screen writes them
// (".6"), or as the assessment report does, with a zero before the
// language's decimal separator ("0,6" in French).
enum class NumberForm { screen, report };

// Texts in a language of the suite (its code, "EN", "FR"; the first of the
// language list for a code the list lacks), in the display unit system and
// with the numbers in the form of the screen or of the report.
// UTF-8; screenBytes() makes them code page 437.
struct ValidityWording {
    std::string language = "EN";
    int16_t units = kUnitsSI;
    NumberForm numbers = NumberForm::screen;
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
// The same over the three lists, ISO 7243 last.
std::string screenShortMark(const SequenceValidity& v, const ValidityWording& w, size_t width);
// The reasons that concern one data-entry field (tg and tr both set the
// radiant temperature; RH, tw and Pa the humidity): "ISO 7730: ta 35 °C (10 … 30)";
// "" when none does.
std::string fieldReasons(int field, const std::vector<OutOfRange>& iso7730, const std::vector<OutOfRange>& iso7933,
                         const ValidityWording& w);
// The same over the three lists, ISO 7243 last.
std::string fieldReasons(int field, const SequenceValidity& v, const ValidityWording& w);

// UTF-8 text as code-page-437 bytes for the screen: "−" becomes "-", "…"
// becomes "...", a character the code page lacks becomes "?".
std::string screenBytes(const std::string& utf8);
