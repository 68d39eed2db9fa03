// The engine's outputs over a large set of random situations, as one digest
// of their bytes: any change of the model's arithmetic, however small,
// changes a digit somewhere and so the digest (of this system's maths
// library: its pow and exp round as they do). The digests were taken before
// the minute step and the series writer were made faster; they hold them to
// every byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "run.h"

namespace {

// A fixed sequence of pseudo-random numbers (64-bit linear congruential).
struct Random {
    uint64_t state;
    double next() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0;  // [0, 1)
    }
    float between(double low, double high) { return static_cast<float>(low + (high - low) * next()); }
};

uint64_t fnv1a(uint64_t hash, const std::string& bytes) {
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

// A situation of one to four sequences of random climate, work and
// clothing, within and well beyond the model's validity (cold and still
// air to hot and windy, rest to hard work, nude to heavy clothing,
// reflective clothing, walking), up to 480 minutes.
WorkSequenceInput randomSituation(Random& r) {
    WorkSequenceInput w;
    w.flag = r.next() < 0.5 ? "N" : "Y";
    w.rows.resize(1);
    const int sequences = 1 + static_cast<int>(r.next() * 4);
    for (int q = 0; q < sequences; ++q) {
        const int minutes = 1 + static_cast<int>(r.next() * 120);
        const float ta = r.between(5, 50), Pa = r.between(0.2, 5), tr = ta + r.between(-5, 60);
        const float Va = r.between(0, 4), M = r.between(60, 600), W = r.next() < 0.2 ? r.between(0, 50) : 0;
        const float posture = static_cast<float>(1 + static_cast<int>(r.next() * 3));
        const float Icl = r.next() < 0.1 ? 0 : r.between(0.1, 2);
        const bool reflective = r.next() < 0.2;
        const float Fr = reflective ? r.between(0, 1) : 0, Ap = reflective ? r.between(0, 1) : 0;
        const bool walking = r.next() < 0.2;
        const float speed = r.between(0, 2), angle = r.between(0, 180);
        for (int k = 0; k < minutes; ++k) {
            MinuteRow row;
            const float v[11] = {static_cast<float>(w.rows.size()), ta, Pa, tr, Va, M, W, posture, Icl, Fr, Ap};
            std::copy(v, v + 11, row.values);
            row.walking = walking;
            row.walkSpeed = speed;
            row.walkDirection = angle;
            w.rows.push_back(row);
        }
    }
    w.N = static_cast<float>(w.rows.size() - 1);
    return w;
}

}  // namespace

TEST(EngineRun, RandomSituationsGiveTheirKnownBytes) {
    struct Set {
        Edition edition;
        uint64_t digest;
    };
    const Set sets[] = {{Edition::iso7933_2004, 4628458629192946862ull}, {Edition::iso7933_2023, 12247587116252590754ull}};
    for (const Set& set : sets) {
        Random r{20270103};
        RunSettings settings;
        settings.edition = set.edition;
        uint64_t hash = 14695981039346656037ull;
        for (int i = 0; i < 400; ++i) {
            settings.bodyMass = r.between(45, 120);
            settings.bodyHeight = r.between(1.5, 2);
            settings.drinking = r.next() < 0.7;
            const EngineRun run = simulate(randomSituation(r), settings);
            hash = fnv1a(fnv1a(hash, run.minuteSeries), run.results);
        }
        EXPECT_EQ(hash, set.digest) << editionYear(set.edition);
    }
}
