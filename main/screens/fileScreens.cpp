#include "screens/fileScreens.h"

#include <strings.h>

#include <optional>
#include <string>
#include <vector>

#include "codepage.h"
#include "console.h"
#include "display.h"
#include "fileerror.h"
#include "files.h"
#include "keyboard.h"
#include "languages.h"
#include "listinput.h"
#include "model/situationFiles.h"
#include "model/units.h"
#include "printform.h"
#include "screens/app.h"
#include "screens/entryScreen.h"
#include "screens/questions.h"
#include "screens/unsaved.h"

namespace {

constexpr size_t kListed = 60;          // files shown in the list
constexpr size_t kShownNameLength = 12;  // characters of a name in the list
constexpr size_t kPerColumn = 15;
constexpr int kHeadingColumn = 10;  // of the heading and the prompts
constexpr int kFirstListRow = 7;
constexpr int kPromptRow = 23;
constexpr int kLastColumn = 80;

// List entry k (1..60): four columns of 15, the number at column 1, 21, 41
// or 61 and its name four columns further on.
void showListEntry(Display& d, size_t k, const std::string& name) {
    const size_t column = (k - 1) / kPerColumn;
    const int row = static_cast<int>((k - 1) % kPerColumn) + 7;
    const int numberColumn = static_cast<int>(column) * 20 + 1;
    d.locate(row, numberColumn);
    d.print(printForm(static_cast<float>(k)));
    d.moveToColumn(numberColumn + 4);
    d.print(" : " + name.substr(0, kShownNameLength));
}

// The banner, the heading and the numbered files; returns all their names.
std::vector<std::string> showList(App& app, const std::string& heading) {
    Display& d = *app.display;
    d.clear();
    drawBanner(app);
    d.printAt(5, 10, heading);
    std::vector<std::string> names = situationNames();
    for (size_t k = 1; k <= names.size() && k <= kListed; ++k) showListEntry(d, k, names[k - 1]);
    return names;
}

void backToEntryScreen(App& app) {
    app.display->clear();
    paint(app, true, true);
    highlight(app);
}

void checkName(const std::string& name) {
    if (!isAcceptableName(name)) throw SituationFileError(&LanguageTexts::nameRefused, name);
}

// The file's choice of the user: a number of the list, or a typed name when
// the list is longer than 60. Number 0 cancels (no name at all).
std::optional<std::string> chooseFileToLoad(App& app, const std::vector<std::string>& names) {
    Display& d = *app.display;
    if (names.size() <= kListed) {
        for (;;) {
            d.locate(23, 10);
            double k = roundHalfEven(askNumber(d, *app.keyboard, app.labels(lbl::kLoadNumberPrompt), ": "));
            if (k == 0) return std::nullopt;
            if (k >= 1 && k <= static_cast<double>(names.size())) return names[static_cast<size_t>(k) - 1];
        }
    }
    d.printAt(23, 3, app.labels(lbl::kLoadTooMany));
    d.printAt(24, 10, app.labels(lbl::kLoadNamePrompt));
    d.nextZone();
    return askText(d, *app.keyboard, "");
}

// Saving under `name`: at once onto a new file or onto the situation's own
// (the name it was last loaded or saved under, in any letter case);
// onto the file of another situation only when the user answers yes.
bool mayReplace(App& app, const std::string& name) {
    const std::string file = findFileIgnoringCase(name + kSituationExtension);
    if (file.empty() || ::strcasecmp(name.c_str(), app.lastSituationName.c_str()) == 0) return true;
    return askYesNo(app, messageText(languageOf(app.setup), &LanguageTexts::replaceFile, file), " ");
}

}  // namespace

bool loadSituationFile(App& app, const std::string& file, const std::string& name) {
    const LoadedSituation loaded = situationOfFile(file, name, app.situation, app.labels);
    app.situation = loaded.situation;
    app.screen.entry = entryOfSequence(app.situation, 1);
    markSituationSaved(app);
    app.lastSituationName = name;
    return loaded.titleCleaned;
}

std::optional<std::string> chooseSituationFile(App& app, const std::string& heading) {
    const std::vector<std::string> names = showList(app, heading);
    if (names.empty()) return std::nullopt;
    std::optional<std::string> name = chooseFileToLoad(app, names);
    if (!name || name->empty()) return std::nullopt;
    checkName(*name);
    return name;
}

void loadSituation(App& app) {
    const std::vector<std::string> names = showList(app, app.labels(lbl::kLoadHeading));
    if (names.empty()) {
        // Nothing to choose: where the examples are, under the heading, and
        // back after a key with the situation as it was.
        const LanguageTexts& language = languageOf(app.setup);
        int row = kFirstListRow;
        for (const std::string& line : linesOfWidth(messageText(language, &LanguageTexts::noSituationFiles, examplesFolder()),
                                                    kLastColumn - kHeadingColumn + 1))
            app.display->printAt(row++, kHeadingColumn, line);
        app.display->printAt(kPromptRow, kHeadingColumn, messageText(language, &LanguageTexts::pressKeyToGoBack));
        app.keyboard->waitKey();
        backToEntryScreen(app);
        return;
    }
    const std::optional<std::string> name = chooseFileToLoad(app, names);
    bool titleCleaned = false;
    if (name && !name->empty()) {
        checkName(*name);
        titleCleaned = loadSituationFile(app, *name + kSituationExtension, *name);
    } else if (name) {
        app.situation.fileLabel = app.labels(lbl::kLoadedPrefix);  // an empty name loads nothing
    }
    backToEntryScreen(app);
    if (titleCleaned) showStatusMessage(app, messageText(languageOf(app.setup), &LanguageTexts::titleCleaned));
}

void saveSituation(App& app) {
    const std::vector<std::string> names = showList(app, app.labels(lbl::kSaveHeading));
    Display& d = *app.display;
    if (names.size() > kListed) d.printAt(23, 5, app.labels(lbl::kSaveTooMany));
    d.locate(23, 10);
    const std::string name = askText(d, *app.keyboard, app.labels(lbl::kSaveNamePrompt));
    if (!name.empty()) {
        checkName(name);
        if (!mayReplace(app, name)) {
            backToEntryScreen(app);
            return;
        }
        Situation saved = app.situation;
        dropTrailingEmptySequences(saved);
        const std::string file = name + kSituationExtension;
        // The message says whether there is an earlier file, kept as it was.
        const bool kept = !findFileIgnoringCase(file).empty();
        try {
            writeWholeFile(file, situationFileText(saved, saved.units));
        } catch (const FileError& e) {
            throw SituationFileError(kept ? &LanguageTexts::saveFailed : &LanguageTexts::saveFailedNoEarlier, e.what());
        }
        app.situation.sequenceCount = saved.sequenceCount;
        markSituationSaved(app);
        app.lastSituationName = name;
    }
    app.situation.fileLabel = "File : " + cp437OfUtf8(name);
    backToEntryScreen(app);
}
