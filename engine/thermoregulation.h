#pragma once
#include "state.h"

// The body's response within one minute (heat-strain model of ISO 7933):
// skin temperature before the heat exchange is computed; sweating, heat
// storage, core and rectal temperatures and the allowable-duration limits
// after it.

void keepStartOfMinute(EngineState& s);
void computeMaximumSweatRate(EngineState& s);
void computeEquilibriumCoreTemperature(EngineState& s);
void computeSkinTemperature(EngineState& s);

void computeRequiredSweating(EngineState& s);
void computePredictedSweating(EngineState& s);
void computeCoreAndRectalTemperature(EngineState& s);
// t: the minute number.
void detectLimits(EngineState& s, int t);
