#pragma once
#include "state.h"

// Heat exchange of one minute through the clothing (heat-strain model of ISO 7933):
// the radiating-area fraction of the posture, then, once this minute's skin
// temperature is known, the dynamic clothing insulation and vapour
// resistance, respiration, convection, the clothing surface temperature with
// radiation, and the maximum evaporative heat flow Emax.

// Posture code 1 seated, 2 standing, 3 crouching; any other value is the
// fraction itself.
void mapPosture(EngineState& s);

void computeStaticClothing(EngineState& s);
void computeSpeeds(EngineState& s);
void computeDynamicClothing(EngineState& s);
void computeRespiration(EngineState& s);
void computeConvectionCoefficient(EngineState& s);
void computeClothingSurface(EngineState& s);

// The steps above after the posture, in order.
void computeHeatExchange(EngineState& s);
