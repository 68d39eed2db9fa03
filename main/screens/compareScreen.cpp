/*
 * Runs two situations through the engine one after the other and shows how they compare. The run
 * screen works on the App's own situation and results, so the file's situation is lent to the App
 * for the second run and the one on screen is put back from copies. The limit check's notes are
 * gathered first and the two assessments next; the answer and the names of the files written then
 * go in front of the notes, on a page that waits for a key.
 */
#include "screens/compareScreen.h"

#include <string>
#include <vector>

#include "clock.h"
#include "console.h"
#include "display.h"
#include "indices/checks.h"
#include "keyboard.h"
#include "model/fieldEntry.h"
#include "model/setup.h"
#include "model/situationFiles.h"
#include "outputs/comparison.h"
#include "outputs/comparisonPdf.h"
#include "outputs/reportFiles.h"
#include "screens/app.h"
#include "screens/entryScreen.h"
#include "screens/fileScreens.h"
#include "screens/runScreens.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kFirstRow = 6;
constexpr int kTextColumn = 5;
constexpr int kTextWidth = 72;  // columns 5 to 76
constexpr int kKeyRow = 24;     // below the text on every profile

// The assessment of app.situation after both runs on it; nothing when the
// runs are refused (their screen said why).
std::optional<Assessment> assessedOnScreen(App& app, const std::string& name) {
    if (!runEngineAndShow(app, true)) return std::nullopt;
    return assessmentOf(app.situation, app.results, name, languageOf(app.setup).code, today());
}

void showLines(App& app, const std::vector<std::string>& lines) {
    Display& d = *app.display;
    d.clear();
    drawBanner(app);
    d.printAt(kHeadingRow, kTextColumn, languageOf(app.setup).compareHeading);
    int row = kFirstRow;
    for (const std::string& line : lines) {
        // A line wider than 72 columns is wrapped. Parts that would reach row 23 are dropped, so
        // the last text row is 22 and the key prompt on row 24 stays clear.
        for (const std::string& part : linesOfWidth(line, kTextWidth))
            if (row < kKeyRow - 1) d.printAt(row++, kTextColumn, part);
        ++row;
    }
    d.printAt(kKeyRow, kTextColumn, languageOf(app.setup).pressKeyToGoBack);
    app.keyboard->waitKey();
}

}  // namespace

void compareWithSituationFile(App& app) {
    const LanguageTexts& t = languageOf(app.setup);
    const std::optional<std::string> name = chooseSituationFile(app, t.compareHeading);
    if (!name) return;
    Situation after = situationOfFile(*name + kSituationExtension, *name, app.situation, app.labels).situation;
    FieldEntry entry = entryOfSequence(after, 1);
    std::vector<std::string> lines;
    // The note is asked for without a length limit, since showLines wraps it later; each
    // correction makes an entry of its own.
    for (const Correction& c : prepareEverySequence(after, entry))
        lines.push_back(*name + ": " + correctionNote({c}, 0, after.units, t, std::string::npos));

    Compared c;
    c.beforeName = assessmentBaseName(app.lastSituationName);
    c.afterName = *name;
    // The runs of the file leave the situation on screen and its results as
    // they were, whatever happens.
    const Situation shown = app.situation;
    const RunResults results = app.results;
    try {
        std::optional<Assessment> before = assessedOnScreen(app, app.lastSituationName);
        if (!before) return;
        c.before = *before;
        app.situation = after;
        std::optional<Assessment> afterAssessed = assessedOnScreen(app, *name);
        // Put back before the outcome is looked at, so that a refused second run leaves the
        // screen's own situation in place as well.
        app.situation = shown;
        app.results = results;
        if (!afterAssessed) return;
        c.after = *afterAssessed;
    } catch (...) {
        app.situation = shown;
        app.results = results;
        throw;
    }
    const std::string answer = comparisonAnswer(c, t, app.situation.units);
    const std::vector<std::string> written = writeComparisonFiles(c, app.labels, answer);
    lines.insert(lines.begin(), {answer, messageText(t, &LanguageTexts::compareWritten, written[0] + ", " + written[1])});
    showLines(app, lines);
}
