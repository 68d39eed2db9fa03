/*
 * Carries a sequence between its stored SI values and its screen texts: fieldTextsOf formats them
 * in the display units, storeFieldTexts parses them back through siValueOfField.
 */
#include "model/fieldEntry.h"

#include <algorithm>

#include "listinput.h"
#include "model/units.h"

std::array<std::string, kFieldCount> fieldTextsOf(const Situation& s, int q) {
    std::array<std::string, kFieldCount> texts;
    for (int i = 0; i < kFieldCount; ++i) texts[static_cast<size_t>(i)] = fieldTextOf(i, s.value(i, q), s.units);
    return texts;
}

FieldEntry entryOfSequence(const Situation& s, int q) {
    FieldEntry e;
    e.sequence = static_cast<int16_t>(q);
    e.texts = fieldTextsOf(s, q);
    return e;
}

int16_t sequenceOnScreen(const FieldEntry& e) {
    double v = roundHalfEven(valueOfFieldText(e.texts[kSeqNo]));
    // Clamping while still a double keeps a huge number from overflowing int16_t; 0.4 rounds to 0
    // and gives 1.
    return static_cast<int16_t>(std::clamp(v, 1.0, static_cast<double>(kMaxSequences)));
}

float imperialFieldValue(const Situation& s, const FieldEntry& e, int field) {
    const std::string& text = e.texts.at(static_cast<size_t>(field));
    const float stored = s.value(field, e.sequence);
    // The match is on text, so retyping the same digits also keeps the stored value.
    if ((field == kM || field == kW) && text == siToImperialText(field, stored)) return stored;
    return imperialToSI(field, valueOfFieldText(text));
}

double siValueOfField(const Situation& s, const FieldEntry& e, int field) {
    if (isImperial(s.units)) return imperialFieldValue(s, e, field);
    return valueOfFieldText(e.texts[static_cast<size_t>(field)]);
}

void storeFieldTexts(Situation& s, const FieldEntry& e) {
    // Field 0 is stored too, but the sequence written is e.sequence, whatever number its text
    // holds.
    for (int i = 0; i < kFieldCount; ++i) s.value(i, e.sequence) = static_cast<float>(siValueOfField(s, e, i));
}
