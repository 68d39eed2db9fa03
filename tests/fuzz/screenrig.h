#pragma once
// The main program on the scripted screen, made once per process, for the
// readers that show what they read (help pages, field help lines).
#include "screens/profile.h"
#include "scriptedProgram.h"

namespace fuzz {

// VGA screen, language suffix ".XX" (no installed text has it).
struct ScreenRig : rig::ScriptedProgram {
    ScreenRig() {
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
