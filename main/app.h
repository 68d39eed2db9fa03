#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checks.h"
#include "exchange/results.h"
#include "labels.h"
#include "profile.h"
#include "setup.h"
#include "situation.h"

class Display;
class Keyboard;

// What the two engine runs left: index 0 the non-acclimatised run (flag "N"),
// index 1 the acclimatised run (flag "Y").
struct RunResults {
    float totalDuration = 0;
    std::array<ResultValues, 2> runResults{};  // [run][row]: the 7 results lines
    std::array<std::array<float, kMaxSequences + 1>, 2> endTre{};   // [run][sequence], °C
    std::array<std::array<float, kMaxSequences + 1>, 2> endLoss{};  // [run][sequence], g
};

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
    std::vector<Correction> corrections;  // what the limit checks of the last key changed
    bool correctionNoteShown = false;     // a note of corrections stands on the extra status line
};

// The main program's one instance of everything, handed by reference.
struct App {
    Setup setup;
    LabelTable labels;
    const DisplayProfile* profile = nullptr;
    Situation situation;
    ScreenState screen;
    RunResults results;
    std::string lastSituationName;  // the situation's own file: the name it was last loaded or saved under
    std::string savedSituation;     // the situation last loaded or saved, as unsaved.h snapshots it
    Display* display = nullptr;
    Keyboard* keyboard = nullptr;
};
