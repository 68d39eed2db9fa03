#include "situationFiles.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "console.h"
#include "display.h"
#include "entryScreen.h"
#include "fileerror.h"
#include "files.h"
#include "keyboard.h"
#include "listinput.h"
#include "physics.h"
#include "printform.h"
#include "questions.h"
#include "setup.h"
#include "units.h"
#include "unsaved.h"

namespace {

constexpr size_t kListed = 60;          // files shown in the list
constexpr size_t kShownNameLength = 12;  // characters of a name in the list
constexpr size_t kPerColumn = 15;
constexpr int kHeadingColumn = 10;  // of the heading and the prompts
constexpr int kFirstListRow = 7;
constexpr int kPromptRow = 23;
constexpr int kLastColumn = 80;

bool isRegularFile(const char* name) {
    struct stat st;
    return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

bool lessByName(const std::string& a, const std::string& b) {
    int c = ::strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
}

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
std::vector<std::string> showList(App& app, int headingLabel) {
    Display& d = *app.display;
    d.clear();
    drawBanner(app);
    d.printAt(5, 10, app.labels(headingLabel));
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

// A situation file in imperial units holds each value as the imperial text
// of its field shows it, except M and W: these it keeps as whole-body W ×
// 0.316 (kBtuPerW, meant for W/m², applied to the watts of the whole body),
// not as the per-area rate of the screen, as such files always have.
std::string imperialFileText(int field, float x) {
    if (field == kM || field == kW) return textOfValue(round1(static_cast<float>(x * static_cast<double>(kBtuPerW))));
    return siToImperialText(field, x);
}
float siOfImperialFileValue(int field, double v) {
    if (field == kM || field == kW) return round1(static_cast<float>(v / kBtuPerW));
    return imperialToSI(field, v);
}

// Saving under `name`: at once onto a new file or onto the situation's own
// (the name it was last loaded or saved under, in any letter case);
// onto the file of another situation only when the user answers yes.
bool mayReplace(App& app, const std::string& name) {
    const std::string file = findFileIgnoringCase(name + kSituationExtension);
    if (file.empty() || ::strcasecmp(name.c_str(), app.lastSituationName.c_str()) == 0) return true;
    return askYesNo(app, messageText(languageOf(app.setup), &LanguageTexts::replaceFile, file), " ");
}

void readSequences(ListReader& in, Situation& s, int16_t count, bool imperialFile) {
    for (int q = 1; q <= count; ++q) {
        for (int i = 0; i < kFieldCount; ++i) {
            const float x = in.readSingle();
            // An imperial value is taken as its string form reads.
            s.value(i, q) = imperialFile ? siOfImperialFileValue(i, valueOfFieldText(stringForm(x))) : x;
        }
    }
}

}  // namespace

std::vector<std::string> situationNames() {
    std::vector<std::string> names;
    DIR* dir = ::opendir(".");
    if (!dir) return names;
    const size_t extension = std::char_traits<char>::length(kSituationExtension);
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() <= extension || ::strcasecmp(name.c_str() + name.size() - extension, kSituationExtension) != 0) continue;
        if (!isRegularFile(e->d_name)) continue;
        names.push_back(name.substr(0, name.size() - extension));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), lessByName);
    return names;
}

std::string situationFileText(const Situation& s, int16_t units) {
    const bool imperial = isImperial(units);
    std::string out = s.situationTitle + "\r\n";
    out += printForm(s.sequenceCount) + "," + printForm(imperial ? 1 : 0) + "\r\n";
    for (int q = 1; q <= s.sequenceCount; ++q) {
        for (int i = 0; i < kFieldCount; ++i) {
            float x = s.value(i, q);
            if (imperial) x = static_cast<float>(valueOfFieldText(imperialFileText(i, x)));
            if (i > 0) out += ",";
            appendPrintForm(out, x);
        }
        out += "\r\n";
    }
    return out;
}

void dropTrailingEmptySequences(Situation& s) {
    while (s.sequenceCount > 1 && s.value(kDuration, s.sequenceCount) == 0) --s.sequenceCount;
}

Situation situationFromText(const std::string& bytes, const std::string& name, const Situation& current) {
    Situation s = current;
    for (auto& sequence : s.sequences) sequence.fill(0);
    s.ChangedFlags.fill(0);
    s.globeMeasured.fill(false);  // a loaded sequence keeps its tr
    s.skipFieldParse = 0;
    s.working = WorkingClimate{};
    ListReader in(bytes, name);
    try {
        s.situationTitle = in.readLine();
        const int16_t count = in.readInteger();
        const int16_t flag = in.readInteger();
        if (count > kMaxSequences) throw SituationFileError(&LanguageTexts::tooManySequences, name);
        if (count < 1 || (flag != 0 && flag != 1)) throw SituationFileError(&LanguageTexts::notASituationFile, name);
        readSequences(in, s, count, flag == 1);
        s.sequenceCount = count;
    } catch (const FileError& e) {
        if (e.message() == kInputPastEnd) throw;
        throw SituationFileError(&LanguageTexts::notASituationFile, name);
    }
    showFirstSequence(s);
    return s;
}

void showFirstSequence(Situation& s) {
    s.currentSequence = 1;
    if (isImperial(s.units)) {
        siToImperialTexts(s);
    } else {
        for (int i = 0; i < kFieldCount; ++i) s.FieldText[static_cast<size_t>(i)] = textOfValue(s.value(i, 1));
    }
}

bool isAcceptableName(const std::string& name) { return name.find_first_of("/\\") == std::string::npos; }

void loadSituationFile(App& app, const std::string& file, const std::string& name) {
    Situation loaded = situationFromText(readWholeFile(file), file, app.situation);
    loaded.fileLabel = app.labels(lbl::kLoadedPrefix) + name;
    app.situation = loaded;
    markSituationSaved(app);
    app.lastSituationName = name;
}

void loadSituation(App& app) {
    const std::vector<std::string> names = showList(app, lbl::kLoadHeading);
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
    if (name && !name->empty()) {
        checkName(*name);
        loadSituationFile(app, *name + kSituationExtension, *name);
    } else if (name) {
        app.situation.fileLabel = app.labels(lbl::kLoadedPrefix);  // an empty name loads nothing
    }
    backToEntryScreen(app);
}

void saveSituation(App& app) {
    const std::vector<std::string> names = showList(app, lbl::kSaveHeading);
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
    app.situation.fileLabel = "File : " + name;
    backToEntryScreen(app);
}
