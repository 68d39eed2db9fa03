/*
 * Works on a copy of the situation: sequences from 1 to the last are derived and rated there, and
 * the list of results then feeds the hourly assessment.
 */
#include "indices/sequenceIndices.h"

#include "indices/recompute.h"
#include "listinput.h"

HeatStress2017 heatStress2017Of(const Situation& s, int q, const HeatStress& stress) {
    // tnw and tg come from the WBGT result, so computeWBGT has to run first.
    return heatStress2017(stress.tnw, stress.tg, s.value(kTa, q), s.value(kM, q), s.added[static_cast<size_t>(q)]);
}

ReportedSituation reportedSituation(const Situation& s) {
    ReportedSituation r{s, {}};
    for (int q = 1; q <= lastSequenceOf(s); ++q) {
        const DerivedSequence d = deriveSequence(s, q, {});
        // Stored before the index calls, which read the derived values from the copy; s itself
        // stays unchanged.
        r.situation.sequences.at(static_cast<size_t>(q)) = d.values;
        const HeatStress stress = computeWBGT(r.situation, q, d.working);
        r.indices.push_back({computeComfort(r.situation, q), stress, heatStress2017Of(r.situation, q, stress)});
    }
    return r;
}

HourlyAssessment hourlyAssessmentOf(const Situation& s, const std::vector<SequenceIndices>& indices) {
    std::vector<Exposure> exposures;
    for (size_t k = 0; k < indices.size(); ++k) {
        // Entry 0 belongs to sequence 1, so the list must run in sequence order without gaps.
        const int q = static_cast<int>(k + 1);
        exposures.push_back({static_cast<int>(roundHalfEven(s.value(kDuration, q))), indices[k].stress2017.WBGTeff,
                             s.value(kM, q)});
    }
    return hourlyAssessment(exposures);
}
