// The engine's minute step over a 480-minute shift, its whole run over 1000
// hot minutes, and the print form of typical and awkward numbers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <iterator>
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

// A shift of ISO 7933:2004 Annex F (W/m² written as watts of the standard
// worker): acclimatised, posture, ta, Pa, tr, Va, M, Icl.
struct AnnexCase {
    bool acclimatised;
    float posture, ta, Pa, tr, Va, M, Icl;
};
constexpr AnnexCase kAnnexF2004[] = {
    {true, 2, 40, 2.5f, 40, 0.3f, 150, 0.5f}, {true, 2, 35, 4, 35, 0.3f, 150, 0.5f},
    {true, 2, 30, 3, 50, 0.3f, 150, 0.5f},    {false, 2, 28, 3, 58, 0.3f, 150, 0.5f},
    {false, 1, 35, 3, 35, 1, 150, 0.5f},      {true, 1, 43, 3, 43, 0.3f, 103, 0.5f},
    {false, 2, 35, 3, 35, 0.3f, 206, 0.5f},   {false, 2, 34, 3, 34, 0.3f, 150, 1},
    {true, 2, 40, 3, 40, 0.3f, 150, 0.4f},
};

// The minute step alone over the 480 minutes of each case given, without
// the series formatting, as a peer library's model is timed; the time per
// shift.
void timeShifts(benchmark::State& state, const AnnexCase* cases, size_t count, Edition edition) {
    RunSettings settings;
    settings.edition = edition;
    std::vector<EngineState> subjects;
    std::vector<MinuteRow> rows;
    for (size_t i = 0; i < count; ++i) {
        const AnnexCase& c = cases[i];
        EngineState s;
        setSubject(s, c.acclimatised, settings);
        setStartValues(s);
        subjects.push_back(s);
        MinuteRow row;
        const float values[11] = {0, c.ta, c.Pa, c.tr, c.Va, static_cast<float>(c.M * s.Adu), 0, c.posture, c.Icl, 0, 0};
        std::memcpy(row.values, values, sizeof values);
        rows.push_back(row);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < count; ++i) {
            EngineState s = subjects[i];
            for (int t = 1; t <= 480; ++t) stepMinute(s, rows[i], t);
            benchmark::DoNotOptimize(s.Tre.v);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(count) * 480);
    state.counters["us_per_shift"] = benchmark::Counter(
        static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}

// ISO 7933 Annex F, case 1 (acclimatised, standing, 40 °C, 2.5 kPa, 0.3 m/s,
// 150 W/m², 0.5 clo) over a shift of 480 minutes.
void BM_MinuteStep480Minutes(benchmark::State& state) { timeShifts(state, kAnnexF2004, 1, Edition::iso7933_2004); }
BENCHMARK(BM_MinuteStep480Minutes)->Unit(benchmark::kMicrosecond);
void BM_MinuteStep480Minutes2023(benchmark::State& state) { timeShifts(state, kAnnexF2004, 1, Edition::iso7933_2023); }
BENCHMARK(BM_MinuteStep480Minutes2023)->Unit(benchmark::kMicrosecond);

// The nine hot shifts of ISO 7933:2004 Annex F, one after the other.
void BM_MinuteStepAnnexFShifts(benchmark::State& state) {
    timeShifts(state, kAnnexF2004, std::size(kAnnexF2004), Edition::iso7933_2004);
}
BENCHMARK(BM_MinuteStepAnnexFShifts)->Unit(benchmark::kMicrosecond);
void BM_MinuteStepAnnexFShifts2023(benchmark::State& state) {
    timeShifts(state, kAnnexF2004, std::size(kAnnexF2004), Edition::iso7933_2023);
}
BENCHMARK(BM_MinuteStepAnnexFShifts2023)->Unit(benchmark::kMicrosecond);

// The whole run of 1000 hot minutes, series formatting included.
void simulateThousand(benchmark::State& state, Edition edition) {
    WorkSequenceInput input = hotThousandMinutes();
    RunSettings settings;
    settings.edition = edition;
    for (auto _ : state) {
        EngineRun run = simulate(input, settings);
        benchmark::DoNotOptimize(run.minuteSeries.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
void BM_Simulate1000Minutes(benchmark::State& state) { simulateThousand(state, Edition::iso7933_2004); }
BENCHMARK(BM_Simulate1000Minutes)->Unit(benchmark::kMillisecond);
void BM_Simulate1000Minutes2023(benchmark::State& state) { simulateThousand(state, Edition::iso7933_2023); }
BENCHMARK(BM_Simulate1000Minutes2023)->Unit(benchmark::kMillisecond);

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
