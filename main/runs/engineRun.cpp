/*
 * Turns a situation into engine input, starts the engine as a child process once for each worker
 * flag, and reads its output files back into results. runWorkers makes both runs in turn; each
 * goes through startEngineRun, which clears old outputs, writes the input and waits, and then
 * readRunOutput, which refuses outputs whose recorded settings differ from those asked. The
 * outputs are found by their flag alone, so removing, writing, running and reading must keep this
 * order. Failures of the child and of the reading back reach callers of runWorkers as
 * ProgramError.
 */
#include "runs/engineRun.h"

#include <unistd.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "child.h"
#include "exchange/minutes.h"
#include "exchange/minuteseries.h"
#include "exchange/runoutputs.h"
#include "exchange/runsettings.h"
#include "exchange/walking.h"
#include "exchange/worksequence.h"
#include "fileerror.h"
#include "files.h"
#include "languages.h"
#include "listinput.h"
#include "model/situation.h"
#include "model/units.h"
#include "printform.h"
#include "physics.h"
#include "single.h"

namespace {

constexpr const char* kEngineProgram = "ZELcalc.EXE";

// Column 10 of the work sequence for reflective clothing of reflection
// coefficient Fr: ISO 7933:2004 takes the clothing's emissivity there, 1 −
// Fr; ISO 7933:2023 the reflection coefficient itself. Without reflective
// clothing both columns stay 0.
float reflectiveColumn(const Situation& s, const SequenceAdditions& a) {
    // Without this exit the 2004 branch would give 1 for clothing with Ap 0 and Fr 0. Otherwise an
    // Fr of 0.85 gives 0.85 for the current editions and 0.15 for 2004.
    if (a.Ap == 0) return 0;
    return s.editions == Editions::current ? a.Fr : static_cast<float>(1 - static_cast<double>(a.Fr));
}

// Sequences count from 1 and the vector from 0, so sequence q lands at index q - 1. The work
// sequence file, the walking file and the --walking argument all start from this list, which keeps
// them in step.
std::vector<WorkSequence> workSequencesOf(const Situation& s) {
    std::vector<WorkSequence> sequences;
    for (int q = 1; q <= s.sequenceCount; ++q) {
        const SequenceAdditions& a = s.added[static_cast<size_t>(q)];
        WorkSequence w{s.value(kDuration, q), s.value(kTa, q), s.value(kPa, q), s.value(kTr, q),
                       s.value(kVa, q),       s.value(kM, q),  s.value(kW, q),  s.value(kPosture, q),
                       s.value(kIcl, q)};
        w.Fr = reflectiveColumn(s, a);
        w.Ap = a.Ap;
        w.walking = a.walkingSpeed > 0;
        w.walkSpeed = a.walkingSpeed;
        w.walkDirection = a.walkingDirection;
        sequences.push_back(w);
    }
    return sequences;
}

// Takes the first line of the error output as the message: "bad input\r\nmore" gives "bad input",
// and text without a line break is taken whole. When that line is empty the exit status is
// reported instead.
ProgramError engineFailure(const ChildResult& result) {
    std::string said = result.errorOutput.substr(0, result.errorOutput.find_first_of("\r\n"));
    if (said.empty()) return ProgramError(&LanguageTexts::engineEndedWith, std::to_string(result.status));
    return ProgramError(&LanguageTexts::engineFailed, said);
}

// One engine run with the flag; its outputs read back into `into`.
void runOnce(const Situation& s, const std::string& flag, int run,
             const std::function<ChildWait(int run, float minutes)>& waitFor, RunResults& into) {
    // N is copied before startEngineRun's result overwrites totalDuration: the outputs are read
    // against the N this run was given, while the next run starts from the total the writer left.
    const float N = into.totalDuration;
    const ChildWait wait = waitFor(run, N);
    into.totalDuration = startEngineRun(s, N, flag, wait);
    RunReadBack back;
    try {
        back = readRunOutput(s, flag, N);
    } catch (const FileError& e) {
        // A series that is too short and settings that do not match also arrive here, since
        // readRunOutput reports both as FileError.
        throw ProgramError(&LanguageTexts::engineOutputFailed, e.what());
    }
    const size_t r = static_cast<size_t>(run);
    into.runResults[r] = back.results;
    into.endTre[r] = back.endTre;
    into.endLoss[r] = back.endLoss;
}

}  // namespace

// Serves both for asking and for checking: engineArguments passes these settings on and
// readRunOutput compares them with what the engine recorded, so a new setting has to be handled in
// all three.
RunSettings runSettingsOf(const Situation& s) {
    RunSettings r;
    r.edition = s.editions == Editions::current ? Edition::iso7933_2023 : Edition::iso7933_2004;
    r.bodyMass = s.worker.bodyMass;
    r.bodyHeight = s.worker.height;
    r.drinking = s.worker.drinking;
    return r;
}

std::vector<std::string> engineArguments(const Situation& s) {
    const RunSettings r = runSettingsOf(s), standard;
    std::vector<std::string> arguments;
    if (r.edition != standard.edition) arguments.insert(arguments.end(), {"--edition", std::to_string(editionYear(r.edition))});
    if (r.bodyMass != standard.bodyMass) arguments.insert(arguments.end(), {"--mass", fieldText(r.bodyMass)});
    if (r.bodyHeight != standard.bodyHeight) arguments.insert(arguments.end(), {"--height", fieldText(r.bodyHeight)});
    if (!r.drinking) arguments.push_back("--no-drinking");
    if (!walkingText(workSequencesOf(s)).empty()) arguments.insert(arguments.end(), {"--walking", kWalkingFile});
    return arguments;
}

float startEngineRun(const Situation& s, float N, const std::string& flag, const ChildWait& wait) {
    // Tested before anything is removed or written, so a missing engine leaves the earlier outputs
    // and input file as they were.
    if (::access(siblingPath(kEngineProgram).c_str(), X_OK) != 0) throw ProgramError(&LanguageTexts::engineNotFound);
    removeRunOutputs(flag);
    const std::vector<WorkSequence> sequences = workSequencesOf(s);
    const float written = writeWorkSequenceFile(N, sequences, flag);
    const std::vector<std::string> arguments = engineArguments(s);
    const std::string walking = walkingText(sequences);
    // Written under the same condition by which engineArguments adds --walking, so the engine is
    // never pointed to a walking file that was not written for this run.
    if (!walking.empty()) writeWholeFile(kWalkingFile, walking);
    ChildResult result;
    try {
        // The standard worker of the 2004 model is the engine started as it
        // always was, without arguments.
        result = arguments.empty() ? runSibling(kEngineProgram, wait)
                                   : runProgram(siblingPath(kEngineProgram), arguments, "", wait);
    } catch (const FileError& e) {
        throw ProgramError(&LanguageTexts::engineFailed, e.what());
    } catch (const ChildStopped& stop) {
        throw ProgramError(stop.reason == StopReason::Cancelled ? &LanguageTexts::runCancelled
                                                                : &LanguageTexts::engineTimedOut);
    }
    // Callers read the outputs only after this function returns, so a non-zero status keeps
    // whatever a failed engine left from being read.
    if (result.status != 0) throw engineFailure(result);
    return written;
}

RunReadBack readRunOutput(const Situation& s, const std::string& flag, float N) {
    const RunOutputs outputs = readRunOutputs(flag, N);
    // An engine that ignored the edition or the worker it was given computed
    // another model: its results are not those of this situation.
    const RunSettings asked = runSettingsOf(s), done = readRunSettings(flag);
    if (done.edition != asked.edition || done.bodyMass != asked.bodyMass || done.bodyHeight != asked.bodyHeight ||
        done.drinking != asked.drinking)
        throw FileError(kNotOfThisRun, resultsName(flag));
    RunReadBack back;
    back.results = outputs.results;
    // The row index runs on across sequences: with durations of 30 and 20 minutes the first takes
    // rows 0 to 29 and the second rows 30 to 49. tre and loss also live outside the loop, which is
    // how a sequence without a whole minute inherits the state before it.
    size_t next = 0;
    float tre = kStartTre, loss = 0;
    for (int q = 1; q <= s.sequenceCount; ++q) {
        const double minutes = roundHalfEven(s.value(kDuration, q));
        for (double m = 1; m <= minutes; ++m, ++next) {
            if (next == outputs.rows.size()) throw FileError(kInputPastEnd, minuteSeriesName(flag));
            const SeriesRow& row = outputs.rows[next];
            tre = columnValue(row, kColumnTre);
            loss = columnValue(row, kColumnWaterLoss);
        }
        back.endTre[static_cast<size_t>(q)] = tre;
        back.endLoss[static_cast<size_t>(q)] = loss;
    }
    return back;
}

float allowableDuration(const ResultValues& r) { return r[kDlimloss95] > r[kDlimtre] ? r[kDlimtre] : r[kDlimloss95]; }

// Durations of 500 and -400 add up to 100, yet the first sequence alone asks for 500 rows.
// runWorkers does not make this check itself, so it belongs before that call.
void refuseNegativeDurations(const Situation& s) {
    // Durations of the screen are 1 to 1000 minutes; only a damaged file
    // holds a negative one, which would let the total pass while another
    // sequence asks for more rows than any file or engine can hold.
    for (int q = 1; q <= s.sequenceCount; ++q)
        if (s.value(kDuration, q) < 0) throw ProgramError(&LanguageTexts::negativeDuration, std::to_string(q));
}

RunResults runWorkers(const Situation& s, const std::function<ChildWait(int run, float minutes)>& waitFor) {
    RunResults fresh;
    fresh.totalDuration = totalDurationOf(s);
    // The runs must follow one another, because both write the same input file. A throw in either
    // one discards `fresh`, so the caller gets both runs or none.
    for (int run = 0; run < 2; ++run) runOnce(s, kWorkerFlags[run], run, waitFor, fresh);
    return fresh;
}
