// The main program's screen work: from start to the first painted
// data-entry screen (setup, labels, introduction and its help page, first
// recompute, full paint), and from a key to its repaint. Scripted screen, the
// build's own texts, a setup file in a scratch folder.
#include <benchmark/benchmark.h>

#include <fstream>

#include "scriptedProgram.h"

namespace {

// One scratch folder for the whole run, its setup file choosing VGA, SI
// units and English.
void enterScratchFolder() {
    static rig::ScratchFolder folder("zelbench");
    std::ofstream("SETUP.DAT", std::ios::binary) << "3,0,1,177\r\n0\r\nEN\r\n";
}

// Started: a space leaves the introduction, Esc its help file.
struct Program : rig::ScriptedProgram {
    Program() { start(" \x1b"); }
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
