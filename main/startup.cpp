#include "startup.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "app.h"
#include "console.h"
#include "display.h"
#include "entryScreen.h"
#include "fileerror.h"
#include "folderlock.h"
#include "font.h"
#include "help.h"
#include "mainLoop.h"
#include "recompute.h"
#include "termination.h"
#include "units.h"
#include "unsaved.h"

// The default texts are SI values; in imperial display they are stored as
// they are and shown converted (25 °C air shows as 77 °F).
void setDefaultSituation(App& app) {
    Situation& s = app.situation;
    s.units = app.setup.units;
    s.situationTitle = app.labels(lbl::kInitialTitle);
    s.fileLabel = app.labels(lbl::kInitialFileLabel);
    for (int i = 0; i < kFieldCount; ++i) s.FieldText[static_cast<size_t>(i)] = kDefaultFieldText[static_cast<size_t>(i)];
    if (isImperial(s.units)) {
        for (int i = 0; i < kFieldCount; ++i)
            s.value(i, 1) = static_cast<float>(valueOfFieldText(kDefaultFieldText[static_cast<size_t>(i)]));
        s.skipFieldParse = 1;
    }
}

void startUp(App& app) {
    app.setup = readSetup();
    app.labels = readLabels(app.setup.languageSuffix);
    app.profile = &profileFor(app.setup.displayCode);
    setDefaultSituation(app);

    openGraphicsScreen(app);
    // Without its help file the introduction still leads on to the work.
    std::string introductionProblem;
    try {
        showIntroduction(app);
    } catch (const FileError& e) {
        introductionProblem = e.what();
    }

    Situation& s = app.situation;
    s.currentSequence = sequenceOnScreen(s);
    recompute(s);

    app.display->clear();
    s.sequenceCount = 1;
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
        // The setup may not have been read: the language of what can be read of it.
        const LanguageTexts& language = setupLanguage();
        const auto* own = dynamic_cast<const ProgramError*>(&e);
        const std::string message = own ? own->in(language) : e.what();
        std::fprintf(stderr, "%s\n", utf8OfCp437(message).c_str());
        showEndingMessage(*app.display, *app.keyboard, message, messageText(language, &LanguageTexts::pressKeyToEnd));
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
