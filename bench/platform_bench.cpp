// Presenting frames in the real window (needs a display, e.g. Xvfb) and
// drawing a full text screen on the canvas.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "display.h"
#include "scripted.h"
#include "sdlbackend.h"

namespace {

std::unique_ptr<SdlBackend> openWindow(benchmark::State& state) {
    try {
        return std::make_unique<SdlBackend>("platform_bench", scanKey(scan::F10));
    } catch (const std::runtime_error& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

// A full VGA frame (640 × 480 indexed) scaled into the 1280 × 960 window and shown.
void PresentVgaFrame(benchmark::State& state) {
    auto window = openWindow(state);
    if (!window) return;
    Display display(*window, Mode::VGA);
    for (int row = 1; row <= 30; ++row) display.printAt(row, 1, std::string(80, static_cast<char>('A' + row % 26)));
    int n = 0;
    for (auto _ : state) {
        display.fillRect(0, 0, 0, 0, ++n & 15);  // a change, so present() shows the frame
        display.present();
    }
}
BENCHMARK(PresentVgaFrame)->Unit(benchmark::kMillisecond);

// The grapher's chart: a true-colour 640 × 480 image shown.
void PresentTrueColourImage(benchmark::State& state) {
    auto window = openWindow(state);
    if (!window) return;
    Display display(*window, Mode::VGA);
    std::vector<uint32_t> image(640 * 480, 0xFF336699u);
    for (auto _ : state) {
        display.showTrueColour(image.data(), 640, 480);
        display.present();
    }
}
BENCHMARK(PresentTrueColourImage)->Unit(benchmark::kMillisecond);

// 80 × 30 cells written on the canvas (a full data-entry repaint is less).
void DrawFullTextScreen(benchmark::State& state) {
    ScriptedBackend backend;
    Display display(backend, Mode::VGA);
    std::string line(80, 'x');
    for (auto _ : state) {
        for (int row = 1; row <= 30; ++row) display.printAt(row, 1, line);
        benchmark::DoNotOptimize(display.frame().pixels.data());
    }
}
BENCHMARK(DrawFullTextScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
