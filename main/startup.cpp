#include "startup.h"

#include "app.h"
#include "display.h"
#include "entryScreen.h"
#include "help.h"
#include "mainLoop.h"
#include "recompute.h"
#include "units.h"

namespace {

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

}  // namespace

void startUp(App& app) {
    app.setup = readSetup();
    app.labels = readLabels(app.setup.languageSuffix);
    app.profile = &profileFor(app.setup.displayCode);
    setDefaultSituation(app);

    openGraphicsScreen(app);
    showIntroduction(app);

    Situation& s = app.situation;
    s.currentSequence = sequenceOnScreen(s);
    recompute(s);

    app.display->clear();
    s.sequenceCount = 1;
    app.screen.selectedField = 1;
    app.screen.previousField = 1;
    paint(app, true, true);
    highlight(app);
}

void runProgram(App& app) {
    startUp(app);
    runMainLoop(app);
    app.display->setMode(Mode::Text);
    app.display->clear();
    app.display->present();
}
