/*
 * Paints the data-entry screen from app.situation and the texts in app.screen.entry, with each
 * field placed by the display profile. paint draws the page without clearing it, highlight moves
 * the filled frame from previousField to selectedField, and the redraw functions rewrite values
 * alone. The status rows are shared by key hints, field help, indices, correction notes and
 * messages: what is written last is what is seen, and the frame is drawn again afterwards.
 * Changing the sequence or showing the indices goes through prepare first, whose corrections
 * collect in app.screen for the note.
 */
#include "screens/entryScreen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "console.h"
#include "display.h"
#include "files.h"
#include "indices/checks.h"
#include "indices/pmv.h"
#include "indices/recompute.h"
#include "indices/sequenceIndices.h"
#include "indices/wbgt.h"
#include "keyboard.h"
#include "keys.h"
#include "listinput.h"
#include "model/fields.h"
#include "model/units.h"
#include "outputs/editionTexts.h"
#include "screens/app.h"
#include "screens/help.h"
#include "screens/validityMarks.h"

namespace {

constexpr int kStatusWidth = 74;        // columns 5..78 lie inside the status frame
constexpr int kFieldFrameWidth = 88;
constexpr int kSeqNoFrameWidth = 44;
constexpr size_t kTitleLength = 40;     // characters kept of a typed title
constexpr size_t kFileLabelLength = 25;
constexpr size_t kHelpItemLength = 80;
constexpr size_t kEditionsWidth = 25;   // columns 1..25, left of the posture's caption at 27
const char* const kNoFileLabel = "File    :";

Display& screenOf(App& app) { return *app.display; }
const FieldPlace& placeOf(const App& app, int field) { return app.profile->fields.at(static_cast<size_t>(field)); }

// Caption of field i in the display unit system.
std::string captionOf(const App& app, int field) {
    return app.labels.fixed((isImperial(app.situation.units) ? lbl::kFirstCaptionImperial : lbl::kFirstCaptionSI) + field);
}

std::string rightTrimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// Pixel coordinates come out of single-precision arithmetic (1.7 × xoff);
// the screen takes them rounded to whole pixels.

void printValue(App& app, int field) {
    const FieldPlace& p = placeOf(app, field);
    screenOf(app).printAt(p.valueRow, p.valueColumn, fieldValueText(app, field));
}

void fieldFrame(App& app, int field) {
    const FieldPlace& p = placeOf(app, field);
    screenOf(app).rect(p.frameX, p.frameY, p.frameX + kFieldFrameWidth, p.frameY + app.profile->fieldFrameHeight);
}

void fillFieldFrame(App& app, int field, int colour) {
    const FieldPlace& p = placeOf(app, field);
    screenOf(app).fillRect(p.frameX, p.frameY, p.frameX + kFieldFrameWidth, p.frameY + app.profile->fieldFrameHeight,
                           colour);
}

// Field 0: the sequence number right-aligned in 3 columns in its half frame.
void paintSequenceNumber(App& app, bool captions) {
    Display& d = screenOf(app);
    const FieldPlace& p = placeOf(app, kSeqNo);
    d.rect(p.frameX, p.frameY, p.frameX + kSeqNoFrameWidth, p.frameY + app.profile->fieldFrameHeight);
    if (captions) d.printAt(p.captionRow, p.captionColumn, captionOf(app, kSeqNo));
    // The blanks put in front depend on the number: 7 gets two and 12 gets one, so both fill the
    // three columns.
    double number = valueOfFieldText(app.screen.entry.texts[kSeqNo]);
    std::string text = textOfValue(static_cast<float>(number));
    if (number < 10)
        text = "  " + text;
    else if (number < 100)
        text = " " + text;
    d.printAt(p.valueRow, p.valueColumn, text);
}

// Left of the posture, down to its value's row, the editions and the worker
// when they are not 2004's standard worker (F12 changes them): from the
// first row clear of the Pa field's frame, the two standards on one line
// where three rows do not fit (CGA).
void paintEditions(App& app) {
    if (!namesEditions(app.situation)) return;
    const DisplayProfile& p = *app.profile;
    const FieldPlace& pa = placeOf(app, kPa);
    const int paFrameBottom = pa.frameY + p.fieldFrameHeight;
    // Text rows count from 1, so row r starts at pixel (r - 1) × cellHeight. With cells of 16 and
    // a frame bottom at 100, row 7 starts at 96 and is passed over, while row 8 at 112 is taken.
    int row = placeOf(app, kPosture).captionRow;
    while ((row - 1) * p.canvas.cellHeight <= paFrameBottom) ++row;
    const int last = placeOf(app, kPosture).valueRow;
    std::vector<std::string> lines = entryScreenNote(app.situation, {languageOf(app.setup), '.', app.situation.units});
    // Joining drops the first four characters of the second line and relies on entryScreenNote
    // giving three lines.
    if (last - row + 1 < static_cast<int>(lines.size())) lines = {lines[0] + " " + lines[1].substr(4), lines[2]};
    for (const std::string& line : lines) screenOf(app).printAt(row++, 1, line.substr(0, kEditionsWidth));
}

// Blanks the 74 columns of a status row. The blanks can run over the frame's right line, so
// whoever calls this has the status frame drawn again before finishing.
void blankRow(App& app, int row) { screenOf(app).printAt(row, kStatusColumn, std::string(kStatusWidth, ' ')); }

// What status line 1 can hold from column 5 without running into the next row.
std::string fitStatus(const std::string& text) { return text.substr(0, 80 - kStatusColumn + 1); }

}  // namespace

// The drawing colour becomes 3 when the setup asks for colour and the profile's canvas has it.
// Otherwise the attribute is 0 and the colour that setMode leaves stays in force.
void openGraphicsScreen(App& app) {
    Display& d = screenOf(app);
    d.setMode(app.profile->mode);
    app.screen.colourAttribute = app.setup.colourOption == 1 && app.profile->canvas.colour ? 3 : 0;
    if (app.screen.colourAttribute != 0) d.setDrawColour(app.screen.colourAttribute);
}

void drawBanner(App& app) {
    Display& d = screenOf(app);
    const DisplayProfile& p = *app.profile;
    d.printAt(p.bannerRow, kBannerColumn, app.labels.fixed(lbl::kBanner));
    d.rect(kBannerFrameLeft, p.bannerTop, kBannerFrameRight, p.bannerBottom);
}

// A number is written as two blanks and its text padded to six characters: "21.5" gives eight
// columns, enough to cover a longer value left from before. A text of more than six characters is
// not cut. A posture other than 1 or 2 gives eight blanks, so an empty field shows no word.
std::string fieldValueText(const App& app, int field) {
    const std::string& text = app.screen.entry.texts.at(static_cast<size_t>(field));
    if (field == kPosture) {
        double v = valueOfFieldText(text);
        if (v == 1) return app.labels.fixed(lbl::kSeated);
        if (v == 2) return app.labels.fixed(lbl::kStanding);
        return std::string(8, ' ');
    }
    std::string shown = "  " + text;
    if (text.size() < 6) shown.append(6 - text.size(), ' ');
    return shown;
}

// The screen is not cleared here. Callers that cleared it must ask for the captions; those that
// only changed values pass false and leave the captions standing.
void paint(App& app, bool captions, bool statusLines) {
    Display& d = screenOf(app);
    const DisplayProfile& p = *app.profile;
    const Situation& s = app.situation;

    drawBanner(app);

    // The title row holds 78 columns from column 3; a longer title loaded
    // from a file is shown cut there instead of running into the next row.
    std::string title = s.situationTitle.substr(0, 78);
    d.printAt(p.titleRow, 3, title);
    // The frame grows with the text by 9 pixels a character: a title of 20 characters reaches from
    // x = 10 to 190 plus the profile's offset.
    d.rect(10, p.titleTop, 10 + 9 * static_cast<int>(title.size()) + p.xoff, p.titleBottom);

    std::string file = s.fileLabel.substr(0, kFileLabelLength);
    // A label that is just the heading carries no file name, so neither text nor frame is drawn
    // for it.
    if (file != kNoFileLabel) {
        d.printAt(p.titleRow, 52, file);
        d.rect(400 + p.xoff, p.titleTop, 400 + 9 * static_cast<int>(file.size()) + 2 * p.xoff, p.titleBottom);
    }

    // Starts at 1 because field 0, the sequence number, has a narrower frame and its own alignment
    // and is painted after the loop.
    for (int i = 1; i < kFieldCount; ++i) {
        if (captions) {
            const FieldPlace& f = placeOf(app, i);
            d.printAt(f.captionRow, f.captionColumn, captionOf(app, i));
        }
        fieldFrame(app, i);
        printValue(app, i);
    }
    paintSequenceNumber(app, captions);
    paintEditions(app);

    // With both fields equal, a highlight that follows has no older field to clear.
    app.screen.previousField = app.screen.selectedField;
    if (statusLines) showNormalStatusLines(app);
}

// The old field is cleared before the new one is filled. The order matters when both are the same
// field: the other way round, the clearing would wipe out the highlight. Filling covers frame and
// value alike, so the old field gets both back and the new one its value.
void highlight(App& app) {
    Display& d = screenOf(app);
    const int previous = app.screen.previousField, selected = app.screen.selectedField;
    fillFieldFrame(app, previous, 0);
    fieldFrame(app, previous);
    printValue(app, previous);
    fillFieldFrame(app, selected, d.drawColour());
    printValue(app, selected);
}

namespace {

// Numbers come padded from fieldValueText but posture words come as the label table has them, so
// the eight columns are blanked first to leave no rest of a longer text.
void rewriteValue(App& app, int field) {
    const FieldPlace& p = placeOf(app, field);
    screenOf(app).printAt(p.valueRow, p.valueColumn, std::string(8, ' '));
    printValue(app, field);
}

}  // namespace

void redrawField(App& app) { rewriteValue(app, app.screen.selectedField); }

void redrawFieldValues(App& app) {
    for (int i = 1; i < kFieldCount; ++i) rewriteValue(app, i);
}

void blankStatusLines(App& app) {
    blankRow(app, app.profile->status1Row);
    blankRow(app, app.profile->status2Row);
}

void drawStatusFrame(App& app) {
    const DisplayProfile& p = *app.profile;
    screenOf(app).rect(kStatusFrameLeft, p.statusTop, statusFrameRight(p), p.statusBottom);
}

void showNormalStatusLines(App& app) {
    const DisplayProfile& p = *app.profile;
    blankStatusLines(app);
    blankRow(app, p.statusExtraRow);
    screenOf(app).printAt(p.status1Row, kStatusColumn, app.labels(lbl::kStatusLine1));
    screenOf(app).printAt(p.status2Row, kStatusColumn, app.labels(lbl::kStatusLine2));
    drawStatusFrame(app);
}

// The help file has two text items per field, in field order, and is read from its start each
// time. For field 3 six items are read, and the fifth and sixth remain in first and second.
void showFieldHelp(App& app) {
    const std::string name = "AIDE" + app.setup.languageSuffix;
    ListReader in(readDataFile(name), name);
    std::string first, second;
    for (int field = 1; field <= app.screen.selectedField; ++field) {
        first = in.readText().substr(0, kHelpItemLength);
        second = in.readText().substr(0, kHelpItemLength);
    }
    const DisplayProfile& p = *app.profile;
    blankStatusLines(app);
    screenOf(app).printAt(p.status1Row, kStatusColumn, fitStatus(rightTrimmed(first)));
    screenOf(app).printAt(p.status2Row, kStatusColumn, fitStatus(rightTrimmed(second)));
    // Between the help lines: why the field's value lies outside a validated range.
    blankRow(app, p.statusExtraRow);
    screenOf(app).printAt(p.statusExtraRow, kStatusColumn, selectedFieldReasons(app));
    drawStatusFrame(app);
}

namespace {

void append(std::vector<Correction>& to, const std::vector<Correction>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

// Corrections are added to those already held instead of replacing them, because one key can lead
// to several checks: showIndices prepares again after each help page.
void prepare(App& app) { append(app.screen.corrections, prepare(app.situation, app.screen.entry)); }

void prepareEverySequence(App& app) {
    append(app.screen.corrections, prepareEverySequence(app.situation, app.screen.entry));
}

// Corrections that still hold for the situation come before the remark, which is shown when they
// give no note. With neither, the row keeps what it has and the flag is not touched.
void showCorrectionNote(App& app) {
    const Situation& s = app.situation;
    const DisplayProfile& p = *app.profile;
    const size_t room = statusRoom(p);
    std::string note = correctionNote(keptCorrections(app.screen.corrections, s), app.screen.entry.sequence, s.units,
                                      languageOf(app.setup), room);
    if (note.empty()) note = app.screen.remark;
    if (note.empty()) return;
    blankRow(app, p.statusExtraRow);
    screenOf(app).printAt(p.statusExtraRow, kStatusColumn, note.substr(0, room));
    // On Hercules the 74 columns of the row reach past the frame's right line.
    drawStatusFrame(app);
    app.screen.correctionNoteShown = true;
}

// The flag guards the row: without a note on it, other text there, such as a field's help, is not
// wiped.
void clearCorrectionNote(App& app) {
    if (!app.screen.correctionNoteShown) return;
    blankRow(app, app.profile->statusExtraRow);
    drawStatusFrame(app);
    app.screen.correctionNoteShown = false;
}

// Each round checks the entry, computes the indices and paints them, then waits for a key. F1 and
// F2 open a help page and start another round; any other key ends the loop and is used up by that,
// not handed on.
void showIndices(App& app) {
    Display& d = screenOf(app);
    const DisplayProfile& p = *app.profile;
    for (;;) {
        prepare(app);
        const Situation& s = app.situation;
        const FieldEntry& e = app.screen.entry;
        Comfort comfort = computeComfort(s, e.sequence);
        HeatStress stress = computeWBGT(s, e.sequence, e.working);
        paint(app, false, false);

        blankStatusLines(app);
        // The current editions: the WBGT of ISO 7243:2017, effective, with both references.
        const std::string indexLine =
            s.editions == Editions::current
                ? indexLine2017(comfort, heatStress2017Of(s, e.sequence, stress), {languageOf(app.setup), '.', s.units})
                : indexStatusText(comfort, stress, s.units, app.labels(lbl::kWbgtReference));
        d.printAt(p.status1Row, kStatusColumn, indexLine);
        d.printAt(p.status2Row, kStatusColumn, app.labels(lbl::kIndexKeysLeft));
        d.printAt(p.status2Row, kIndexKeysRightColumn, app.labels(lbl::kIndexKeysRight));
        blankRow(app, p.statusExtraRow);
        d.printAt(p.statusExtraRow, kStatusColumn, indexMark(app, comfort));
        drawStatusFrame(app);
        // Written after the index mark on the same row, so a correction note takes the mark's
        // place when there is one.
        showCorrectionNote(app);

        const int code = app.keyboard->waitKey().code;
        if (code != scan::F1 && code != scan::F2) break;
        showHelpFile(app, code == scan::F1 ? "AIDEPMV" : "AIDEWBGT");
        // The help page has replaced the screen, so captions and highlight are drawn anew. The
        // status lines are left out because the next round writes its own.
        d.clear();
        paint(app, true, false);
        highlight(app);
    }
    blankStatusLines(app);
    blankRow(app, p.statusExtraRow);
    paint(app, false, true);
}

void editTitle(App& app) {
    Display& d = screenOf(app);
    Situation& s = app.situation;
    d.clear();
    drawBanner(app);
    d.printAt(8, 16, app.labels(lbl::kTitleHeading) + s.situationTitle);
    d.printAt(10, 5, app.labels(lbl::kTitlePrompt) + "? ");
    std::string line = readLine(d, *app.keyboard);
    d.clear();
    // An empty line keeps the title as it was; a typed one is cut to 40 characters.
    if (!line.empty()) s.situationTitle = line.substr(0, kTitleLength);
    paint(app, true, true);
    highlight(app);
}

namespace {

// Sequence q shown, its number in field 0.
void showNumberedSequence(App& app, int q) {
    // The number is stored before showSequence takes the sequence into the entry, since field 0 is
    // painted from the entry's text.
    app.situation.value(kSeqNo, q) = static_cast<float>(q);
    showSequence(app.situation, app.screen.entry, q);
    paint(app, false, true);
}

}  // namespace

// The sequence being left is checked before another is shown. On sequence 3 of 3 the count becomes
// 4 and the new sequence starts with posture 1, seated; on sequence 2 of 3 the existing third is
// shown unchanged. The count is not compared with a maximum here, so the caller must do that
// first.
void nextSequence(App& app) {
    Situation& s = app.situation;
    prepare(app);
    const int q = app.screen.entry.sequence;
    if (s.sequenceCount <= q) {
        ++s.sequenceCount;
        s.value(kPosture, s.sequenceCount) = 1;
    }
    showNumberedSequence(app, q + 1);
}

// The number is lowered without a test, so the caller must be on sequence 2 or higher.
void previousSequence(App& app) {
    prepare(app);
    showNumberedSequence(app, app.screen.entry.sequence - 1);
}

void showStatusMessage(App& app, const std::string& message) {
    blankRow(app, app.profile->status1Row);
    screenOf(app).printAt(app.profile->status1Row, kStatusColumn, fitStatus(message));
    drawStatusFrame(app);
}

void showReportWritten(App& app, const std::string& report, const std::string& assessment) {
    const DisplayProfile& p = *app.profile;
    const bool noted = !keptCorrections(app.screen.corrections, app.situation).empty();
    const int row = noted ? p.status2Row : p.statusExtraRow;
    blankRow(app, row);
    screenOf(app).printAt(row, kStatusColumn, assessment.substr(0, statusRoom(p)));
    showStatusMessage(app, report);
}

// Sets the graphics mode again and repaints everything, whatever the failed operation left on the
// screen. The message comes last because paint writes the key hints to the same status line.
void showOperationError(App& app, const std::string& message) {
    Display& d = screenOf(app);
    openGraphicsScreen(app);
    // The colour chosen with "+" and "-" survives the new screen.
    if (app.screen.paletteIndex != 0) {
        const PaletteColour& c = PaletteTable.at(static_cast<size_t>(app.screen.paletteIndex));
        d.setPaletteEntry(app.screen.colourAttribute, c.red, c.green, c.blue);
    }
    paint(app, true, true);
    showStatusMessage(app, message);
}
