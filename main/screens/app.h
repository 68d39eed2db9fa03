#pragma once
// Screens: the window of the main program, its data-entry screen, key loop,
// assistants, help, planner and file screens, over the batch and outputs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "indices/checks.h"
#include "model/fieldEntry.h"
#include "runs/session.h"
#include "screens/profile.h"

class Display;
class Keyboard;

// Screen state of the data-entry screen and its key loop.
struct ScreenState {
    int selectedField = 1;
    int previousField = 1;
    std::string keyText;
    int keyCode = 0;              // the key's code, or a mark the key loop set (mainLoop.cpp)
    bool helpMode = false;        // the status lines show the selected field's help
    bool firstKeystroke = false;  // a digit or point was typed, and no other key since
    bool keepRunning = true;      // false once F10 ended the program
    int16_t colourAttribute = 0;
    int16_t paletteIndex = 0;
    FieldEntry entry;                     // the sequence shown and what was typed into it
    std::vector<Correction> corrections;  // what the limit checks of the last key changed
    std::string remark;                   // what else the last key has to tell (the globe assistant's)
    bool correctionNoteShown = false;     // a note of corrections or the remark stands on the extra status line
};

// The window's one instance of everything, handed by reference: the session
// it works on, with the display profile, the screen state and the screen.
struct App : Session {
    const DisplayProfile* profile = nullptr;
    ScreenState screen;
    std::string savedSituation;     // the situation last loaded or saved, as unsaved.h snapshots it
    Display* display = nullptr;
    Keyboard* keyboard = nullptr;
};
