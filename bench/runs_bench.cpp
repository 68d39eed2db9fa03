// The F4 round trip without its pages, as a whole: for a 480-minute
// situation of three sequences, the work-sequence file written and the real
// engine run for the non-acclimatised and then the acclimatised worker, and
// both results and minute-series files read back. Goal: under 30 ms, so the
// pages appear at once. zelcalc must stand beside this program.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "outputs/report.h"
#include "runs/engineRun.h"
#include "screens/runScreens.h"
#include "scriptedProgram.h"

namespace {

void BM_RunPairOf480Minutes(benchmark::State& state) {
    rig::ScratchFolder folder("zelruns");
    std::ofstream("SETUP.DAT", std::ios::binary) << "3,0,1,177\r\n0\r\nEN\r\n";
    rig::ScriptedProgram program;
    program.start(" \x1b");  // leaves the introduction and its help file
    App& app = program.app;
    Situation& s = app.situation;
    // A hot spell between two spells of the default climate: 240 + 60 + 180.
    for (int q = 2; q <= 3; ++q) s.sequences[static_cast<size_t>(q)] = s.sequences[1];
    s.value(kDuration, 1) = 240;
    s.value(kDuration, 2) = 60;
    s.value(kTa, 2) = 38;
    s.value(kTr, 2) = 55;
    s.value(kPa, 2) = 3;
    s.value(kM, 2) = 350;
    s.value(kDuration, 3) = 180;
    s.sequenceCount = 3;
    for (auto _ : state) {
        if (!runEngineAndShow(app, true)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(app.results.endTre[1][3]);
    }
}
BENCHMARK(BM_RunPairOf480Minutes)->Unit(benchmark::kMillisecond);

// F6 as a whole, after its question: both runs of a 480-minute situation of
// four sequences, the text report appended to OUTPUT.PRN, the PDF assessment
// report and the CSV of the minute series written. Goal: under 100 ms.
void BM_ReportWithAssessmentOf480Minutes(benchmark::State& state) {
    rig::ScratchFolder folder("zelreport");
    std::ofstream("SETUP.DAT", std::ios::binary) << "3,0,1,177\r\n0\r\nEN\r\n";
    rig::ScriptedProgram program;
    program.start(" \x1b");
    App& app = program.app;
    Situation& s = app.situation;
    // Two hot spells between spells of the default climate: 150 + 90 + 150 + 90.
    for (int q = 2; q <= 4; ++q) s.sequences[static_cast<size_t>(q)] = s.sequences[1];
    for (int q : {2, 4}) {
        s.value(kDuration, q) = 90;
        s.value(kTa, q) = 36;
        s.value(kTr, q) = 55;
        s.value(kPa, q) = 3;
        s.value(kM, q) = 350;
    }
    s.value(kDuration, 1) = s.value(kDuration, 3) = 150;
    s.sequenceCount = 4;
    for (auto _ : state) {
        program.backend.type("Y\r");
        if (runAndPrintReport(app).empty()) state.SkipWithError("nothing written");
        state.PauseTiming();
        std::remove("OUTPUT.PRN");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReportWithAssessmentOf480Minutes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
