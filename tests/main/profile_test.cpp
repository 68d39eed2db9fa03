/*
 * Checks that a display code selects the expected mode and canvas, and that the layout of each
 * profile fits its canvas. Frames are measured in pixels from 0, while captions, values and status
 * lines sit on text rows and columns, so the layout test turns cells into pixels before comparing.
 */
#include "screens/profile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DisplayProfile, ChosenByTheDisplayCode) {
    const std::pair<int16_t, Mode> cases[] = {{0, Mode::Hercules}, {1, Mode::CGA}, {2, Mode::CGA},
                                              {3, Mode::VGA},      {4, Mode::CGA}, {7, Mode::CGA}};
    for (const auto& [code, mode] : cases) EXPECT_EQ(profileFor(code).mode, mode) << code;
    EXPECT_EQ(profileFor(3).canvas.width, 640);
    EXPECT_EQ(profileFor(3).canvas.height, 480);
    EXPECT_EQ(profileFor(0).canvas.width, 720);
    EXPECT_EQ(profileFor(0).canvas.height, 348);
    EXPECT_EQ(profileFor(1).canvas.height, 200);
    EXPECT_TRUE(profileFor(3).canvas.colour);
    EXPECT_FALSE(profileFor(0).canvas.colour);
    // The screen of each mode is the canvas of its profile.
    for (const DisplayProfile& p : kDisplayProfiles) EXPECT_EQ(&geometryOf(p.mode), &p.canvas) << p.name;
}

// Each field's frame lies on the canvas, clear of the other frames, and
// holds the first cell of its value; captions and values are on the grid.
TEST(DisplayProfile, FieldsFitTheirProfile) {
    for (const DisplayProfile& p : kDisplayProfiles) {
        const ModeGeometry& c = p.canvas;
        for (int i = 0; i < kFieldCount; ++i) {
            const FieldPlace& f = p.fields[i];
            // The widths are written here and again for the earlier field below, so both places
            // must change together; the height comes from the profile.
            const int w = i == 0 ? 44 : 88, h = p.fieldFrameHeight;
            SCOPED_TRACE(std::string(p.name) + " field " + std::to_string(i));
            EXPECT_LE(f.frameX + w, c.width);
            EXPECT_LE(f.frameY + h, p.statusTop);
            EXPECT_GE(f.frameY, p.bannerBottom);
            EXPECT_LE(f.captionRow, c.rows);
            EXPECT_LE(f.valueRow, c.rows);
            // Rows and columns count from 1: with cells 8 pixels wide, column 11 starts at x = 80.
            const int vx = (f.valueColumn - 1) * c.cellWidth, vy = (f.valueRow - 1) * c.cellHeight;
            EXPECT_GE(vx, f.frameX);
            EXPECT_LT(vx, f.frameX + w);
            EXPECT_GE(vy, f.frameY);
            EXPECT_LE(vy + c.cellHeight, f.frameY + h);
            // Looking back at earlier fields only takes each pair once.
            for (int j = 0; j < i; ++j) {
                const FieldPlace& g = p.fields[j];
                const int gw = j == 0 ? 44 : 88;
                // One frame must end where the other begins, or before, on at least one axis.
                // Touching edges pass: a 44 wide frame at x 0 is clear of one at x 44.
                bool apart = f.frameX + w <= g.frameX || g.frameX + gw <= f.frameX || f.frameY + h <= g.frameY ||
                             g.frameY + h <= f.frameY;
                EXPECT_TRUE(apart) << "overlaps field " << j;
            }
        }
        EXPECT_LT(p.status1Row, p.status2Row);
        EXPECT_LE(p.status2Row, c.rows);
    }
}

}  // namespace
