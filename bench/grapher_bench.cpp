// The grapher's drawing: one full chart of a 1000-minute series (axes, value
// axis, kit calls, Cairo rendering of the 640 x 480 screen, handing it to the
// display), and the PDF hardcopy of the same chart. Scripted screen.
#include <benchmark/benchmark.h>

#include <cmath>

#include "axes.h"
#include "chartdraw.h"
#include "display.h"
#include "grasubpg.h"
#include "keyboard.h"
#include "plot.h"
#include "scripted.h"

namespace {

struct Chart1000 {
    ScriptedBackend backend;
    Display display{backend, Mode::Text};
    Keyboard keyboard{backend, display};
    ChartScreen screen{display, keyboard};
    Grapher g;
    Chart1000() {
        g.n = 1000;
        for (int k = 0; k <= 1000; ++k) {
            g.time[static_cast<size_t>(k)] = static_cast<float>(k);
            g.value[static_cast<size_t>(k)] = static_cast<float>(36.8 + 1.5 * (1 - std::exp(-k / 200.0)) + 0.1 * std::sin(k / 15.0));
        }
        g.value[0] = 0;
    }
    void draw() {
        prepareTimeAxis(g);
        drawChart(g, screen);
        screen.update();
        display.present();
    }
};

void BM_Draw1000PointChart(benchmark::State& state) {
    Chart1000 c;
    for (auto _ : state) {
        c.screen.closeCharts(false, false);
        c.draw();
    }
}
BENCHMARK(BM_Draw1000PointChart)->Unit(benchmark::kMillisecond);

// The key loop's redraws (F1, the refresh counter) stack charts until the
// next close: only the newest full-screen chart is rendered.
void BM_RedrawOverOpenCharts(benchmark::State& state) {
    Chart1000 c;
    for (int i = 0; i < 75; ++i) c.draw();
    for (auto _ : state) c.draw();
}
BENCHMARK(BM_RedrawOverOpenCharts)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_Hardcopy1000PointPdf(benchmark::State& state) {
    Chart1000 c;
    c.g.chart.printFlag = 1;
    c.draw();
    for (auto _ : state) benchmark::DoNotOptimize(chartPdf(c.screen.kit()));
}
BENCHMARK(BM_Hardcopy1000PointPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
