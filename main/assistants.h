#pragma once
#include <array>
#include <optional>

struct App;

// Measurement assistants of the mean radiant temperature (ISO 7726).

// From a black globe of diameter D (m) at tg in air at ta moving at Va
// (°C, m/s): the larger of the forced and natural convection coefficients,
// and tr = 100 (((tg + 273)/100)^4 + (tg - ta) hcg)^0.25 - 273. No value
// when the bracket is negative (no real root) or D is not positive.
std::optional<float> globeMeanRadiant(float D, float tg, float ta, float Va);

// From six plane radiant temperatures (up, down, the two sides, front and
// back): the angle-factor weighted mean for posture 1 seated or 2 standing;
// knownOrientation weighs the side and front-back pairs apart.
float planeMeanRadiant(const std::array<float, 6>& tpr, int posture, bool knownOrientation);

// Help mode, F1 on the globe field and on the radiant field: the prompts,
// then tr stored in the current sequence and its globe temperature derived.
// A negative diameter or a globe with no real result changes nothing and
// throws with a short message.
void globeAssistant(App& app);
void planeRadiantAssistant(App& app);
