/*
 * Detects unsaved work by comparing the situation's file text with the text kept at the last mark,
 * so edits need set no flag.
 */
#include "screens/unsaved.h"

#include <cstdio>

#include "fileerror.h"
#include "files.h"
#include "font.h"
#include "languages.h"
#include "model/situationFiles.h"
#include "screens/app.h"
#include "screens/entryScreen.h"

std::string situationSnapshot(const App& app) {
    // Works on copies because prepare and the trimming may alter what they are given; the live
    // situation and entry stay untouched.
    Situation s = app.situation;
    FieldEntry entry = app.screen.entry;
    prepare(s, entry);
    dropTrailingEmptySequences(s);
    return situationFileText(s, s.units);
}

void markSituationSaved(App& app) { app.savedSituation = situationSnapshot(app); }

bool hasUnsavedChanges(const App& app) {
    // While savedSituation is empty nothing counts as changed, and no snapshot is built.
    return !app.savedSituation.empty() && situationSnapshot(app) != app.savedSituation;
}

void keepUnsavedWork(const App& app) {
    if (!hasUnsavedChanges(app)) return;
    const LanguageTexts& language = languageOf(app.setup);
    std::string said;
    try {
        writeWholeFile(kRecoveryFile, situationSnapshot(app));
        said = terminalText(language, &LanguageTexts::recoveryWritten);
    } catch (const FileError& e) {
        said = terminalText(language, &LanguageTexts::recoveryFailed, e.what());
    }
    std::fprintf(stderr, "%s\n", said.c_str());
}
