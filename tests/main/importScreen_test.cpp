#include "screens/importScreen.h"

#include <filesystem>

#include "import/logImport.h"
#include "model/situationFiles.h"
#include "uiRig.h"

using namespace uirig;

namespace {

void copyExample(const std::string& name) {
    writeFile(name, readFile(std::string(ZEL_BUILD_EXAMPLES) + "/" + name));
}

// Shift+F8: the log, no activity file, the default block; what the import says
// until a key; then the imported day is the situation, loaded as F8 loads it.
TEST(ImportScreen, ImportsTheLogAndLoadsItsSituation) {
    Rig rig;
    rig.start();
    copyExample("FORGE.CSV");
    keyThenTyped(rig, scanKey(scan::ShiftF8), "FORGE.CSV\r\r\r ");
    EXPECT_TRUE(seen(rig, "FORGE-DAY.SUR written: 20 sequences"));
    EXPECT_TRUE(seen(rig, "line 370: tg: not a number: ----"));
    EXPECT_TRUE(seen(rig, "No readings from 11:02 to 11:09"));
    LogImportRequest r;
    r.log = "FORGE.CSV";
    const LogImportDone done = importLogFiles(r, languageTexts("EN"), Situation{});
    EXPECT_EQ(readFile("FORGE-DAY.SUR"), situationFileText(done.imported.situation, kUnitsSI));
    EXPECT_EQ(rig.app.situation.sequences, done.imported.situation.sequences);
    EXPECT_EQ(rig.app.situation.situationTitle, "FORGE.CSV 2026-07-14, blocks of 24 min");
    EXPECT_EQ(rig.app.situation.fileLabel, "L50FORGE-DAY");
    EXPECT_EQ(rig.app.lastSituationName, "FORGE-DAY");
    EXPECT_EQ(rig.text(kTa), "28.9");

    // Again, with blocks of 60 minutes: the earlier file is replaced only
    // after a yes.
    keyThenTyped(rig, scanKey(scan::ShiftF8), "FORGE.CSV\r\r60\rN\r");
    EXPECT_TRUE(seen(rig, "FORGE-DAY.SUR exists. Replace it? (Y/N)"));
    EXPECT_EQ(rig.app.situation.sequenceCount, 20);
    keyThenTyped(rig, scanKey(scan::ShiftF8), "FORGE.CSV\r\r60\rY\r ");
    EXPECT_EQ(rig.app.situation.sequenceCount, 8);
    EXPECT_EQ(rig.app.situation.situationTitle, "FORGE.CSV 2026-07-14, blocks of 60 min");
}

// A refused log says its line and reason and changes nothing; Enter at the
// first question leaves.
TEST(ImportScreen, ARefusedLogChangesNothing) {
    Rig rig;
    rig.start();
    writeFile("NOGLOBE.CSV", "time,ta,rh\r\n08:00,30,40\r\n08:01,30,40\r\n");
    const Situation before = rig.app.situation;
    keyThenTyped(rig, scanKey(scan::ShiftF8), "NOGLOBE.CSV\r\r\r ");
    EXPECT_TRUE(seen(rig, "NOGLOBE.CSV: line 1: No tg column"));
    EXPECT_TRUE(seen(rig, "Nothing written"));
    keyThenTyped(rig, scanKey(scan::ShiftF8), "MISSING.CSV\r\r\r ");
    EXPECT_TRUE(seen(rig, "File not found: MISSING.CSV"));
    keyThenTyped(rig, scanKey(scan::ShiftF8), "\r");
    EXPECT_EQ(rig.app.situation.sequences, before.sequences);
    EXPECT_EQ(rig.app.situation.situationTitle, before.situationTitle);
    EXPECT_FALSE(std::filesystem::exists("NOGLOBE-DAY.SUR"));
    EXPECT_NE(rig.status2().find("F10 End"), std::string::npos);  // back on the data-entry screen
}

}  // namespace
