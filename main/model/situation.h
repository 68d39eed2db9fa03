#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/additions.h"
#include "model/editions.h"

// The situation model: a work situation of up to 20 sequences of 13 fields
// each, held in SI.

inline constexpr int kFieldCount = 13;
inline constexpr int kMaxSequences = 20;

// Field indices, the same order everywhere (screen, table, situation files).
enum Field : int {
    kSeqNo = 0,    // sequence number
    kDuration,     // min
    kTa,           // air temperature, °C
    kTg,           // globe temperature (standard 0.15 m globe), °C
    kRH,           // relative humidity, %
    kVa,           // air velocity, m/s
    kM,            // metabolic rate, W
    kW,            // external work, W
    kPosture,      // 1 seated, 2 standing
    kIcl,          // clothing insulation, clo
    kTr,           // mean radiant temperature, °C
    kTw,           // psychrometric wet-bulb temperature, °C
    kPa,           // partial water vapour pressure, kPa
};

// Display unit systems.
inline constexpr int16_t kUnitsSI = 0;
inline constexpr int16_t kUnitsImperial = 1;

// The working copies of a derivation of one sequence (indices/recompute.h):
// a derived value is stored rounded in the sequence while its working copy
// keeps the unrounded value (the WBGT reads tg and tw from here). sequence
// 0: of no sequence.
struct WorkingClimate {
    int16_t sequence = 0;
    float ta = 0, Va = 0, tg = 0, tr = 0, RH = 0, tw = 0, Pa = 0;
};

// The 13 field values of one sequence, SI, in Field order.
using Sequence = std::array<float, kFieldCount>;

// A work situation, plain data: its title, the label of its file, and its
// sequences in SI with which of each one's radiant pair was measured. What
// the screen shows of it and what was typed there is the screen's
// (model/fieldEntry.h).
struct Situation {
    std::string situationTitle;
    std::string fileLabel;
    int16_t sequenceCount = 1;
    // sequences[s][i] for s = 1..20; row 0 is never used.
    std::array<Sequence, kMaxSequences + 1> sequences{};
    // Per sequence (1..20), which of the radiant pair was measured: true when
    // tg was typed after tr, false when tr was typed or set by an assistant
    // last, and for a sequence loaded from a file or never filled. A change
    // of ta or Va keeps the measured one and derives the other (recompute).
    std::array<bool, kMaxSequences + 1> globeMeasured{};
    int16_t units = kUnitsSI;
    // The editions of the standards its results follow, the worker, and
    // per sequence (1..20) what it adds to its 13 fields.
    Editions editions = Editions::previous;
    Worker worker;
    std::array<SequenceAdditions, kMaxSequences + 1> added{};

    // Field `field` (0..12) of sequence `sequence` (1..20), SI.
    float& value(int field, int sequence) {
        return sequences.at(static_cast<size_t>(sequence)).at(static_cast<size_t>(field));
    }
    float value(int field, int sequence) const {
        return sequences.at(static_cast<size_t>(sequence)).at(static_cast<size_t>(field));
    }
};

// The sum of the durations of sequences 1..sequenceCount in order, each
// partial sum stored as a float.
float totalDurationOf(const Situation& s);

// True when that sum passes kMaxMinutes: the runs are refused.
bool exceedsMaxMinutes(const Situation& s);

// The last sequence whose duration is not 0; 0 when every duration is 0.
int lastSequenceOf(const Situation& s);

// The texts of a new situation: SI values of one consistent climate (25 °C
// air at 50 % relative humidity: wet bulb 17.9 °C, vapour pressure 1.583 kPa).
inline constexpr std::array<const char*, kFieldCount> kDefaultFieldText = {
    "1", "480", "25", "25", "50", ".1", "200", "0", "02", "0.6", "25", "17.9", "1.583"};
