// zel: the main program of the suite, in its own window; with --report, the
// reports of situation files without one.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "batch/batch.h"
#include "commandline.h"
#include "display.h"
#include "fileerror.h"
#include "font.h"
#include "keyboard.h"
#include "keys.h"
#include "languages.h"
#include "model/setup.h"
#include "screens/app.h"
#include "screens/startup.h"
#include "sdlbackend.h"
#include "termination.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == kReportCommand) return runBatchReports({argv + 2, argv + argc});
    if (std::optional<int> status = answerArguments(argc, argv, withBatchReports(zelUsage()))) return *status;
    catchTerminationSignals();
    if (!displayAvailable()) {
        std::string said;
        try {
            said = messageText(setupLanguage(), &LanguageTexts::noDisplay, "zel");
        } catch (const FileError& e) {
            said = e.what();  // the texts themselves cannot be read
        }
        std::fprintf(stderr, "%s\n", utf8OfCp437(said).c_str());
        return 1;
    }
    try {
        SdlBackend backend("zel", scanKey(scan::F10));
        Display display(backend);
        Keyboard keyboard(backend, display);
        App app;
        app.display = &display;
        app.keyboard = &keyboard;
        return runProgram(app);
    } catch (const TerminationRequest& request) {
        endBySignal(request.signal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
