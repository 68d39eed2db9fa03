#include "indices/sequenceIndices.h"

#include "indices/recompute.h"

ReportedSituation reportedSituation(const Situation& s) {
    ReportedSituation r{s, {}};
    for (int q = 1; q <= lastSequenceOf(s); ++q) {
        const DerivedSequence d = deriveSequence(s, q, {});
        r.situation.sequences.at(static_cast<size_t>(q)) = d.values;
        r.indices.push_back({computeComfort(r.situation, q), computeWBGT(r.situation, q, d.working)});
    }
    return r;
}
