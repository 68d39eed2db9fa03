#pragma once
#include <cstdint>

#include "exchange/runsettings.h"
#include "single.h"

// The radiation balance of the clothing surface as far as it depends on the
// mean radiant temperature tr (°C), the radiating-area fraction Ardu and the
// clothing emissivity epsCl alone: σ·Ardu·ε (W/(m²·K⁴)) and (tr + 273)⁴ in
// double, and the coefficient (W/(m²·K)) at the surface iteration's first
// guess tr + 0.1. Kept while those three repeat, minute after minute.
struct RadiationBalance {
    Single tr, Ardu, epsCl;
    double radiating = 0, trFourth = 0;
    Single firstGuess, firstCoefficient;
    bool set = false;
};

// The engine's state for one run: the edition of ISO 7933, the worker, the
// inputs of the current minute, every quantity the minute step computes (each
// stored in 32 bits under the name of its minute-series column) and the state
// carried from minute to minute. Temperatures °C, pressures kPa, heat flows W/m² of body
// surface, insulation m²·K/W unless clo is named.
struct EngineState {
    // The edition whose model the run computes, and whether the worker may
    // drink (1) or not (0).
    Edition edition = Edition::iso7933_2004;
    int32_t drinking = 1;

    // Subject, fixed for the run: weight kg, height cm, Adu m², acclimate %,
    // Cbody W·min/(m²·K), Dmax50 and Dmax95 g; the others dimensionless.
    Single weight, height, Adu, acclimate, Wmax, Cbody, Dmax50, Dmax95;
    Single kTsk, kSW, kTcrEq, imStatic;

    // Inputs of the minute (one row of the work-sequence file).
    Single ta, Pa, tr, Va;
    Single metabolicWatts, workWatts;  // whole body, W
    Single posture, Icl, Fr, Ap;
    Single M, W;  // per square metre of body surface
    // Walking given for the minute (1) or not (0): speed m/s, angle degrees
    // between the walking direction and the air movement.
    int32_t walking = 0;
    Single walkSpeed, walkDirection;

    // Clothing and heat exchange: speeds m/s, Rtdyn m²·kPa/W, hcForced, hcdyn
    // and hrdyn W/(m²·K); Ardu, fcl, the COR factors, imdyn and epsCl
    // dimensionless.
    Single Ardu, Iclst, fcl, IAst, Itotst;
    Single vWalk, vRel, Vaux, Waux;
    Single CORcl, CORia, CORtot, Itotdyn, IAdyn, Icldyn, CORe, imdyn, Rtdyn;
    Single tExhaled, Cres, Eres;
    Single hcForced, hcdyn;
    Single epsCl, tcl, hrdyn, Conv, Rad, Emax;
    RadiationBalance radiation;

    // Thermoregulation, sweating and storage: TskTcrwg0, wreq, Eveff, kEvap
    // and wp dimensionless, sweatSumG g.
    Single Tsk0, Tre0, Tcr0, TcrEq0, TskTcrwg0;
    Single SWmax, TcrEqM, dStorEq;
    Single TskeqClothed, TskeqNude, Tskeq, Pskin;
    Single Ereq, wreq, Eveff, SWreq, kEvap, wp, Ep, dStorage, sweatSumG;

    // Carried from minute to minute: sweatSum W/m² × min, the limits min.
    Single Tre, Tcr, Tsk, TcrEq, TskTcrwg, SWp, sweatSum;
    Single Dlimtre, Dlimloss50, Dlimloss95;
};
