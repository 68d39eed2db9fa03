/*
 * Turns the readings of a monitor's log into a situation, with one sequence for each stretch of
 * the day that the cut gives. importLog cuts the log by activities or by blocks, clears the
 * sequences copied from the base situation, and has fillSequence write and derive each new one.
 * The notes come last, because notesOf adds up the minutes of the sequences already stored in the
 * import.
 */
#include "import/logSituation.h"

#include "import/csvCells.h"
#include "indices/recompute.h"
#include "model/units.h"
#include "indices/wbgt.h"

namespace {

constexpr int kRunMinutes = 1000;  // the longest situation the engine runs

// Sequence q as if its values were typed: the measured ones stored, the
// radiant pair and the humidity derived from tg and RH (or from the vapour
// pressure of the natural wet bulb).
void fillSequence(Situation& s, int q, const LogSequence& m, const MonitorLog& log) {
    s.value(kSeqNo, q) = static_cast<float>(q);
    s.value(kDuration, q) = static_cast<float>(m.minutes);
    s.value(kTa, q) = round1(static_cast<float>(m.mean[kLogTa]));
    s.value(kTg, q) = round1(static_cast<float>(m.mean[kLogTg]));
    s.value(kVa, q) = log.present[kLogVa] ? round2(static_cast<float>(m.mean[kLogVa])) : kDefaultLogVa;
    s.value(kM, q) = m.activity.M;
    s.value(kW, q) = 0;
    s.value(kPosture, q) = static_cast<float>(m.activity.posture);
    s.value(kIcl, q) = m.activity.Icl;
    SequenceAdditions& added = s.added.at(static_cast<size_t>(q));
    added.Ap = m.activity.Ap;
    added.Fr = m.activity.Fr;
    added.walkingSpeed = m.activity.walkingSpeed;
    s.value(kRH, q) = log.present[kLogRH] ? round0(static_cast<float>(m.mean[kLogRH])) : 0;
    s.globeMeasured.at(static_cast<size_t>(q)) = true;
    TypedFields typed{};
    typed[kTg] = true;
    typed[kRH] = log.present[kLogRH];
    // The derived values replace the sequence's own, so that kTr can be read below, where the wet
    // bulb is turned into a vapour pressure. Without RH this first pass runs on a humidity of 0
    // that is not marked as typed.
    s.sequences.at(static_cast<size_t>(q)) = deriveSequence(s, q, typed).values;
    if (log.present[kLogRH]) return;
    // No relative humidity: the vapour pressure at which the natural wet
    // bulb of the sequence's climate reads the mean measured.
    const float tnw = round1(static_cast<float>(m.mean[kLogTnw]));
    s.value(kPa, q) = round3(vapourPressureOfNaturalWetBulb(tnw, s.value(kTa, q), s.value(kTr, q), s.value(kVa, q)));
    // The marks are cleared so that kPa alone counts as typed in the second derivation.
    typed = {};
    typed[kPa] = true;
    s.sequences.at(static_cast<size_t>(q)) = deriveSequence(s, q, typed).values;
}

std::vector<LogNote> notesOf(const MonitorLog& log, const LogImport& imported, const LogCut& cut) {
    std::vector<LogNote> notes;
    for (const auto& gap : log.gaps) notes.push_back({LogNoteKind::kGap, {timeOfDayText(gap[0]), timeOfDayText(gap[1])}});
    if (!log.present[kLogVa]) notes.push_back({LogNoteKind::kDefaultVa, {numberText(kDefaultLogVa)}});
    if (cut.activities.empty())
        notes.push_back({LogNoteKind::kDefaultActivity, {numberText(kDefaultActivityM), numberText(kDefaultActivityIcl)}});
    else if (cut.activities.front().start > log.readings.front().time)
        notes.push_back({LogNoteKind::kBeforeFirstActivity, {timeOfDayText(cut.activities.front().start)}});
    int minutes = 0;
    for (const LogSequence& q : imported.sequences) minutes += q.minutes;
    // A note, not a refusal: a log from 06:00 to 23:00 makes 1020 minutes and is still imported
    // whole.
    if (minutes > kRunMinutes) notes.push_back({LogNoteKind::kLongerThanRuns, {std::to_string(minutes)}});
    return notes;
}

}  // namespace

LogImport importLog(const MonitorLog& log, const LogCut& cut, const std::string& title, const Situation& base) {
    LogImport imported;
    if (cut.activities.empty()) {
        imported.blockMinutes = cut.blockMinutes > 0 ? cut.blockMinutes : defaultBlockMinutes(log);
        imported.sequences = sequencesByBlocks(log, imported.blockMinutes);
    } else {
        imported.sequences = sequencesByActivities(log, cut.activities);
    }
    Situation s = base;
    // The base may hold more sequences than the log gives; without this wipe their values would
    // stay beyond the new count.
    for (auto& sequence : s.sequences) sequence.fill(0);
    s.globeMeasured.fill(false);
    s.added.fill(SequenceAdditions{});
    s.situationTitle = title;
    s.sequenceCount = static_cast<int16_t>(imported.sequences.size());
    // Sequences are numbered from 1: imported.sequences[0] fills place 1, and place 0 keeps the
    // zeros set above.
    for (size_t k = 0; k < imported.sequences.size(); ++k) fillSequence(s, static_cast<int>(k) + 1, imported.sequences[k], log);
    imported.situation = s;
    imported.notes = notesOf(log, imported, cut);
    return imported;
}
