/*
 * Asks yes/no questions through the console and lets an unchanged situation be given up without
 * asking.
 */
#include "screens/questions.h"

#include "console.h"
#include "display.h"
#include "model/setup.h"
#include "screens/app.h"
#include "screens/entryScreen.h"
#include "screens/unsaved.h"

bool askYesNo(App& app, const std::string& question, const std::string& ending) {
    return isYes(languageOf(app.setup), askText(*app.display, *app.keyboard, question, ending));
}

bool mayDiscardSituation(App& app, Message question) {
    // Returns before the status lines are touched, so they are blanked and restored only around a
    // question.
    if (!hasUnsavedChanges(app)) return true;
    blankStatusLines(app);
    app.display->locate(app.profile->status1Row, kStatusColumn);
    const bool yes = askYesNo(app, messageText(languageOf(app.setup), question), " ");
    showNormalStatusLines(app);
    return yes;
}
