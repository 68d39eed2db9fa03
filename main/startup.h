#pragma once

struct App;

// Program start: setup file, label file, profile, default situation,
// graphics screen, introduction, first recompute, the data-entry screen
// painted with field 1 highlighted. app.display and app.keyboard are set by
// the caller. Errors here (a missing or short setup, label or help file, a
// wrongly numbered label file) are left to end the program.
void startUp(App& app);

// The whole run: start-up, the main loop until F10, then the screen back to
// cleared text mode.
void runProgram(App& app);
