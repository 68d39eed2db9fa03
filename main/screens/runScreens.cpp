#include "screens/runScreens.h"

#include <string>

#include "console.h"
#include "display.h"
#include "keyboard.h"
#include "keys.h"
#include "languages.h"
#include "model/units.h"
#include "outputs/reportFiles.h"
#include "outputs/editionTexts.h"
#include "outputs/resultsBlock.h"
#include "printform.h"
#include "runs/engineRun.h"
#include "screens/app.h"
#include "screens/entryScreen.h"
#include "screens/help.h"
#include "screens/questions.h"
#include "screens/validityMarks.h"

namespace {

// The screen of a total above kMaxMinutes: three lines under the banner,
// then the reason, and a line typed to go back.
void refuseDuration(App& app) {
    Display& d = *app.display;
    drawBanner(app);
    d.newLine();
    for (int i = 0; i < 3; ++i) d.newLine();
    d.moveToColumn(15);
    d.print(app.labels(lbl::kTooLongFirst));
    d.newLine();
    d.moveToColumn(15);
    d.print(app.labels(lbl::kTooLongSecond));
    d.newLine();
    d.newLine();
    d.moveToColumn(15);
    askText(d, *app.keyboard, app.labels(lbl::kTooLongPrompt));
    d.clear();
}

// While the engine runs: what runs, under the banner, and how to stop it.
// Esc or closing the window stops it, as does the time limit.
ChildWait engineWait(App& app, int run, float minutes) {
    Display& d = *app.display;
    const LanguageTexts& language = languageOf(app.setup);
    d.clear();
    drawBanner(app);
    // The worker in full: labels 91 and 92 are the results pages' column heads.
    d.printAt(10, 15, messageText(language, &LanguageTexts::simulating, stringForm(minutes).substr(1)) + " " +
                          (run == 0 ? language.nonAcclimatisedWorker : language.acclimatisedWorker));
    d.printAt(12, 15, messageText(language, &LanguageTexts::escCancelsRun));
    return ChildWait{[&d] { return d.keepAlive(); }, kEngineTimeLimitSeconds};
}

// The results pages are laid out for the 640 × 480 canvas whatever the
// profile chosen at start.
constexpr Mode kResultsPageMode = Mode::VGA;

// Back from the engine: text mode, then the canvas of the pages with the
// drawing colour of the installation.
void resetScreen(App& app) {
    Display& d = *app.display;
    d.setMode(Mode::Text);
    d.setMode(kResultsPageMode);
    if (app.screen.colourAttribute != 0) d.setDrawColour(app.screen.colourAttribute);
}

void at(Display& d, int column, const std::string& text) {
    d.moveToColumn(column);
    d.print(text);
}

// The results block from row 8 of the page: its captions from column 10,
// the workers' columns at 60 and 68, one worker's text at 47.
constexpr int kFirstResultsRow = 8;

void resultsPageLine(Display& d, int row, const ResultsLine& line) {
    d.printAt(row, 10, line.caption);
    switch (line.kind) {
        case ResultsLine::Kind::kColumns:
            at(d, 60, line.first);
            at(d, 68, line.second);
            break;
        case ResultsLine::Kind::kHeading: break;
        case ResultsLine::Kind::kWorker: at(d, 47, line.first + ": " + line.second); break;
    }
}

// The page of sequence q, its frames, and the key that ends it.
void showResultsPage(App& app, int q, int last) {
    Display& d = *app.display;
    const LabelTable& label = app.labels;

    d.printAt(2, 25, label(lbl::kResultsTitle));
    d.printAt(6, 1, label(lbl::kSequence) + stringForm(static_cast<float>(q)) + label(lbl::kSequenceOf) + printForm(static_cast<float>(last)) +
                        label(lbl::kSequenceEnd));
    int row = kFirstResultsRow;
    // The model's edition and the worker, when they are not those of 2004's standard worker.
    if (namesEditions(app.situation))
        d.printAt(4, 10, heatStrainNote(app.situation, {languageOf(app.setup), '.', app.situation.units}).substr(0, 68));
    for (const ResultsLine& line : resultsBlock(app.results, q, label, app.situation, languageOf(app.setup).code)) {
        if (line.gapBefore) ++row;
        resultsPageLine(d, row++, line);
    }
    // Inside the frame, under the results: the heat-strain model's validated range.
    d.printAt(25, 10, resultsPageMark(app, q));
    d.rect(3, 70, 620, 400);
    d.rect(100, 10, 500, 40);

    Key key = app.keyboard->waitKey();
    if (key.extended() && key.code == scan::F1) showHelpFile(app, "AIDEZEL");
    d.clear();
}

}  // namespace

bool runEngineAndShow(App& app, bool quietRun) {
    RunResults& kept = app.results;
    const float total = totalDurationOf(app.situation);
    if (exceedsMaxMinutes(app.situation)) {
        kept.totalDuration = total;
        refuseDuration(app);
        return false;
    }
    refuseNegativeDurations(app.situation);
    RunResults fresh;
    try {
        fresh = runWorkers(app.situation, [&app](int run, float minutes) { return engineWait(app, run, minutes); });
    } catch (...) {
        resetScreen(app);
        if (app.profile->mode != kResultsPageMode) openGraphicsScreen(app);
        throw;
    }
    kept = fresh;
    resetScreen(app);
    if (!quietRun) {
        const int last = lastSequenceOf(app.situation);
        for (int q = 1; q <= last; ++q) showResultsPage(app, q, last);
    }
    if (app.profile->mode != kResultsPageMode) openGraphicsScreen(app);
    return true;
}

ReportWritten reportSituation(App& app) {
    if (!runEngineAndShow(app, true)) return {};
    Display& d = *app.display;
    drawBanner(app);
    d.printAt(10, 10, app.labels(lbl::kReportNotice));
    d.present();
    // A report leaves its first sequence on the screen.
    if (lastSequenceOf(app.situation) > 0) app.screen.entry = entryOfSequence(app.situation, 1);
    // Esc or closing the window stops a spooler that hangs.
    return writeReports(app, [&d] { return d.keepAlive(); });
}

std::string runAndPrintReport(App& app) {
    Display& d = *app.display;
    drawBanner(app);
    d.locate(10, 1);
    std::string message;
    if (askYesNo(app, app.labels(lbl::kPrintQuestion))) message = assessmentMessage(app.setup, reportSituation(app).assessment);
    d.clear();
    return message;
}
