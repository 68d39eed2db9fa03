#pragma once
#include <string>
#include <vector>

// One row of the work-sequence file: minute number, ta, Pa, tr, Va, M (W),
// W (W), posture code, Icl (clo), Fr, Ap.
struct MinuteRow {
    float values[11] = {};
};

struct WorkSequenceInput {
    float N = 0;       // total minutes as written; its whole minutes are read
    std::string flag;  // acclimatisation flag exactly as read
    std::vector<MinuteRow> rows;  // rows[0] all zero, then minutes 1 ... N
};

inline constexpr int kMaxMinutes = 1000;

// Reads the whole work-sequence file before anything else is done. FileError
// naming the file: "File not found", "Input past end of file", a value that
// is not a number, N outside 0 ... 1000, or a flag that cannot be part of a
// file name.
WorkSequenceInput readWorkSequence(const std::string& name);
