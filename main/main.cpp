// zel: the main program of the suite, in its own window.
#include <cstdio>
#include <exception>

#include "app.h"
#include "display.h"
#include "keyboard.h"
#include "keys.h"
#include "sdlbackend.h"
#include "startup.h"

int main() {
    try {
        SdlBackend backend("zel", scanKey(scan::F10));
        Display display(backend);
        Keyboard keyboard(backend, display);
        App app;
        app.display = &display;
        app.keyboard = &keyboard;
        runProgram(app);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
