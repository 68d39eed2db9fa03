#pragma once
// Indices: PMV and PPD, WBGT, the radiant assistants' formulas and the
// derived values of a sequence, as pure functions of its values.
#include <vector>

#include "indices/pmv.h"
#include "indices/wbgt.h"
#include "model/situation.h"

// The indices of one sequence: PMV and PPD, then WBGT.
struct SequenceIndices {
    Comfort comfort;
    HeatStress stress;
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
