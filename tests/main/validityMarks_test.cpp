#include "screens/validityMarks.h"

#include "screens/entryScreen.h"
#include "uiRig.h"

using namespace uirig;

namespace {

// The pouring of the foundry example: ta 38 °C and tr 70 °C lie above
// ISO 7730's ranges, and so does its PMV; 350 W (194 W/m²) lies inside both.
void pouring(Rig& rig) {
    rig.app.screen.entry.texts = {"1", "20", "38", "53.3", "30", ".5", "350", "0", "2", ".8", "70", "0", "2"};
    rig.app.screen.entry.typed[kTr] = rig.app.screen.entry.typed[kPa] = true;
}

}  // namespace

// F3: the mark between the status lines, where nothing stood before; the
// index line itself as it always was. It goes with the index display.
TEST(ValidityMarks, IndexDisplayMarksTheSequenceAndLeavesItsLinesAsTheyWere) {
    Rig rig;
    rig.start();
    const int extra = rig.app.profile->statusExtraRow, s1 = rig.app.profile->status1Row;
    rig.keys({F(3), ch(' ')});
    EXPECT_EQ(trimmed(rig.rowWhenKey(1, extra)), "");  // the default situation lies inside
    pouring(rig);
    rig.keys({F(3), ch(' ')});
    EXPECT_EQ(trimmed(rig.rowWhenKey(1, extra)),
              "    Outside validated range: ISO 7730 ta, tr, PMV (F1 on the field)");
    EXPECT_EQ(rig.rowWhenKey(1, s1).substr(0, 20), "    PMV = 6.47    PP");
    EXPECT_EQ(trimmed(rig.row(extra)), "");
}

// On Hercules (9-pixel cells) the status frame ends at column 75: the mark
// drops its hint and stays inside it.
TEST(ValidityMarks, IndexMarkStaysInsideTheStatusFrameOfEveryProfile) {
    for (int displayCode : {0, 1, 3}) {
        Rig rig;
        rig.start(displayCode);
        rig.app.screen.entry.texts = {"1", "20", "40", "90", "30", "3", "450", "0", "2", "1.5", "100", "0", "4.5"};
        rig.app.screen.entry.typed[kTr] = rig.app.screen.entry.typed[kPa] = true;
        rig.keys({F(3), ch(' ')});
        const std::string mark = trimmed(rig.rowWhenKey(1, rig.app.profile->statusExtraRow));
        EXPECT_EQ(mark.rfind("    Outside validated range: ISO 7730 M, ta, tr, Va, Pa, PMV; ISO 7933 Icl", 0), 0u) << mark;
        const int cell = rig.app.profile->canvas.cellWidth;
        EXPECT_LE(static_cast<int>(mark.size()) * cell, statusFrameRight(*rig.app.profile)) << mark;
    }
}

// Help mode: the reason of the field under the highlight, between its help
// lines; gone with Esc.
TEST(ValidityMarks, HelpModeGivesTheReasonOfTheSelectedField) {
    Rig rig;
    rig.start();
    pouring(rig);
    const int extra = rig.app.profile->statusExtraRow;
    rig.keys({F(1)});
    EXPECT_EQ(trimmed(rig.row(extra)), "");  // duration: no reason
    rig.keys({scanKey(scan::Right)});
    EXPECT_EQ(trimmed(rig.row(extra)), "    ISO 7730: ta 38 \xF8" "C (10 ... 30)");
    EXPECT_EQ(trimmed(rig.status1()), "    Help 2 a");
    rig.keys({scanKey(scan::Right), scanKey(scan::Down)});
    EXPECT_EQ(trimmed(rig.row(extra)), "    ISO 7730: tr 70 \xF8" "C (10 ... 40)");
    rig.keys({ch(27)});
    EXPECT_EQ(trimmed(rig.row(extra)), "");
    EXPECT_EQ(trimmed(rig.status1()), "    F1 Help  F2 Compute  F3 Indices");
}

// The results page's line for sequence q comes from its stored values.
TEST(ValidityMarks, ResultsPageLineFitsInsideThePageFrame) {
    Rig rig;
    rig.start();
    Situation& s = rig.app.situation;
    s.sequences[1] = {1, 20, 35, 60, 30, 3.5f, 150, 0, 2, 1.2f, 100, 25, 2};
    const std::string line = resultsPageMark(rig.app, 1);
    EXPECT_EQ(line, "Outside the validated range of ISO 7933: tr - ta, Va, M, Icl");
    s.sequences[1] = {1, 20, 35, 60, 30, .5f, 300, 0, 2, .6f, 100, 25, 2};
    EXPECT_EQ(resultsPageMark(rig.app, 1), "Outside the validated range of ISO 7933: tr - ta 65 \xF8" "C (0 ... 60)");
    s.sequences[1] = {1, 20, 35, 40, 30, .5f, 300, 0, 2, .6f, 45, 25, 2};
    EXPECT_EQ(resultsPageMark(rig.app, 1), "");
}
