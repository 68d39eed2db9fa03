#pragma once
#include <cstdint>
#include <string>

#include "indices/pmv.h"
#include "model/situation.h"

// Heat stress of one sequence: wet-bulb globe temperature (indoor weighting
// of ISO 7243, 0.7 tnw + 0.3 tg) from a computed natural wet-bulb
// temperature, and the reference value for the metabolic rate.
struct HeatStress {
    float tnw = 0;      // natural wet-bulb temperature, °C
    float tg = 0;       // the globe temperature it was combined with, °C
    float WBGT = 0;     // °C
    float WBGTref = 0;  // 34.5 - Marea / 19.7 (Marea in W/m²), °C
};

// ta, tr (°C), Pa (kPa), Va (m/s) and M (W, whole body) of the sequence as
// stored; tg and tw (°C) from the working copies of its derivation when they
// are of this sequence, else the stored ones.
HeatStress computeWBGT(const Situation& s, int sequence, const WorkingClimate& working);

// The vapour pressure (kPa) at which the natural wet-bulb sensor of
// computeWBGT reads tnw in air at ta with mean radiant temperature tr (°C)
// moving at Va (m/s): the pressure of a measured natural wet bulb.
float vapourPressureOfNaturalWetBulb(float tnw, float ta, float tr, float Va);

// Status line 1 of the index display: "PMV = .53    PPD = 11 %             WBGT = 21.3   "
// + wbgtRefCaption + " 28.4"; PMV to 0.01, PPD in whole %, the WBGT values
// to 0.1 °C, or 0.1 °F in imperial display (units 1).
std::string indexStatusText(const Comfort& c, const HeatStress& h, int16_t units,
                            const std::string& wbgtRefCaption);
