#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "child.h"
#include "exchange/minutes.h"
#include "languages.h"
#include "model/situation.h"

// The work–rest planner: for a shift of alternating work and rest sequences,
// starting with work, in cycles of a fixed length, the largest whole number
// of work minutes per cycle that keeps the protected worker(s) below a
// rectal temperature of 38 °C over the whole shift and below the water-loss
// limit protecting 95 % of workers (Dmax95, 5 % of body mass) at its end.
// Every plan tried is a situation of its own, run by the real engine
// through the same work-sequence file and child program as F4.

inline constexpr int kDefaultShift = 480;       // min
inline constexpr int kMaxShift = kMaxMinutes;   // min
inline constexpr int kDefaultCycle = 60;        // min

// Which workers a plan must keep below the limits: the non-acclimatised one
// (engine flag "N"), or both ("N" and "Y").
enum class Protect { NonAcclimatised, Both };

struct PlanRequest {
    int workSequence = 1;   // sequence of the situation worked in (1..sequenceCount)
    int restSequence = 2;   // sequence of the situation rested in
    int shift = kDefaultShift;
    int cycle = kDefaultCycle;  // 1..shift
    Protect protect = Protect::NonAcclimatised;
};

// A shift the plan's cycles cannot fill within the 20 sequences of a
// situation: two sequences per cycle begun, 2 × shift / cycle > 20.
struct PlanRefusal {
    int sequencesNeeded;  // 2 × the cycles begun in the shift
    int fittingCycle;     // the shortest cycle that fits, minutes
};
std::optional<PlanRefusal> refusalOf(const PlanRequest& r);

// The plan with `workMinutes` (0..cycle) of work per cycle as a situation:
// from minute 0 of the shift, each cycle the work sequence for workMinutes
// and the rest sequence for the rest of the cycle, the last cycle cut at the
// shift's end. A sequence of no minute is left out and two of the same kind
// in a row are one, so a plan without rest is one work sequence of the whole
// shift. Each sequence holds all the values of the one it comes from, with
// its number and duration, and remembers the same measured one of tg and
// tr. Title and file label are those of s. The request must not be
// refused.
Situation planSituation(const Situation& s, const PlanRequest& r, int workMinutes);

// What one worker's run of a whole plan gave.
struct WorkerOutcome {
    float highestTre = 0;  // the highest rectal temperature of the shift's minutes, °C
    float waterLoss = 0;   // cumulated water loss at the end of the shift, g
    float lossLimit = 0;   // Dmax95, g
    float allowable = 0;   // the shorter of Dlimtre and Dlimloss95, as the results pages give it, min
    float minutes = 0;     // the shift simulated, min
    // highestTre below 38 °C, waterLoss below lossLimit, and no limit minute
    // of the engine's own before the end of the shift.
    bool safe() const;
};

// The outcome of one plan for the workers protected: entry 0 the
// non-acclimatised worker, entry 1 the acclimatised one (Protect::Both only).
struct PlanOutcome {
    std::array<WorkerOutcome, 2> workers{};
    int workerCount = 1;
    bool safe() const;  // safe for every protected worker
};

// The search over the work minutes 0..cycle, given what a plan of w work
// minutes gives. Bisection between a cycle of rest and a cycle of work; the
// found w is then checked: its neighbour w + 1 must reach a limit, and over
// every plan tried the highest rectal temperature and the final water loss
// of each worker must not fall as work grows. Where that fails, the limits
// are not monotonic in the work minutes and a scan of the cycle's minutes
// from the top takes the largest safe w. 0 when no work is safe.
struct SearchResult {
    int workMinutes = 0;
    bool scanned = false;
    std::map<int, PlanOutcome> tried;  // every plan evaluated, by work minutes
};
SearchResult searchWorkMinutes(int cycle, const std::function<PlanOutcome(int)>& evaluate);

// The engine runs of a plan situation (one per protected worker) and what
// they left. ProgramError when a run fails, is cancelled or times out.
PlanOutcome runPlan(const Situation& plan, Protect protect, const ChildWait& wait);

struct Plan {
    PlanRequest request;
    int workMinutes = 0;
    PlanOutcome outcome;     // of the plan found (none for 0 work minutes)
    PlanOutcome continuous;  // of work without rest for the whole shift
    bool scanned = false;
    int engineRuns = 0;
};

// The request's sequences are sequences of s, and 1 ≤ cycle ≤ shift ≤ kMaxShift.
bool isValidRequest(const Situation& s, const PlanRequest& r);

// The plan of the situation for a valid request that is not refused
// (std::invalid_argument otherwise).
Plan planWorkRest(const Situation& s, const PlanRequest& r, const ChildWait& wait);

// The answer in a language, one paragraph an entry: what the plan is (or
// that no work is safe, or that the whole shift is), then one line of
// margins per protected worker; temperatures in the display unit system.
std::vector<std::string> planAnswer(const Plan& plan, const LanguageTexts& language, int16_t units);

// The refusal in a language, saying which cycle length would fit.
std::string refusalText(const PlanRequest& r, const PlanRefusal& refusal, const LanguageTexts& language);

// The title of the plan's situation ("Plan: work 40, rest 20 min per 60 min").
std::string planTitle(const Plan& plan, const LanguageTexts& language);

// For a caller without a screen (the batch command), on a valid request:
// the refusal, or the plan searched with the engine and its answer, one
// paragraph an entry.
std::vector<std::string> planText(const Situation& s, const PlanRequest& r, const LanguageTexts& language,
                                  int16_t units, const ChildWait& wait);
