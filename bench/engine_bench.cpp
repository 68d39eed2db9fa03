// The engine's minute step over a 480-minute shift, its whole run over 1000
// hot minutes, and the print form of typical and awkward numbers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "printform.h"
#include "run.h"
#include "subject.h"

namespace {

WorkSequenceInput hotThousandMinutes() {
    WorkSequenceInput w;
    w.N = 1000;
    w.flag = "N";
    w.rows.resize(1001);
    for (int m = 1; m <= 1000; ++m) {
        const float row[11] = {static_cast<float>(m), 40, 3, 45, 0.3f, 300, 0, 2, 0.5f, 0, 0};
        std::memcpy(w.rows[static_cast<size_t>(m)].values, row, sizeof row);
    }
    return w;
}

// ISO 7933 Annex F, case 1 (acclimatised, standing, 40 °C, 2.5 kPa, 0.3 m/s,
// 150 W/m², 0.5 clo) over a shift of 480 minutes: the minute step alone,
// without the series formatting, as a peer library's model is timed.
void BM_MinuteStep480Minutes(benchmark::State& state) {
    EngineState subject;
    setSubject(subject, true);
    setStartValues(subject);
    MinuteRow row;
    const float values[11] = {0, 40, 2.5f, 40, 0.3f, static_cast<float>(150 * subject.Adu), 0, 2, 0.5f, 0, 0};
    std::memcpy(row.values, values, sizeof values);
    for (auto _ : state) {
        EngineState s = subject;
        for (int t = 1; t <= 480; ++t) stepMinute(s, row, t);
        benchmark::DoNotOptimize(s.Tre.v);
    }
    state.SetItemsProcessed(state.iterations() * 480);
}
BENCHMARK(BM_MinuteStep480Minutes)->Unit(benchmark::kMicrosecond);

void BM_Simulate1000Minutes(benchmark::State& state) {
    WorkSequenceInput input = hotThousandMinutes();
    for (auto _ : state) {
        EngineRun run = simulate(input);
        benchmark::DoNotOptimize(run.minuteSeries.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Simulate1000Minutes)->Unit(benchmark::kMillisecond);

// The print form of each value in turn, appended to one text.
void timePrintForm(benchmark::State& state, const std::vector<float>& values) {
    std::string out;
    for (auto _ : state) {
        out.clear();
        for (float v : values) appendPrintForm(out, v);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

// Values as the minute series holds them: one row of a hot run.
void BM_PrintFormSeriesValues(benchmark::State& state) {
    WorkSequenceInput input = hotThousandMinutes();
    input.N = 1;
    EngineRun run = simulate(input);
    timePrintForm(state, {1.0f, 40.0f, 3.0f, 45.0f, 0.3f, 300.0f, 0.77f, 1.937872f, run.state.Tsk.v, run.state.SWp.v,
                          run.state.Rtdyn.v, run.state.Tre.v, run.state.dStorage.v, run.state.hrdyn.v});
}
BENCHMARK(BM_PrintFormSeriesValues);

// Bit patterns spread over the whole float range.
void BM_PrintFormAllMagnitudes(benchmark::State& state) {
    std::vector<float> values;
    for (uint32_t bits = 1; bits < 0x7f800000u; bits += 0x7f800000u / 4096) {
        float f;
        std::memcpy(&f, &bits, 4);
        values.push_back(f);
    }
    timePrintForm(state, values);
}
BENCHMARK(BM_PrintFormAllMagnitudes);

}  // namespace

BENCHMARK_MAIN();
