#pragma once
// Heat stress after ISO 7243:2017: the wet-bulb globe temperature with and
// without solar load, the clothing adjustment value, the reference values of
// Annex A for acclimatised and unacclimatised workers, and the time-weighted
// hour of clause 9 that is compared with them. Pure functions of their
// arguments: temperatures in °C, metabolic rates in W for the whole body.
#include <vector>

#include "model/additions.h"

// WBGT = 0.7 tnw + 0.3 tg without solar load (Formula 1), 0.7 tnw + 0.2 tg
// + 0.1 ta with it (Formula 2).
float wbgt2017(float tnw, float tg, float ta, bool solarLoad);

// The clothing adjustment value (CAV, °C WBGT) of each ensemble, those
// verified in several published tables; the vapour-barrier apron and the
// layered vapour-barrier rows are left out until read in Table F.1 itself.
struct EnsembleAdjustment {
    Ensemble ensemble;
    float cav;  // °C WBGT
};
// In the order of Ensemble.
extern const EnsembleAdjustment kEnsembleAdjustments[kEnsembleCount];

// CAV of the ensemble, 1 °C more with a hood.
float clothingAdjustment(Ensemble ensemble, bool hood);

// Effective WBGT = WBGT + CAV (Formula 3).
float effectiveWBGT(float WBGT, float cav);

// The range of M (W) in which Annex A gives its reference equations.
inline constexpr float kReferenceLowestM = 115;
inline constexpr float kReferenceHighestM = 520;

// Reference values of Annex A for a metabolic rate M (W):
// 56.7 − 11.5 log10 M acclimatised, 59.9 − 14.1 log10 M not acclimatised,
// with M below 115 W taken as 115 W; above 520 W the equations are
// extrapolated, which `extrapolated` says.
struct WbgtReference {
    float acclimatised = 0, unacclimatised = 0;  // °C WBGT
    bool extrapolated = false;
};
WbgtReference wbgtReference(float M);

// The heat stress of one sequence after ISO 7243:2017: its WBGT with or
// without solar load, the clothing adjustment of its ensemble, the
// effective WBGT and the references at its metabolic rate M (W).
struct HeatStress2017 {
    bool solarLoad = false;                // Formula 2 rather than 1
    float WBGT = 0, cav = 0, WBGTeff = 0;  // °C WBGT
    WbgtReference reference;
};
HeatStress2017 heatStress2017(float tnw, float tg, float ta, float M, const SequenceAdditions& a);

// A stretch of constant exposure: its whole minutes, its effective WBGT and
// its metabolic rate (W).
struct Exposure {
    int minutes;
    float WBGTeff, M;
};

// The hour of clause 9 for one worker: p̄ = Σ pᵢ tᵢ / Σ tᵢ of the effective
// WBGT and of M over the 60 minutes that come closest to (or pass furthest
// over) this worker's reference, or over the whole exposure when it is
// shorter than an hour.
struct HourAverage {
    int startMinute = 0;  // minutes of the exposure before the hour
    int minutes = 0;      // 60, or the whole exposure when shorter
    float WBGTeff = 0;    // °C WBGT
    float M = 0;          // W
    float reference = 0;  // the worker's reference at that M, °C WBGT
    bool extrapolated = false;
    bool exceeds = false;  // WBGTeff above the reference
};
struct HourlyAssessment {
    HourAverage acclimatised, unacclimatised;
};
// Exposures in time order; none, or no minutes at all, gives zeros.
HourlyAssessment hourlyAssessment(const std::vector<Exposure>& exposures);
