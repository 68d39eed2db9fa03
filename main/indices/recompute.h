#pragma once
#include "model/fieldEntry.h"
#include "model/situation.h"

// Deriving a sequence: tg and tr from each other, RH, tw and Pa from each
// other, from the fields typed and the measured one of the radiant pair.

// A derived sequence: its values, the derived ones rounded as stored, and
// the unrounded working copies.
struct DerivedSequence {
    Sequence values;
    WorkingClimate working;
};

// Sequence q of s derived from its stored values (SI: ta, tg, tr, tw °C, RH
// %, Va m/s, Pa kPa) as `typed` says which fields were typed, and from the
// measured one of its radiant pair. Still air is taken as 0.01 m/s, and a
// relative humidity above 100 % as 100 % typed anew.
DerivedSequence deriveSequence(const Situation& s, int q, TypedFields typed);

// The entry's sequence of s derived as its typed fields say and stored, the
// typed fields cleared, the working climate kept and the texts given back
// in the display unit system.
void deriveShown(Situation& s, FieldEntry& e);

// The texts of the entry taken into its sequence (storeFieldTexts), then
// deriveShown: what the screen does with what was typed.
void recompute(Situation& s, FieldEntry& e);

// Sequence q shown: the entry's sequence, derived from its stored values.
void showSequence(Situation& s, FieldEntry& e, int q);

// Field i of the entry's sequence was typed into: its typed flag, and for tg
// or tr the measured one of the sequence's radiant pair.
void markTyped(Situation& s, FieldEntry& e, int i);

// Globe temperature (°C) of the standard 0.15 m globe for mean radiant
// temperature tr, air temperature ta (°C) and air velocity Va (m/s), after
// ISO 7726 Annex B; 0 where the globe's heat balance has no real root.
float globeFromTr(float tr, float ta, float Va);

// Psychrometric wet-bulb temperature (°C) for air temperature ta (°C) and
// vapour pressure Pa (kPa): the root of Pa = Psat(tw) - (ta - tw) / 15.
float wetBulbFromPa(float ta, float Pa);
