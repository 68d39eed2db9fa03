#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "codepage.h"

// A code-page-437 bitmap font of 8-pixel-wide glyphs: row r of glyph c is
// rows[c][r], bit 7 the leftmost pixel.
struct Font {
    int height = 0;
    std::array<std::array<uint8_t, 16>, 256> rows{};
    std::array<bool, 256> resolved{};  // the glyph came from a font (0x00: blank by design)
};

// The font of a cell height (8, 14 or 16), loaded once from the system's
// console fonts through their Unicode tables; FileError when no font file
// can be read.
const Font& fontOfHeight(int height);
