// grafzel: plots the rectal temperature, the sweat rate and the water loss
// of a minute series named in "QQ.TMP".
#include <cstdio>
#include <exception>
#include <optional>

#include "chartdraw.h"
#include "commandline.h"
#include "display.h"
#include "codepage.h"
#include "fileerror.h"
#include "font.h"
#include "keyboard.h"
#include "keyloop.h"
#include "languages.h"
#include "sdlbackend.h"
#include "series.h"
#include "termination.h"

namespace {

// Why the grapher cannot open its window, for the terminal, in the setup
// file's language (the first language when the setup cannot be read); what
// stops the texts when they cannot be read.
std::string displayMessage(Message message, const std::string& detail) {
    try {
        std::string code;
        try {
            code = readLanguageCode();
        } catch (const FileError&) {
            code = firstLanguage().code;
        }
        return terminalText(languageTexts(code), message, detail);
    } catch (const FileError& e) {
        return utf8OfCp437(e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (std::optional<int> status = answerArguments(argc, argv, grafzelUsage())) return *status;
    catchTerminationSignals();
    if (!displayAvailable()) {
        std::fprintf(stderr, "%s\n", displayMessage(&LanguageTexts::noDisplay, "grafzel").c_str());
        return 1;
    }
    try {
        SdlBackend backend("grafzel", scanKey(scan::F12));
        Display display(backend, Mode::Text);
        Keyboard keyboard(backend, display);
        runGrapher(display, keyboard);
        releaseFontCaches();
    } catch (const DisplayNotOpened& e) {
        std::fprintf(stderr, "%s\n", displayMessage(&LanguageTexts::displayNotOpened, e.display()).c_str());
        return 1;
    } catch (const TerminationRequest& request) {
        endBySignal(request.signal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
