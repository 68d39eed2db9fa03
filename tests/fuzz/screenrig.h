#pragma once
// The main program's state on the scripted screen, made once per process, for
// the readers that show what they read (help pages, field help lines).
#include <string>

#include "app.h"
#include "display.h"
#include "keyboard.h"
#include "profile.h"
#include "scripted.h"

namespace fuzz {

struct ScreenRig {
    ScriptedBackend backend;
    Display display{backend};
    Keyboard keyboard{backend, display};
    App app;

    // VGA screen, language suffix ".XX" (no installed text has it).
    ScreenRig() {
        app.display = &display;
        app.keyboard = &keyboard;
        app.setup.languageSuffix = ".XX";
        app.profile = &profileFor(3);
        display.setMode(Mode::VGA);
    }
};

inline ScreenRig& screenRig() {
    static ScreenRig rig;
    return rig;
}

}  // namespace fuzz
