// Reads the text grid back from a picture of the screen, so end-to-end tests
// can check the numbers and messages a user sees. Usage:
//   screentext WIDTH HEIGHT CELL-HEIGHT < pixels
// where pixels are WIDTH × HEIGHT bytes, one grey level per pixel, at the
// canvas size (the window scaled down by sampling). Every character cell
// whose lit pixels are exactly a glyph of the console font (or its inverse)
// prints as that character, in UTF-8; a cell crossed by a frame line or any
// other drawing prints as "~". One line per text row, trailing blanks cut.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "font.h"

namespace {

constexpr int kCellWidth = 8;

using CellBits = std::array<uint8_t, 16>;

CellBits cellBits(const std::vector<unsigned char>& pixels, int width, int cellHeight, int row, int column) {
    CellBits bits{};
    for (int y = 0; y < cellHeight; ++y) {
        const unsigned char* line = &pixels[static_cast<size_t>((row * cellHeight + y) * width + column * kCellWidth)];
        for (int x = 0; x < kCellWidth; ++x)
            if (line[x] != 0) bits[static_cast<size_t>(y)] |= static_cast<uint8_t>(0x80 >> x);
    }
    return bits;
}

bool sameRows(const CellBits& cell, const std::array<uint8_t, 16>& glyph, int cellHeight, uint8_t flip) {
    for (int y = 0; y < cellHeight; ++y)
        if (cell[static_cast<size_t>(y)] != static_cast<uint8_t>(glyph[static_cast<size_t>(y)] ^ flip)) return false;
    return true;
}

// Printable ASCII first, so a glyph that also stands for another byte (the
// blank of 0x00 and 0xFF) reads as the character a test would write.
std::vector<int> searchOrder() {
    std::vector<int> order;
    for (int c = 32; c < 127; ++c) order.push_back(c);
    for (int c = 128; c < 256; ++c) order.push_back(c);
    for (int c = 1; c < 32; ++c) order.push_back(c);
    order.push_back(127);
    return order;
}


}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: screentext WIDTH HEIGHT CELL-HEIGHT < grey pixels\n");
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]), cellHeight = std::atoi(argv[3]);
    if (width <= 0 || height <= 0 || (cellHeight != 8 && cellHeight != 14 && cellHeight != 16)) {
        std::fprintf(stderr, "screentext: bad size\n");
        return 2;
    }
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (std::fread(pixels.data(), 1, pixels.size(), stdin) != pixels.size()) {
        std::fprintf(stderr, "screentext: fewer pixels than %dx%d\n", width, height);
        return 1;
    }
    const Font& font = fontOfHeight(cellHeight);
    const std::vector<int> order = searchOrder();
    for (int row = 0; row < height / cellHeight; ++row) {
        std::string line;
        for (int column = 0; column < width / kCellWidth; ++column) {
            const CellBits cell = cellBits(pixels, width, cellHeight, row, column);
            uint32_t cp = '~';
            for (uint8_t flip : {uint8_t{0}, uint8_t{0xFF}}) {
                for (int c : order) {
                    if (!font.resolved[static_cast<size_t>(c)] && c != ' ') continue;
                    if (sameRows(cell, font.rows[static_cast<size_t>(c)], cellHeight, flip)) {
                        cp = Cp437ToUnicode[static_cast<size_t>(c)];
                        break;
                    }
                }
                if (cp != '~') break;
            }
            appendUtf8(line, cp);
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        std::printf("%s\n", line.c_str());
    }
    return 0;
}
