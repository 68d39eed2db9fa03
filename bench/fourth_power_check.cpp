// Checks fourthPower (physics.h) against std::pow(x, 4) bit for bit, and that
// fourthPowerBounds holds std::pow(x, 4) between its bounds, on x = f + 273
// for every float f, and on the infinities and NaN: the absolute
// temperatures (°C + 273) whose fourth power the engine's radiation balance
// takes. Prints the count of values compared and of those that fail, with
// the first few; exit status 1 when any fails. Runs on every core.
// Usage: fourth_power_check
#include <atomic>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "physics.h"

namespace {

bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }

// pow's value between the bounds; for NaN, NaN bounds (which no caller takes).
bool bounded(double x, double p) {
    const FourthPowerBounds b = fourthPowerBounds(x);
    if (std::isnan(p)) return std::isnan(b.low) && std::isnan(b.high);
    return b.low <= p && p <= b.high;
}

// Both of fourthPower's checks on x.
bool passes(double x) {
    const double p = std::pow(x, 4);
    return same(fourthPower(x), p) && bounded(x, p);
}

}  // namespace

int main() {
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<uint64_t> compared{0}, differing{0};
    std::mutex out;
    std::vector<std::thread> workers;
    for (unsigned k = 0; k < threads; ++k)
        workers.emplace_back([&, k] {
            uint64_t mine = 0, bad = 0;
            for (uint64_t b = k; b < (uint64_t{1} << 32); b += threads) {
                const uint32_t bits = static_cast<uint32_t>(b);
                float f;
                std::memcpy(&f, &bits, sizeof f);
                const double x = static_cast<double>(f) + 273;
                ++mine;
                if (passes(x)) continue;
                if (++bad <= 3) {
                    const FourthPowerBounds b = fourthPowerBounds(x);
                    std::lock_guard<std::mutex> lock(out);
                    std::printf("fails at f = %.9g: %a, pow %a, bounds %a %a\n", f, fourthPower(x), std::pow(x, 4),
                                b.low, b.high);
                }
            }
            compared += mine;
            differing += bad;
        });
    for (std::thread& w : workers) w.join();
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        ++compared;
        if (!passes(x)) ++differing;
    }
    std::printf("fourth power and its bounds: %" PRIu64 " values compared with std::pow, %" PRIu64 " fail\n",
                compared.load(),
                differing.load());
    return differing == 0 ? 0 : 1;
}
