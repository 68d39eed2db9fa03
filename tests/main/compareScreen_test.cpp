#include "screens/compareScreen.h"

#include <filesystem>

#include "model/situationFiles.h"
#include "uiRig.h"

using namespace uirig;

namespace {

// Shift+F6: the foundry on screen compared with a cooler foundry chosen from
// the list; the comparison's files written, its answer shown until a key,
// and the situation on screen and its results as they were.
TEST(CompareScreen, ComparesTheSituationOnScreenWithAChosenFile) {
    Rig rig;
    rig.start();
    const std::string foundry = readFile(std::string(ZEL_BUILD_EXAMPLES) + "/FOUNDRY.SUR");
    writeFile("FOUNDRY.SUR", foundry);
    Situation cooler = situationFromText(foundry, "FOUNDRY.SUR", Situation{});
    for (int q = 1; q <= cooler.sequenceCount; ++q) cooler.value(kTa, q) -= 3;
    writeFile("COOLER.SUR", situationFileText(cooler, kUnitsSI));
    rig.app.situation = situationFromText(foundry, "FOUNDRY.SUR", rig.app.situation);
    rig.app.screen.entry = entryOfSequence(rig.app.situation, 1);
    rig.app.lastSituationName = "FOUNDRY";
    const Situation before = rig.app.situation;
    const RunResults results = rig.app.results;

    rig.backend.add(scanKey(scan::ShiftF6));
    rig.queue("1\r ");  // COOLER, the first of the list; a key after the answer
    rig.run();
    EXPECT_TRUE(seen(rig, "COMPARE: the situation on screen (before) with a situation file (after)"));
    EXPECT_TRUE(seen(rig, "With COOLER, the unacclimatised worker's allowable exposure"));
    EXPECT_TRUE(seen(rig, "Comparison written: FOUNDRY-VS-COOLER.PDF, FOUNDRY-VS-COOLER.CSV"));
    EXPECT_TRUE(std::filesystem::exists("FOUNDRY-VS-COOLER.PDF"));
    EXPECT_NE(readFile("FOUNDRY-VS-COOLER.CSV").find("results,,allowable exposure,min,unacclimatised,55,"),
              std::string::npos);
    EXPECT_EQ(rig.app.situation.sequences, before.sequences);
    EXPECT_EQ(rig.app.situation.situationTitle, before.situationTitle);
    EXPECT_EQ(rig.app.results.runResults, results.runResults);
    EXPECT_NE(rig.status2().find("F10 End"), std::string::npos);  // back on the data-entry screen

    // 0 chooses no file: nothing is run or written.
    std::filesystem::remove("FOUNDRY-VS-COOLER.PDF");
    rig.backend.add(scanKey(scan::ShiftF6));
    rig.queue("0\r");
    rig.run();
    EXPECT_FALSE(std::filesystem::exists("FOUNDRY-VS-COOLER.PDF"));
}

}  // namespace
