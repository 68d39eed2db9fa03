// The import of a monitor's log: a 24-hour log at 10 s steps (8,640
// readings of ta, tg, tnw, RH and va) read and cut into its default blocks
// with their time-weighted means. Goal: under 50 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "import/logSequences.h"
#include "import/monitorLog.h"

namespace {

std::string dayLogAt10Seconds() {
    std::string text = "Time,Ta (\xc2\xb0""C),Tg (\xc2\xb0""C),Tnw (\xc2\xb0""C),RH (%),Va (m/s)\r\n";
    char line[96];
    for (int k = 0; k < 8640; ++k) {
        const int s = k * 10;
        const double ta = 28 + 5 * std::sin(s / 13751.0);
        std::snprintf(line, sizeof line, "2026-07-14T%02d:%02d:%02d,%.1f,%.1f,%.1f,%.1f,%.2f\r\n", s / 3600, s / 60 % 60,
                      s % 60, ta, ta + 8 + (k % 7) * 0.1, ta - 7, 45 + (k % 11) * 0.2, 0.3 + (k % 5) * 0.01);
        text += line;
    }
    return text;
}

void BM_ImportOfA24HourLogAt10Seconds(benchmark::State& state) {
    const std::string bytes = dayLogAt10Seconds();
    for (auto _ : state) {
        const MonitorLog log = readMonitorLog(bytes);
        const std::vector<LogSequence> sequences = sequencesByBlocks(log, defaultBlockMinutes(log));
        benchmark::DoNotOptimize(sequences.data());
    }
    state.counters["readings"] = 8640;
}
BENCHMARK(BM_ImportOfA24HourLogAt10Seconds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
