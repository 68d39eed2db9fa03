#include "screens/workerScreen.h"

#include <gtest/gtest.h>

#include "model/situationFiles.h"
#include "uiRig.h"

using namespace uirig;

// F12 on sequence 2: the editions, a 60 kg worker who may not drink (a
// mass of 20 kg refused under its question first), and the sequence's
// walking, reflective clothing, solar load and double-layer woven clothing
// (4.5 no choice of the list);
// Enter keeps the hood as it was. The entry screen then names the editions
// and the worker, and the situation file keeps them.
TEST(WorkerScreen, AsksEachValueInItsBoundsAndTheEntryScreenNamesThem) {
    Rig rig;
    rig.start();
    rig.backend.add(scanKey(scan::PgDn));
    rig.run();
    keyThenTyped(rig, scanKey(scan::F12), "2\r20\r60\r1.65\r2\r1\r90\r.3\r.85\r2\r4.5\r5\r\r ");
    EXPECT_TRUE(seen(rig, "WORKER, EDITIONS AND SEQUENCE DETAILS"));
    EXPECT_TRUE(seen(rig, "Type a number from 30 to 200."));
    EXPECT_TRUE(seen(rig, "Type a whole number from 1 to 6."));
    EXPECT_TRUE(seen(rig, "Sequence 2:"));
    const Situation& s = rig.app.situation;
    EXPECT_EQ(s.editions, Editions::current);
    EXPECT_TRUE(s.worker == (Worker{60, 1.65f, false}));
    const SequenceAdditions& a = s.added[2];
    EXPECT_EQ(a.walkingSpeed, 1);
    EXPECT_EQ(a.walkingDirection, 90);
    EXPECT_EQ(a.Ap, 0.3f);
    EXPECT_EQ(a.Fr, 0.85f);
    EXPECT_TRUE(a.solarLoad);
    EXPECT_EQ(a.ensemble, Ensemble::doubleLayerWoven);
    EXPECT_FALSE(a.hood);
    EXPECT_TRUE(s.added[1] == SequenceAdditions{});

    const FieldPlace& posture = rig.app.profile->fields[kPosture];
    EXPECT_EQ(rig.row(posture.captionRow).substr(0, 13), "ISO 7933:2023");
    EXPECT_EQ(rig.row(posture.captionRow + 1).substr(0, 13), "ISO 7243:2017");
    EXPECT_EQ(rig.row(posture.captionRow + 2).substr(0, 24), "60 kg 165 cm no drinking");

    keyThenTyped(rig, F(9), "W\r");
    const Situation back = situationFromText(readFile("W.SUR"), "W.SUR", rig.app.situation);
    EXPECT_TRUE(back.worker == s.worker);
    EXPECT_TRUE(back.added[2] == a);
}

// The questions fit the 25 rows of the Hercules and CGA screens, in both
// languages; the standard worker of 2004 leaves the entry screen as it was.
TEST(WorkerScreen, FitsEveryScreenAndKeepsTheStandardWorkersEntryScreen) {
    for (int displayCode : {0, 1, 3}) {
        for (const char* language : {".EN", ".FR"}) {
            SCOPED_TRACE(std::to_string(displayCode) + language);
            Rig rig;
            rig.start(displayCode);
            rig.app.setup.languageSuffix = language;
            const std::string before = rig.row(rig.app.profile->fields[kPosture].captionRow);
            keyThenTyped(rig, scanKey(scan::F12), std::string(11, '\r') + " ");
            // The screen that waits for the key back holds the last question and the way back.
            const std::string back = language == std::string(".EN") ? "Press a key to go back." : "Appuyer sur une touche";
            bool both = false;
            for (const auto& screen : rig.backend.seen) {
                bool hood = false, key = false;
                for (const std::string& row : screen) {
                    hood |= row.find("(CAV + 1)") != std::string::npos;
                    key |= row.find(back) != std::string::npos;
                }
                both |= hood && key;
            }
            EXPECT_TRUE(both);
            EXPECT_EQ(rig.app.situation.editions, Editions::previous);
            EXPECT_TRUE(rig.app.situation.worker == Worker{});
            EXPECT_EQ(rig.row(rig.app.profile->fields[kPosture].captionRow), before);
        }
    }
}
