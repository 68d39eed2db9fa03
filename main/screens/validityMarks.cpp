/*
 * Words the validity findings of one sequence for three places on the screen. Each route gets its
 * findings from validityOf, has them phrased in the language and units that wordingOf supplies,
 * and bounds the text by the room where it is drawn.
 */
#include "screens/validityMarks.h"

#include "indices/checks.h"
#include "screens/app.h"
#include "screens/layout.h"

namespace {

constexpr size_t kResultsPageWidth = 68;  // columns 10..77 inside the 640 × 480 page's frame


}  // namespace

ValidityWording wordingOf(const App& app) {
    return ValidityWording{languageOf(app.setup).code, app.situation.units};
}

std::string indexMark(const App& app, const Comfort& comfort) {
    const Situation& s = app.situation;
    const SequenceValidity m = validityOf(s, app.screen.entry.sequence, comfort);
    return screenShortMark(m, wordingOf(app), statusRoom(*app.profile));
}

std::string selectedFieldReasons(const App& app) {
    Situation prepared = app.situation;
    FieldEntry entry = app.screen.entry;
    // Works on copies, so asking for help leaves the app's situation and entry as they were.
    prepare(prepared, entry);
    const int q = entry.sequence;
    const SequenceValidity m = validityOf(prepared, q, computeComfort(prepared, q));
    // Cut only after conversion to screen bytes, where one byte fills one column.
    return screenBytes(fieldReasons(app.screen.selectedField, m, wordingOf(app)))
        .substr(0, statusRoom(*app.profile));
}

std::string resultsPageMark(const App& app, int q) {
    const Situation& s = app.situation;
    const SequenceValidity m = validityOf(s, q, computeComfort(s, q));
    return screenOutsideLine(Standard::ISO7933, m.iso7933, wordingOf(app), kResultsPageWidth);
}
