#include "font.h"

#include <gtest/gtest.h>

namespace {

// Rows of the glyph that hold any pixel, as runs of lit rows.
int litRowRuns(const Font& f, uint8_t c) {
    int runs = 0;
    bool before = false;
    for (int r = 0; r < f.height; ++r) {
        bool lit = f.rows[c][r] != 0;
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
        EXPECT_EQ(litRowRuns(f, 0xCD), 2) << "double line, height " << height;
        EXPECT_EQ(litRowRuns(f, 0xC4), 1) << "single line, height " << height;
    }
}

TEST(Font, CodePageMapsBothWays) {
    EXPECT_EQ(Cp437ToUnicode[0xF8], 0x00B0);
    EXPECT_EQ(Cp437ToUnicode[0x82], 0x00E9);
    EXPECT_EQ(Cp437ToUnicode[0xCD], 0x2550);
    for (int b = 1; b < 255; ++b) EXPECT_EQ(unicodeToCp437(Cp437ToUnicode[b]), b) << b;
    EXPECT_EQ(unicodeToCp437(0x20AC), -1);  // euro sign: not in the code page
    EXPECT_EQ(unicodeToCp437(' '), ' ');
}

TEST(Font, NamesGoIntoCodePage437WhereItHasTheirCharacters) {
    struct Case {
        const char* utf8;
        const char* cp437;
    };
    const Case cases[] = {
        {"\xC3\xA9-empty.SUR", "\x82-empty.SUR"},      // é
        {"\xEF\xBC\x91,2", "?,2"},                    // fullwidth digit one
        {"\xE2\x82\xAC", "?"},                        // euro sign
        {"\xF0\x9F\x94\xA5 hot", "? hot"},           // beyond the BMP
        {"caf\xE9.SUR", "caf?.SUR"},                   // Latin-1, no UTF-8
        {"\xC0\xAE\xED\xA0\x80", "?????"},           // overlong and surrogate
        {"a\tb\x7F", "a?b?"},                          // control characters
        {"\xC3", "?"},                                 // cut short
    };
    for (const Case& c : cases) EXPECT_EQ(cp437OfUtf8(c.utf8), c.cp437) << c.utf8;
}
