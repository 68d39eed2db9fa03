// Checks fourthPower (physics.h) against std::pow(x, 4) bit for bit on x =
// f + 273 for every float f, and on the infinities and NaN: the absolute
// temperatures (°C + 273) whose fourth power the engine's radiation balance
// takes. Prints the count of values compared and of those that differ, with
// the first few; exit status 1 when any differs. Runs on every core.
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
                if (same(fourthPower(x), std::pow(x, 4))) continue;
                if (++bad <= 3) {
                    std::lock_guard<std::mutex> lock(out);
                    std::printf("differs at f = %.9g: %a, pow %a\n", f, fourthPower(x), std::pow(x, 4));
                }
            }
            compared += mine;
            differing += bad;
        });
    for (std::thread& w : workers) w.join();
    for (double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::quiet_NaN()}) {
        ++compared;
        if (!same(fourthPower(x), std::pow(x, 4))) ++differing;
    }
    std::printf("fourth power: %" PRIu64 " values compared with std::pow, %" PRIu64 " differ\n", compared.load(),
                differing.load());
    return differing == 0 ? 0 : 1;
}
