#pragma once
#include "exchange/worksequence.h"

// The inputs the engine agrees to simulate. The model of ISO 7933 is
// validated for a narrow range of climates; these bounds are far wider and
// only keep out values for which its formulas overflow (ta = 1E+38 gives
// infinite heat flows and a rectal temperature of "0"). No real situation
// and no field limit of the main program comes near them.
//
// Refuses the first value of minutes 1 ... N outside its bounds, before
// anything is simulated or written: FileError "Minute m: <quantity> <value>
// outside <low> ... <high>" naming the work-sequence file.
void checkInputBounds(const WorkSequenceInput& input, const std::string& name);
