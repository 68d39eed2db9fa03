#pragma once
// The main program on the scripted screen: its state wired to a scripted
// backend, display and keyboard, started and driven by queued keys. Shared by the tests of main/, the fuzz targets
// and the benchmarks.
#include <string>
#include <vector>

#include "display.h"
#include "keyboard.h"
#include "keys.h"
#include "scratchFolder.h"
#include "screens/app.h"
#include "screens/mainLoop.h"
#include "screens/startup.h"
#include "scripted.h"

namespace rig {

// A scripted backend that, once given the display, keeps the text grid the
// user saw as each queued key was read, so that a test sees the screen at a
// pause (the index display, a help page).
class SeeingBackend : public ScriptedBackend {
public:
    Key nextKey(int timeoutMs) override {
        if (display && pendingKeys() > 0) seen.push_back(display->gridText());
        return ScriptedBackend::nextKey(timeoutMs);
    }
    const Display* display = nullptr;
    std::vector<std::vector<std::string>> seen;
};

// The program with its scripted screen and keyboard.
struct ScriptedProgram {
    SeeingBackend backend;
    Display display{backend};
    Keyboard keyboard{backend, display};
    App app;

    ScriptedProgram() {
        app.display = &display;
        app.keyboard = &keyboard;
    }
    ScriptedProgram(const ScriptedProgram&) = delete;
    ScriptedProgram& operator=(const ScriptedProgram&) = delete;

    // Keeps the screen as each key is read (SeeingBackend::seen).
    void watchScreen() { backend.display = &display; }

    // Start-up with the texts found from the current folder, the keys given
    // answering the introduction and its help pages.
    void start(const std::string& keys) {
        backend.type(keys);
        startUp(app);
    }

    // Runs the main loop over the keys queued until they are used up (or F10).
    void run() {
        backend.seen.clear();
        try {
            runMainLoop(app);
        } catch (const ScriptEnded&) {
        }
    }
};

inline Key F(int n) { return scanKey(scan::F1 + n - 1); }
inline Key ch(char c) { return charKey(static_cast<uint8_t>(c)); }

}  // namespace rig
