#pragma once
#include <string>

#include "state.h"

// The standard subject (75 kg, 180 cm), acclimatised when the flag in upper
// case is "Y", and the start values of the carried state.
bool isAcclimatisedFlag(const std::string& flag);
void setSubject(EngineState& s, bool acclimatised);
void setStartValues(EngineState& s);
