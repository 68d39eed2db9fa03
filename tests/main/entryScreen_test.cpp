// What the data-entry screen shows: layout, sequences, indices.
#include "screens/entryScreen.h"

#include <gtest/gtest.h>

#include "uiRig.h"

using namespace uirig;

namespace {

TEST(EntryScreen, FirstScreenShowsTheDefaultSituation) {
    Rig rig;
    rig.start();
    const char* shown[kFieldCount] = {nullptr,    "  480   ", "  25    ", "  25    ", "  50    ", "  .1    ", "  200   ",
                                      "  0     ", "standing", "  .6    ", "  25    ", "  17.9  ", "  1.583 "};
    for (int i = 1; i < kFieldCount; ++i) EXPECT_EQ(rig.shownValue(i), shown[i]) << "field " << i;
    EXPECT_EQ(rig.row(2).substr(14, 10), "THE BANNER");
    EXPECT_EQ(rig.row(4).substr(0, 13), "  First title");
    // label 37 "File    :" is not drawn
    EXPECT_EQ(trimmed(rig.row(4)), "  First title");
    EXPECT_EQ(rig.row(23).substr(61, 3), "  1");
    EXPECT_EQ(rig.row(7).substr(9, 12), "Time  (min) ");
    EXPECT_EQ(rig.row(7).substr(26, 12), "ta  (C)     ");
    EXPECT_EQ(trimmed(rig.status1()), "    F1 Help  F2 Compute  F3 Indices");
}

TEST(EntryScreen, PgDnAfterTheLastSequenceAddsOneWithPosture1) {
    Rig rig;
    rig.start();
    rig.keys({ch('3'), ch('0'), scanKey(scan::PgDn)});
    const Situation& s = rig.app.situation;
    EXPECT_EQ(s.sequenceCount, 2);
    EXPECT_EQ(rig.app.screen.entry.sequence, 2);
    EXPECT_EQ(s.value(kDuration, 1), 30.0f);  // the sequence left was stored
    EXPECT_EQ(rig.row(23).substr(61, 3), "  2");
    EXPECT_EQ(rig.shownValue(kPosture), "seated  ");
    EXPECT_EQ(rig.shownValue(kDuration), "  0     ");
    EXPECT_EQ(rig.shownValue(kTa), "  0     ");
    // Back to sequence 1 and forward again: only a move, the count stays.
    rig.keys({scanKey(scan::PgUp)});
    EXPECT_EQ(rig.app.screen.entry.sequence, 1);
    EXPECT_EQ(rig.shownValue(kDuration), "  30    ");
    EXPECT_EQ(rig.shownValue(kPosture), "standing");
    rig.keys({scanKey(scan::PgUp)});  // nothing before sequence 1
    EXPECT_EQ(rig.app.screen.entry.sequence, 1);
    rig.keys({scanKey(scan::PgDn)});
    EXPECT_EQ(s.sequenceCount, 2);
    EXPECT_EQ(rig.app.screen.entry.sequence, 2);
}

TEST(EntryScreen, PgDnStopsAtSequence20) {
    Rig rig;
    rig.start();
    for (int i = 0; i < 25; ++i) rig.keys({scanKey(scan::PgDn)});
    EXPECT_EQ(rig.app.screen.entry.sequence, 20);
    EXPECT_EQ(rig.app.situation.sequenceCount, 20);
    EXPECT_EQ(rig.row(23).substr(61, 3), " 20");
}

TEST(EntryScreen, F3ShowsTheIndicesUntilAKey) {
    Rig rig;
    rig.start();
    // Moderate work in a warm room: ta = tr = 30 °C, 40 %, 0.2 m/s, 180 W, 0.5 clo.
    rig.app.screen.entry.texts = {"1", "60", "30", "30", "40", ".2", "180", "0", "2", ".5", "30", "0", "0"};
    rig.app.screen.entry.typed[kTa] = rig.app.screen.entry.typed[kRH] = true;
    rig.keys({F(3), ch(' ')});
    const int s1 = rig.app.profile->status1Row, s2 = rig.app.profile->status2Row;
    // ISO 7730 gives PMV 1.72, PPD 63 % for 1.72 met (100 W/m²), 0.5 clo, 30 °C, 40 %, 0.2 m/s.
    EXPECT_EQ(trimmed(rig.rowWhenKey(1, s1)), "    PMV = 1.72    PPD = 63 %             WBGT = 23.5   WBGTref = 29.4");
    EXPECT_EQ(trimmed(rig.rowWhenKey(1, s2)), "    F1 PMV help" + std::string(27, ' ') + "F2 WBGT help");
    EXPECT_EQ(rig.shownValue(kPa), "  1.696 ");
    // Any key leaves the index display: the normal status lines are back.
    EXPECT_EQ(trimmed(rig.status1()), "    F1 Help  F2 Compute  F3 Indices");
}

// Under the current editions F3 gives the WBGT of ISO 7243:2017, effective
// (double-layer woven clothing, +3), with both workers' references at 180 W,
// and the entry screen names the editions left of the posture.
TEST(EntryScreen, F3UnderTheCurrentEditionsShowsTheEffectiveWBGTAndBothReferences) {
    Rig rig;
    rig.start();
    rig.app.situation.editions = Editions::current;
    rig.app.situation.added[1].ensemble = Ensemble::doubleLayerWoven;
    rig.app.screen.entry.texts = {"1", "60", "30", "30", "40", ".2", "180", "0", "2", ".5", "30", "0", "0"};
    rig.app.screen.entry.typed[kTa] = rig.app.screen.entry.typed[kRH] = true;
    rig.keys({F(3), ch(' ')});
    const int s1 = rig.app.profile->status1Row;
    // WBGT 23.5 as in 1989's weighting, + 3; 56.7 − 11.5 log10 180 and 59.9 − 14.1 log10 180.
    EXPECT_EQ(trimmed(rig.rowWhenKey(1, s1)), "    PMV = 1.72  PPD = 63 %  WBGTeff = 26.5  ref. accl. 30.8, unaccl. 28.1");
    EXPECT_EQ(rig.row(rig.app.profile->fields[kPosture].captionRow).substr(0, 13), "ISO 7933:2023");
}

TEST(EntryScreen, F3InImperialShowsWBGTInFahrenheit) {
    Rig rig;
    rig.start(3, 1, 1);
    // F1 (help on PMV: one page, one key), the indices again, then Esc leaves.
    rig.keys({F(3), F(1), ch(' '), ch(27)});
    const int s1 = rig.app.profile->status1Row;
    const std::string indices = "    PMV = 1.07    PPD = 29 %             WBGT = 68.9   WBGTref = 83.9";
    EXPECT_EQ(trimmed(rig.rowWhenKey(1, s1)), indices);
    EXPECT_EQ(trimmed(rig.rowWhenKey(2, 7)), "AIDEPMV body");
    EXPECT_EQ(trimmed(rig.rowWhenKey(3, s1)), indices);
    EXPECT_EQ(trimmed(rig.status1()), "    F1 Help  F2 Compute  F3 Indices");
}

TEST(EntryScreen, F2RecomputesTheDerivedFields) {
    Rig rig;
    rig.start();
    rig.keys({scanKey(scan::Down), ch('8'), ch('0'), F(2)});  // RH 80 %
    EXPECT_EQ(rig.shownValue(kRH), "  80    ");
    EXPECT_EQ(rig.shownValue(kPa), "  2.533 ");
    EXPECT_EQ(rig.shownValue(kTw), "  22.4  ");
}

}  // namespace
