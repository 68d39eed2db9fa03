// grafzel: plots the rectal temperature, the sweat rate and the water loss
// of a minute series named in "QQ.TMP".
#include <cstdio>
#include <exception>

#include "chartdraw.h"
#include "display.h"
#include "keyboard.h"
#include "keyloop.h"
#include "sdlbackend.h"

int main() {
    try {
        SdlBackend backend("grafzel", scanKey(scan::F12));
        Display display(backend, Mode::Text);
        Keyboard keyboard(backend, display);
        runGrapher(display, keyboard);
        releaseFontCaches();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
