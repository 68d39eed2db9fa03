#include "heatexchange.h"

#include "physics.h"

void mapPosture(EngineState& s) {
    s.Ardu = s.posture;
    if (s.posture == 1) s.Ardu = 0.7f;
    if (s.posture == 2) s.Ardu = 0.77f;
    if (s.posture == 3) s.Ardu = 0.67f;
}

namespace {

// Clothing area factor: ISO 7933:2004, 1 + 0.3 Icl; ISO 7933:2023, 1 + 0.28 Icl.
double clothingAreaFactor2004(const EngineState& s) { return 1 + 0.3f * s.Icl; }
double clothingAreaFactor2023(const EngineState& s) { return 1 + 0.28f * s.Icl; }

// Emissivity of the clothing surface, with Ap the fraction covered by
// reflective clothing: ISO 7933:2004 takes Fr as that clothing's
// emissivity, (1 − Ap) 0.97 + Ap Fr; ISO 7933:2023 as its reflection
// coefficient, (1 − Ap) 0.97 + Ap (1 − Fr).
double clothingEmissivity2004(const EngineState& s) { return (1 - s.Ap) * 0.97f + s.Ap * s.Fr; }
double clothingEmissivity2023(const EngineState& s) { return (1 - s.Ap) * 0.97f + s.Ap * (1 - s.Fr); }

}  // namespace

void computeStaticClothing(EngineState& s) {
    s.Iclst = 0.155f * s.Icl;  // clo to m²·K/W
    s.fcl = s.edition == Edition::iso7933_2023 ? clothingAreaFactor2023(s) : clothingAreaFactor2004(s);
    s.IAst = 0.111f;
    s.Itotst = s.Iclst + s.IAst / s.fcl;
}

void computeSpeeds(EngineState& s) {
    if (s.walking) {
        // A walking speed given (ISO 7933, walking in one direction): the
        // air moves past the body at the difference of the air velocity and
        // the walking speed's part along it.
        s.vWalk = s.walkSpeed;
        s.vRel = absolute(s.Va - s.walkSpeed * std::cos(3.1415927f * s.walkDirection / 180));
    } else {
        // Walking speed from the metabolic rate; no lower bound (negative
        // below 58 W/m², and used so).
        s.vWalk = 0.0052f * s.M - 0.3016f;
        if (s.vWalk > 0.7f) s.vWalk = 0.7f;
        s.vRel = s.Va;
    }
    s.Vaux = s.vRel;
    if (s.vRel > 3) s.Vaux = 3;
    // The corrections of ISO 7933 hold for walking up to 1.5 m/s (only a
    // given speed gets there).
    s.Waux = s.vWalk;
    if (s.vWalk > 1.5f) s.Waux = 1.5f;
}

void computeDynamicClothing(EngineState& s) {
    s.CORcl = 1.044f * std::exp((0.066f * s.Vaux - 0.398f) * s.Vaux + (0.094f * s.Waux - 0.378f) * s.Waux);
    if (s.CORcl > 1) s.CORcl = 1;
    // The boundary layer correction takes the relative velocity unclamped
    // in ISO 7933:2004, the clamped one in ISO 7933:2023 (evidence weak: the
    // edition's program alone; the same below 3 m/s).
    const double v = s.edition == Edition::iso7933_2023 ? s.Vaux : s.vRel;
    s.CORia = std::exp((0.047f * v - 0.472f) * v + (0.117f * s.Waux - 0.342f) * s.Waux);
    if (s.CORia > 1) s.CORia = 1;
    s.CORtot = s.CORcl;
    if (s.Icl <= 0.6f) s.CORtot = ((0.6f - s.Icl) * s.CORia + s.Icl * s.CORcl) / 0.6f;
    s.Itotdyn = s.Itotst * s.CORtot;
    s.IAdyn = s.CORia * s.IAst;
    s.Icldyn = s.Itotdyn - s.IAdyn / s.fcl;
    s.CORe = (2.6f * s.CORtot - 6.5f) * s.CORtot + 4.9f;
    s.imdyn = s.imStatic * s.CORe;
    if (s.imdyn > 0.9f) s.imdyn = 0.9f;
    s.Rtdyn = s.Itotdyn / (s.imdyn * 16.7f);
}

void computeRespiration(EngineState& s) {
    s.tExhaled = 28.56f + 0.115f * s.ta + 0.641f * s.Pa;
    s.Cres = 0.001516f * s.M * (s.tExhaled - s.ta);
    s.Eres = s.M * (0.00127f * (0.53f * s.ta - 11.63f * s.Pa) + 0.0753618f);
}

void computeConvectionCoefficient(EngineState& s) {
    s.hcForced = 3.5f + 5.2f * s.vRel;
    if (s.vRel > 1) s.hcForced = 8.7f * power(s.vRel, 0.6f);
    // Natural convection with this minute's skin temperature.
    s.hcdyn = 2.38f * power(absolute(s.Tsk - s.ta), 0.25f);
    if (s.hcForced > s.hcdyn) s.hcdyn = s.hcForced;
}

namespace {

constexpr double kSigma = 5.67e-8f;  // Stefan–Boltzmann constant, W/(m²·K⁴)

// The radiative coefficient below from the surface's fourth power.
float coefficientFrom(const RadiationBalance& r, double tclFourth, double tcl) {
    return Single(r.radiating * (tclFourth - r.trFourth) / (tcl - r.tr)).v;
}

// Linearised radiative coefficient (W/(m²·K)) between the surface at tcl
// and the mean radiant temperature, as stored in 32 bits; where both are
// equal it takes its limit 4·σ·Ardu·ε·T³. Each rounded operation of the
// formula is monotonic in (tcl + 273)⁴, so when both bounds of that power
// give the same nonzero float, pow's own value, between them, gives it
// too; only otherwise is the power needed to the bit.
float radiativeCoefficient(const RadiationBalance& r, double tcl) {
    if (tcl == r.tr) return Single(4 * kSigma * r.Ardu * r.epsCl * power(r.tr + 273, 3)).v;
    const FourthPowerBounds bounds = fourthPowerBounds(tcl + 273);
    const float low = coefficientFrom(r, bounds.low, tcl), high = coefficientFrom(r, bounds.high, tcl);
    if (low == high && low != 0) return low;
    return coefficientFrom(r, fourthPower(tcl + 273), tcl);
}

// The radiation balance of this minute's tr, Ardu and epsCl: the one kept
// when they are those it was computed for.
const RadiationBalance& radiationBalance(EngineState& s) {
    RadiationBalance& r = s.radiation;
    if (r.set && sameBits(r.tr, s.tr) && sameBits(r.Ardu, s.Ardu) && sameBits(r.epsCl, s.epsCl)) return r;
    r.tr = s.tr;
    r.Ardu = s.Ardu;
    r.epsCl = s.epsCl;
    r.radiating = kSigma * s.Ardu * s.epsCl;
    r.trFourth = fourthPower(s.tr + 273);
    r.firstGuess = s.tr + 0.1f;
    r.firstCoefficient = radiativeCoefficient(r, r.firstGuess);
    r.set = true;
    return r;
}

// The convective and skin side of the clothing surface's heat balance, fixed
// while its temperature is sought: hcdyn·ta, and the skin's flow Tsk /
// Icldyn and conductance 1 / Icldyn.
struct SurfaceBalance {
    double tr, fcl, hcdyn, hcdynTa, skinFlow, skinConductance;

    explicit SurfaceBalance(const EngineState& s)
        : tr(s.tr), fcl(s.fcl), hcdyn(s.hcdyn), hcdynTa(s.hcdyn * s.ta), skinFlow(s.Tsk / s.Icldyn),
          skinConductance(1 / s.Icldyn) {}

    // The surface temperature that balances the skin's flow through the
    // clothing with convection and radiation, at the coefficient hrdyn.
    double surfaceTemperature(double hrdyn) const {
        return (fcl * (hcdynTa + hrdyn * tr) + skinFlow) / (fcl * (hcdyn + hrdyn) + skinConductance);
    }
};

}  // namespace

void computeClothingSurface(EngineState& s) {
    s.epsCl = s.edition == Edition::iso7933_2023 ? clothingEmissivity2023(s) : clothingEmissivity2004(s);
    const RadiationBalance& radiation = radiationBalance(s);
    if (s.Icldyn == 0) {
        // Without clothing resistance the surface is the skin.
        s.tcl = s.Tsk;
        s.hrdyn = radiativeCoefficient(radiation, s.tcl);
    } else {
        // Fixed point of the surface heat balance, damped by halving; tcl keeps
        // the guess of the last pass, hrdyn the value of that pass. The first
        // guess's coefficient is the one kept with the radiation balance.
        const SurfaceBalance balance(s);
        Single hrdyn;
        auto next = [&](double tcl) {
            hrdyn = tcl == radiation.firstGuess ? radiation.firstCoefficient.v : radiativeCoefficient(radiation, tcl);
            return balance.surfaceTemperature(hrdyn);
        };
        s.tcl = iterateFixedPoint(radiation.firstGuess, next, 1, 0.001f, kEnginePassLimit).guess;
        s.hrdyn = hrdyn;
    }
    s.Conv = s.fcl * s.hcdyn * (s.tcl - s.ta);
    s.Rad = s.fcl * s.hrdyn * (s.tcl - s.tr);
}

void computeMaximumEvaporation(EngineState& s) { s.Emax = (s.Pskin - s.Pa) / s.Rtdyn; }

void computeHeatExchange(EngineState& s, bool sameInputs) {
    if (!sameInputs) {
        computeStaticClothing(s);
        computeSpeeds(s);
        computeDynamicClothing(s);
        computeRespiration(s);
    }
    if (!sameInputs || !sameBits(s.Tsk, s.Tsk0)) {
        computeConvectionCoefficient(s);
        computeClothingSurface(s);
    }
    computeMaximumEvaporation(s);
}
