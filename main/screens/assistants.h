#pragma once
struct App;

// Measurement assistants of the mean radiant temperature (ISO 7726), on the
// screen; their formulas are indices/radiant.h.

// Help mode, F1 on the globe field and on the radiant field: the prompts,
// then tr stored in the current sequence and its globe temperature derived.
// A negative diameter or a globe with no real result changes nothing and
// throws with a short message.
void globeAssistant(App& app);
void planeRadiantAssistant(App& app);
