#include "inputbounds.h"

#include "fileerror.h"
#include "printform.h"

namespace {

// One column of a work-sequence row and its bounds, in the units of the file.
struct InputBound {
    int column;  // 0-based index into MinuteRow::values
    const char* quantity;
    float low, high;
};

constexpr InputBound kInputBounds[] = {
    {1, "ta (C)", -100, 1000},    // air temperature
    {2, "Pa (kPa)", 0, 100},      // partial water vapour pressure
    {3, "tr (C)", -100, 1000},    // mean radiant temperature
    {4, "Va (m/s)", 0, 100},      // air velocity
    {5, "M (W)", 0, 10000},       // metabolic rate, whole body
    {6, "W (W)", -10000, 10000},  // external work, whole body
    {7, "posture", 0, 3},         // codes 1 ... 3, or a radiating fraction 0 ... 1
    {8, "Icl (clo)", 0, 10},      // static clothing insulation
    {9, "Fr", 0, 1},              // emissivity of reflective clothing
    {10, "Ap", 0, 1},             // fraction of the body covered by it
};

}  // namespace

void checkInputBounds(const WorkSequenceInput& input, const std::string& name) {
    for (size_t m = 1; m < input.rows.size(); ++m) {
        for (const InputBound& b : kInputBounds) {
            const float v = input.rows[m].values[b.column];
            if (v >= b.low && v <= b.high) continue;
            throw FileError("Minute " + std::to_string(m) + ": " + b.quantity + " " + fieldText(v) + " outside " +
                                fieldText(b.low) + " ... " + fieldText(b.high),
                            name);
        }
    }
}
