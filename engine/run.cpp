#include "run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "exchange/walking.h"
#include "fileerror.h"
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
    s.M = s.metabolicWatts / s.Adu;
    s.W = s.workWatts / s.Adu;
    s.walking = row.walking ? 1 : 0;
    s.walkSpeed = row.walkSpeed;
    s.walkDirection = row.walkDirection;
}

// Whether the state holds the inputs of the row already, bit for bit.
bool hasInputs(const EngineState& s, const MinuteRow& row) {
    const float* c = row.values;
    return sameBits(s.ta, c[1]) && sameBits(s.Pa, c[2]) && sameBits(s.tr, c[3]) && sameBits(s.Va, c[4]) &&
           sameBits(s.metabolicWatts, c[5]) && sameBits(s.workWatts, c[6]) && sameBits(s.posture, c[7]) &&
           sameBits(s.Icl, c[8]) && sameBits(s.Fr, c[9]) && sameBits(s.Ap, c[10]) && s.walking == row.walking &&
           sameBits(s.walkSpeed, row.walkSpeed) && sameBits(s.walkDirection, row.walkDirection);
}

}  // namespace

void stepMinute(EngineState& s, const MinuteRow& row, int t) {
    const bool sameInputs = t > 1 && hasInputs(s, row);
    takeInputs(s, row);
    keepStartOfMinute(s);
    mapPosture(s);
    computeMaximumSweatRate(s);
    computeEquilibriumCoreTemperature(s);
    computeSkinTemperature(s, t, sameInputs);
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
    run.waterLoss[i] = sweatToGrams(run.sweatOutput[i], s.Adu) + run.waterLoss[i - 1];
    const SeriesRow row = minuteSeriesRow(s, t, run.sweatOutput[i].v, run.waterLoss[i].v);
    if (int c = firstNonFiniteColumn(row))
        throw std::runtime_error("Minute " + std::to_string(t) + ": " + kSeriesColumnTable[static_cast<size_t>(c - 1)].name +
                                 " is not a finite number");
    run.seriesWriter.appendRow(run.minuteSeries, row);
}

EngineRun simulate(const WorkSequenceInput& input, const RunSettings& settings) {
    EngineRun run;
    appendMinuteSeriesHeader(run.minuteSeries);
    EngineState& s = run.state;
    setSubject(s, isAcclimatisedFlag(input.flag), settings);
    setStartValues(s);
    size_t minutes = input.rows.size();  // minutes 0 ... whole minutes of N
    run.sweatOutput.assign(minutes, Single());
    run.waterLoss.assign(minutes, Single());
    run.minuteSeries.reserve(minutes * kSeriesColumns * 14 + 2048);

    for (int t = 1; t <= input.N; ++t) runMinute(run, input, t);

    if (s.Dlimloss50 == 0) s.Dlimloss50 = input.N;
    if (s.Dlimloss95 == 0) s.Dlimloss95 = input.N;
    if (s.Dlimtre == 0) s.Dlimtre = input.N;
    shortenWithoutDrinking(s);
    run.results = resultsText(resultValues(s, run.waterLoss.back().v)) + runSettingsLines(settings);
    return run;
}

namespace {

// Takes the earlier results of the flag out of the way before a new series
// takes its place: a file is removed; through a symbolic link the file it
// names is emptied (the link stays for the new results to replace that file),
// which no reader takes for results either.
void withdrawEarlierResults(const std::string& flag) {
    const std::string name = resultsName(flag);
    const std::string path = findFileIgnoringCase(name);
    if (path.empty()) return;
    struct stat link;
    if (::lstat(path.c_str(), &link) != 0) throw fileErrorOf(errno, name);
    if (!S_ISLNK(link.st_mode)) {
        if (::unlink(path.c_str()) != 0) throw fileErrorOf(errno, name);
        return;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw fileErrorOf(errno, name);
    struct stat st;
    int error = 0;
    if (::fstat(fd, &st) != 0 || (S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0)) error = errno;
    ::close(fd);
    if (error != 0) throw fileErrorOf(error, name);
}

}  // namespace

void runEngine(const EngineOptions& options) {
    WorkSequenceInput input = readWorkSequence(kWorkSequenceFile);
    if (!options.walkingFile.empty()) readWalkingFile(options.walkingFile, input);
    checkInputBounds(input, kWorkSequenceFile);
    EngineRun run = simulate(input, options.settings);
    // Both files are written whole beside their names before either takes
    // its place: a disk that fills up leaves the earlier pair. The earlier
    // results go first and the new ones come last, so that a new series never
    // stands beside earlier results, whenever the process may be killed.
    // They pass to the main program, which checks them, and need not reach
    // the disk first.
    ReplacementFile series(minuteSeriesName(input.flag), run.minuteSeries, ReplacementFile::Flush::none);
    ReplacementFile results(resultsName(input.flag), run.results, ReplacementFile::Flush::none);
    withdrawEarlierResults(input.flag);
    series.commit();
    results.commit();
}
