#include "screens/assistants.h"

#include <cmath>
#include <stdexcept>

#include "console.h"
#include "display.h"
#include "indices/radiant.h"
#include "indices/recompute.h"
#include "languages.h"
#include "listinput.h"
#include "model/units.h"
#include "physics.h"
#include "screens/app.h"
#include "screens/entryScreen.h"
#include "screens/questions.h"
#include "single.h"

namespace {

// An assistant works on the sequence on screen, its fields stored, on a
// cleared screen under the banner.
void openAssistant(App& app) {
    FieldEntry& e = app.screen.entry;
    e.sequence = sequenceOnScreen(e);
    recompute(app.situation, e);
    app.display->clear();
    drawBanner(app);
}

// Field 10 of the current sequence takes tr, now the measured one of the
// radiant pair; the globe temperature follows.
void storeMeanRadiant(App& app, float tr) {
    Situation& s = app.situation;
    FieldEntry& e = app.screen.entry;
    s.value(kTr, e.sequence) = tr;
    e.typed[kTr] = true;
    s.globeMeasured.at(static_cast<size_t>(e.sequence)) = false;
    deriveShown(s, e);
}

const char* temperatureUnit(const App& app) { return unitName(kTemperature, app.situation.units); }

// A temperature (°C) as a field of the data-entry screen writes it, with its
// unit: °C as stored, °F to 0.1 degree (cToF).
std::string fieldTemperatureText(const App& app, float t) {
    const float shown = isImperial(app.situation.units) ? cToF(t) : t;
    return textOfValue(shown) + " " + temperatureUnit(app);
}

}  // namespace

void globeAssistant(App& app) {
    Situation& s = app.situation;
    Display& d = *app.display;
    const bool imperial = isImperial(s.units);
    openAssistant(app);

    d.locate(8, 15);
    Single D = askNumber(d, *app.keyboard, app.labels(imperial ? lbl::kGlobeDiameterImperial : lbl::kGlobeDiameterSI));
    if (imperial) D = D * kCentimetresPerFoot;
    if (D == 0) return;
    if (D < 0) throw ProgramError(&LanguageTexts::globeDiameterNotPositive);
    D = D / 100;

    d.locate(10, 15);
    const Single typed = askNumber(d, *app.keyboard, app.labels(lbl::kGlobeTemperature) + temperatureUnit(app), ": ? ");
    const Single tg = imperial ? Single(fToC(typed.v)) : typed;

    const int q = app.screen.entry.sequence;
    Single ta = s.value(kTa, q), Va = s.value(kVa, q);
    if (Va == 0) Va = 0.01f;
    std::optional<float> tr = globeMeanRadiant(D.v, tg.v, ta.v, Va.v);
    if (!tr) throw ProgramError(&LanguageTexts::globeWithoutMeanRadiant);
    s.value(kVa, q) = Va.v;
    storeMeanRadiant(app, round1(*tr));
    // A globe colder than the air loses heat to surfaces colder still: rare
    // at work, more often a slip of the keys. The reading stands.
    if (tg < ta) {
        const std::string typedText = textOfValue(typed.v) + " " + temperatureUnit(app);
        app.screen.remark = messageText(languageOf(app.setup), &LanguageTexts::globeBelowAir,
                                        {typedText, fieldTemperatureText(app, ta.v)});
    }
}

void planeRadiantAssistant(App& app) {
    Situation& s = app.situation;
    Display& d = *app.display;
    const bool imperial = isImperial(s.units);
    openAssistant(app);

    std::array<float, 6> tpr{};
    for (int i = 1; i <= 6; ++i) {
        d.locate(5 + i, 5);
        if (i == 1) {
            d.print(app.labels(lbl::kPlaneHeading) + temperatureUnit(app));
            d.moveToColumn(55);
        } else {
            d.print(std::string(50, ' '));
        }
        Single t = askNumber(d, *app.keyboard, app.labels.fixed(lbl::kFirstDirection + i - 1), " : ");
        tpr[static_cast<size_t>(i - 1)] = t.v;
        if (tpr[0] == 0) return;
        if (imperial) tpr[static_cast<size_t>(i - 1)] = fToC(t.v);
    }

    int posture = 0;
    while (posture != 1 && posture != 2) {
        d.locate(13, 10);
        double entered = roundHalfEven(askNumber(d, *app.keyboard, app.labels(lbl::kPlanePosture)));
        if (entered == 1 || entered == 2) posture = static_cast<int>(entered);
    }
    d.locate(15, 10);
    const bool knownOrientation = askYesNo(app, app.labels(lbl::kPlaneOrientation));

    float tr = planeMeanRadiant(tpr, posture, knownOrientation);
    s.value(kPosture, app.screen.entry.sequence) = static_cast<float>(posture);
    storeMeanRadiant(app, round2(tr));
}
