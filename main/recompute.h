#pragma once
#include "situation.h"

// Humidity and radiant-temperature recompute of currentSequence: takes over
// FieldText into SequenceTable (unless skipFieldParse), derives tg/tr and
// RH/tw/Pa from the entered ones as the changed flags say, clears the flags,
// and gives the fields back in the display unit system. The unrounded working
// copies stay in s.working.
void recompute(Situation& s);

// Saturation vapour pressure over water, kPa: 0.6105 exp(17.27 t / (t + 237.3)).
double Psat(double t);

// Globe temperature of the standard 0.15 m globe for mean radiant temperature
// tr, air temperature ta and air velocity Va (°C, m/s).
float globeFromTr(float tr, float ta, float Va);

// Psychrometric wet-bulb temperature for air temperature ta and vapour
// pressure Pa (°C, kPa).
float wetBulbFromPa(float ta, float Pa);
