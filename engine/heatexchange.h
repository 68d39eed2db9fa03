#pragma once
#include "state.h"

// Heat exchange of one minute between the body and the environment through
// the clothing (heat-strain model of ISO 7933, in the edition of the state
// where the two differ): the radiating-area fraction
// of the posture, then, once this minute's skin temperature is known, the
// dynamic clothing insulation and vapour resistance, respiration, convection,
// the clothing surface temperature with radiation, and the maximum
// evaporative heat flow Emax. Each step reads and writes EngineState; the
// units are those of its fields (°C, kPa, m/s, W/m², m²·K/W, m²·kPa/W).

// posture (code) → Ardu (–): code 1 seated 0.7, 2 standing 0.77, 3 crouching
// 0.67; any other value is the fraction itself.
void mapPosture(EngineState& s);

// Icl (clo) → Iclst, IAst, Itotst (m²·K/W), fcl (–).
void computeStaticClothing(EngineState& s);
// M (W/m²), Va (m/s), or the walking of the minute (walkSpeed m/s,
// walkDirection degrees) when it is given → vWalk, vRel, Vaux, Waux (m/s).
void computeSpeeds(EngineState& s);
// Vaux, Waux, vRel (m/s), Icl (clo), Itotst, IAst (m²·K/W), fcl, imStatic →
// CORcl, CORia, CORtot, CORe, imdyn (–), Itotdyn, IAdyn, Icldyn (m²·K/W),
// Rtdyn (m²·kPa/W).
void computeDynamicClothing(EngineState& s);
// ta (°C), Pa (kPa), M (W/m²) → tExhaled (°C), Cres, Eres (W/m²).
void computeRespiration(EngineState& s);
// vRel (m/s), Tsk, ta (°C) → hcForced, hcdyn (W/(m²·K)).
void computeConvectionCoefficient(EngineState& s);
// Ap, Fr, Ardu, fcl (–), tr, ta, Tsk (°C), hcdyn (W/(m²·K)), Icldyn
// (m²·K/W) → epsCl (–), tcl (°C), hrdyn (W/(m²·K)), Conv, Rad (W/m²); the
// radiation balance of tr, Ardu and epsCl kept in the state for the minutes
// after.
void computeClothingSurface(EngineState& s);
// Pskin, Pa (kPa), Rtdyn (m²·kPa/W) → Emax (W/m²).
void computeMaximumEvaporation(EngineState& s);

// The steps above after the posture, in order. sameInputs: the minute's
// inputs are bit for bit those of the minute before on this state. The
// clothing, speed and respiration steps depend on nothing else, and with an
// unchanged skin temperature (Tsk as Tsk0) neither do convection and the
// clothing surface: their results from the minute before stand. Emax is
// always computed anew (step T5 may have set it to 0).
void computeHeatExchange(EngineState& s, bool sameInputs = false);
