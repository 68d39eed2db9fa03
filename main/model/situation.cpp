/*
 * Sums and scans the durations of a situation's sequences.
 */
#include "model/situation.h"

#include "exchange/minutes.h"
#include "single.h"

float totalDurationOf(const Situation& s) {
    Single total = 0;
    for (int q = 1; q <= s.sequenceCount; ++q) total = total + s.value(kDuration, q);
    return total.v;
}

bool exceedsMaxMinutes(const Situation& s) { return totalDurationOf(s) > kMaxMinutes; }

int lastSequenceOf(const Situation& s) {
    // Only zeros at the end are skipped: durations 60, 0, 30, 0 give 3.
    int last = s.sequenceCount;
    while (last > 0 && s.value(kDuration, last) == 0) --last;
    return last;
}
