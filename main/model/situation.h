#pragma once
#include <array>
#include <cstdint>
#include <string>

// The situation model: a work situation of up to 20 sequences, held in SI.
//
// The work situation held by the main program: up to 20 sequences of 13
// fields each. SequenceTable always holds SI values; FieldText holds the
// fields of the sequence on screen in the display unit system.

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

// Working copies of the last recompute: a derived value is stored rounded in
// SequenceTable while its working copy keeps the unrounded value (the WBGT
// reads tg and tw from here). sequence 0: no recompute yet.
struct WorkingClimate {
    int16_t sequence = 0;
    float ta = 0, Va = 0, tg = 0, tr = 0, RH = 0, tw = 0, Pa = 0;
};

struct Situation {
    std::string situationTitle;
    std::string fileLabel;
    int16_t sequenceCount = 1;
    int16_t currentSequence = 1;
    // sequences[s][i] for s = 1..20; row 0 is never used.
    std::array<std::array<float, kFieldCount>, kMaxSequences + 1> sequences{};
    std::array<std::string, kFieldCount> FieldText;
    std::array<int16_t, kFieldCount> ChangedFlags{};
    // Per sequence (1..20), which of the radiant pair was measured: true when
    // tg was typed after tr, false when tr was typed or set by an assistant
    // last, and for a sequence loaded from a file or never filled. A change
    // of ta or Va keeps the measured one and derives the other (recompute).
    std::array<bool, kMaxSequences + 1> globeMeasured{};
    int16_t skipFieldParse = 0;
    int16_t units = kUnitsSI;
    WorkingClimate working;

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
