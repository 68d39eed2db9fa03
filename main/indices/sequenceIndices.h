#pragma once
// Indices: PMV and PPD, WBGT, the radiant assistants' formulas and the
// derived values of a sequence, as pure functions of its values.
#include "indices/pmv.h"
#include "indices/wbgt.h"
#include "model/situation.h"

// The indices of one sequence as the reports compute them: sequence q made
// current and recomputed from its stored values, then PMV and PPD, then WBGT.
struct SequenceIndices {
    Comfort comfort;
    HeatStress stress;
};
SequenceIndices indicesOfSequence(Situation& s, int q);
