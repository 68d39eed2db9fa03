// zel: the main program of the suite, in its own window; with --report, the
// reports of situation files without one; with --import, a monitor's log
// made a situation file.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "batch/batch.h"
#include "batch/importCommand.h"
#include "commandline.h"
#include "display.h"
#include "codepage.h"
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

namespace {

// Why zel cannot open its window, for the terminal, in the setup file's
// language; what stops the texts when they cannot be read.
std::string displayMessage(Message message, const std::string& detail) {
    try {
        return terminalText(setupLanguage(), message, detail);
    } catch (const FileError& e) {
        return utf8OfCp437(e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == kReportCommand) return runBatchReports({argv + 2, argv + argc});
    if (argc >= 2 && std::string(argv[1]) == kImportCommand) return runImportCommand({argv + 2, argv + argc});
    if (std::optional<int> status = answerArguments(argc, argv, zelUsageWithCommands())) return *status;
    catchTerminationSignals();
    if (!displayAvailable()) {
        std::fprintf(stderr, "%s\n", displayMessage(&LanguageTexts::noDisplay, "zel").c_str());
        return 1;
    }
    // The window opens before the folder's lock is taken (runProgram): a
    // display that cannot be opened leaves the folder free.
    try {
        SdlBackend backend("zel", scanKey(scan::F10));
        Display display(backend);
        Keyboard keyboard(backend, display);
        App app;
        app.display = &display;
        app.keyboard = &keyboard;
        return runProgram(app);
    } catch (const DisplayNotOpened& e) {
        std::fprintf(stderr, "%s\n", displayMessage(&LanguageTexts::displayNotOpened, e.display()).c_str());
        return 1;
    } catch (const TerminationRequest& request) {
        endBySignal(request.signal);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
