#pragma once
#include "model/situation.h"

// Thermal comfort of one sequence after ISO 7730: predicted mean vote and
// predicted percentage of dissatisfied, with the standard body surface of
// 1.8 m² (kStandardBodySurface).
struct Comfort {
    float PMV = 0;    // vote, −3 cold ... +3 hot
    float PPD = 0;    // %
    float Marea = 0;  // metabolic rate per m², W/m²
    float Warea = 0;  // external work per m², W/m²
    float fcl = 0;    // clothing area factor
    float hc = 0;     // convective heat transfer coefficient, W/(m² K)
    float tcl = 0;    // clothing surface temperature, °C
};

// PPD (%) of a PMV (vote): 100 - 95 exp(-0.03353 PMV^4 - 0.2179 PMV^2),
// ISO 7730 clause 5.
float predictedDissatisfied(float PMV);

// From ta, tr (°C), Pa (kPa), Icl (clo), Va (m/s), M and W (W, whole body)
// of sequence `sequence` as stored; ISO 7730 clause 4.
Comfort computeComfort(const Situation& s, int sequence);
