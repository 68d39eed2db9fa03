#include "screens/plannerScreen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "console.h"
#include "display.h"
#include "keyboard.h"
#include "outputs/editionTexts.h"
#include "runs/engineRun.h"
#include "runs/planner.h"
#include "screens/app.h"
#include "screens/entryScreen.h"
#include "screens/questions.h"
#include "screens/unsaved.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kFirstRow = 6;
constexpr int kTextColumn = 5;
constexpr int kTextWidth = 72;  // columns 5 to 76

void openPlannerScreen(App& app) {
    app.display->clear();
    drawBanner(app);
    app.display->printAt(kHeadingRow, kTextColumn, languageOf(app.setup).planHeading);
}

// The paragraphs from the row on, an empty row between two; returns the
// row after the last.
int printParagraphs(App& app, int row, const std::vector<std::string>& paragraphs) {
    for (const std::string& p : paragraphs) {
        for (const std::string& line : linesOfWidth(p, kTextWidth)) app.display->printAt(row++, kTextColumn, line);
        ++row;
    }
    return row;
}

// What Enter alone gives to askWhole: the question again.
constexpr int kAskAgain = -1;

// A whole number from low to high, asked on its row until one comes;
// Enter alone gives whenEmpty (0 to leave, a default, or kAskAgain). An
// answer outside the range is said on the row below, which the next
// question takes.
int askWhole(App& app, int row, const std::string& prompt, int low, int high, int whenEmpty) {
    Display& d = *app.display;
    for (;;) {
        d.printAt(row, 1, std::string(80, ' '));
        d.locate(row, kTextColumn);
        const double v = askNumber(d, *app.keyboard, prompt);
        d.printAt(row + 1, 1, std::string(80, ' '));
        if (v == 0 && whenEmpty != kAskAgain) return whenEmpty;
        if (v == std::floor(v) && v >= low && v <= high) return static_cast<int>(v);
        d.printAt(row + 1, kTextColumn,
                  messageText(languageOf(app.setup), &LanguageTexts::planAnswerRange,
                              {std::to_string(low), std::to_string(high)}));
    }
}

// The request typed by the user; false when the user left at the first question.
bool askRequest(App& app, PlanRequest& r) {
    const LanguageTexts& t = languageOf(app.setup);
    // The sequences the limit check went through before the planner.
    const int last = std::max(1, lastSequenceOf(app.situation));
    int row = kFirstRow;
    const std::string lastText = std::to_string(last);
    r.workSequence = askWhole(app, row++, messageText(t, &LanguageTexts::planWorkPrompt, lastText), 1, last, 0);
    if (r.workSequence == 0) return false;
    r.restSequence =
        askWhole(app, row++, messageText(t, &LanguageTexts::planRestPrompt, lastText), 1, last, kAskAgain);
    r.shift = askWhole(app, row++, t.planShiftPrompt, 1, kMaxShift, kDefaultShift);
    r.cycle = askWhole(app, row++, t.planCyclePrompt, 1, r.shift, std::min(kDefaultCycle, r.shift));
    r.protect = askWhole(app, row++, t.planProtectPrompt, 1, 2, 1) == 2 ? Protect::Both : Protect::NonAcclimatised;
    return true;
}

Plan searchPlan(App& app, const PlanRequest& r) {
    Display& d = *app.display;
    const LanguageTexts& t = languageOf(app.setup);
    const int row = kFirstRow + 6;
    d.printAt(row, kTextColumn, t.planSearching);
    d.printAt(row + 1, kTextColumn, t.escCancelsRun);
    return planWorkRest(app.situation, r, ChildWait{[&d] { return d.keepAlive(); }, kEngineTimeLimitSeconds});
}

void waitForKey(App& app, int row) {
    app.display->printAt(row, kTextColumn, languageOf(app.setup).pressKeyToGoBack);
    app.keyboard->waitKey();
}

void takePlan(App& app, const Plan& plan) {
    Situation taken = planSituation(app.situation, plan.request, plan.workMinutes);
    taken.situationTitle = planTitle(plan, languageOf(app.setup));
    taken.fileLabel = app.labels(lbl::kInitialFileLabel);
    app.situation = taken;
    app.screen.entry = entryOfSequence(app.situation, 1);
}

}  // namespace

void workRestPlanner(App& app) {
    const LanguageTexts& t = languageOf(app.setup);
    openPlannerScreen(app);
    PlanRequest r;
    if (!askRequest(app, r)) return;
    if (const std::optional<PlanRefusal> refusal = refusalOf(r)) {
        waitForKey(app, printParagraphs(app, kFirstRow + 6, {refusalText(r, *refusal, t)}));
        return;
    }
    const Plan plan = searchPlan(app, r);
    openPlannerScreen(app);
    const int row =
        printParagraphs(app, kFirstRow, withHeatStrainNote(planAnswer(plan, t, app.situation.units), app.situation,
                                                          {t, '.', app.situation.units}));
    if (plan.workMinutes == 0) {
        waitForKey(app, row);
        return;
    }
    app.display->locate(row, kTextColumn);
    if (askYesNo(app, hasUnsavedChanges(app) ? t.planTakeUnsaved : t.planTakeQuestion, " ")) takePlan(app, plan);
}
