#pragma once
#include "state.h"

// The body's response within one minute (heat-strain model of ISO 7933):
// skin temperature before the heat exchange is computed; sweating, heat
// storage, core and rectal temperatures and the allowable-duration limits
// after it. Each step reads and writes EngineState; temperatures °C,
// pressures kPa, heat flows and sweat rates W/m², Cbody W·min/(m²·K).

// Tsk, Tre, Tcr, TcrEq (°C), TskTcrwg (–) → their start-of-minute copies.
void keepStartOfMinute(EngineState& s);
// Each step computes the edition's form where the two editions differ.

// M (W/m²), Adu (m²), acclimate (%) → SWmax (W/m²).
void computeMaximumSweatRate(EngineState& s);
// M (W/m²), TcrEq0 (°C), TskTcrwg0, kTcrEq (–), Cbody → TcrEqM, TcrEq (°C),
// dStorEq (W/m²).
void computeEquilibriumCoreTemperature(EngineState& s);
// ta, tr, Tre, Tsk0 (°C), Pa (kPa), Va (m/s), M (W/m²), Icl (clo), kTsk (–)
// and the minute number t → TskeqClothed, TskeqNude, Tskeq, Tsk (°C), Pskin
// (kPa). Pskin stands from the minute before when the inputs are the same
// (sameInputs, as for computeHeatExchange) and Tsk is Tsk0.
void computeSkinTemperature(EngineState& s, int t, bool sameInputs = false);

// M, W, dStorEq, Cres, Eres, Conv, Rad, Emax, SWmax (W/m²) → Ereq, SWreq
// (W/m²), wreq, Eveff (–); Emax becomes 0 where it is not positive and
// evaporation is required.
void computeRequiredSweating(EngineState& s);
// SWreq, Emax, Ereq, dStorEq (W/m²), kSW, Wmax (–) → SWp, Ep, dStorage
// (W/m²), kEvap, wp (–).
void computePredictedSweating(EngineState& s);
// dStorage (W/m²), Cbody, Tcr0, Tsk0, Tsk, Tre0 (°C), TskTcrwg0 (–) → Tcr,
// Tre (°C), TskTcrwg (–).
void computeCoreAndRectalTemperature(EngineState& s);
// t: the minute number. Tre (°C), SWp, Eres (W/m²), Adu (m²), Dmax50, Dmax95
// (g) → sweatSum (W/m² × min), sweatSumG (g), Dlimtre, Dlimloss50,
// Dlimloss95 (min, 0 until reached).
void detectLimits(EngineState& s, int t);
// After the run, its limits not reached set to N: without drinking, ISO
// 7933:2004 (whose limits assume drinking) shortens both water-loss
// durations to 0.6 of themselves, as its program does (3 % of body mass in
// place of 5 %). Evidence medium; ISO 7933:2023 lowers its limit instead
// (setStartValues).
void shortenWithoutDrinking(EngineState& s);
