#include "indices/checks.h"

#include <algorithm>
#include <array>

#include "indices/recompute.h"
#include "languages.h"
#include "listinput.h"
#include "model/units.h"

namespace {

std::string unitOf(int field, int16_t units) { return unitName(unitOfField(field), units); }

std::string displayText(int field, double x, int16_t units) { return fieldTextOf(field, static_cast<float>(x), units); }

// A limit, or a value brought to one: a true temperature, so in imperial
// display 0 °C reads 32 °F (a field text shows 0 for 0, which stands for a
// value not given).
std::string boundText(int field, double x, int16_t units) {
    const bool temperature = field == kTa || field == kTg || field == kTr || field == kTw;
    if (isImperial(units) && temperature) return textOfValue(cToF(static_cast<float>(x)));
    return displayText(field, x, units);
}

// A limit that follows another field of the sequence is named by it: the
// radiant temperatures lie from ta to 60 °C (108 °F) above it, a wet bulb
// at most at ta, external work at most at M.
std::string lowerLimitText(const Clamp& c, int field, int16_t units) {
    if (field == kTg || field == kTr) return "ta";
    return boundText(field, c.range.low, units);
}
std::string upperLimitText(const Clamp& c, int field, int16_t units) {
    if (field == kTg || field == kTr) return isImperial(units) ? "ta + 108" : "ta + 60";
    if (field == kTw) return "ta";
    if (field == kW) return "M";
    return boundText(field, c.range.high, units);
}

std::string correctionText(const Correction& k, int16_t units, const LanguageTexts& language, bool withLimits) {
    Message how = &LanguageTexts::correctionRounded;
    if (k.clamp.bound == Bound::kLow) how = &LanguageTexts::correctionRaised;
    if (k.clamp.bound == Bound::kHigh)
        how = k.field == kW ? &LanguageTexts::correctionSetTo : &LanguageTexts::correctionLimited;
    const std::string unit = unitOf(k.field, units);
    auto withUnit = [&unit](const std::string& value) { return unit.empty() ? value : value + " " + unit; };
    std::string text =
        messageText(language, how, {fieldName(language, k.field), withUnit(k.before), withUnit(k.after)});
    if (!withLimits) return text;
    return text + " " +
           messageText(language, &LanguageTexts::correctionLimits,
                       {lowerLimitText(k.clamp, k.field, units), upperLimitText(k.clamp, k.field, units)});
}

// Sequence q derived anew from its stored values, with `typed` typed.
void deriveStored(Situation& s, int q, const TypedFields& typed) {
    s.sequences.at(static_cast<size_t>(q)) = deriveSequence(s, q, typed).values;
}

// Field i of sequence q as stored: clamped, and when that changed it, the
// sequence derived anew as if it had been typed. `start` is the sequence as
// stored when its check began.
void checkStored(Situation& s, int q, int i, const Sequence& start, std::vector<Correction>& into) {
    const Clamp c = clampValue(i, s.value(i, q), s.value(kTa, q), s.value(kM, q));
    if (!c.changed()) return;
    const float held = start.at(static_cast<size_t>(i));
    into.push_back({q, i, displayText(i, c.before, s.units), boundText(i, c.after, s.units), c,
                    {displayText(i, held, s.units), held}});
    s.value(i, q) = static_cast<float>(c.after);
    TypedFields typed{};
    typed.at(static_cast<size_t>(i)) = true;
    deriveStored(s, q, typed);
}

// Field i of the entry through clampField, `held` the field as it stood
// when the check began.
std::optional<Correction> checkFieldHeld(Situation& s, FieldEntry& e, int i, const Held& held) {
    const std::string before = e.texts.at(static_cast<size_t>(i));
    const Clamp c = clampField(s, e, i);
    if (!c.changed()) return std::nullopt;
    return Correction{e.sequence, i, before, boundText(i, c.after, s.units), c, held};
}

// The fields of the entry as they stand: their texts and SI values.
std::array<Held, kFieldCount> heldFields(const Situation& s, const FieldEntry& e) {
    std::array<Held, kFieldCount> held;
    for (int i = 0; i < kFieldCount; ++i)
        held.at(static_cast<size_t>(i)) = {e.texts.at(static_cast<size_t>(i)), siValueOfField(s, e, i)};
    return held;
}

bool isOutside(double x, const Range& r) { return x < r.low || x > r.high; }

}  // namespace

std::optional<Correction> checkField(Situation& s, FieldEntry& e, int i) {
    return checkFieldHeld(s, e, i, {e.texts.at(static_cast<size_t>(i)), siValueOfField(s, e, i)});
}

std::vector<Correction> checkStoredSequences(Situation& s, FieldEntry& e) {
    std::vector<Correction> corrections;
    const int shown = e.sequence;
    bool checked = false;
    for (int q = 1; q <= lastSequenceOf(s); ++q) {
        if (q == shown) continue;
        const Sequence start = s.sequences.at(static_cast<size_t>(q));
        for (int i = 1; i < kFieldCount; ++i) checkStored(s, q, i, start, corrections);
        deriveStored(s, q, {});
        for (int i = 1; i < kFieldCount; ++i) checkStored(s, q, i, start, corrections);
        checked = true;
    }
    if (checked) showSequence(s, e, shown);
    return corrections;
}

std::vector<Correction> keptCorrections(const std::vector<Correction>& corrections, const Situation& s) {
    // One per field of a sequence, in the order first corrected: the first
    // correction's held and before values, the last one's clamp and result.
    std::vector<Correction> merged;
    for (const Correction& k : corrections) {
        auto same = [&k](const Correction& m) { return m.sequence == k.sequence && m.field == k.field; };
        auto found = std::find_if(merged.begin(), merged.end(), same);
        if (found == merged.end()) {
            merged.push_back(k);
        } else {
            found->clamp = k.clamp;
            found->after = k.after;
        }
    }
    std::vector<Correction> kept;
    for (Correction m : merged) {
        // The typed or held value is the one to name when it lay beyond the
        // limits; one within them was derived over before it was limited.
        if (isOutside(m.held.value, m.clamp.range)) m.before = m.held.text;
        const std::string now = boundText(m.field, s.value(m.field, m.sequence), s.units);
        if (now == m.after && m.after != m.before) kept.push_back(m);
    }
    return kept;
}

std::string correctionNote(const std::vector<Correction>& corrections, int shownSequence, int16_t units,
                           const LanguageTexts& language, size_t room) {
    if (corrections.empty()) return "";
    const Correction& first = corrections.front();
    auto note = [&](bool withLimits) {
        std::string text;
        if (first.sequence != shownSequence)
            text = messageText(language, &LanguageTexts::correctionInSequence, std::to_string(first.sequence));
        text += correctionText(first, units, language, withLimits);
        if (corrections.size() > 1)
            text += messageText(language, &LanguageTexts::correctionsMore, std::to_string(corrections.size() - 1));
        return text;
    };
    const std::string full = note(true);
    return full.size() <= room ? full : note(false);
}

namespace {

// Fields whose value reads the same in both unit systems.
bool isUnitFree(int field) {
    return field == kSeqNo || field == kDuration || field == kRH || field == kPosture || field == kIcl;
}

}  // namespace

Clamp clampField(Situation& s, FieldEntry& e, int i) {
    const Clamp c = clampValue(i, siValueOfField(s, e, i), siValueOfField(s, e, kTa), siValueOfField(s, e, kM));
    std::string& text = e.texts[static_cast<size_t>(i)];
    // An imperial text that was not clamped stays as typed: converting it to
    // SI and back could alter it (25 fpm would come back as 26).
    if (!isImperial(s.units)) {
        text = textOfValue(static_cast<float>(c.after));
    } else if (c.changed()) {
        text = siToImperialText(i, static_cast<float>(c.after));
        if (i == kM || i == kW) s.value(i, e.sequence) = static_cast<float>(c.after);
    } else if (isUnitFree(i)) {
        text = textOfValue(static_cast<float>(c.after));
    }
    if (c.changed()) {
        e.typed[static_cast<size_t>(i)] = true;
        recompute(s, e);
    }
    return c;
}

std::vector<Correction> prepare(Situation& s, FieldEntry& e) {
    std::vector<Correction> noted;
    const std::array<Held, kFieldCount> held = heldFields(s, e);
    auto clampAll = [&s, &e, &noted, &held] {
        for (int i = 1; i < kFieldCount; ++i)
            if (std::optional<Correction> c = checkFieldHeld(s, e, i, held.at(static_cast<size_t>(i))))
                noted.push_back(*c);
    };
    clampAll();
    e.sequence = sequenceOnScreen(e);
    recompute(s, e);
    clampAll();
    return noted;
}

std::vector<Correction> prepareEverySequence(Situation& s, FieldEntry& e) {
    std::vector<Correction> noted = prepare(s, e);
    const std::vector<Correction> stored = checkStoredSequences(s, e);
    noted.insert(noted.end(), stored.begin(), stored.end());
    return noted;
}
