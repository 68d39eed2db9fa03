#pragma once
#include "exchange/worksequence.h"  // isAcclimatisedFlag
#include "state.h"

// The standard subject (75 kg, 180 cm), acclimatised or not, and the start
// values of the carried state.
// → weight (kg), height (cm), Adu (m², DuBois), acclimate (%, 0 or 100),
// Wmax, kTsk, kSW, kTcrEq, imStatic (–), Cbody (W·min/(m²·K)).
void setSubject(EngineState& s, bool acclimatised);
// weight (kg) → Tre, Tcr, Tsk, TcrEq (°C), TskTcrwg (–), SWp (W/m²),
// sweatSum (W/m² × min), the limits (min) at 0, Dmax50, Dmax95 (g).
void setStartValues(EngineState& s);
