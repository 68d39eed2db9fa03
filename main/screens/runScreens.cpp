#include "screens/runScreens.h"

#include <string>

#include "console.h"
#include "display.h"
#include "keyboard.h"
#include "keys.h"
#include "languages.h"
#include "model/units.h"
#include "outputs/reportFiles.h"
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

// The page of sequence q, its frames, and the key that ends it.
void showResultsPage(App& app, int q, int last) {
    Display& d = *app.display;
    const LabelTable& label = app.labels;
    const RunResults& r = app.results;
    const ResultTexts n = resultTexts(r, 0, q, label), y = resultTexts(r, 1, q, label);

    d.printAt(2, 25, label(lbl::kResultsTitle));
    d.printAt(6, 1, label(lbl::kSequence) + stringForm(static_cast<float>(q)) + label(lbl::kSequenceOf) + printForm(static_cast<float>(last)) +
                        label(lbl::kSequenceEnd));
    d.printAt(8, 10, label(lbl::kResultsHeading));
    at(d, 60, label(lbl::kUnacclimatised));
    at(d, 68, label(lbl::kAcclimatised));
    d.printAt(10, 10, label(lbl::kWaterLoss));
    at(d, 60, n.waterLoss);
    at(d, 68, y.waterLoss);
    d.printAt(11, 10, label(lbl::kRectalTemperature));
    at(d, 60, n.tre);
    at(d, 68, y.tre);
    d.printAt(13, 10, label(lbl::kAllowableHeading));
    d.printAt(14, 10, label(lbl::kTreLimit));
    at(d, 47, label(lbl::kUnacclimatised) + ": " + n.dlimtre);
    d.printAt(15, 10, std::string(29, ' '));
    at(d, 47, label(lbl::kAcclimatised) + ": " + y.dlimtre);
    d.printAt(17, 10, label(lbl::kLossLimitsHeading));
    d.printAt(18, 10, std::string(6, ' ') + printForm(r.runResults[0][kDmax50]) + label(lbl::kLossAverage));
    at(d, 47, label(lbl::kUnacclimatised) + ": " + n.loss50);
    d.printAt(19, 10, std::string(26, ' '));
    at(d, 47, label(lbl::kAcclimatised) + ": " + y.loss50);
    d.printAt(20, 10, std::string(6, ' ') + printForm(r.runResults[0][kDmax95]) + label(lbl::kLoss95));
    at(d, 47, label(lbl::kUnacclimatised) + ": " + n.loss95);
    d.printAt(21, 10, std::string(26, ' '));
    at(d, 47, label(lbl::kAcclimatised) + ": " + y.loss95);
    d.printAt(23, 10, label(lbl::kAllowableDuration));
    at(d, 60, label(lbl::kUnacclimatised));
    at(d, 68, label(lbl::kAcclimatised));
    d.printAt(24, 10, label(lbl::kAllowableRule));
    at(d, 60, n.overall);
    at(d, 68, y.overall);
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
