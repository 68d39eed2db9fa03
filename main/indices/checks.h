#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "languages.h"
#include "model/fieldEntry.h"
#include "model/fields.h"
#include "model/situation.h"

// The limit check of the sequences of a situation, and what it changed, told
// to the user in his language. No value a run, a report or a save uses skips
// the check, and no value it changes goes unsaid.

// Applies the limits of field i (0..12) to its text in the entry and
// rewrites the text; ta and M are the values of the texts of fields 2 and 6
// now. When the value changed, marks the field typed and runs recompute. In
// imperial display the limits apply to the value converted to SI; only a
// changed value is converted back into the text, and a clamped M or W is
// stored as the limit itself (its text, to 0.1 Btu/h ft², would not be).
Clamp clampField(Situation& s, FieldEntry& e, int i);

// A value the check changed: field `field` (1..12) of sequence `sequence`,
// from the field text `before` to the text `after` (display units). `held`
// is the field as it stood when the check began, typed or as stored (its
// text and SI value): a clamp that follows a derivation sees the derived
// value instead.
struct Held {
    std::string text;
    double value;
};
struct Correction {
    int sequence;
    int field;
    std::string before, after;
    Clamp clamp;
    Held held;
};

// Field i of the sequence on screen through clampField: what it changed.
std::optional<Correction> checkField(Situation& s, FieldEntry& e, int i);

// Every sequence other than the entry's, from 1 to the last one whose
// duration is not 0, checked as the sequence on screen is before a run: its
// stored values (SI) clamped field by field, each change derived anew, then
// a derivation and a second pass. The entry's sequence is shown again
// afterwards. The values are checked as stored, never through their texts,
// so that an imperial display leaves them as they are.
std::vector<Correction> checkStoredSequences(Situation& s, FieldEntry& e);

// The corrections of one operation as the user is told them: one per field
// of a sequence, from the value typed or held (or, when that lay within the
// limits, the derived value the limit changed) to the value kept, which s
// now holds. A field whose limited value was derived anew from another one
// (tr from a measured globe) is left out, and so is one that ended as it
// began.
std::vector<Correction> keptCorrections(const std::vector<Correction>& corrections, const Situation& s);

// The note of the status lines for the corrections (none: empty): the first,
// with "Sequence n: " before it when n is not shownSequence, and the number
// of the others; in the display units and the language given. A note longer
// than `room` columns leaves out the limits.
std::string correctionNote(const std::vector<Correction>& corrections, int shownSequence, int16_t units,
                           const LanguageTexts& language, size_t room);

// Clamps fields 1..12 of the entry, takes the sequence number from field 0,
// recomputes, and clamps again (before the indices, runs and saving), giving
// back what the clamps changed.
std::vector<Correction> prepare(Situation& s, FieldEntry& e);

// Before a run or a save: prepare, then the same check of every other
// sequence up to the last one that lasts (checkStoredSequences).
std::vector<Correction> prepareEverySequence(Situation& s, FieldEntry& e);
