/*
 * Turns the validity of a sequence's ISO 7730 and ISO 7933 results into screen text. Each text
 * starts from validityOf, is worded in the setup's language and the situation's units, and is held
 * to a column width.
 */
#include "validityMarks.h"

#include "app.h"
#include "entryScreen.h"

namespace {

constexpr size_t kResultsPageWidth = 68;  // columns 10..77 inside the 640 × 480 page's frame

// Columns from column 5 whose cells end inside the status frame: 74 with
// 8-pixel cells, 71 with the 9-pixel cells of Hercules.
size_t statusRoom(const App& app) {
    const DisplayProfile& p = *app.profile;
    return static_cast<size_t>(statusFrameRight(p) / p.canvas.cellWidth - (kStatusColumn - 1));
}


}  // namespace

ValidityWording wordingOf(const App& app) {
    return ValidityWording{languageOf(app.setup).code, app.situation.units};
}

// The caller's comfort must belong to the current sequence; it is not recomputed here.
std::string indexMark(const App& app, const Comfort& comfort) {
    const Situation& s = app.situation;
    const SequenceValidity m = validityOf(s, s.currentSequence, comfort);
    return screenShortMark(m.iso7730, m.iso7933, wordingOf(app), statusRoom(app));
}

std::string selectedFieldReasons(const App& app) {
    Situation prepared = app.situation;
    // Works on a copy, so the app's own situation stays as it was.
    prepare(prepared);
    const int q = prepared.currentSequence;
    const SequenceValidity m = validityOf(prepared, q, computeComfort(prepared, q));
    // Cut after conversion, because the room counts screen cells, one byte each.
    return screenBytes(fieldReasons(app.screen.selectedField, m.iso7730, m.iso7933, wordingOf(app)))
        .substr(0, statusRoom(app));
}

std::string resultsPageMark(const App& app, int q) {
    const Situation& s = app.situation;
    const SequenceValidity m = validityOf(s, q, computeComfort(s, q));
    return screenOutsideLine(Standard::ISO7933, m.iso7933, wordingOf(app), kResultsPageWidth);
}
