#include "screens/launch.h"

#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "child.h"
#include "console.h"
#include "display.h"
#include "exchange/handoff.h"
#include "fileerror.h"
#include "languages.h"
#include "model/situationFiles.h"
#include "outputs/editionTexts.h"
#include "screens/app.h"
#include "screens/entryScreen.h"

namespace {

constexpr const char* kGrapherProgram = "GRAFZEL.EXE";

// What the grapher said on its way out: its first line of error output.
ProgramError grapherFailure(const ChildResult& result) {
    std::string said = result.errorOutput.substr(0, result.errorOutput.find_first_of("\r\n"));
    if (said.empty()) return ProgramError(&LanguageTexts::grapherEndedWith, std::to_string(result.status));
    return ProgramError(&LanguageTexts::grapherFailed, said);
}

}  // namespace

void launchGrapher(App& app) {
    Display& display = *app.display;
    drawBanner(app);
    display.locate(10, 1);
    std::string answer = upperCase(askText(display, *app.keyboard, app.labels(lbl::kGrapherQuestion)));
    if (answer == "Y" || answer == "N") {
        if (::access(siblingPath(kGrapherProgram).c_str(), X_OK) != 0)
            throw ProgramError(&LanguageTexts::grapherNotFound);
        // The model and worker for the hardcopy's footer, in the language of
        // its other words.
        const std::string model =
            namesEditions(app.situation) ? heatStrainNote(app.situation, {languageOf(app.setup), '.', app.situation.units}) : "";
        writeHandOffFile(answer, app.results.totalDuration, app.situation.situationTitle,
                         app.lastSituationName.empty() ? "" : app.lastSituationName + kSituationExtension, model);
        std::optional<ProgramError> failure;
        try {
            // The grapher is a window of its own, left by its own keys: no
            // key here stops it, and it has all the time its user takes. A
            // close request meanwhile acts as F10 once it has ended.
            ChildWait wait{[&display] {
                display.keepAlive();
                return false;
            }};
            ChildResult result = runSibling(kGrapherProgram, wait);
            if (result.status != 0) failure = grapherFailure(result);
        } catch (const FileError& e) {
            failure = ProgramError(&LanguageTexts::grapherFailed, e.what());
        }
        // Back from the grapher's screen: text mode, then the graphics canvas
        // with the drawing colour of the installation.
        display.setMode(Mode::Text);
        openGraphicsScreen(app);
        if (failure) throw *failure;
    }
    display.clear();
}
