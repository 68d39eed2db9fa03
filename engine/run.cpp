/*
 * Runs the simulation from the input file to the two result files. One EngineState is carried
 * through the minutes, each step reading what earlier steps and the minute before left in it, so
 * the order of calls matters. Output text gathers in memory and reaches the disk only after the
 * last minute, so a failed check or a non-finite value leaves the earlier files untouched.
 */
#include "run.h"

#include <stdexcept>

#include "files.h"
#include "heatexchange.h"
#include "inputbounds.h"
#include "outputs.h"
#include "physics.h"
#include "subject.h"
#include "thermoregulation.h"

namespace {

void takeInputs(EngineState& s, const MinuteRow& row) {
    const float* c = row.values;  // c[0] is the minute number, unused
    s.ta = c[1];
    s.Pa = c[2];
    s.tr = c[3];
    s.Va = c[4];
    s.metabolicWatts = c[5];
    s.workWatts = c[6];
    s.posture = c[7];
    s.Icl = c[8];
    s.Fr = c[9];
    s.Ap = c[10];
    // Whole-body watts become W/m², so setSubject must have run first: 360 W on 1.8 m² gives 200.
    s.M = s.metabolicWatts / s.Adu;
    s.W = s.workWatts / s.Adu;
}

// Whether the state holds the inputs of the row already, bit for bit.
bool hasInputs(const EngineState& s, const MinuteRow& row) {
    const float* c = row.values;
    return sameBits(s.ta, c[1]) && sameBits(s.Pa, c[2]) && sameBits(s.tr, c[3]) && sameBits(s.Va, c[4]) &&
           sameBits(s.metabolicWatts, c[5]) && sameBits(s.workWatts, c[6]) && sameBits(s.posture, c[7]) &&
           sameBits(s.Icl, c[8]) && sameBits(s.Fr, c[9]) && sameBits(s.Ap, c[10]);
}

}  // namespace

void stepMinute(EngineState& s, const MinuteRow& row, int t) {
    // Compared before takeInputs overwrites the old inputs. Minute 1 never counts as unchanged,
    // since no earlier minute has left results to reuse.
    const bool sameInputs = t > 1 && hasInputs(s, row);
    takeInputs(s, row);
    keepStartOfMinute(s);
    mapPosture(s);
    computeMaximumSweatRate(s);
    computeEquilibriumCoreTemperature(s);
    computeSkinTemperature(s, sameInputs);
    computeHeatExchange(s, sameInputs);
    computeRequiredSweating(s);
    computePredictedSweating(s);
    computeCoreAndRectalTemperature(s);
    detectLimits(s, t);
}

void runMinute(EngineRun& run, const WorkSequenceInput& input, int t) {
    EngineState& s = run.state;
    stepMinute(s, input.rows[static_cast<size_t>(t)], t);

    size_t i = static_cast<size_t>(t);
    run.sweatOutput[i] = s.SWp + s.Eres;
    // Adds this minute's grams to the running total; entry 0 stays 0, so minute 1 needs no special
    // case. A flow of 100 W/m² on 1.8 m² adds about 4.45 g.
    run.waterLoss[i] = sweatToGrams(run.sweatOutput[i], s.Adu) + run.waterLoss[i - 1];
    const SeriesRow row = minuteSeriesRow(s, t, run.sweatOutput[i].v, run.waterLoss[i].v);
    // The column number counts from 1, with 0 for a row that is finite throughout, hence the c - 1
    // in the lookup.
    if (int c = firstNonFiniteColumn(row))
        throw std::runtime_error("Minute " + std::to_string(t) + ": " + kSeriesColumnTable[static_cast<size_t>(c - 1)].name +
                                 " is not a finite number");
    appendMinuteSeriesRow(run.minuteSeries, row);
}

EngineRun simulate(const WorkSequenceInput& input) {
    EngineRun run;
    appendMinuteSeriesHeader(run.minuteSeries);
    EngineState& s = run.state;
    setSubject(s, isAcclimatisedFlag(input.flag));
    setStartValues(s);
    // Row 0 is counted too, so minute t indexes the input rows and both arrays directly.
    size_t minutes = input.rows.size();  // minutes 0 ... whole minutes of N
    run.sweatOutput.assign(minutes, Single());
    run.waterLoss.assign(minutes, Single());
    run.minuteSeries.reserve(minutes * kSeriesColumns * 14 + 2048);

    for (int t = 1; t <= input.N; ++t) runMinute(run, input, t);

    // A limit still 0 after the last minute was not reached, so it takes the whole duration N.
    if (s.Dlimloss50 == 0) s.Dlimloss50 = input.N;
    if (s.Dlimloss95 == 0) s.Dlimloss95 = input.N;
    if (s.Dlimtre == 0) s.Dlimtre = input.N;
    run.results = resultsText(resultValues(s, run.waterLoss.back().v));
    return run;
}

void runEngine() {
    WorkSequenceInput input = readWorkSequence(kWorkSequenceFile);
    checkInputBounds(input, kWorkSequenceFile);
    EngineRun run = simulate(input);
    // Both files are written whole beside their names before either takes
    // its place, the results last: a disk that fills up leaves the earlier
    // pair, never a new series beside old results.
    ReplacementFile series(minuteSeriesName(input.flag), run.minuteSeries);
    ReplacementFile results(resultsName(input.flag), run.results);
    series.commit();
    results.commit();
}
