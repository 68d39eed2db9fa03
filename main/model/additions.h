#pragma once
#include "exchange/runsettings.h"

// What a situation holds beside the 13 fields of its sequences: the worker,
// and per sequence the walking, the reflective clothing and what the WBGT of
// ISO 7243:2017 needs (solar load, clothing ensemble). Their defaults are
// what the suite has always assumed, so a situation that uses none of them
// computes, saves and reports exactly as before.

// The simulated worker, inputs of ISO 7933 (Annex E): by default the
// standard worker that zelcalc simulates (exchange/runsettings.h), with
// water to drink.
struct Worker {
    float bodyMass = kStandardBodyMass;  // kg
    float height = kStandardBodyHeight;  // m
    bool drinking = true;
};
bool operator==(const Worker& a, const Worker& b);

// The clothing ensembles of the WBGT's clothing adjustment (ISO 7243:2017,
// Annex F), in the order of the choice list: work clothes, the reference
// ensemble of 0.6 clo, first. Their values: indices/wbgt2017.h.
enum class Ensemble { workClothes, wovenCoveralls, smsCoveralls, polyolefinCoveralls, doubleLayerWoven, vapourBarrier };
inline constexpr int kEnsembleCount = 6;

struct SequenceAdditions {
    // m/s; 0: not given, the heat-strain model takes the speed it derives
    // from the metabolic rate (ISO 7933, 2004 as 2023).
    float walkingSpeed = 0;
    float walkingDirection = 0;  // degrees between walking and air movement
    float Ap = 0;  // fraction of the body surface covered by reflective clothing
    float Fr = 0;  // reflection coefficient of that clothing
    bool solarLoad = false;
    Ensemble ensemble = Ensemble::workClothes;
    bool hood = false;
};
bool operator==(const SequenceAdditions& a, const SequenceAdditions& b);

// Bounds of the numbers a user types, inclusive, SI. Body mass and height:
// those zelcalc takes, the adults of the body-surface formula (DuBois) that
// ISO 7933 and ISO 8996 use; walking in the air-velocity range of ISO 7933 (0 … 3 m/s), its
// direction 0 … 180 degrees; Ap and Fr are fractions.
struct AdditionLimit {
    float low, high;
};
inline constexpr AdditionLimit kBodyMassLimit{kBodyMassLow, kBodyMassHigh};
inline constexpr AdditionLimit kHeightLimit{kBodyHeightLow, kBodyHeightHigh};
inline constexpr AdditionLimit kWalkingSpeedLimit{0, 3};
inline constexpr AdditionLimit kWalkingDirectionLimit{0, 180};
inline constexpr AdditionLimit kFractionLimit{0, 1};

bool withinLimit(float x, AdditionLimit limit);
