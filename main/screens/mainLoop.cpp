#include "screens/mainLoop.h"

#include <array>
#include <exception>
#include <optional>

#include "display.h"
#include "indices/checks.h"
#include "indices/recompute.h"
#include "keyboard.h"
#include "keys.h"
#include "model/situationFiles.h"
#include "model/units.h"
#include "outputs/report.h"
#include "runs/engineRun.h"
#include "screens/app.h"
#include "screens/assistants.h"
#include "screens/entryScreen.h"
#include "screens/fileScreens.h"
#include "screens/compareScreen.h"
#include "screens/help.h"
#include "screens/importScreen.h"
#include "screens/launch.h"
#include "screens/plannerScreen.h"
#include "screens/workerScreen.h"
#include "screens/questions.h"
#include "screens/runScreens.h"

namespace {

constexpr int kDot = 46;
constexpr int kMaxTypedLength = 6;

// Marks the key loop puts in place of the key code: help mode was just
// entered, or an assistant or help screen was shown and the data-entry
// screen is to be repainted.
constexpr int kEnteredHelp = -2;
constexpr int kBackFromHelpScreen = -1;

// Where the highlight goes from field 1..12 (row 0 unused).
struct Moves {
    int left, right, up, down;
};
constexpr std::array<Moves, kFieldCount> kMoves = {{
    {0, 0, 0, 0},
    {12, 2, 12, 4}, {1, 3, 8, 5},  {2, 4, 9, 10}, {3, 5, 1, 11}, {4, 6, 2, 8},  {5, 7, 10, 9},
    {6, 8, 3, 9},   {7, 9, 5, 2},  {8, 10, 6, 3}, {2, 4, 3, 6},  {3, 5, 4, 12}, {3, 5, 11, 1},
}};

Key upperCased(Key key) {
    if (key.text.size() == 1 && key.text[0] >= 'a' && key.text[0] <= 'z') {
        key.text[0] = static_cast<char>(key.text[0] - 'a' + 'A');
        key.code = static_cast<unsigned char>(key.text[0]);
    }
    return key;
}

bool isDigitOrDot(int code) { return code == kDot || (code >= '0' && code <= '9'); }
bool isEditingKey(int code) { return code == chars::Backspace || code == scan::Del || isDigitOrDot(code); }

void editField(App& app, int code) {
    ScreenState& sc = app.screen;
    std::string& text = sc.entry.texts[static_cast<size_t>(sc.selectedField)];
    if (code == chars::Backspace) {
        if (!text.empty()) text.pop_back();
    } else if (code == scan::Del) {
        if (!text.empty()) text.erase(0, 1);
    } else {
        if (sc.selectedField == kPosture) return;
        // The first digit or point typed into a field replaces its text.
        if (!sc.firstKeystroke) text.clear();
        if (text.size() < kMaxTypedLength) text += sc.keyText;
        sc.firstKeystroke = true;
        markTyped(app.situation, sc.entry, sc.selectedField);
    }
    redrawField(app);
}

void showPaletteColour(App& app) {
    const PaletteColour& c = PaletteTable.at(static_cast<size_t>(app.screen.paletteIndex));
    app.display->setPaletteEntry(app.screen.colourAttribute, c.red, c.green, c.blue);
}

void nextColour(App& app) {
    int16_t& index = app.screen.paletteIndex;
    if (++index > kPalettePositions) {
        index = 0;
        app.display->restorePalette();
    } else {
        showPaletteColour(app);
    }
}

void previousColour(App& app) {
    int16_t& index = app.screen.paletteIndex;
    --index;
    if (index == 0) {
        app.display->restorePalette();
        return;
    }
    if (index < 0) index = kPalettePositions;
    showPaletteColour(app);
}

bool isKey(const App& app, int scanCode) { return app.screen.keyCode == scanCode; }

// Back from the runs, the grapher or the report: the data-entry screen whole.
void repaintEntryScreen(App& app) {
    app.display->clear();
    paint(app, true, true);
    highlight(app);
}

std::string reportDestinationText(const App& app) {
    const LanguageTexts& language = languageOf(app.setup);
    if (app.setup.reportDestination == kReportToFile)
        return messageText(language, &LanguageTexts::reportAppended, kReportFile);
    return messageText(language, &LanguageTexts::reportPrinted);
}

// F4 (results pages) and F5 (the runs, then the plot). The grapher is
// started only on the files of runs that succeeded just now, never on those
// an earlier run left.
void runEngine(App& app, bool plot) {
    prepareEverySequence(app);
    app.display->clear();
    bool ran = runEngineAndShow(app, plot);
    if (ran && plot) launchGrapher(app);
    repaintEntryScreen(app);
}

// The function keys of normal mode. F10 only as the key itself: the letter
// "D" shares its code, and typing it must not end the program; F11, F12,
// Shift+F6 and Shift+F8 likewise, whose codes are those of the letters a
// grave, a ring (bytes 0x85 and 0x86 of code page 437), "Y" and "[".
void normalModeKey(App& app, bool extended) {
    Situation& s = app.situation;
    if (isKey(app, scan::F2)) {
        prepare(app);
        paint(app, false, false);
    } else if (isKey(app, scan::F3)) {
        showIndices(app);
    } else if (isKey(app, scan::F4)) {
        runEngine(app, false);
    } else if (isKey(app, scan::F5)) {
        runEngine(app, true);
    } else if (isKey(app, scan::F6)) {
        prepareEverySequence(app);
        app.display->clear();
        const std::string written = runAndPrintReport(app);
        repaintEntryScreen(app);
        // Where the text report went, and the assessment files beside it.
        if (!written.empty()) showReportWritten(app, reportDestinationText(app), written);
    } else if (isKey(app, scan::F7)) {
        editTitle(app);
    } else if (isKey(app, scan::F8)) {
        if (mayDiscardSituation(app, &LanguageTexts::loadUnsaved)) loadSituation(app);
    } else if (isKey(app, scan::F9)) {
        prepareEverySequence(app);
        saveSituation(app);
    } else if (isKey(app, scan::F11) && extended) {
        prepareEverySequence(app);
        workRestPlanner(app);
        repaintEntryScreen(app);
    } else if (isKey(app, scan::ShiftF6) && extended) {
        prepareEverySequence(app);
        compareWithSituationFile(app);
        repaintEntryScreen(app);
    } else if (isKey(app, scan::ShiftF8) && extended) {
        importLogScreen(app);
        repaintEntryScreen(app);
    } else if (isKey(app, scan::F12) && extended) {
        prepareEverySequence(app);
        workerScreen(app);
        repaintEntryScreen(app);
    } else if (isKey(app, scan::PgDn)) {
        if (app.screen.entry.sequence < kMaxSequences) nextSequence(app);
    } else if (isKey(app, scan::PgUp)) {
        if (app.screen.entry.sequence != 1) previousSequence(app);
    } else if (isKey(app, scan::F10) && extended) {
        FieldEntry& e = app.screen.entry;
        e.sequence = sequenceOnScreen(e);
        recompute(s, e);
        if (mayDiscardSituation(app, &LanguageTexts::quitUnsaved))
            app.screen.keepRunning = false;
        else
            redrawFieldValues(app);  // the fields the recompute derived
    }
}

void helpModeKey(App& app) {
    ScreenState& sc = app.screen;
    const int field = sc.selectedField;
    if (isKey(app, scan::F1) && field == kTg) {
        globeAssistant(app);
        sc.keyCode = kBackFromHelpScreen;
    }
    if (isKey(app, scan::F1) && field == kTr) {
        planeRadiantAssistant(app);
        sc.keyCode = kBackFromHelpScreen;
    }
    const char* helpFile = nullptr;
    if (isKey(app, scan::F1) && field == kW) helpFile = "AIDE1";
    if (isKey(app, scan::F1) && field == kM) helpFile = "AIDE2";
    if (isKey(app, scan::F2) && field == kM) helpFile = "AIDE3";
    if (isKey(app, scan::F1) && field == kIcl) helpFile = "AIDE4";
    if (isKey(app, scan::F2) && field == kIcl) helpFile = "AIDE5";
    if (helpFile) {
        showHelpFile(app, helpFile);
        sc.keyCode = kBackFromHelpScreen;
    }
    if (sc.keyCode == kBackFromHelpScreen) {
        app.display->clear();
        paint(app, true, false);
        highlight(app);
    }
}

void moveHighlight(App& app) {
    ScreenState& sc = app.screen;
    const int code = sc.keyCode;
    if (code != scan::Home && code != scan::End && code != scan::Left && code != scan::Right &&
        code != scan::Up && code != scan::Down)
        return;
    if (std::optional<Correction> c = checkField(app.situation, sc.entry, sc.selectedField)) {
        sc.corrections.push_back(*c);
        // The clamp recomputed the sequence: the limits of the fields derived
        // apply too, as before a run, and every field shows what a run uses.
        prepare(app);
        redrawFieldValues(app);
    }
    const Moves& m = kMoves.at(static_cast<size_t>(sc.selectedField));
    switch (code) {
        case scan::Home: sc.selectedField = kDuration; break;
        case scan::End: sc.selectedField = kIcl; break;
        case scan::Left: sc.selectedField = m.left; break;
        case scan::Right: sc.selectedField = m.right; break;
        case scan::Up: sc.selectedField = m.up; break;
        default: sc.selectedField = m.down; break;
    }
}

void dispatch(App& app, bool extended) {
    ScreenState& sc = app.screen;
    if (app.setup.colourOption == 1 && sc.keyText == "+") nextColour(app);
    if (app.setup.colourOption == 1 && sc.keyText == "-") previousColour(app);
    if (sc.helpMode && sc.keyCode == chars::Esc) {
        sc.helpMode = false;
        showNormalStatusLines(app);
    }
    if (!sc.helpMode && sc.keyCode == scan::F1) {
        sc.helpMode = true;
        sc.keyCode = kEnteredHelp;
    }
    if (!sc.helpMode)
        normalModeKey(app, extended);
    else
        helpModeKey(app);
    sc.previousField = sc.selectedField;
    sc.firstKeystroke = false;
    moveHighlight(app);
    if (sc.helpMode &&
        (sc.keyCode == kEnteredHelp || sc.keyCode == kBackFromHelpScreen || sc.selectedField != sc.previousField))
        showFieldHelp(app);
}

}  // namespace

void handleKey(App& app, const Key& typed) {
    const Key key = upperCased(typed);
    ScreenState& sc = app.screen;
    sc.keyText = key.text;
    sc.keyCode = key.code;

    if (sc.selectedField == kPosture && key.code == chars::Space) {
        std::string& posture = app.screen.entry.texts[kPosture];
        posture = valueOfFieldText(posture) == 1 ? "2" : "1";
        redrawField(app);
    }
    if (isEditingKey(key.code)) {
        editField(app, key.code);
        return;
    }
    sc.corrections.clear();
    sc.remark.clear();
    clearCorrectionNote(app);
    try {
        dispatch(app, key.extended());
    } catch (const std::exception& e) {
        // One operation failed (a help file missing, a file that cannot be
        // written): say so and go on with the situation as it is.
        sc.previousField = sc.selectedField;
        sc.firstKeystroke = false;
        const auto* own = dynamic_cast<const ProgramError*>(&e);
        showOperationError(app, own ? own->in(languageOf(app.setup)) : e.what());
    }
    highlight(app);
    // What the limit checks of this key changed, whatever followed them.
    showCorrectionNote(app);
}

void runMainLoop(App& app) {
    while (app.screen.keepRunning) handleKey(app, app.keyboard->waitKey());
}
