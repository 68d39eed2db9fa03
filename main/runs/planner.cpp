/*
 * Searches for the longest work time per work-rest cycle that keeps the chosen workers within
 * their limits over a shift, and words the answer. planText first turns away requests that need
 * too many sequences; planWorkRest then drives searchWorkMinutes, and for each candidate
 * planSituation lays out the shift and runPlan has the engine compute it. Outcomes are kept in a
 * map by work minutes, so no candidate is run twice and the answer's margins come from runs
 * already made. The engine runs share their files, so candidates have to be evaluated one at a
 * time.
 */
#include "runs/planner.h"

#include <algorithm>
#include <stdexcept>

#include "exchange/minuteseries.h"
#include "exchange/results.h"
#include "exchange/runoutputs.h"
#include "fileerror.h"
#include "model/situationFiles.h"
#include "model/units.h"
#include "printform.h"
#include "runs/engineRun.h"

namespace {

// Rounds up, so a last cycle cut short by the end of the shift counts too: a shift of 480 with
// cycles of 50 gives 529 / 50 = 10. The cycle must not be 0.
int cyclesBegun(const PlanRequest& r) { return (r.shift + r.cycle - 1) / r.cycle; }

// What the run with the flag over N minutes left, read and checked as F4
// reads them: the results file and every minute of the series.
WorkerOutcome readWorkerOutcome(const std::string& flag, float N) {
    RunOutputs run;
    try {
        run = readRunOutputs(flag, N);
    } catch (const FileError& e) {
        throw ProgramError(&LanguageTexts::engineOutputFailed, e.what());
    }
    WorkerOutcome w;
    w.highestTre = columnValue(run.rows.front(), kColumnTre);  // the shift has a minute at least
    // The peak may fall anywhere in the shift, as the temperature can drop again during rest, so
    // the last row alone would not do.
    for (const SeriesRow& row : run.rows) w.highestTre = std::max(w.highestTre, columnValue(row, kColumnTre));
    w.waterLoss = run.results[kTotalSweatLoss];
    w.lossLimit = run.results[kDmax95];
    w.allowable = allowableDuration(run.results);
    // Kept so that safe() can compare the allowable exposure with the length of the whole shift.
    w.minutes = N;
    return w;
}

// Each worker's highest rectal temperature and final water loss over the
// plans tried, in the order of their work minutes, never falling.
bool marginsRiseWithWork(const std::map<int, PlanOutcome>& tried) {
    // The map is sorted by work minutes, so neighbours here are neighbours in work time whatever
    // order the search tried them in. Equal margins pass; peaks of 37.4, 37.6 and 37.5 °C at 20,
    // 30 and 40 minutes do not.
    const PlanOutcome* before = nullptr;
    for (const auto& [minutes, outcome] : tried) {
        if (before)
            for (int k = 0; k < outcome.workerCount; ++k) {
                const WorkerOutcome &a = before->workers[static_cast<size_t>(k)],
                                    &b = outcome.workers[static_cast<size_t>(k)];
                if (b.highestTre < a.highestTre || b.waterLoss < a.waterLoss) return false;
            }
        before = &outcome;
    }
    return true;
}

std::string minutesText(int minutes) { return std::to_string(minutes); }

std::string gramsText(float grams) { return fieldText(round0(grams)); }

const std::string& workerName(int k, const LanguageTexts& language) {
    return k == 0 ? language.workerNonAcclimatised : language.workerAcclimatised;
}

const std::string& protectedWorkers(const Plan& plan, const LanguageTexts& language) {
    return plan.request.protect == Protect::Both ? language.planBothWorkers : language.planOneWorker;
}

}  // namespace

// Counts a work and a rest sequence for each cycle begun, an upper bound on what planSituation can
// add.
std::optional<PlanRefusal> refusalOf(const PlanRequest& r) {
    const int needed = 2 * cyclesBegun(r);
    if (needed <= kMaxSequences) return std::nullopt;
    // 2 × shift / cycle ≤ 20 for every cycle from shift / 10 up.
    const int half = kMaxSequences / 2;
    // The shift divided by 10, rounded up. For a shift of 480 a cycle of 45 begins 11 times and
    // needs 22 sequences, so it is refused and 489 / 10 = 48 is offered, which needs exactly 20.
    return PlanRefusal{needed, (r.shift + half - 1) / half};
}

// Starts from a copy so that the worker, editions and other settings carry over; only the
// sequences and what belongs to them are cleared and laid out anew.
Situation planSituation(const Situation& s, const PlanRequest& r, int workMinutes) {
    Situation plan = s;
    for (auto& sequence : plan.sequences) sequence.fill(0);
    plan.globeMeasured.fill(false);
    plan.added.fill(SequenceAdditions{});
    int count = 0, lastSource = 0;
    auto add = [&](int source, int minutes) {
        // Returns before lastSource changes. With work filling the cycle, the empty rests leave no
        // trace and the work pieces merge: 480 minutes in cycles of 60 become one sequence of 480.
        if (minutes <= 0) return;
        if (count > 0 && source == lastSource) {
            plan.value(kDuration, count) += static_cast<float>(minutes);
            return;
        }
        if (count == kMaxSequences) throw std::logic_error("plan of more than 20 sequences");
        ++count;
        lastSource = source;
        // The whole source sequence is copied first; its number and duration are then overwritten
        // and must stay after this line.
        plan.sequences[static_cast<size_t>(count)] = s.sequences.at(static_cast<size_t>(source));
        plan.globeMeasured[static_cast<size_t>(count)] = s.globeMeasured.at(static_cast<size_t>(source));
        plan.added[static_cast<size_t>(count)] = s.added.at(static_cast<size_t>(source));
        plan.value(kSeqNo, count) = static_cast<float>(count);
        plan.value(kDuration, count) = static_cast<float>(minutes);
    };
    // The last cycle is cut at the end of the shift, rest before work. A shift of 100 with cycles
    // of 60 and 40 minutes of work gives 40 work, 20 rest, 40 work; the final rest comes to 0 and
    // is dropped.
    for (int start = 0; start < r.shift; start += r.cycle) {
        const int work = std::min(workMinutes, r.shift - start);
        add(r.workSequence, work);
        add(r.restSequence, std::min(r.cycle - workMinutes, r.shift - start - work));
    }
    plan.sequenceCount = static_cast<int16_t>(count);
    return plan;
}

// The engine finds the water-loss limit on its running sum of sweat, the
// series on the sum of each minute's grams: the two round apart, and a plan
// said safe must be so for both. The margins are judged as the answer shows
// them (0.01 °C, whole grams): a plan that keeps the worker "below 38 °C"
// never shows 38 °C as his highest rectal temperature.
bool WorkerOutcome::safe() const {
    // A peak of 37.996 °C rounds to 38.00 and fails, while 37.994 passes. The loss must stay
    // strictly below its limit, but an allowable exposure equal to the shift is enough.
    return round2(highestTre) < kTreLimit && round0(waterLoss) < lossLimit && allowable >= minutes;
}

bool PlanOutcome::safe() const {
    for (int k = 0; k < workerCount; ++k)
        if (!workers[static_cast<size_t>(k)].safe()) return false;
    return true;
}

SearchResult searchWorkMinutes(int cycle, const std::function<PlanOutcome(int)>& evaluate) {
    SearchResult result;
    auto safe = [&](int w) {
        // Each evaluation costs engine runs, so an outcome is looked up first and stored once
        // made. If evaluate throws, nothing is stored and the search ends.
        auto found = result.tried.find(w);
        if (found == result.tried.end()) found = result.tried.emplace(w, evaluate(w)).first;
        return found->second.safe();
    };
    // Trying the full cycle first settles the case without rest, and guarantees the entry that
    // planWorkRest later fetches as the continuous plan.
    if (safe(cycle)) {
        result.workMinutes = cycle;
        return result;
    }
    // A cycle of work reaches a limit; a cycle of rest is taken as safe.
    int low = 0, high = cycle;
    // Throughout, `low` is safe or 0 and `high` has been found unsafe. For a cycle of 60 with 37
    // as the longest safe work, the tries after 60 are 30, 45, 37, 41, 39 and 38, ending with low
    // 37 and high 38.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (safe(middle) ? low : high) = middle;
    }
    // The neighbour check: the bisection's last step leaves w + 1 tried.
    if (!safe(low + 1) && marginsRiseWithWork(result.tried)) {
        result.workMinutes = low;
        return result;
    }
    // Bisection holds only if plans turn from safe to unsafe once as work grows. Where the margins
    // do not bear that out, every length is taken from the longest down until one is safe; lengths
    // already tried cost no new run, and 0 remains if none is.
    result.scanned = true;
    result.workMinutes = 0;
    for (int w = cycle - 1; w > 0; --w)
        if (safe(w)) {
            result.workMinutes = w;
            break;
        }
    return result;
}

PlanOutcome runPlan(const Situation& plan, Protect protect, const ChildWait& wait) {
    PlanOutcome outcome;
    outcome.workerCount = protect == Protect::Both ? 2 : 1;
    const float N = totalDurationOf(plan);
    for (int k = 0; k < outcome.workerCount; ++k) {
        // Each worker's outputs are read right after his run. The returned total is not needed,
        // since planned durations are whole minutes and leave N unchanged.
        startEngineRun(plan, N, kWorkerFlags[k], wait);
        outcome.workers[static_cast<size_t>(k)] = readWorkerOutcome(kWorkerFlags[k], N);
    }
    return outcome;
}

// The bounds carry later code: valid sequence numbers for the copies in planSituation, a cycle of
// at least 1 for the division in cyclesBegun, and a shift of at least 1 so that the series has a
// first row.
bool isValidRequest(const Situation& s, const PlanRequest& r) {
    auto isSequence = [&s](int q) { return q >= 1 && q <= s.sequenceCount; };
    return isSequence(r.workSequence) && isSequence(r.restSequence) && r.shift >= 1 && r.shift <= kMaxShift &&
           r.cycle >= 1 && r.cycle <= r.shift;
}

Plan planWorkRest(const Situation& s, const PlanRequest& r, const ChildWait& wait) {
    // Validity is tested first because refusalOf divides by the cycle.
    if (!isValidRequest(s, r)) throw std::invalid_argument("planWorkRest: a request outside its ranges");
    if (refusalOf(r)) throw std::invalid_argument("planWorkRest: a refused request");
    const SearchResult found = searchWorkMinutes(
        r.cycle, [&](int w) { return runPlan(planSituation(s, r, w), r.protect, wait); });
    Plan plan;
    plan.request = r;
    plan.workMinutes = found.workMinutes;
    // Zero work minutes are never evaluated, so the map has no entry for them and at() would
    // throw; the outcome then keeps its initial state.
    if (found.workMinutes > 0) plan.outcome = found.tried.at(found.workMinutes);
    plan.continuous = found.tried.at(r.cycle);
    plan.scanned = found.scanned;
    // One engine run for each worker in each plan tried: 7 plans for both workers make 14.
    plan.engineRuns = static_cast<int>(found.tried.size()) * plan.continuous.workerCount;
    return plan;
}

std::vector<std::string> planAnswer(const Plan& plan, const LanguageTexts& language, int16_t units) {
    const PlanRequest& r = plan.request;
    const std::string tre = temperatureTextToHundredth(kTreLimit, units);
    // Taken from the continuous plan, which is there even when no work time was found.
    const std::string loss = gramsText(plan.continuous.workers[0].lossLimit);
    std::vector<std::string> lines;
    // Returns before plan.outcome is read, as it holds no run in this case; the lines tell instead
    // how long each worker could work without rest.
    if (plan.workMinutes == 0) {
        lines.push_back(messageText(language, &LanguageTexts::planNoWork,
                                    {minutesText(r.cycle), protectedWorkers(plan, language), minutesText(r.shift)}));
        for (int k = 0; k < plan.continuous.workerCount; ++k)
            lines.push_back(messageText(
                language, &LanguageTexts::planContinuous,
                {workerName(k, language), fieldText(round0(plan.continuous.workers[static_cast<size_t>(k)].allowable))}));
        return lines;
    }
    if (plan.workMinutes == r.cycle)
        lines.push_back(messageText(language, &LanguageTexts::planWholeShift,
                                    {minutesText(r.shift), protectedWorkers(plan, language), tre, loss}));
    else
        lines.push_back(messageText(language, &LanguageTexts::planWork,
                                    {minutesText(plan.workMinutes), minutesText(r.cycle - plan.workMinutes),
                                     minutesText(r.cycle), protectedWorkers(plan, language), tre, loss,
                                     minutesText(r.shift)}));
    for (int k = 0; k < plan.outcome.workerCount; ++k) {
        const WorkerOutcome& w = plan.outcome.workers[static_cast<size_t>(k)];
        lines.push_back(messageText(language, &LanguageTexts::planMargins,
                                    {workerName(k, language), temperatureTextToHundredth(w.highestTre, units),
                                     gramsText(w.waterLoss)}));
    }
    return lines;
}

std::string refusalText(const PlanRequest& r, const PlanRefusal& refusal, const LanguageTexts& language) {
    return messageText(language, &LanguageTexts::planRefused,
                       {minutesText(r.shift), minutesText(r.cycle), minutesText(refusal.sequencesNeeded),
                        minutesText(refusal.fittingCycle)});
}

std::string planTitle(const Plan& plan, const LanguageTexts& language) {
    const PlanRequest& r = plan.request;
    if (plan.workMinutes == r.cycle)
        return messageText(language, &LanguageTexts::planTitleNoRest, {minutesText(r.shift)});
    return messageText(language, &LanguageTexts::planTitle,
                       {minutesText(plan.workMinutes), minutesText(r.cycle - plan.workMinutes), minutesText(r.cycle)});
}

std::vector<std::string> planText(const Situation& s, const PlanRequest& r, const LanguageTexts& language,
                                  int16_t units, const ChildWait& wait) {
    // The refusal has to be handled here, since planWorkRest throws on a refused request instead
    // of wording an answer.
    if (const std::optional<PlanRefusal> refusal = refusalOf(r)) return {refusalText(r, *refusal, language)};
    return planAnswer(planWorkRest(s, r, wait), language, units);
}
