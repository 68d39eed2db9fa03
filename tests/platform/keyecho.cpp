// Shows typed keys in a real window, for the end-to-end tests of the
// platform layer. Each key is echoed on the screen as its text and code and
// appended to "keys.txt" as "char <code>" or "ext <code>". F2 asks a console
// question and logs "answer <number>"; F9 writes the screen to "screen.png";
// F10 (or closing the window) ends. "ready" is written once the first frame
// is on the screen. Everything goes to the current folder.
#include <cstdio>
#include <exception>
#include <string>

#include "console.h"
#include "display.h"
#include "files.h"
#include "keyboard.h"
#include "sdlbackend.h"

namespace {

void logLine(const std::string& line) { appendToFile("keys.txt", line + "\n"); }

std::string describe(const Key& key) {
    if (key.extended()) return "ext " + std::to_string(key.code);
    return "char " + std::to_string(key.code);
}

}  // namespace

int main() {
    try {
        SdlBackend backend("keyecho", scanKey(scan::F10));
        Display display(backend, Mode::VGA);
        Keyboard keyboard(backend, display);
        display.printAt(1, 1, "keyecho");
        display.locate(3, 1);
        display.present();
        writeWholeFile("ready", "");
        for (;;) {
            Key key = keyboard.pollKey();
            if (key.none()) continue;
            logLine(describe(key));
            if (key.extended()) {
                display.print("^" + std::to_string(key.code));
            } else if (key.code >= 32) {
                display.print(key.text);
            } else {
                display.print("#" + std::to_string(key.code));
            }
            display.nextZone();
            if (key.extended() && key.code == scan::F2) {
                display.newLine();
                double v = askNumber(display, keyboard, "Value");
                char buf[64];
                std::snprintf(buf, sizeof buf, "answer %g", v);
                logLine(buf);
            } else if (key.extended() && key.code == scan::F9) {
                display.present();
                display.writePng("screen.png.tmp");
                std::rename("screen.png.tmp", "screen.png");
            } else if (key.extended() && key.code == scan::F10) {
                break;
            }
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
