#pragma once
#include <string>

#include "exchange/worksequence.h"

// The walking file, named to zelcalc by --walking FILE beside "ZEL.ASC":
// one line for each minute in which the worker walks at a known speed, in
// increasing minute order, with three values in print form separated by
// commas and CR LF: the minute number (1 ... N of the work sequence), the
// walking speed in m/s and the angle in degrees between the walking
// direction and the air movement (" 12 , 1 , 90 "). A minute the file does
// not list is simulated as ISO 7933 does without a walking speed, from the
// metabolic rate. The work-sequence file itself stays as it is.

// Walking speeds and angles taken (m/s, degrees): ISO 7933 corrects the
// clothing insulation for walking up to 1.5 m/s; 3 m/s is a run already.
inline constexpr float kWalkSpeedHigh = 3;
inline constexpr float kWalkDirectionHigh = 360;

// Reads the file into the rows of the input (minutes 1 ... N). FileError
// naming the file, with "Line L: " and what was expected: a line without
// exactly three numbers, a minute that is not a whole number after the
// minute before and at most N, a speed outside 0 ... 3 m/s or an angle
// outside 0 ... 360 degrees; or "File not found".
void readWalkingFile(const std::string& name, WorkSequenceInput& input);
