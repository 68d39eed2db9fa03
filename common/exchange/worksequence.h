#pragma once
#include <string>
#include <vector>

#include "exchange/minutes.h"

// The work-sequence file "ZEL.ASC", written by the main program before each
// engine run and read by the engine: line 1 holds the total number of minutes
// N and the acclimatisation flag (" 60 ,N"); then one row per simulated minute
// with 11 values in print form, each followed by "," except the last (CR LF):
// minute number, ta, Pa, tr, Va, M (W), W (W), posture code, Icl (clo), Fr and
// Ap (0 for a sequence without reflective clothing, as the main program
// writes every sequence).

inline constexpr const char* kWorkSequenceFile = "ZEL.ASC";

// One sequence of the situation, as the engine sees it.
struct WorkSequence {
    float duration = 0;  // min
    float ta = 0;        // air temperature, °C
    float Pa = 0;        // partial water vapour pressure, kPa
    float tr = 0;        // mean radiant temperature, °C
    float Va = 0;        // air velocity, m/s
    float M = 0;         // metabolic rate, W (whole body)
    float W = 0;         // external work, W (whole body)
    float posture = 0;   // 1 seated, 2 standing (3 known to the engine)
    float Icl = 0;       // static clothing insulation, clo
    float Fr = 0;        // reflective clothing: its emissivity (ISO 7933:2004) or reflection coefficient (2023)
    float Ap = 0;        // fraction of the body surface it covers; 0: none
    bool walking = false;     // a walking speed given (the walking file), or taken from M
    float walkSpeed = 0;      // m/s
    float walkDirection = 0;  // degrees between the walking direction and the air movement
};

// Writer. The bytes of the file: N as given (the caller's total), the flag,
// then the whole minutes of every sequence in order, numbered from 1.
std::string workSequenceText(float totalDuration, const std::vector<WorkSequence>& sequences, const std::string& flag);

// Creates or replaces "ZEL.ASC" (in the current folder) with those bytes and
// returns the new totalDuration: the number of the last row written, which
// equals N for whole-minute durations. FileError "Disk full" on failure.
float writeWorkSequenceFile(float totalDuration, const std::vector<WorkSequence>& sequences, const std::string& flag);

// The bytes of the walking file (exchange/walking.h) of the sequences, as
// their minutes are numbered in the work-sequence file: a line for every
// whole minute of a sequence that walks; "" when none does.
std::string walkingText(const std::vector<WorkSequence>& sequences);

// The flag "Y", in either case, means an acclimatised worker; any other one
// a worker not acclimatised.
bool isAcclimatisedFlag(const std::string& flag);

// Reader. One row of the file: minute number, ta, Pa, tr, Va, M (W), W (W),
// posture code, Icl (clo), Fr, Ap; and the walking of the minute when a
// walking file (exchange/walking.h) gives one.
struct MinuteRow {
    float values[11] = {};
    bool walking = false;     // false: the model takes the speed from the metabolic rate
    float walkSpeed = 0;      // m/s
    float walkDirection = 0;  // degrees between the walking direction and the air movement
};

struct WorkSequenceInput {
    float N = 0;       // total minutes as written; its whole minutes are read
    std::string flag;  // acclimatisation flag exactly as read
    std::vector<MinuteRow> rows;  // rows[0] all zero, then minutes 1 ... N
};

inline constexpr const char* kMoreValuesThanRows = "More values than N rows";

// Reads the whole work-sequence file before anything else is done: line 1,
// then exactly 11 values for each whole minute of N, rows spanning lines as
// list input allows. FileError naming the file: "File not found", "Input
// past end of file", a value that is not a number or that a float cannot
// hold, N outside 0 ... kMaxMinutes, a flag that cannot be part of a file
// name ("Bad file name"), or any value after the last row (blank lines
// aside): "More values than N rows".
WorkSequenceInput readWorkSequence(const std::string& name);
