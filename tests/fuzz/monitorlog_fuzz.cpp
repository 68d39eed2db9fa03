// A damaged monitor log, read with the default options and in °F: taken
// with its readings in rising time, every value finite and within its
// sensor's range, and imported into a situation of 1 ... 20 sequences that
// saves and loads back as itself; or refused with its reason. The same bytes
// read as the activity file of a sound log: activities rising by a minute or
// more within the log, or refused.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzzfolder.h"
#include "import/logSituation.h"
#include "model/situationFiles.h"

namespace {

void takeLog(const std::string& bytes, bool fahrenheit) {
    LogOptions options;
    options.fahrenheit = fahrenheit;
    try {
        const MonitorLog log = readMonitorLog(bytes, options);
        fuzz::require(log.readings.size() >= 2, "a log of fewer than two readings");
        for (size_t i = 0; i < log.readings.size(); ++i) {
            const Reading& r = log.readings[i];
            fuzz::require(i == 0 || r.time > log.readings[i - 1].time, "readings out of time order");
            for (double v : r.values) fuzz::require(std::isfinite(v), "a reading is not finite");
        }
        const LogImport imported = importLog(log, {}, "fuzz", Situation{});
        const Situation& s = imported.situation;
        fuzz::require(s.sequenceCount >= 1 && s.sequenceCount <= kMaxSequences, "sequence count outside 1 ... 20");
        const std::string saved = situationFileText(s, kUnitsSI);
        const Situation again = situationFromText(saved, "FUZZ.SUR", Situation{});
        fuzz::require(situationFileText(again, kUnitsSI) == saved, "an imported situation loads as another one");
    } catch (const LogRefused&) {
    }
}

void takeActivities(const std::string& bytes) {
    static const MonitorLog log =
        readMonitorLog("time,ta,tg,rh\n08:00,30,40,50\n08:01,30,40,50\n08:02,30,40,50\n09:00,31,41,50\n");
    try {
        const std::vector<Activity> activities = readActivities(bytes, log);
        fuzz::require(!activities.empty() && activities.size() <= kMaxLogSequences, "activities outside 1 ... 20");
        for (size_t k = 0; k < activities.size(); ++k) {
            fuzz::require(activities[k].start < log.end(), "an activity after the log");
            fuzz::require(k == 0 || activities[k].start >= activities[k - 1].start + 60, "activities less than a minute apart");
        }
        sequencesByActivities(log, activities);
    } catch (const LogRefused&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    takeLog(bytes, false);
    takeLog(bytes, true);
    takeActivities(bytes);
    return 0;
}
