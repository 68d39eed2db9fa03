#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/situation.h"

// What was typed: the sequence the data-entry screen shows, its 13 field
// texts in the display unit system (as typed, or as its stored values last
// showed them), which fields were typed since the sequence was last derived,
// and the working climate of that derivation. The window holds one; a batch
// report holds one for the sequence a window would show.

// Fields typed into, by Field.
using TypedFields = std::array<bool, kFieldCount>;

struct FieldEntry {
    int16_t sequence = 1;
    std::array<std::string, kFieldCount> texts;
    TypedFields typed{};
    WorkingClimate working;
};

// The field texts of sequence q of s in its display unit system (fieldTextOf).
std::array<std::string, kFieldCount> fieldTextsOf(const Situation& s, int q);

// Sequence q of s as the screen first shows it: its texts from its stored
// values, nothing typed, no working climate.
FieldEntry entryOfSequence(const Situation& s, int q);

// The sequence number in field 0 (1..20), as the entry's sequence takes it.
int16_t sequenceOnScreen(const FieldEntry& e);

// The SI value that field i's imperial text stands for in the entry's
// sequence. M and W, shown to 0.1 Btu/h ft² (0.57 W), keep their stored
// value while their text is still that value's text, so that showing a
// sequence does not move its rates.
float imperialFieldValue(const Situation& s, const FieldEntry& e, int field);

// The SI value of field i's text in the display unit system.
double siValueOfField(const Situation& s, const FieldEntry& e, int field);

// The 13 texts taken into the entry's sequence of s, in SI.
void storeFieldTexts(Situation& s, const FieldEntry& e);
