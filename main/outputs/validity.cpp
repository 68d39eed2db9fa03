/*
 * Finds which quantities of a sequence lie outside the validated ranges of the standards and words
 * the result for the screen and the report. The values are gathered in SI, compared with the
 * ranges of the chosen editions, and kept as lists of range and value, from which the texts are
 * made. Conversion to the display units happens only in the wording, so the verdict does not
 * depend on the unit system. Texts are composed in UTF-8, and those meant for a limited screen
 * width are turned into code page 437 before they are measured.
 */
#include "outputs/validity.h"

#include <algorithm>
#include <iterator>

#include "font.h"
#include "model/units.h"
#include "outputs/seriesCsv.h"
#include "physics.h"
#include "printform.h"

namespace {

float valueOf(Quantity q, const ValidityInputs& in) {
    switch (q) {
        case Quantity::ta: return in.ta;
        case Quantity::tr: return in.tr;
        // Subtracted in double, so that the result is rounded to float only once.
        case Quantity::trMinusTa: return static_cast<float>(static_cast<double>(in.tr) - in.ta);
        case Quantity::Pa: return in.Pa;
        case Quantity::Va: return in.Va;
        case Quantity::Marea: return in.Marea;
        case Quantity::Icl: return in.Icl;
        case Quantity::PMV: return in.PMV;
        case Quantity::M: return in.M;
    }
    return 0;
}

// Marea and M share the symbol "M"; in a full reason the unit, W/m² or W, tells them apart.
const char* symbolOf(Quantity q) {
    switch (q) {
        case Quantity::ta: return "ta";
        case Quantity::tr: return "tr";
        case Quantity::trMinusTa: return "tr − ta";
        case Quantity::Pa: return "Pa";
        case Quantity::Va: return "Va";
        case Quantity::Marea: return "M";
        case Quantity::Icl: return "Icl";
        case Quantity::PMV: return "PMV";
        case Quantity::M: return "M";
    }
    return "";
}

// A value or bound in the display unit system, rounded as shown, with its unit.
struct Shown {
    float number;
    const char* unit;
};

// A temperature difference takes the factor alone, without the 32° offset: 60 °C becomes 108 °F,
// where converting it as a temperature would give 140. Icl, PMV and M read the same in both unit
// systems.
Shown shown(Quantity q, float x, bool imperial) {
    auto scaled = [](float v, float factor) { return static_cast<float>(static_cast<double>(v) * factor); };
    switch (q) {
        case Quantity::ta:
        case Quantity::tr: return imperial ? Shown{cToF(x), "°F"} : Shown{round1(x), "°C"};
        case Quantity::trMinusTa:
            return imperial ? Shown{round1(scaled(x, kFahrenheitPerKelvin)), "°F"} : Shown{round1(x), "°C"};
        case Quantity::Pa: return imperial ? Shown{round3(scaled(x, kPsiPerKPa)), "psi"} : Shown{round2(x), "kPa"};
        case Quantity::Va: return imperial ? Shown{round0(scaled(x, kFpmPerMs)), "fpm"} : Shown{round2(x), "m/s"};
        case Quantity::Marea:
            return imperial ? Shown{round1(scaled(x, kBtuPerW)), "Btu/h·ft²"} : Shown{round1(x), "W/m²"};
        case Quantity::Icl: return Shown{round2(x), "clo"};
        case Quantity::PMV: return Shown{round2(x), ""};
        case Quantity::M: return Shown{round0(x), "W"};
    }
    return Shown{x, ""};
}

// The number in the wording's form, with a true minus sign.
std::string numberText(float x, const ValidityWording& w, bool plus = false) {
    const std::string text = w.numbers == NumberForm::report
                                 ? withDecimalSeparator(decimalText(x), languageTexts(w.language).decimalSeparator)
                                 : fieldText(x);
    // The sign is looked at after the number is written, so both forms get the same minus. The
    // plus goes to values above 0 only: with plus set, 0.5 is "+.5" on the screen and "+0,5" in a
    // French report, and 0 stays bare.
    if (text[0] == '-') return "−" + text.substr(1);
    return plus && x > 0 ? "+" + text : text;
}

// A text of the marks in the wording's language, as UTF-8.
std::string markText(const ValidityWording& w, Message text) {
    // The language texts are held in code page 437 and become UTF-8 here, so that they can be
    // joined with the symbols and units of this code.
    return printableUtf8OfCp437(languageTexts(w.language).*text);
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

std::string prefixOf(Standard standard, const ValidityWording& w) {
    std::string prefix = markText(w, &LanguageTexts::markOutsidePrefix);
    const size_t place = prefix.find("{}");
    // The standard's name takes the place of "{}", wherever a language puts it; a text without the
    // mark is used unchanged.
    return place == std::string::npos ? prefix : prefix.replace(place, 2, standardName(standard));
}

// The reason without its range: "tr − ta 65 °C".
std::string valueText(const OutOfRange& o, const ValidityWording& w) {
    const Quantity q = o.range->quantity;
    const Shown v = shown(q, o.value, isImperial(w.units));
    std::string text = std::string(symbolOf(q)) + " " + numberText(v.number, w);
    if (*v.unit) text += " " + std::string(v.unit);
    return text;
}

// Field of the data-entry screen that sets each quantity (tr − ta: both).
bool concernsField(Quantity q, int field) {
    // One quantity can concern several fields, since the humidity and the radiant temperature can
    // each be entered in more than one way. PMV is computed from the other inputs, so it concerns
    // no field and its reasons are left out of the field texts.
    switch (q) {
        case Quantity::ta: return field == kTa;
        case Quantity::tr: return field == kTr || field == kTg;
        case Quantity::trMinusTa: return field == kTa || field == kTr || field == kTg;
        case Quantity::Pa: return field == kPa || field == kRH || field == kTw;
        case Quantity::Va: return field == kVa;
        case Quantity::Marea: return field == kM;
        case Quantity::Icl: return field == kIcl;
        case Quantity::PMV: return false;
        case Quantity::M: return field == kM;
    }
    return false;
}

}  // namespace

// The comfort indices must be those of the same sequence: Marea and PMV are taken from them, the
// rest from the situation, and nothing here checks that they match.
ValidityInputs validityInputs(const Situation& s, int sequence, const Comfort& comfort) {
    ValidityInputs in;
    in.ta = s.value(kTa, sequence);
    in.tr = s.value(kTr, sequence);
    in.Pa = s.value(kPa, sequence);
    in.Va = s.value(kVa, sequence);
    in.Icl = s.value(kIcl, sequence);
    in.Marea = comfort.Marea;
    in.PMV = comfort.PMV;
    in.M = s.value(kM, sequence);
    return in;
}

namespace {

// A change replaces the row of the same standard and quantity in place, which keeps the order of
// the marks; one without such a row goes to the end. Thus the ISO 7933 row of Pa turns from 0 …
// 4.5 into 0.5 … 4.5 where it stands, and the ISO 7243 row of M is added, making 14 rows of 13.
std::vector<ValidityRange> currentValidityRanges() {
    std::vector<ValidityRange> ranges(std::begin(kValidityRanges), std::end(kValidityRanges));
    for (const ValidityRange& change : kCurrentEditionChanges) {
        auto same = std::find_if(ranges.begin(), ranges.end(), [&change](const ValidityRange& r) {
            return r.standard == change.standard && r.quantity == change.quantity;
        });
        if (same == ranges.end())
            ranges.push_back(change);
        else
            *same = change;
    }
    return ranges;
}

}  // namespace

// Both tables are built once and then stay unchanged until the program ends. OutOfRange entries
// point at their rows, so returning a table by value or altering it later would leave those
// pointers dangling or wrong.
const std::vector<ValidityRange>& validityRanges(Editions editions) {
    static const std::vector<ValidityRange> previous(std::begin(kValidityRanges), std::end(kValidityRanges));
    static const std::vector<ValidityRange> current = currentValidityRanges();
    return editions == Editions::current ? current : previous;
}

std::vector<OutOfRange> outOfRange(const ValidityInputs& in, Standard standard, Editions editions) {
    std::vector<OutOfRange> out;
    for (const ValidityRange& r : validityRanges(editions)) {
        if (r.standard != standard) continue;
        // Judged as the reasons show it (in SI), so that a value never reads
        // as its own bound: 417.6 W is 232.000015 W/m², shown 232.
        const float v = valueOf(r.quantity, in), asShown = shown(r.quantity, v, false).number;
        // Written as "not inside" so that a NaN, for which both comparisons fail, is listed as
        // outside. The bounds belong to the range: a ta of 30.04 is judged as 30 and passes a
        // limit of 30, while 30.06 is judged as 30.1 and does not. The entry keeps the unrounded
        // value, which is rounded anew in the unit it is shown in.
        if (!(asShown >= r.low && asShown <= r.high)) out.push_back({&r, v});
    }
    return out;
}

SequenceValidity validityOf(const Situation& s, int sequence, const Comfort& comfort) {
    const ValidityInputs in = validityInputs(s, sequence, comfort);
    // The order is that of the members of SequenceValidity; all three have the same type, so a
    // swap would still compile.
    return {outOfRange(in, Standard::ISO7730, s.editions), outOfRange(in, Standard::ISO7933, s.editions),
            outOfRange(in, Standard::ISO7243, s.editions)};
}

std::string standardName(Standard standard) {
    switch (standard) {
        case Standard::ISO7933: return "ISO 7933";
        case Standard::ISO7730: return "ISO 7730";
        case Standard::ISO7243: return "ISO 7243";
    }
    return "";
}

std::string reasonText(const OutOfRange& o, const ValidityWording& w) {
    const Quantity q = o.range->quantity;
    const bool imperial = isImperial(w.units);
    // Only the PMV scale runs to both sides of 0, so its upper bound is given a plus: "PMV 2.3 (−2
    // … +2)". The value itself gets none, and the unit is not repeated after the bounds.
    const bool signedRange = q == Quantity::PMV;
    return valueText(o, w) + " (" + numberText(shown(q, o.range->low, imperial).number, w, signedRange) + " … " +
           numberText(shown(q, o.range->high, imperial).number, w, signedRange) + ")";
}

std::string outsideLine(Standard standard, const std::vector<OutOfRange>& out, const ValidityWording& w) {
    std::vector<std::string> reasons;
    for (const OutOfRange& o : out) reasons.push_back(reasonText(o, w));
    return out.empty() ? "" : prefixOf(standard, w) + joined(reasons, ", ");
}

std::string screenOutsideLine(Standard standard, const std::vector<OutOfRange>& out, const ValidityWording& w,
                              size_t width) {
    if (out.empty()) return "";
    std::vector<std::string> full, values, names;
    for (const OutOfRange& o : out) {
        full.push_back(reasonText(o, w));
        values.push_back(valueText(o, w));
        names.push_back(symbolOf(o.range->quantity));
    }
    const std::string prefix = prefixOf(standard, w);
    // The longest form that fits wins: values with ranges, then values alone. The width is
    // compared after screenBytes, where one byte is one column; in UTF-8 a "°" or "−" would count
    // more than once.
    for (const std::vector<std::string>* parts : {&full, &values}) {
        const std::string line = screenBytes(prefix + joined(*parts, ", "));
        if (line.size() <= width) return line;
    }
    // The last resort names the symbols only and is cut at the width, even in the middle of a
    // word.
    return screenBytes(prefix + joined(names, ", ")).substr(0, width);
}

namespace {

using Lists = std::initializer_list<const std::vector<OutOfRange>*>;

// Each list must hold entries of one standard, as outOfRange makes them, because the name is taken
// from its first entry. The parts follow the order of the lists given.
std::string shortMarkOf(Lists lists, const ValidityWording& w, size_t width) {
    std::vector<std::string> parts;
    for (const auto* list : lists) {
        // front() below needs at least one entry.
        if (list->empty()) continue;
        std::vector<std::string> names;
        for (const OutOfRange& o : *list) names.push_back(symbolOf(o.range->quantity));
        parts.push_back(standardName(list->front().range->standard) + " " + joined(names, ", "));
    }
    if (parts.empty()) return "";
    const std::string mark = screenBytes(markText(w, &LanguageTexts::markShortPrefix) + joined(parts, "; "));
    // The hint is dropped whole when it does not fit; only the mark itself is ever cut.
    const std::string hinted = mark + screenBytes(markText(w, &LanguageTexts::markShortHint));
    return hinted.size() <= width ? hinted : mark.substr(0, width);
}

}  // namespace

std::string screenShortMark(const std::vector<OutOfRange>& iso7730, const std::vector<OutOfRange>& iso7933,
                            const ValidityWording& w, size_t width) {
    return shortMarkOf({&iso7730, &iso7933}, w, width);
}

std::string screenShortMark(const SequenceValidity& v, const ValidityWording& w, size_t width) {
    return shortMarkOf({&v.iso7730, &v.iso7933, &v.iso7243}, w, width);
}

namespace {

std::string fieldReasonsOf(int field, Lists lists, const ValidityWording& w) {
    std::vector<std::string> parts;
    for (const auto* list : lists) {
        std::vector<std::string> reasons;
        for (const OutOfRange& o : *list)
            if (concernsField(o.range->quantity, field)) reasons.push_back(reasonText(o, w));
        // A list can have entries of which none concerns the field, so the reasons are tested and
        // not the list. Having a reason also means that front() exists.
        if (!reasons.empty())
            parts.push_back(standardName(list->front().range->standard) + markText(w, &LanguageTexts::markAfterStandard) +
                            joined(reasons, ", "));
    }
    return joined(parts, "; ");
}

}  // namespace

std::string fieldReasons(int field, const std::vector<OutOfRange>& iso7730, const std::vector<OutOfRange>& iso7933,
                         const ValidityWording& w) {
    // ISO 7933 comes first here, while the short mark starts with ISO 7730. With ta at 55 °C the
    // English text is "ISO 7933: ta 55 °C (15 … 50); ISO 7730: ta 55 °C (10 … 30)". The result is
    // UTF-8, not screen bytes.
    return fieldReasonsOf(field, {&iso7933, &iso7730}, w);
}

std::string fieldReasons(int field, const SequenceValidity& v, const ValidityWording& w) {
    return fieldReasonsOf(field, {&v.iso7933, &v.iso7730, &v.iso7243}, w);
}

namespace {

// The next code point of UTF-8 text at i (advances i); U+FFFD for a broken sequence.
uint32_t nextCodePoint(const std::string& s, size_t& i) {
    // The caller must make sure that i is inside the text. At least this one byte is consumed, so
    // a loop over broken text still ends.
    const unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    // The lead byte tells how many bytes follow; a continuation byte (0x80 to 0xBF) in its place
    // gives -1.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further
    // bytes. For E2 88 92 this leaves 2, then 0x88, then 0x2212, the minus sign.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that does not fit is left unread and starts the next code point: C3 41 gives
        // U+FFFD and then "A".
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

}  // namespace

std::string screenBytes(const std::string& utf8) {
    std::string out;
    // i is moved on by nextCodePoint. Each code point gives one byte, apart from the ellipsis with
    // its three, so the size of the result is its width in columns.
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = nextCodePoint(utf8, i);
        if (cp == 0x2212) {
            out += '-';
        } else if (cp == 0x2026) {
            out += "...";
        } else {
            const int b = unicodeToCp437(cp);
            out += b < 0 ? '?' : static_cast<char>(b);
        }
    }
    return out;
}
