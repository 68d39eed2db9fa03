/*
 * Checks the bitmap fonts for cell heights 8, 14 and 16, whose glyphs are looked up by byte and
 * then by pixel row, a nonzero row being lit. One test looks for unresolved or empty glyphs, the
 * other for look-alike pairs with equal rows.
 */
#include "font.h"

#include <gtest/gtest.h>

namespace {

// Rows of the glyph that hold any pixel, as runs of lit rows.
int litRowRuns(const Font& f, uint8_t c) {
    int runs = 0;
    bool before = false;
    for (int r = 0; r < f.height; ++r) {
        bool lit = f.rows[c][r] != 0;
        // A run counts at its first lit row, so lit rows 2, 3 and 5 give 2, and a run reaching the
        // last row needs no closing step.
        if (lit && !before) ++runs;
        before = lit;
    }
    return runs;
}

}  // namespace

TEST(Font, EveryGlyphResolvesInEachCellHeight) {
    for (int height : {8, 14, 16}) {
        const Font& f = fontOfHeight(height);
        EXPECT_EQ(f.height, height);
        for (int c = 0; c < 256; ++c) EXPECT_TRUE(f.resolved[c]) << "height " << height << " byte " << c;
        // Every glyph but the blanks draws something.
        for (int c = 1; c < 256; ++c) {
            // Byte 0 is exempt too, as the loop starts at 1.
            if (c == 0x20 || c == 0xFF) continue;
            bool any = false;
            for (int r = 0; r < height; ++r) any |= f.rows[c][r] != 0;
            EXPECT_TRUE(any) << "height " << height << " byte " << c;
        }
    }
}

TEST(Font, LookalikeGlyphsStayDistinct) {
    struct Pair {
        uint8_t a, b;
    };
    // ═/─, ║/│, ╔/┌, ▲/↑, ▼/↓, °/o, é/e, ■/█
    const Pair pairs[] = {{0xCD, 0xC4}, {0xBA, 0xB3}, {0xC9, 0xDA}, {0x1E, 0x18}, {0x1F, 0x19},
                          {0xF8, 'o'},  {0x82, 'e'},  {0xFE, 0xDB}};
    for (int height : {8, 14, 16}) {
        const Font& f = fontOfHeight(height);
        for (const Pair& p : pairs) EXPECT_NE(f.rows[p.a], f.rows[p.b]) << "height " << height << " bytes " << int(p.a);
        // The two strokes need an unlit row between them; touching, they would count as 1.
        EXPECT_EQ(litRowRuns(f, 0xCD), 2) << "double line, height " << height;
        EXPECT_EQ(litRowRuns(f, 0xC4), 1) << "single line, height " << height;
    }
}

