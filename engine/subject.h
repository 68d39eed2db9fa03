#pragma once
#include "exchange/runsettings.h"
#include "exchange/worksequence.h"  // isAcclimatisedFlag
#include "state.h"

// The worker of the run (by default the standard worker of ISO 7933, 75 kg,
// 180 cm, drinking allowed), acclimatised or not, and the start values of the
// carried state, after the edition of the settings.
// → edition, drinking, weight (kg), height (cm), Adu (m², DuBois), acclimate
// (%, 0 or 100), Wmax, kTsk, kSW, kTcrEq, imStatic (–), Cbody
// (W·min/(m²·K)).
void setSubject(EngineState& s, bool acclimatised, const RunSettings& settings = {});
// weight (kg), edition, drinking → Tre, Tcr, Tsk, TcrEq (°C), TskTcrwg (–),
// SWp (W/m²), sweatSum (W/m² × min), the limits (min) at 0, Dmax50, Dmax95
// (g).
void setStartValues(EngineState& s);
