#pragma once
// Indices: PMV and PPD, WBGT, the radiant assistants' formulas and the
// derived values of a sequence, as pure functions of its values.
#include <vector>

#include "indices/pmv.h"
#include "indices/wbgt.h"
#include "indices/wbgt2017.h"
#include "model/situation.h"

// The indices of one sequence: PMV and PPD, then WBGT (with the WBGT of ISO
// 7243:2017 from the same natural wet bulb and globe).
struct SequenceIndices {
    Comfort comfort;
    HeatStress stress;
    HeatStress2017 stress2017;
};

// The situation as the reports print it: each sequence 1..last (the last
// whose duration is not 0) derived from its stored values with nothing
// typed, and the indices of each, WBGT from the working climate of that
// derivation. The situation it is made from is left as it is.
struct ReportedSituation {
    Situation situation;
    std::vector<SequenceIndices> indices;  // [q - 1], q = 1 .. last
};
ReportedSituation reportedSituation(const Situation& s);

// The heat stress of ISO 7243:2017 of sequence q, from its WBGT's natural
// wet bulb and globe.
HeatStress2017 heatStress2017Of(const Situation& s, int q, const HeatStress& stress);

// The hour of ISO 7243:2017 clause 9 over sequences 1 .. indices.size() of
// the situation, each for its whole minutes (as the engine runs them) at its
// effective WBGT and M.
HourlyAssessment hourlyAssessmentOf(const Situation& s, const std::vector<SequenceIndices>& indices);
