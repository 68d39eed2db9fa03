#pragma once
// The example situations as they are made: the values a hygienist measured,
// and the values derived from them as the program derives them.
#include <string>

#include "indices/recompute.h"
#include "model/situationFiles.h"

namespace rig {

// The bytes of an example situation file (SI) with its derived values made
// anew: each sequence's relative humidity and wet bulb derived from its
// vapour pressure, and its globe temperature from its mean radiant
// temperature, as when those two are typed; every other value kept.
inline std::string regeneratedExample(const std::string& bytes, const std::string& name) {
    Situation s = situationFromText(bytes, name, Situation{});
    TypedFields measured{};
    measured[kPa] = measured[kTr] = true;
    for (int q = 1; q <= s.sequenceCount; ++q)
        s.sequences[static_cast<size_t>(q)] = deriveSequence(s, q, measured).values;
    return situationFileText(s, kUnitsSI);
}

}  // namespace rig
