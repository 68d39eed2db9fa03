// Prints every float, reads the text back as the readers do and prints the
// value read: the two texts must be the same. The 7-digit print form cannot
// tell every float apart (a float needs up to 9 digits), so the value read
// back may be another float, but one of the same print form — everywhere in
// the magnitudes the files hold (isHeldValue, printform.h): every field's
// limits (at most 1000 min, 810 W, 110 °C, ...), the engine's input bounds
// (at most 10000). Beyond them, the run lists every float whose text
// drifts, and fails if any lies within them.
//
// Not a test (it runs for a minute or two on every thread of the machine):
//   build/bin/printform_roundtrip
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "listinput.h"
#include "printform.h"

namespace {

float floatOfBits(uint32_t bits) {
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// The print form of the value its print form reads as.
std::string printedAgain(const std::string& printed) {
    return printForm(ListReader(printed, "PRINTED").readSingle());
}

}  // namespace

int main() {
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::mutex found;
    std::vector<uint32_t> drifting;
    std::atomic<uint64_t> checked{0}, held{0};
    std::vector<std::thread> workers;
    // Every finite float: the bit patterns below +infinity, with either sign.
    constexpr uint64_t kFinite = 0x7f800000u;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            uint64_t mine = 0, mineHeld = 0;
            for (uint64_t magnitude = t; magnitude < kFinite; magnitude += threads) {
                for (uint32_t sign : {0u, 0x80000000u}) {
                    const uint32_t bits = static_cast<uint32_t>(magnitude) | sign;
                    const float x = floatOfBits(bits);
                    const std::string printed = printForm(x);
                    ++mine;
                    if (isHeldValue(x)) ++mineHeld;
                    if (printedAgain(printed) == printed) continue;
                    std::lock_guard<std::mutex> lock(found);
                    drifting.push_back(bits);
                }
            }
            checked += mine;
            held += mineHeld;
        });
    }
    for (std::thread& w : workers) w.join();
    std::sort(drifting.begin(), drifting.end());

    int failures = 0;
    for (uint32_t bits : drifting) {
        const float x = floatOfBits(bits);
        const std::string printed = printForm(x);
        const bool inside = isHeldValue(x);
        failures += inside;
        std::printf("%s %.9g prints \"%s\", reads back as one that prints \"%s\"\n",
                    inside ? "FAIL within the files' ranges:" : "beyond them:", x, printed.c_str(),
                    printedAgain(printed).c_str());
    }
    std::printf("%llu floats printed, read and printed again; %llu of them within the files' ranges; "
                "%zu drift, %d of them within the ranges\n",
                static_cast<unsigned long long>(checked.load()), static_cast<unsigned long long>(held.load()),
                drifting.size(), failures);
    return failures == 0 ? 0 : 1;
}
