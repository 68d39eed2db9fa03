#pragma once
// A situation whose first sequence holds the values a test gives, for the
// tests of the indices computed from one sequence.
#include <initializer_list>
#include <utility>

#include "model/situation.h"

namespace rig {

// The default situation with each value given in sequence 1, by field
// ({{kTa, 40}, {kVa, 0.3f}}).
inline Situation firstSequence(std::initializer_list<std::pair<int, float>> values) {
    Situation s;
    for (const auto& [field, value] : values) s.value(field, 1) = value;
    return s;
}

}  // namespace rig
