#include "indices/sequenceIndices.h"

#include "indices/recompute.h"

SequenceIndices indicesOfSequence(Situation& s, int q) {
    s.currentSequence = static_cast<int16_t>(q);
    s.skipFieldParse = 1;
    recompute(s);
    const Comfort comfort = computeComfort(s, q);
    return {comfort, computeWBGT(s, q)};
}
