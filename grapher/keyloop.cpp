/*
 * Runs the grapher from loading its data to the end key, turning polled keys into changes of the
 * shared Grapher state. Key actions change settings or load data and set request flags in g.loop;
 * runKeyLoop acts on these flags in the same pass. Actions that use the text screen close the
 * charts first and rely on the redraw that follows to bring the chart back. A FileError from
 * loading another quantity is not caught in the loop and ends the run.
 */
#include "keyloop.h"

#include <cfloat>

#include "axes.h"
#include "console.h"
#include "display.h"
#include "fileerror.h"
#include "grasubpg.h"
#include "keyboard.h"
#include "listinput.h"
#include "languages.h"
#include "plot.h"
#include "printform.h"
#include "series.h"

const RangeQuestion RangeQuestions[6] = {
    {"Upper Limit of the graph  (RET=", ") :"},
    {"Lower Limit of the graph   (RET=", ") :"},
    {"Number of divisions(3-10) on the Y axis (RET=", ") :"},
    {"Upper Limit on the X axis (RET = ", " ) :"},
    {"Lower Limit on the X axis (RET = ", " ) :"},
    {"Number of divisions(3-10) on the X axis (RET=", ") :"},
};

namespace {

// A typed number kept in a 16-bit item: rounded half to even, limited to its range.
int16_t wholeNumber(double value) {
    // Rounding comes before the limits: 2.5 becomes 2, and 32767.5 becomes 32768, which is then
    // held to 32767 so that the cast stays in range.
    double v = roundHalfEven(value);
    if (!(v >= -32768)) v = -32768;  // NaN too
    if (v > 32767) v = 32767;
    return static_cast<int16_t>(v);
}

// A typed limit kept in a 32-bit float, limited to the float range.
float limitValue(double value) {
    // Limited before the cast, because converting a double beyond the float range is undefined;
    // 1e39 becomes FLT_MAX.
    if (value > FLT_MAX) return FLT_MAX;
    if (value < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(value);
}

std::string questionText(int i, float value) {
    return std::string(RangeQuestions[i].before) + printForm(value) + RangeQuestions[i].after;
}

// Asks question i with the current value; an empty entry keeps it.
bool askValue(ChartScreen& screen, int i, float value, double& entry) {
    std::string text = askText(screen.display(), screen.keyboard(), questionText(i, value));
    // The caller then leaves the stored value as it is, rather than reading back the printed form
    // shown in the question.
    if (text.empty()) return false;
    entry = leadingNumber(text);
    return true;
}

void askLimit(ChartScreen& screen, int i, float& limit) {
    double entry = 0;
    if (askValue(screen, i, limit, entry)) limit = limitValue(entry);
}

void askDivisions(ChartScreen& screen, int i, int16_t& divisions) {
    double entry = 0;
    if (askValue(screen, i, divisions, entry)) divisions = wholeNumber(entry);
}

void redraw(Grapher& g, ChartScreen& screen) {
    // drawChart hands the time limits, divisions and label straight to the kit, so the time axis
    // has to be prepared before it.
    prepareTimeAxis(g);
    drawChart(g, screen);
}

}  // namespace

void rangeDialog(Grapher& g, ChartScreen& screen) {
    ChartSettings& c = g.chart;
    Display& display = screen.display();
    screen.closeCharts(false, true);
    display.newLine();
    int16_t answer = wholeNumber(askNumber(display, screen.keyboard(), "INITIAL VALUES (=1), or at CHOICE (=2) "));
    if (answer == 1) {
        c.scaleMode = 0;
    } else if (answer == 2) {
        askLimit(screen, 0, c.valueUpper);
        askLimit(screen, 1, c.valueLower);
        askDivisions(screen, 2, c.valueDivisions);
        display.newLine();
        askLimit(screen, 3, c.timeUpper);
        askLimit(screen, 4, c.timeLower);
        askDivisions(screen, 5, c.timeDivisions);
        display.newLine();
        display.newLine();
        c.scaleMode = 1;
    } else {
        // Any other answer becomes the mode itself: 0 gives the same mode as answer 1, and 5 gives
        // mode 5.
        c.scaleMode = answer;
    }
}

void printChart(Grapher& g, ChartScreen& screen) {
    screen.closeCharts(false, true);
    // Set before the drawing, since drawChart reads it to leave out the key help and the model
    // line.
    g.chart.printFlag = 1;
    redraw(g, screen);
    screen.closeCharts(true, true);
    screen.display().clear();
    // Cleared before the redraw that handleKey requests for F10, so the chart comes back with its
    // key help.
    g.chart.printFlag = 0;
}

void changeQuantity(Grapher& g, ChartScreen& screen, int step) {
    g.plottedColumn += step;
    // One wrap is enough for steps of 1: from 57, +1 gives 58 and wraps to 55; from 55, -1 gives
    // 54 and wraps to 57.
    if (g.plottedColumn > kColumnWaterLoss) g.plottedColumn = kColumnTre;
    if (g.plottedColumn < kColumnTre) g.plottedColumn = kColumnWaterLoss;
    screen.closeCharts(false, true);
    screen.display().clear();
    // Must follow the change of plottedColumn, which selects the column that is read.
    loadSeries(g);
    // Limits typed for the previous quantity are in another unit, so they are not kept for the new
    // one.
    g.chart.scaleMode = 0;
}

void handleKey(Grapher& g, ChartScreen& screen, const Key& key) {
    if (!key.extended()) return;
    LoopState& loop = g.loop;
    bool redrawKey = true;
    switch (key.code) {
        case scan::F1: break;
        case scan::F8: rangeDialog(g, screen); break;
        case scan::F10: printChart(g, screen); break;
        case scan::PgDn: changeQuantity(g, screen, +1); break;
        case scan::PgUp: changeQuantity(g, screen, -1); break;
        case scan::F12:
            // Returning here skips the requests below, so the last pass draws nothing more before
            // the loop ends.
            loop.endRequest = 1;
            loop.redrawRequest = 0;
            return;
        case scan::F4:
        case scan::Home:
        case scan::End:
        case scan::Left:
        case scan::Right:
        case scan::Up:
        case scan::Down: redrawKey = false; break;
        default: return;
    }
    if (redrawKey) loop.redrawRequest = 1;
    loop.refreshRequest = 1;
}

void runKeyLoop(Grapher& g, ChartScreen& screen) {
    LoopState& loop = g.loop;
    while (loop.endRequest == 0) {
        screen.update();
        Key key = screen.keyboard().pollKey();
        // A redraw request lasts one pass; without this reset one key would redraw the chart on
        // every later pass.
        loop.redrawRequest = 0;
        if (!key.none()) handleKey(g, screen, key);
        if (loop.redrawRequest) {
            redraw(g, screen);
            loop.refreshCounter = 0;
        }
        if (loop.refreshRequest) {
            ++loop.refreshCounter;
            // Passes without a counted key do not get here. From 0, the 76th cursor key redraws;
            // after a redraw key, which itself counts as 1, the 75th does.
            if (loop.refreshCounter > kRefreshAfter) {
                loop.refreshCounter = 0;
                redraw(g, screen);
            }
            loop.refreshRequest = 0;
        }
    }
    screen.closeCharts(false, true);
}

void runGrapher(Display& display, Keyboard& keyboard) {
    display.setMode(Mode::Text);
    display.clear();
    Grapher g;
    try {
        startGrapher(g);
    } catch (const FileError& e) {
        // Without its setup file the grapher says so in its window too; the
        // other files are the main program's, which says what went wrong.
        if (e.file() == kSetupFile || e.file() == kLanguageList || e.file().rfind(textsFileName(""), 0) == 0) {
            std::string prompt;
            try {
                prompt = messageText(firstLanguage(), &LanguageTexts::pressKeyToEnd);
            } catch (const FileError&) {
                // no texts to ask for the key with
            }
            showEndingMessage(display, keyboard, e.what(), prompt);
        }
        // Passed on even when the window has shown the message, so that main prints it on standard
        // error and returns 1.
        throw;
    }
    ChartScreen screen(display, keyboard);
    // Built once from the loaded data, so every hardcopy of the run carries the date on which the
    // grapher was started.
    screen.setHardcopyFooter(hardcopyFooter(g, today()), *g.labels.language);
    redraw(g, screen);
    g.loop = LoopState{};
    runKeyLoop(g, screen);
}
