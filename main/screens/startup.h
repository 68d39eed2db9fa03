#pragma once

struct App;

// Program start: the session started (startSession) from the setup file,
// the profile, graphics screen, introduction, first sequence derived, the
// data-entry screen painted with field 1 highlighted. app.display and
// app.keyboard are set by the caller. Errors here (a missing or short setup
// or label file, a wrongly numbered label file) are left to end the
// program; a missing or short introduction help file is said on the
// data-entry screen instead.
void startUp(App& app);

// The whole run: the lock of the working folder, start-up, the main loop
// until F10, then the screen back to cleared text mode; returns the exit
// status. When the start fails (another main program works in the folder,
// a setup or label file is missing or spoiled) the message goes to standard
// error and into the window, and after a key the status is 1. A termination
// signal (TerminationRequest) leaves it after keeping unsaved work.
int runProgram(App& app);
