#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "child.h"
#include "exchange/results.h"
#include "exchange/runsettings.h"
#include "model/labels.h"
#include "physics.h"
#include "model/situation.h"

// Runs: the two engine runs (non-acclimatised worker "N", then acclimatised
// "Y") on a situation, as F4, F5, F6 and the batch make them, and their
// read-back.

// What the two engine runs left: index 0 the non-acclimatised run (flag "N"),
// index 1 the acclimatised run (flag "Y").
struct RunResults {
    float totalDuration = 0;
    std::array<ResultValues, 2> runResults{};  // [run][row]: the 7 results lines
    std::array<std::array<float, kMaxSequences + 1>, 2> endTre{};   // [run][sequence], °C
    std::array<std::array<float, kMaxSequences + 1>, 2> endLoss{};  // [run][sequence], g
};

// The engine's worker flags, run 0 and run 1: the non-acclimatised worker,
// then the acclimatised one.
inline constexpr const char* kWorkerFlags[2] = {"N", "Y"};

// A negative duration (only a damaged file holds one) refused before
// anything is written or started: ProgramError naming its sequence.
void refuseNegativeDurations(const Situation& s);

// Both runs on the situation, each after removing the outputs an earlier run
// left, and both results and minute-series files read back, checked to
// belong to the run. waitFor(run, minutes) gives the wait of each run, just
// before it starts. When a run fails (the engine is missing, cannot start,
// ends with an error, or leaves outputs that cannot be read or are not its
// own) a ProgramError carries the engine's message.
RunResults runWorkers(const Situation& s, const std::function<ChildWait(int run, float minutes)>& waitFor);

// One engine run as F4, F5 and F6 make it, on sequences 1..sequenceCount of
// s: the earlier outputs of the flag removed (so that only this run's can be
// read, exchange/runoutputs.h), "ZEL.ASC" written with N and the flag (and
// the walking file when the situation walks), then the engine started with
// engineArguments and waited for as `wait` says. Returns the
// totalDuration the writer leaves (N for whole-minute durations).
// ProgramError with its message when the engine is missing, cannot start,
// is cancelled, passes its time limit or ends with an error.
float startEngineRun(const Situation& s, float N, const std::string& flag, const ChildWait& wait);

// The engine's settings of the situation: its editions' ISO 7933 and its
// worker (the 2004 model of the standard worker unless the situation says
// otherwise).
RunSettings runSettingsOf(const Situation& s);

// The arguments zelcalc is started with for the situation: none for the
// 2004 model of the standard worker without walking, as it has always been
// started; else --edition 2023, --mass, --height, --no-drinking and
// --walking kWalkingFile as the situation asks.
std::vector<std::string> engineArguments(const Situation& s);

// The minutes of known walking speed, written beside "ZEL.ASC" before a run
// whose situation walks (exchange/walking.h).
inline constexpr const char* kWalkingFile = "ZELWALK.ASC";

// An engine run of 1000 minutes takes milliseconds: one still running after
// this long hangs.
inline constexpr int kEngineTimeLimitSeconds = 60;

// What the run of N minutes left, read from "ZEL-" + flag + ".ASC" and
// ".G57" and checked to belong to it (exchange/runoutputs.h): the seven
// results values, and the rectal temperature and water loss at the end of
// each sequence 1..sequenceCount. A sequence of no whole minute ends in the
// state of the one before it (36.8 °C and 0 g before the first).
struct RunReadBack {
    ResultValues results{};
    std::array<float, kMaxSequences + 1> endTre{};
    std::array<float, kMaxSequences + 1> endLoss{};
};
RunReadBack readRunOutput(const Situation& s, const std::string& flag, float N);

// The allowable exposure of a run: the shorter of Dlimtre and Dlimloss95
// (Dlimtre when Dlimloss95 is greater, else Dlimloss95), min.
float allowableDuration(const ResultValues& r);
