// Code page 437 and UTF-8: the table both ways, and names of the file
// system turned into the code page for the suite's files.
#include "codepage.h"

#include <gtest/gtest.h>

TEST(CodePage, MapsBothWays) {
    EXPECT_EQ(Cp437ToUnicode[0xF8], 0x00B0);
    EXPECT_EQ(Cp437ToUnicode[0x82], 0x00E9);
    EXPECT_EQ(Cp437ToUnicode[0xCD], 0x2550);
    for (int b = 1; b < 255; ++b) EXPECT_EQ(unicodeToCp437(Cp437ToUnicode[b]), b) << b;
    EXPECT_EQ(unicodeToCp437(0x20AC), -1);  // euro sign: not in the code page
    EXPECT_EQ(unicodeToCp437(' '), ' ');
}

TEST(CodePage, NamesGoIntoItWhereItHasTheirCharacters) {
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
