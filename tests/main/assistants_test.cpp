#include "indices/radiant.h"
#include "screens/assistants.h"

#include <stdexcept>

#include "indices/recompute.h"
#include "model/units.h"
#include "uiRig.h"

using namespace uirig;

TEST(GlobeMeanRadiant, WorkedExamplesAndFormulasWithoutRealResult) {
    // 15 cm globe at 30 °C in air of 25 °C at 0.1 m/s: natural convection
    // (0.632) wins over forced (0.621); tr 32.80.
    std::optional<float> tr = globeMeanRadiant(0.15f, 30, 25, 0.1f);
    ASSERT_TRUE(tr);
    EXPECT_NEAR(*tr, 32.8022, 1e-3);
    EXPECT_EQ(round1(*tr), 32.8f);
    // Forced convection wins at 0.5 m/s: tr 58.29.
    EXPECT_NEAR(*globeMeanRadiant(0.15f, 40, 25, 0.5f), 58.287, 1e-2);
    // Fast air at 1.6 m/s: the forced coefficient (3.2787) is a double-precision
    // formula stored once; worked out in single-precision steps it comes out one
    // unit lower in its last bit and tr rounds to 140.5 instead of 140.6.
    EXPECT_EQ(round1(*globeMeanRadiant(0.15f, 72, 26, 1.6f)), 140.6f);
    // A globe at air temperature radiates as the air.
    EXPECT_NEAR(*globeMeanRadiant(0.05f, 25, 25, 1), 25, 1e-4);
    // A globe far colder than fast hot air, and diameters that are no globe.
    EXPECT_FALSE(globeMeanRadiant(0.15f, 15, 50, 3));
    EXPECT_FALSE(globeMeanRadiant(-0.15f, 30, 25, 0.1f));
    EXPECT_FALSE(globeMeanRadiant(0, 30, 25, 0.1f));
}

TEST(PlaneMeanRadiant, WeightsOfEachPostureAndAnswer) {
    const std::array<float, 6> even = {30, 30, 30, 30, 30, 30};
    for (int posture : {1, 2})
        for (bool known : {true, false}) EXPECT_EQ(round2(planeMeanRadiant(even, posture, known)), 30.0f);
    // One warm direction at a time shows the weight of its pair.
    struct Case {
        int direction, posture;
        bool known;
        double weight;
    } cases[] = {
        {0, 1, true, 0.1286}, {2, 1, true, 0.1571},  {4, 1, true, 0.2143},  {1, 2, true, 0.0606},
        {3, 2, true, 0.1742}, {5, 2, true, 0.2652},  {2, 1, false, 0.1857}, {4, 1, false, 0.1857},
        {0, 2, false, 0.0606}, {3, 2, false, 0.2197}, {5, 2, false, 0.2197},
    };
    for (const Case& c : cases) {
        std::array<float, 6> tpr{};
        tpr[static_cast<size_t>(c.direction)] = 100;
        EXPECT_NEAR(planeMeanRadiant(tpr, c.posture, c.known), 100 * c.weight, 1e-4)
            << c.direction << " " << c.posture << " " << c.known;
    }
}

namespace {

float valueOnScreen(const Rig& rig, int field) {
    return rig.app.situation.value(field, rig.app.screen.entry.sequence);
}

}  // namespace

TEST(GlobeAssistant, StoresTrRoundedAndDerivesTheStandardGlobe) {
    Rig rig;
    rig.start();
    rig.app.screen.entry.texts[kVa] = "0";  // on screen, not yet stored
    rig.app.situation.globeMeasured[1] = true;
    rig.backend.seen.clear();
    rig.queue("15\r30\r");
    globeAssistant(rig.app);
    EXPECT_EQ(valueOnScreen(rig, kTr), 32.8f);
    EXPECT_EQ(rig.text(kTr), "32.8");
    EXPECT_EQ(valueOnScreen(rig, kVa), 0.01f);  // still air is taken as 0.01 m/s, and kept
    EXPECT_EQ(valueOnScreen(rig, kTg), round1(globeFromTr(32.8f, 25, 0.01f)));
    EXPECT_NE(valueOnScreen(rig, kTg), 25.0f);
    // tr is now the measured one, even after a typed globe temperature.
    EXPECT_FALSE(rig.app.situation.globeMeasured[1]);
    // The prompts as the user saw them.
    EXPECT_EQ(trimmed(rig.rowWhenKey(2, 8)), "              L54? 15");
    EXPECT_EQ(trimmed(rig.rowWhenKey(4, 10)), "              L56\xF8" "C: ? 3");
}

TEST(GlobeAssistant, ImperialEntriesAreFeetAndFahrenheit) {
    Rig rig;
    rig.start(3, 1, 1);
    rig.app.screen.entry.texts[kVa] = "98";  // 0.5 m/s
    rig.backend.seen.clear();
    rig.queue("0.5\r104\r");  // 15.24 cm, 40 °C
    globeAssistant(rig.app);
    // 15.24 cm gives 58.18 where 15 cm would give 58.29.
    EXPECT_EQ(valueOnScreen(rig, kTr), 58.2f);
    EXPECT_EQ(rig.text(kTr), "136.8");
    EXPECT_EQ(trimmed(rig.rowWhenKey(0, 8)), "              L55?");
}

// A globe colder than the air is taken, and the data-entry screen says it
// is unusual until the next key. Through the key loop: F1 help mode, F1 on
// tg opens the assistant; ta is 25 °C (77 °F).
TEST(GlobeAssistant, NotesAGlobeColderThanTheAir) {
    struct Case {
        int units;
        const char* language;
        const char* typed;  // diameter, globe temperature
        const char* note;   // "" for none
    } cases[] = {
        {0, ".EN", "15\r20\r", "tg 20 \xF8" "C < ta 25 \xF8" "C: unusual, it needs surfaces colder than the air"},
        {0, ".EN", "15\r25\r", ""},
        {0, ".EN", "15\r30\r", ""},
        {1, ".EN", "0.5\r68\r", "tg 68 \xF8" "F < ta 77 \xF8" "F: unusual, it needs surfaces colder than the air"},
        {0, ".FR", "15\r20.5\r",
         "tg 20.5 \xF8" "C < ta 25 \xF8" "C : rare, il faut des parois plus froides que l'air"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        rig.start(3, 1, c.units);
        rig.app.setup.languageSuffix = c.language;
        rig.backend.add(scanKey(scan::Right));
        rig.backend.add(scanKey(scan::Right));
        rig.backend.add(F(1));
        rig.backend.add(F(1));
        rig.queue(c.typed);
        rig.run();
        const int extra = rig.app.profile->statusExtraRow;
        EXPECT_EQ(trimmed(rig.row(extra)), *c.note ? std::string("    ") + c.note : "");
        // The reading stands: tr follows from it, below the air when the globe is.
        const float tg = rig.app.situation.value(kTg, 1);
        EXPECT_EQ(rig.app.situation.value(kTr, 1) < 25, *c.note != 0);
        EXPECT_EQ(tg < 25, *c.note != 0);
        // Esc leaves the help mode, and the note goes. (Leaving tg would
        // bring it to its lower limit, ta, and say so.)
        rig.keys({ch(27)});
        EXPECT_EQ(trimmed(rig.row(extra)), "");
    }
}

TEST(GlobeAssistant, CancelledOrImpossibleEntriesChangeNothing) {
    struct Case {
        const char* typed;
        bool throws;
    } cases[] = {{"0\r", false}, {"-15\r", true}, {"15\r-200\r", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        rig.start();
        Situation& s = rig.app.situation;
        FieldEntry& e = rig.app.screen.entry;
        e.texts[kTa] = "50";
        e.texts[kVa] = "3";
        // What storing the fields on screen gives, the assistant's first step.
        Situation stored = s;
        FieldEntry storedEntry = e;
        recompute(stored, storedEntry);
        rig.queue(c.typed);
        bool threw = false;
        try {
            globeAssistant(rig.app);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        EXPECT_EQ(threw, c.throws);
        EXPECT_EQ(s.sequences, stored.sequences);
        EXPECT_EQ(e.texts, storedEntry.texts);
    }
}

TEST(PlaneRadiantAssistant, SixDirectionsPostureAndOrientation) {
    Rig rig;
    rig.start();
    // Posture 3 is asked again; the answer "y" counts as "Y".
    rig.backend.seen.clear();
    rig.queue("40\r30\r30\r30\r30\r30\r3\r1\ry\r");
    planeRadiantAssistant(rig.app);
    // Seated, known orientation: 30 + 10 x 0.1286 = 31.286, to 0.01.
    EXPECT_EQ(valueOnScreen(rig, kTr), 31.29f);
    EXPECT_EQ(valueOnScreen(rig, kPosture), 1.0f);  // the sequence's posture is rewritten
    EXPECT_EQ(rig.text(kPosture), "1");
    EXPECT_EQ(valueOnScreen(rig, kTg), round1(globeFromTr(31.29f, 25, 0.1f)));
    // Directions on rows 6..11 at column 55; the posture prompt at row 13.
    EXPECT_EQ(trimmed(rig.rowWhenKey(2, 6).substr(0, 54)), "    L57\xF8" "C");
    EXPECT_EQ(trimmed(rig.rowWhenKey(2, 6).substr(54)), "L1      : 40");
    EXPECT_EQ(trimmed(rig.rowWhenKey(5, 7).substr(54)), "L2      : 30");
    EXPECT_EQ(trimmed(rig.rowWhenKey(17, 11).substr(54)), "L6      : 30");
}

TEST(PlaneRadiantAssistant, AZeroFirstTemperatureCancels) {
    Rig rig;
    rig.start();
    Situation before = rig.app.situation;
    rig.queue("0\r");
    planeRadiantAssistant(rig.app);
    EXPECT_EQ(rig.app.situation.sequences, before.sequences);
    EXPECT_EQ(rig.backend.pendingKeys(), 0u);
}
