#include "indices/radiant.h"

#include <cmath>

#include "physics.h"
#include "single.h"

namespace {

// Angle-factor weights of the vertical, side and front-back pairs: the
// ISO 7726 factors divided by twice their sum. Without a known orientation
// the side and front-back pairs share the mean of their factors.
struct PairWeights {
    float vertical, side, frontBack;
};
constexpr PairWeights kSeatedKnown = {0.1286f, 0.1571f, 0.2143f};
constexpr PairWeights kStandingKnown = {0.0606f, 0.1742f, 0.2652f};
constexpr PairWeights kSeatedMixed = {0.1286f, 0.1857f, 0.1857f};
constexpr PairWeights kStandingMixed = {0.0606f, 0.2197f, 0.2197f};

}  // namespace

std::optional<float> globeMeanRadiant(float D, float tg, float ta, float Va) {
    if (!(D > 0)) return std::nullopt;
    std::optional<double> fromGlobe = meanRadiantFromGlobe(tg, ta, Va, D);
    if (!fromGlobe) return std::nullopt;
    Single tr = *fromGlobe;
    if (!std::isfinite(tr.v)) return std::nullopt;
    return tr.v;
}

float planeMeanRadiant(const std::array<float, 6>& tpr, int posture, bool knownOrientation) {
    const PairWeights& w = posture == 1 ? (knownOrientation ? kSeatedKnown : kSeatedMixed)
                                        : (knownOrientation ? kStandingKnown : kStandingMixed);
    Single tr = (static_cast<double>(tpr[0]) + tpr[1]) * w.vertical + (static_cast<double>(tpr[2]) + tpr[3]) * w.side +
                (static_cast<double>(tpr[4]) + tpr[5]) * w.frontBack;
    return tr.v;
}
