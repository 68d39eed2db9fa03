#include "indices/pmv.h"

#include <cmath>

#include "physics.h"
#include "single.h"

float predictedDissatisfied(float PMV) {
    return static_cast<float>(100 - 95 * std::exp((-0.03353f * power(PMV, 2) - 0.2179f) * power(PMV, 2)));
}

Comfort computeComfort(const Situation& s, int sequence) {
    const Single ta = s.value(kTa, sequence), tr = s.value(kTr, sequence), Pa = s.value(kPa, sequence);
    const Single Icl = s.value(kIcl, sequence), Va = s.value(kVa, sequence);
    const Single M = s.value(kM, sequence), W = s.value(kW, sequence);

    Single Marea = M / kStandardBodySurface;
    Single Warea = W / kStandardBodySurface;
    Single MW = Marea - Warea;

    // Clothing area factor: 1.05 + 0.1 Icl, or 1 + 0.2 Icl below 0.5 clo.
    Single fcl = 1.05f + 0.1f * Icl;
    if (Icl < 0.5f) fcl = fcl - 0.05f + 0.1f * Icl;

    Single q1 = 0.155f * Icl * fcl;
    Single q2 = 3.96f * q1;
    Single tra = tr / 100 + 2.73f;
    Single taa = ta + 273;
    Single q3 = q1 * taa;
    Single q4 = 308.7f - 0.028f * MW + q2 * power(tra, 4);

    // Clothing surface temperature (in hundreds of kelvin) by iteration of
    // the heat balance through the clothing, damped by halving; xf is the
    // guess of the last pass, hc the coefficient of that pass. Far outside
    // the field limits (a damaged situation file) it can wander for ever or
    // run off to infinity; its last guess then stands.
    Single hcf = 12.1f * std::sqrt(static_cast<double>(Va));
    Single hc;
    auto balance = [&](double xf) {
        Single hcn = 2.38f * power(absolute(100 * xf - taa), 0.25f);
        hc = hcn;
        if (hcn < hcf) hc = hcf;
        return (q3 * hc - q2 * power(xf, 4) + q4) / (100 + q1 * hc * 100);
    };
    Single start = (taa + (35.5f - ta) / (3.5f * Icl + 0.35f)) / 100;
    Single xf = iterateFixedPoint(start, balance, 1, 0.00015f, kIndexPassLimit).guess;

    Single tcl = 100 * xf - 273;
    // Heat loss from the clothing by radiation and convection.
    Single hl = 3.96f * fcl * (power(xf, 4) - power(tra, 4)) + fcl * (tcl - ta) * hc;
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
