/*
 * Asks for the worker's data and the current sequence's additions one question after another, from
 * the top of the screen down. A Questions object carries the next free row, so the order of the
 * calls is the layout. Each answer goes straight into the app's situation, which means there is no
 * way to cancel: values already answered stay. The screen then waits for a key and returns without
 * repainting the caller's screen.
 */
#include "screens/workerScreen.h"

#include <cmath>
#include <string>
#include <vector>

#include "console.h"
#include "display.h"
#include "keyboard.h"
#include "listinput.h"
#include "model/additions.h"
#include "model/editions.h"
#include "printform.h"
#include "screens/app.h"
#include "screens/entryScreen.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kFirstRow = 6;
constexpr int kTextColumn = 3;
constexpr size_t kTextWidth = 76;

class Questions {
public:
    Questions(App& app, const LanguageTexts& t) : app_(app), t_(t) {}

    // The text from the current row on, in lines of the screen.
    void say(const std::string& text) {
        for (const std::string& line : linesOfWidth(text, kTextWidth)) app_.display->printAt(row_++, kTextColumn, line);
    }

    // A number within the bounds (a whole one when `whole`), asked on its
    // row until one comes; Enter alone keeps `value`.
    float number(const std::string& question, float value, AdditionLimit limit, bool whole = false) {
        // Loops on the same row until the answer is empty or acceptable. Enter alone returns the
        // old value without checking it against the limits.
        Display& d = *app_.display;
        const std::string prompt = question + " [" + fieldText(value) + "]";
        for (;;) {
            d.printAt(row_, 1, std::string(80, ' '));
            d.locate(row_, kTextColumn);
            const std::string typed = askText(d, *app_.keyboard, prompt);
            // Clears the message of an earlier refused answer; the next question will also stand
            // on this row.
            d.printAt(row_ + 1, 1, std::string(80, ' '));
            if (typed.empty()) break;
            size_t used = 0;
            const double x = leadingNumber(typed, &used);
            // The whole text must be a number, so "70x" is refused although it starts with one.
            // Both limits are themselves accepted, and a whole-number question refuses 1.5.
            if (used == typed.size() && std::isfinite(x) && x >= limit.low && x <= limit.high &&
                (!whole || x == std::floor(x))) {
                value = static_cast<float>(x);
                break;
            }
            d.printAt(row_ + 1, kTextColumn, withDetails(whole ? t_.planAnswerRange : t_.workerRange,
                                                         {fieldText(limit.low), fieldText(limit.high)}));
        }
        ++row_;
        return value;
    }
    // A choice 1 … n.
    int choice(const std::string& question, int value, int n) {
        // Shares the loop of number(); with n = 2 only 1 and 2 pass, so the cast back to int loses
        // nothing.
        return static_cast<int>(number(question, static_cast<float>(value), {1, static_cast<float>(n)}, true));
    }
    int row() const { return row_; }

private:
    App& app_;
    const LanguageTexts& t_;
    int row_ = kFirstRow;
};

// Number of the current answer in a two-way question: false gives 1, true gives 2.
int choiceOf(bool second) { return second ? 2 : 1; }

}  // namespace

void workerScreen(App& app) {
    const LanguageTexts& t = languageOf(app.setup);
    Situation& s = app.situation;
    const int q = app.screen.entry.sequence;
    Display& d = *app.display;
    d.clear();
    drawBanner(app);
    d.printAt(kHeadingRow, kTextColumn, t.workerHeading);
    Questions ask(app, t);
    ask.say(t.workerHelp);
    s.editions = ask.choice(t.workerEditions, choiceOf(s.editions == Editions::current), 2) == 2 ? Editions::current
                                                                                        : Editions::previous;
    s.worker.bodyMass = ask.number(t.workerBodyMass, s.worker.bodyMass, kBodyMassLimit);
    s.worker.height = ask.number(t.workerHeight, s.worker.height, kHeightLimit);
    // Here answer 1 means true, the reverse of the other two-way questions, hence the negation
    // going in and the == 1 coming out.
    s.worker.drinking = ask.choice(t.workerDrinking, choiceOf(!s.worker.drinking), 2) == 1;
    ask.say(withDetails(t.workerSequence, {std::to_string(q)}));
    // Indexed by the sequence number itself, not by q - 1; at() throws if there is no such entry.
    SequenceAdditions& a = s.added.at(static_cast<size_t>(q));
    a.walkingSpeed = ask.number(t.workerWalkingSpeed, a.walkingSpeed, kWalkingSpeedLimit);
    a.walkingDirection = ask.number(t.workerWalkingDirection, a.walkingDirection, kWalkingDirectionLimit);
    a.Ap = ask.number(t.workerAp, a.Ap, kFractionLimit);
    a.Fr = ask.number(t.workerFr, a.Fr, kFractionLimit);
    a.solarLoad = ask.choice(t.workerSolarLoad, choiceOf(a.solarLoad), 2) == 2;
    ask.say(t.workerEnsembles);
    // The enum counts from 0 and the question from 1: value 0 is shown as 1, and answer 1 is
    // stored as 0.
    a.ensemble =
        static_cast<Ensemble>(ask.choice(t.workerEnsemble, static_cast<int>(a.ensemble) + 1, kEnsembleCount) - 1);
    a.hood = ask.choice(t.workerHood, choiceOf(a.hood), 2) == 2;
    d.printAt(ask.row(), kTextColumn, t.pressKeyToGoBack);
    app.keyboard->waitKey();
}
