// The F4 round trip without its pages, as a whole: for a 480-minute
// situation of three sequences, the work-sequence file written and the real
// engine run for the non-acclimatised and then the acclimatised worker, and
// both results and minute-series files read back. Goal: under 30 ms, so the
// pages appear at once. zelcalc must stand beside this program.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app.h"
#include "display.h"
#include "engineRun.h"
#include "keyboard.h"
#include "scripted.h"
#include "startup.h"

namespace {

void enterScratchFolder() {
    static bool done = false;
    if (done) return;
    char pattern[] = "/tmp/zelrunsXXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
    std::ofstream("SETUP.DAT", std::ios::binary) << "3,0,1,177\r\n0\r\nEN\r\n";
    done = true;
}

void BM_RunPairOf480Minutes(benchmark::State& state) {
    enterScratchFolder();
    ScriptedBackend backend;
    Display display{backend};
    Keyboard keyboard{backend, display};
    App app;
    app.display = &display;
    app.keyboard = &keyboard;
    backend.type(" \x1b");
    startUp(app);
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

}  // namespace

BENCHMARK_MAIN();
