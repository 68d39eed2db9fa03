/*
 * Carries a situation through two runs of the external engine program and turns the files it
 * leaves into the texts of the results pages. runEngineAndShow checks the durations, then calls
 * runOnce for each worker flag; runOnce starts the engine with startEngineRun and fetches its
 * outputs with readRunOutput. Both runs collect in a local RunResults, which replaces app.results
 * only when both have succeeded. startEngineRun, readRunOutput and resultTexts take no App, so
 * they do not depend on a screen.
 */
#include "engineRun.h"

#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "child.h"
#include "console.h"
#include "display.h"
#include "entryScreen.h"
#include "exchange/minutes.h"
#include "exchange/minuteseries.h"
#include "exchange/runoutputs.h"
#include "exchange/worksequence.h"
#include "fileerror.h"
#include "help.h"
#include "keyboard.h"
#include "keys.h"
#include "languages.h"
#include "listinput.h"
#include "printform.h"
#include "single.h"
#include "units.h"
#include "validityMarks.h"

namespace {

constexpr const char* kEngineProgram = "ZELcalc.EXE";
constexpr float kStartTre = 36.8f;
// A float like the value compared with it: a rectal temperature stored as 39.2 equals it and is
// still shown as a number. Against the double 39.2 the same stored value would count as greater.
constexpr float kTreShownLimit = 39.2f;

// The values are handed over by position, in SI units as stored, so their order must match the
// members of WorkSequence. Sequence q of the table becomes element q - 1. Sequences with a
// duration of 0 are passed on too.
std::vector<WorkSequence> workSequencesOf(const Situation& s) {
    std::vector<WorkSequence> sequences;
    for (int q = 1; q <= s.sequenceCount; ++q)
        sequences.push_back({s.value(kDuration, q), s.value(kTa, q), s.value(kPa, q), s.value(kTr, q),
                             s.value(kVa, q), s.value(kM, q), s.value(kW, q), s.value(kPosture, q),
                             s.value(kIcl, q)});
    return sequences;
}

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
    // What is typed is dropped; the prompt only holds the reason on the screen until the line is
    // entered.
    askText(d, *app.keyboard, app.labels(lbl::kTooLongPrompt));
    d.clear();
}

// Only the first line of the engine's error output is told. Without a line break find_first_of
// gives npos and substr keeps the whole text; when the output is empty or starts with a line
// break, the exit status is told instead.
ProgramError engineFailure(const ChildResult& result) {
    std::string said = result.errorOutput.substr(0, result.errorOutput.find_first_of("\r\n"));
    if (said.empty()) return ProgramError(&LanguageTexts::engineEndedWith, std::to_string(result.status));
    return ProgramError(&LanguageTexts::engineFailed, said);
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
    // The callback refers to the display, so the ChildWait must not outlive app.display.
    return ChildWait{[&d] { return d.keepAlive(); }, kEngineTimeLimitSeconds};
}

// One engine run with the flag; its outputs read back into `into`.
void runOnce(App& app, const std::string& flag, int run, RunResults& into) {
    const Situation& s = app.situation;
    // Taken before the next line replaces totalDuration: the read-back must use the total this run
    // was started with. The second run in turn starts from the total the first one returned.
    const float N = into.totalDuration;
    into.totalDuration = startEngineRun(s, N, flag, engineWait(app, run, N));
    RunReadBack back;
    try {
        back = readRunOutput(s, flag, N);
    } catch (const FileError& e) {
        throw ProgramError(&LanguageTexts::engineOutputFailed, e.what());
    }
    const size_t r = static_cast<size_t>(run);
    into.runResults[r] = back.results;
    into.endTre[r] = back.endTre;
    into.endLoss[r] = back.endLoss;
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

// Sets only the column, so the text lands on the row of the printAt before it. A call moved away
// from its printAt would print on another row.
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
    // The blanks bring the cursor to row 15 for the at() that follows; rows 19, 21 do the same.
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

    // Any key ends the page, F1 included: its help is shown first, and then the next page follows,
    // not this one again.
    Key key = app.keyboard->waitKey();
    if (key.extended() && key.code == scan::F1) showHelpFile(app, "AIDEZEL");
    d.clear();
}

}  // namespace

float startEngineRun(const Situation& s, float N, const std::string& flag, const ChildWait& wait) {
    // Tested before anything is removed or written, so that a missing engine leaves the earlier
    // outputs and the work-sequence file as they were.
    if (::access(siblingPath(kEngineProgram).c_str(), X_OK) != 0) throw ProgramError(&LanguageTexts::engineNotFound);
    removeRunOutputs(flag);
    const float written = writeWorkSequenceFile(N, workSequencesOf(s), flag);
    ChildResult result;
    try {
        result = runSibling(kEngineProgram, wait);
    } catch (const FileError& e) {
        throw ProgramError(&LanguageTexts::engineFailed, e.what());
    } catch (const ChildStopped& stop) {
        throw ProgramError(stop.reason == StopReason::Cancelled ? &LanguageTexts::runCancelled
                                                                : &LanguageTexts::engineTimedOut);
    }
    if (result.status != 0) throw engineFailure(result);
    return written;
}

float totalDurationOf(const Situation& s) {
    Single total = 0;
    for (int q = 1; q <= s.sequenceCount; ++q) total = total + s.value(kDuration, q);
    return total.v;
}

// Zero durations are passed over from the end only: durations of 60, 0, 30, 0 give 3, and the
// empty sequence 2 still counts.
int lastSequenceOf(const Situation& s) {
    int last = s.sequenceCount;
    while (last > 0 && s.value(kDuration, last) == 0) --last;
    return last;
}

RunReadBack readRunOutput(const Situation& s, const std::string& flag, float N) {
    const RunOutputs outputs = readRunOutputs(flag, N);
    RunReadBack back;
    back.results = outputs.results;
    // next runs on through all sequences, as the rows are one series for the whole run. With
    // durations of 30 and 45 minutes, sequence 1 ends with row 29 and sequence 2 takes rows 30 to
    // 74. tre and loss are declared outside the loop so that they carry over from one sequence to
    // the next.
    size_t next = 0;
    float tre = kStartTre, loss = 0;
    for (int q = 1; q <= s.sequenceCount; ++q) {
        // Half minutes go to the even number: 2.5 minutes take 2 rows, 3.5 take 4.
        const double minutes = roundHalfEven(s.value(kDuration, q));
        for (double m = 1; m <= minutes; ++m, ++next) {
            // Tested before the row is read: a series shorter than the durations ask for ends as a
            // FileError, not as an access past the vector.
            if (next == outputs.rows.size()) throw FileError(kInputPastEnd, minuteSeriesName(flag));
            const SeriesRow& row = outputs.rows[next];
            tre = columnValue(row, kColumnTre);
            loss = columnValue(row, kColumnWaterLoss);
        }
        back.endTre[static_cast<size_t>(q)] = tre;
        back.endLoss[static_cast<size_t>(q)] = loss;
    }
    return back;
}

float allowableDuration(const ResultValues& r) { return r[kDlimloss95] > r[kDlimtre] ? r[kDlimtre] : r[kDlimloss95]; }

ResultTexts resultTexts(const RunResults& r, int run, int s, const LabelTable& labels) {
    const size_t k = static_cast<size_t>(run), q = static_cast<size_t>(s);
    const ResultValues& res = r.runResults[k];
    const float tre = r.endTre[k][q], loss = r.endLoss[k][q];
    // Whether a limit was reached is judged at the end of sequence s, but the minute belongs to
    // the whole run. With the water-loss limit first passed in sequence 2, page 1 says not reached
    // and page 2 gives the minute. The comparisons are strict, so a value equal to its limit has
    // not reached it.
    auto limitText = [&labels](bool passed, float minute) {
        return passed ? labels(lbl::kReachedAt) + stringForm(round0(minute)) : labels(lbl::kNotReached);
    };
    ResultTexts t;
    t.waterLoss = printForm(round0(loss));
    t.tre = tre > kTreShownLimit ? " >39.2" : stringForm(round1(tre));
    t.dlimtre = limitText(tre > kTreLimit, res[kDlimtre]);
    t.loss50 = limitText(loss > res[kDmax50], res[kDlimloss50]);
    t.loss95 = limitText(loss > res[kDmax95], res[kDlimloss95]);
    t.overall = stringForm(round0(allowableDuration(res)));
    return t;
}

bool exceedsMaxMinutes(const Situation& s) { return totalDurationOf(s) > kMaxMinutes; }

bool runEngineAndShow(App& app, bool quietRun) {
    RunResults& kept = app.results;
    const float total = totalDurationOf(app.situation);
    if (exceedsMaxMinutes(app.situation)) {
        // On a refusal only the total is replaced; the values of the previous pair of runs stay.
        kept.totalDuration = total;
        refuseDuration(app);
        return false;
    }
    // Durations of the screen are 1 to 1000 minutes; only a damaged file
    // holds a negative one, which would let the total pass while another
    // sequence asks for more rows than any file or engine can hold.
    for (int q = 1; q <= app.situation.sequenceCount; ++q)
        if (app.situation.value(kDuration, q) < 0)
            throw ProgramError(&LanguageTexts::negativeDuration, std::to_string(q));
    // Filled by both runs before app.results is touched, so a failure in the second run cannot
    // leave results of two different situations side by side.
    RunResults fresh;
    fresh.totalDuration = total;
    try {
        for (int run = 0; run < 2; ++run) runOnce(app, kWorkerFlags[run], run, fresh);
    } catch (...) {
        // The waiting text of engineWait is still on the screen. The canvas is restored before the
        // exception goes on, so that the caller can draw its message on it.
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
