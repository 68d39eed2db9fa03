/*
 * Runs the log import as one dialogue from top to bottom of the screen: the questions, the import,
 * the write, the load, then a report held until a key. The import result travels in one
 * LogImportDone, which is written to disk first and then read back through loadSituationFile, so
 * the situation in the program comes from the file itself. Refusals and file errors up to the
 * write end in showLines and leave app.situation unreplaced. Leaving at the first question or
 * declining the replacement returns without a message.
 */
#include "screens/importScreen.h"

#include <cmath>
#include <string>
#include <vector>

#include "console.h"
#include "display.h"
#include "fileerror.h"
#include "files.h"
#include "import/logImport.h"
#include "keyboard.h"
#include "model/setup.h"
#include "model/situationFiles.h"
#include "screens/app.h"
#include "screens/entryScreen.h"
#include "screens/fileScreens.h"
#include "screens/questions.h"

namespace {

constexpr int kHeadingRow = 4;
constexpr int kFirstRow = 6;
constexpr int kTextColumn = 5;
constexpr int kTextWidth = 72;  // columns 5 to 76
constexpr int kLastTextRow = 22;  // the key prompt below it fits every profile
constexpr int kLongestBlock = 1000;

void openImportScreen(App& app) {
    app.display->clear();
    drawBanner(app);
    app.display->printAt(kHeadingRow, kTextColumn, languageOf(app.setup).importHeading);
}

// The block length asked until it is a whole number of minutes from 1 to
// 1000; Enter alone gives 0, the default block.
int askBlock(App& app, int row) {
    Display& d = *app.display;
    const LanguageTexts& t = languageOf(app.setup);
    for (;;) {
        // Blanks the whole row first, so that a refused longer answer leaves no characters behind
        // the new one.
        d.printAt(row, 1, std::string(80, ' '));
        d.locate(row, kTextColumn);
        const double v = askNumber(d, *app.keyboard, t.importBlockPrompt);
        d.printAt(row + 1, 1, std::string(80, ' '));
        // The floor test refuses fractions: 2.5 asks again, while 15 and 0 pass. The range is
        // checked before the cast to int.
        if (v == 0 || (v == std::floor(v) && v >= 1 && v <= kLongestBlock)) return static_cast<int>(v);
        d.printAt(row + 1, kTextColumn,
                  messageText(t, &LanguageTexts::planAnswerRange, {"1", std::to_string(kLongestBlock)}));
    }
}

// The lines from the row on, each wrapped to the width, as many as fit
// above the key prompt; the last row says how many more there are.
void showLines(App& app, int row, const std::vector<std::string>& lines) {
    std::vector<std::string> wrapped;
    for (const std::string& line : lines)
        for (const std::string& part : linesOfWidth(line, kTextWidth)) wrapped.push_back(part);
    // The row must not lie below kLastTextRow, or the unsigned room - 1 would wrap. From row 10
    // there is room for 13 lines: 20 wrapped lines show 12, and the 13th row reports the other 8.
    const size_t room = static_cast<size_t>(kLastTextRow - row + 1);
    const size_t shown = wrapped.size() <= room ? wrapped.size() : room - 1;
    for (size_t k = 0; k < shown; ++k) app.display->printAt(row + static_cast<int>(k), kTextColumn, wrapped[k]);
    if (shown < wrapped.size())
        app.display->printAt(row + static_cast<int>(shown), kTextColumn,
                             messageText(languageOf(app.setup), &LanguageTexts::importMore,
                                         std::to_string(wrapped.size() - shown)));
    app.display->printAt(kLastTextRow + 2, kTextColumn, languageOf(app.setup).pressKeyToGoBack);
    app.keyboard->waitKey();
}

// What the user typed; false when the user left at the first question.
bool askRequest(App& app, LogImportRequest& r) {
    Display& d = *app.display;
    const LanguageTexts& t = languageOf(app.setup);
    d.locate(kFirstRow, kTextColumn);
    r.log = askText(d, *app.keyboard, t.importLogPrompt);
    if (r.log.empty()) return false;
    d.locate(kFirstRow + 1, kTextColumn);
    r.activities = askText(d, *app.keyboard, t.importActivitiesPrompt);
    // With an activity file named, no block length is asked and blockMinutes keeps its initial
    // value.
    if (r.activities.empty()) r.blockMinutes = askBlock(app, kFirstRow + 2);
    return true;
}

// The refusal: every reading rejected before it, the reason, and that
// nothing was written.
std::vector<std::string> refusalLines(const LanguageTexts& t, const LogFileRefused& refused) {
    std::vector<std::string> lines;
    for (const LogIssue& rejected : refused.rejected) lines.push_back(refused.file + ": " + logIssueText(t, rejected));
    lines.push_back(refused.file + ": " + logIssueText(t, refused.issue));
    lines.push_back(t.logNothingWritten);
    return lines;
}

}  // namespace

void importLogScreen(App& app) {
    if (!mayDiscardSituation(app, &LanguageTexts::loadUnsaved)) return;
    const LanguageTexts& t = languageOf(app.setup);
    openImportScreen(app);
    LogImportRequest r;
    if (!askRequest(app, r)) return;
    const int row = kFirstRow + 4;
    LogImportDone done;
    try {
        done = importLogFiles(r, t, app.situation);
    } catch (const LogFileRefused& refused) {
        showLines(app, row, refusalLines(t, refused));
        return;
    } catch (const FileError& e) {
        showLines(app, row, {e.what(), t.logNothingWritten});
        return;
    }
    // The lookup ignores letter case, so a file whose name differs only in case also brings up the
    // question.
    if (!findFileIgnoringCase(done.situationFile).empty()) {
        app.display->locate(row, kTextColumn);
        if (!askYesNo(app, messageText(t, &LanguageTexts::replaceFile, done.situationFile), " ")) return;
    }
    try {
        writeImportedSituation(done);
    } catch (const FileError& e) {
        // One row further down than the import's own errors, because the replace question may
        // stand on this row.
        showLines(app, row + 1, {e.what(), t.logNothingWritten});
        return;
    }
    // Cuts the extension off the end, which relies on situationFile ending in it. The base name
    // becomes lastSituationName, so a later save under it does not ask about replacing.
    const std::string name = done.situationFile.substr(0, done.situationFile.size() - std::char_traits<char>::length(kSituationExtension));
    loadSituationFile(app, done.situationFile, name);
    std::vector<std::string> lines = {logWrittenText(t, done)};
    for (const std::string& note : logNoteLines(t, done)) lines.push_back(note);
    showLines(app, row + 1, lines);
}
