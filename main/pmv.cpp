#include "pmv.h"

#include <cmath>

#include "single.h"

namespace {

double pw(double a, double b) { return std::pow(a, b); }

// Passes after which the clothing-surface iteration is taken to diverge: far
// outside the field limits (values loaded from a damaged situation file) it
// can wander for ever or run off to infinity; its last estimate then stands.
constexpr int kPassLimit = 10000;

}  // namespace

float predictedDissatisfied(float PMV) {
    return static_cast<float>(100 - 95 * std::exp((-0.03353f * pw(PMV, 2) - 0.2179f) * pw(PMV, 2)));
}

Comfort computeComfort(const Situation& s, int sequence) {
    const Single ta = s.value(kTa, sequence), tr = s.value(kTr, sequence), Pa = s.value(kPa, sequence);
    const Single Icl = s.value(kIcl, sequence), Va = s.value(kVa, sequence);
    const Single M = s.value(kM, sequence), W = s.value(kW, sequence);

    // Watts of the whole body per square metre of a 1.8 m² body.
    Single Marea = M / 1.8f;
    Single Warea = W / 1.8f;
    Single MW = Marea - Warea;

    // Clothing area factor: 1.05 + 0.1 Icl, or 1 + 0.2 Icl below 0.5 clo.
    Single fcl = 1.05f + 0.1f * Icl;
    if (Icl < 0.5f) fcl = fcl - 0.05f + 0.1f * Icl;

    Single q1 = 0.155f * Icl * fcl;
    Single q2 = 3.96f * q1;
    Single tra = tr / 100 + 2.73f;
    Single taa = ta + 273;
    Single q3 = q1 * taa;
    Single q4 = 308.7f - 0.028f * MW + q2 * pw(tra, 4);

    // Clothing surface temperature (in hundreds of kelvin) by iteration of
    // the heat balance through the clothing.
    Single xn = (taa + (35.5f - ta) / (3.5f * Icl + 0.35f)) / 100;
    Single xf = xn;
    Single hcf = 12.1f * std::sqrt(static_cast<double>(Va));
    Single hc;
    int passes = 0;
    do {
        xf = (xf + xn) / 2;
        Single hcn = 2.38f * pw(std::fabs(100 * xf - taa), 0.25f);
        hc = hcn;
        if (hcn < hcf) hc = hcf;
        xn = (q3 * hc - q2 * pw(xf, 4) + q4) / (100 + q1 * hc * 100);
    } while (std::fabs(xf - xn) > 0.00015f && ++passes < kPassLimit);

    Single tcl = 100 * xf - 273;
    // Heat loss from the clothing by radiation and convection.
    Single hl = 3.96f * fcl * (pw(xf, 4) - pw(tra, 4)) + fcl * (tcl - ta) * hc;
    Single ts = 0.303f * std::exp(-0.036f * Marea) + 0.028f;
    Single hsw = 0;
    if (MW > 58) hsw = 0.42f * MW - 24.36f;
    // Thermal load: internal heat production less skin diffusion, sweating,
    // respiration and the loss through the clothing.
    Single e = MW - 3.05f * (5.733f - 0.00699f * MW - Pa) - hl - hsw;
    e = e - 0.017f * Marea * (5.867f - Pa) - 0.0014f * Marea * (34 - ta);

    Comfort c;
    c.PMV = static_cast<float>(ts * e);
    c.PPD = predictedDissatisfied(c.PMV);
    c.Marea = Marea.v;
    c.Warea = Warea.v;
    c.fcl = fcl.v;
    c.hc = hc.v;
    c.tcl = tcl.v;
    return c;
}
