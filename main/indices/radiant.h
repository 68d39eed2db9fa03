#pragma once
#include <array>
#include <optional>

// The formulas of the measurement assistants of the mean radiant
// temperature (ISO 7726).

// Mean radiant temperature (°C) from a black globe of diameter D (m) at tg
// in air at ta (°C) moving at Va (m/s): meanRadiantFromGlobe of physics.h.
// No value when its bracket is negative (no real root), the result is not
// finite, or D is not positive.
std::optional<float> globeMeanRadiant(float D, float tg, float ta, float Va);

// Mean radiant temperature (°C) from six plane radiant temperatures (°C; up,
// down, the two sides, front and back): the angle-factor weighted mean of
// ISO 7726 for posture 1 seated or 2 standing;
// knownOrientation weighs the side and front-back pairs apart.
float planeMeanRadiant(const std::array<float, 6>& tpr, int posture, bool knownOrientation);
