#include "screens/startup.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "console.h"
#include "display.h"
#include "fileerror.h"
#include "folderlock.h"
#include "font.h"
#include "indices/recompute.h"
#include "model/units.h"
#include "screens/app.h"
#include "screens/entryScreen.h"
#include "screens/help.h"
#include "screens/mainLoop.h"
#include "screens/unsaved.h"
#include "termination.h"

void startUp(App& app) {
    startSession(app, readSetup());
    app.profile = &profileFor(app.setup.displayCode);

    openGraphicsScreen(app);
    // Without its help file the introduction still leads on to the work.
    std::string introductionProblem;
    try {
        showIntroduction(app);
    } catch (const FileError& e) {
        introductionProblem = e.what();
    }

    showSequence(app.situation, app.screen.entry, 1);

    app.display->clear();
    app.situation.sequenceCount = 1;
    app.screen.selectedField = 1;
    app.screen.previousField = 1;
    paint(app, true, true);
    if (!introductionProblem.empty()) showOperationError(app, introductionProblem);
    highlight(app);
    markSituationSaved(app);
}

int runProgram(App& app) {
    FolderLock lock;
    try {
        if (!lock.take()) throw ProgramError(&LanguageTexts::folderBusy);
        startUp(app);
    } catch (const std::exception& e) {
        // The setup may not have been read: the language of what can be read
        // of it. When no texts can be read, the failure is said without the
        // line under it.
        std::string message = e.what(), terminal = e.what(), prompt;
        try {
            const LanguageTexts& language = setupLanguage();
            if (const auto* own = dynamic_cast<const ProgramError*>(&e)) {
                message = own->in(language);
                terminal = own->terminalIn(language);
            }
            prompt = messageText(language, &LanguageTexts::pressKeyToEnd);
        } catch (const FileError&) {
        }
        std::fprintf(stderr, "%s\n", terminal.c_str());
        showEndingMessage(*app.display, *app.keyboard, message, prompt);
        return 1;
    }
    try {
        runMainLoop(app);
    } catch (const TerminationRequest&) {
        keepUnsavedWork(app);
        throw;
    }
    app.display->setMode(Mode::Text);
    app.display->clear();
    app.display->present();
    return 0;
}
