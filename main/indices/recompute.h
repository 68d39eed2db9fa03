#pragma once
#include "model/situation.h"

// Humidity and radiant-temperature recompute of currentSequence: takes over
// FieldText into SequenceTable (unless skipFieldParse), derives tg/tr and
// RH/tw/Pa from the entered ones as the changed flags say, clears the flags,
// and gives the fields back in the display unit system. The unrounded working
// copies stay in s.working. SequenceTable in SI units: ta, tg, tr, tw °C, RH
// %, Va m/s, Pa kPa; FieldText in the display units (units 0 SI, 1 imperial).
void recompute(Situation& s);

// Field i of the sequence on screen was typed into: its changed flag, and
// for tg or tr the measured one of currentSequence's radiant pair.
void markTyped(Situation& s, int i);

// Globe temperature (°C) of the standard 0.15 m globe for mean radiant
// temperature tr, air temperature ta (°C) and air velocity Va (m/s), after
// ISO 7726 Annex B; 0 where the globe's heat balance has no real root.
float globeFromTr(float tr, float ta, float Va);

// Psychrometric wet-bulb temperature (°C) for air temperature ta (°C) and
// vapour pressure Pa (kPa): the root of Pa = Psat(tw) - (ta - tw) / 15.
float wetBulbFromPa(float ta, float Pa);
