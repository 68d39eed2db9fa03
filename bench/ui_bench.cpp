// The main program's screen work: from start to the first painted
// data-entry screen (setup, labels, introduction and its help page, first
// recompute, full paint), and from a key to its repaint. Scripted screen, the
// build's own texts, a setup file in a scratch folder.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "app.h"
#include "display.h"
#include "keyboard.h"
#include "keys.h"
#include "mainLoop.h"
#include "scripted.h"
#include "startup.h"

namespace {

void enterScratchFolder() {
    static bool done = false;
    if (done) return;
    char pattern[] = "/tmp/zelbenchXXXXXX";
    if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
    std::ofstream("SETUP.DAT", std::ios::binary) << "3,0,1,177\r\n0\r\nEN\r\n";
    done = true;
}

struct Program {
    ScriptedBackend backend;
    Display display{backend};
    Keyboard keyboard{backend, display};
    App app;
    Program() {
        app.display = &display;
        app.keyboard = &keyboard;
        backend.type(" \x1b");  // leaves the introduction and its help file
        startUp(app);
    }
};

void BM_StartToFirstScreen(benchmark::State& state) {
    enterScratchFolder();
    for (auto _ : state) {
        Program p;
        benchmark::DoNotOptimize(p.display.frame().pixels.data());
    }
}
BENCHMARK(BM_StartToFirstScreen)->Unit(benchmark::kMillisecond);

// One key handled and the screen changed for it.
void keyToRepaint(benchmark::State& state, const Key& key, const Key& back) {
    enterScratchFolder();
    Program p;
    for (auto _ : state) {
        handleKey(p.app, key);
        handleKey(p.app, back);
        p.display.present();
    }
    state.SetItemsProcessed(2 * state.iterations());
}

void BM_TypeDigit(benchmark::State& state) { keyToRepaint(state, charKey('4'), charKey(8)); }
void BM_MoveHighlight(benchmark::State& state) { keyToRepaint(state, scanKey(scan::Right), scanKey(scan::Left)); }
void BM_PageSequences(benchmark::State& state) { keyToRepaint(state, scanKey(scan::PgDn), scanKey(scan::PgUp)); }
BENCHMARK(BM_TypeDigit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveHighlight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageSequences)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
