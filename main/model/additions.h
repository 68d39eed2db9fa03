#pragma once
// What a situation holds beside the 13 fields of its sequences: the editions
// of the standards, the worker, and per sequence the walking, the reflective
// clothing and what the WBGT of ISO 7243:2017 needs (solar load, clothing
// ensemble). Their defaults are what the suite has always assumed, so a
// situation that uses none of them computes, saves and reports exactly as
// before; a situation file stores them only when one differs.
#include <array>
#include <string>

#include "model/editions.h"

// The simulated worker, ISO 7933 Annex E inputs: the standard worker of
// 75 kg and 1.80 m, with water to drink.
struct Worker {
    float bodyMass = 75;  // kg
    float height = 1.8f;  // m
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

inline constexpr int kMaxAdditionSequences = 20;

struct SituationAdditions {
    Editions editions = Editions::previous;
    Worker worker;
    std::array<SequenceAdditions, kMaxAdditionSequences> sequences{};  // sequence q at q − 1
};

// Bounds of the numbers a user types, inclusive, SI. Body mass and height
// after the range of adults in ISO 8996's and ISO 7933's body-surface
// formula (DuBois); walking as the air-velocity range of ISO 7933 (0 … 3
// m/s), its direction 0 … 180 degrees; Ap and Fr are fractions.
struct AdditionLimit {
    float low, high;
};
inline constexpr AdditionLimit kBodyMassLimit{30, 200};
inline constexpr AdditionLimit kHeightLimit{1.2f, 2.2f};
inline constexpr AdditionLimit kWalkingSpeedLimit{0, 3};
inline constexpr AdditionLimit kWalkingDirectionLimit{0, 180};
inline constexpr AdditionLimit kFractionLimit{0, 1};

bool withinLimit(float x, AdditionLimit limit);

// The lines a situation file holds after its sequences, CR LF each, SI
// whatever the file's unit flag; "" when every item of the first `count`
// sequences is at its default:
//   EDITIONS,current
//   WORKER, 60 , 1.65 , 0                    (kg, m, drinking 1 or 0)
//   SEQUENCE, 2 , 1 , 0 , .3 , .85 , 1 , 3 , 0
//     (number, walking speed m/s, direction °, Ap, Fr, solar load 1 or 0,
//      ensemble 1 … 6 in the order of Ensemble, hood 1 or 0)
// A line is written only when its items differ from the defaults.
std::string additionsText(const SituationAdditions& a, int count);

class ListReader;
// A situation file whose lines after the sequences are not those above: an
// unknown keyword or editions, a sequence number outside 1 … count, a value
// outside its bounds or not a number.
struct BadAdditions {};

// Reads those lines up to the end of the file, starting from the defaults;
// `count` is the file's number of sequences. BadAdditions when they are not
// as written above.
SituationAdditions readAdditions(ListReader& in, int count);
