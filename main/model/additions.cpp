/*
 * Field-by-field equality of the worker and the sequence additions, and the bounds check for typed
 * numbers.
 */
#include "model/additions.h"

bool operator==(const Worker& a, const Worker& b) {
    return a.bodyMass == b.bodyMass && a.height == b.height && a.drinking == b.drinking;
}

bool operator==(const SequenceAdditions& a, const SequenceAdditions& b) {
    return a.walkingSpeed == b.walkingSpeed && a.walkingDirection == b.walkingDirection && a.Ap == b.Ap &&
           a.Fr == b.Fr && a.solarLoad == b.solarLoad && a.ensemble == b.ensemble && a.hood == b.hood;
}

// A NaN fails both comparisons and so counts as outside.
bool withinLimit(float x, AdditionLimit limit) { return x >= limit.low && x <= limit.high; }
