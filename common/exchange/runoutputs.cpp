/*
 * Clears a flag's two output files before an engine run and, after it, reads both back and checks
 * them against each other, the flag and N before returning them.
 */
#include "exchange/runoutputs.h"

#include <unistd.h>

#include <cerrno>

#include "exchange/worksequence.h"
#include "fileerror.h"
#include "files.h"

namespace {

constexpr int kColumnMinute = 1;
constexpr int kColumnAcclimate = 11;

void removeIgnoringCase(const std::string& name) {
    // Names that differ only in case can exist side by side, so the search is repeated after each
    // removal until it finds none.
    for (std::string path = findFileIgnoringCase(name); !path.empty(); path = findFileIgnoringCase(name))
        if (::unlink(path.c_str()) != 0) throw fileErrorOf(errno, name);
}

}  // namespace

void removeRunOutputs(const std::string& flag) {
    removeIgnoringCase(resultsName(flag));
    removeIgnoringCase(minuteSeriesName(flag));
}

RunOutputs readRunOutputs(const std::string& flag, float N) {
    RunOutputs out;
    out.results = readResultsFile(flag);
    const std::string seriesName = minuteSeriesName(flag);
    MinuteSeriesReader series(seriesName);
    const float acclimate = isAcclimatisedFlag(flag) ? 100 : 0;
    // N may hold a fraction: 60.5 reads rows 1 to 60, since 61 is above it.
    for (int m = 1; m <= N; ++m) {
        out.rows.push_back(series.readRow());
        const SeriesRow& row = out.rows.back();
        if (columnValue(row, kColumnMinute) != m || columnValue(row, kColumnAcclimate) != acclimate)
            throw FileError(kNotOfThisRun, seriesName);
    }
    if (!series.atEnd()) throw FileError(kNotOfThisRun, seriesName);

    const ResultValues& r = out.results;
    bool belongs = true;
    for (ResultRow row : {kDlimtre, kDlimloss50, kDlimloss95}) belongs = belongs && r[row] >= 0 && r[row] <= N;
    // Without a whole minute there is no last row to compare, and only the durations are tested.
    if (!out.rows.empty()) {
        const SeriesRow& last = out.rows.back();
        belongs = belongs && r[kFinalTre] == columnValue(last, kColumnTre) &&
                  r[kTotalSweatLoss] == columnValue(last, kColumnWaterLoss);
    }
    if (!belongs) throw FileError(kNotOfThisRun, resultsName(flag));
    return out;
}
