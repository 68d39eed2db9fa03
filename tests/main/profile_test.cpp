#include "profile.h"

#include <gtest/gtest.h>

namespace {

TEST(DisplayProfile, ChosenByTheDisplayCode) {
    const std::pair<int16_t, ProfileKind> cases[] = {{0, ProfileKind::Hercules}, {1, ProfileKind::CGA},
                                                     {2, ProfileKind::CGA},      {3, ProfileKind::VGA},
                                                     {4, ProfileKind::CGA},      {7, ProfileKind::CGA}};
    for (const auto& [code, kind] : cases) EXPECT_EQ(profileFor(code).kind, kind) << code;
    EXPECT_EQ(profileFor(3).width, 640);
    EXPECT_EQ(profileFor(3).height, 480);
    EXPECT_EQ(profileFor(0).width, 720);
    EXPECT_EQ(profileFor(0).height, 348);
    EXPECT_EQ(profileFor(1).height, 200);
    EXPECT_TRUE(profileFor(3).colour);
    EXPECT_FALSE(profileFor(0).colour);
}

// Each field's frame lies on the canvas, clear of the other frames, and
// holds the first cell of its value; captions and values are on the grid.
TEST(DisplayProfile, FieldsFitTheirProfile) {
    for (int16_t code : {0, 1, 3}) {
        const DisplayProfile& p = profileFor(code);
        for (int i = 0; i < kFieldCount; ++i) {
            const FieldPlace& f = p.fields[i];
            const int w = i == 0 ? 44 : 88, h = p.fieldFrameHeight;
            SCOPED_TRACE("profile " + std::to_string(code) + " field " + std::to_string(i));
            EXPECT_LE(f.frameX + w, p.width);
            EXPECT_LE(f.frameY + h, p.statusTop);
            EXPECT_GE(f.frameY, p.bannerBottom);
            EXPECT_LE(f.captionRow, p.rows);
            EXPECT_LE(f.valueRow, p.rows);
            const int vx = (f.valueColumn - 1) * p.cellWidth, vy = (f.valueRow - 1) * p.cellHeight;
            EXPECT_GE(vx, f.frameX);
            EXPECT_LT(vx, f.frameX + w);
            EXPECT_GE(vy, f.frameY);
            EXPECT_LE(vy + p.cellHeight, f.frameY + h);
            for (int j = 0; j < i; ++j) {
                const FieldPlace& g = p.fields[j];
                const int gw = j == 0 ? 44 : 88;
                bool apart = f.frameX + w <= g.frameX || g.frameX + gw <= f.frameX || f.frameY + h <= g.frameY ||
                             g.frameY + h <= f.frameY;
                EXPECT_TRUE(apart) << "overlaps field " << j;
            }
        }
        EXPECT_LT(p.status1Row, p.status2Row);
        EXPECT_LE(p.status2Row, p.rows);
    }
}

}  // namespace
