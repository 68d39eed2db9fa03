/*
 * Draws on a Display over a scripted backend and checks the result at three levels: the text grid,
 * the colour number of each pixel, and the final colour after the palette is applied. Each test
 * builds a Screen in a given mode, draws, and compares pixels with the font's glyphs or with
 * worked coordinates. Text rows and columns count from 1 but pixels from 0, which explains the
 * subtractions when cells are turned into pixel positions.
 */
#include "display.h"

#include <gtest/gtest.h>
#include <cairo.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "font.h"
#include "scripted.h"

namespace {

// The backend must stay declared before the display that refers to it. The mode is set through
// setMode, so the geometry, palette and colour under test are those a mode switch leaves.
struct Screen {
    ScriptedBackend backend;
    Display display{backend};
    explicit Screen(Mode mode) { display.setMode(mode); }
};

// Whether the cell at (row, column) shows the glyph of byte in colour, on 0.
::testing::AssertionResult cellShows(const Display& d, int row, int column, uint8_t byte, int colour) {
    const ModeGeometry& g = d.geometry();
    const Font& font = fontOfHeight(g.cellHeight);
    // Row 3, column 5 starts at pixel (32, 32) with 8x16 cells and at (36, 28) with 9x14 cells.
    int x0 = (column - 1) * g.cellWidth, y0 = (row - 1) * g.cellHeight;
    // The height test matters on Hercules: 25 rows of 14 lines need 350, but the canvas has 348,
    // so the last row is cut by two lines.
    for (int r = 0; r < g.cellHeight && y0 + r < g.height; ++r)
        for (int c = 0; c < 8; ++c) {
            // Bit 7 is the leftmost pixel. Only eight columns are compared, so the ninth column of
            // a Hercules cell is left to its own test.
            int want = (font.rows[byte][r] & (0x80 >> c)) ? colour : 0;
            if (d.pixel(x0 + c, y0 + r) != want)
                return ::testing::AssertionFailure() << "pixel " << x0 + c << "," << y0 + r << " is "
                                                     << int(d.pixel(x0 + c, y0 + r)) << ", want " << want;
        }
    return ::testing::AssertionSuccess();
}

// Both corners are included, and any colour but 0 counts as lit.
int litPixels(const Display& d, int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += d.pixel(x, y) != 0;
    return n;
}

}  // namespace

TEST(Display, TextLandsInTheCellOfEachProfile) {
    struct Case {
        Mode mode;
        int width, height, rows, cellWidth, cellHeight, colour;
    };
    for (const Case& c : {Case{Mode::Hercules, 720, 348, 25, 9, 14, 1}, Case{Mode::CGA, 640, 200, 25, 8, 8, 1},
                          Case{Mode::VGA, 640, 480, 30, 8, 16, 15}, Case{Mode::Text, 640, 400, 25, 8, 16, 7}}) {
        Screen s(c.mode);
        const ModeGeometry& g = s.display.geometry();
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_EQ(g.columns, 80);
        EXPECT_EQ(g.rows, c.rows);
        EXPECT_EQ(s.display.frame().pixels.size(), size_t(c.width) * c.height);
        s.display.printAt(3, 5, "AB");
        // Filling the bottom right cell must not scroll the screen, or the text on row 3 would
        // have moved up before it is checked.
        s.display.printAt(c.rows, 80, "Z");
        EXPECT_TRUE(cellShows(s.display, 3, 5, 'A', c.colour));
        EXPECT_TRUE(cellShows(s.display, 3, 6, 'B', c.colour));
        EXPECT_TRUE(cellShows(s.display, c.rows, 80, 'Z', c.colour));
        // Nothing outside the three cells.
        int lit = litPixels(s.display, 0, 0, c.width - 1, c.height - 1);
        // Columns 5 and 6 of row 3 in pixels: on CGA, x 32 to 47 and y 16 to 23. The second call
        // covers the last cell, which may be cut at the canvas edge.
        int inCells = litPixels(s.display, 4 * c.cellWidth, 2 * c.cellHeight, 6 * c.cellWidth - 1, 3 * c.cellHeight - 1) +
                      litPixels(s.display, 79 * c.cellWidth, (c.rows - 1) * c.cellHeight, c.width - 1, c.height - 1);
        EXPECT_EQ(lit, inCells);
        EXPECT_GT(lit, 0);
        EXPECT_EQ(s.display.rowText(3).substr(4, 2), "AB");
        EXPECT_EQ(s.display.rowText(3).size(), 80u);
    }
}

TEST(Display, CellIsWrittenWholeInTheDrawingColour) {
    Screen s(Mode::VGA);
    // The coloured ground makes it visible whether printing a cell also writes its unlit pixels.
    s.display.fillRect(0, 0, 100, 100, 9);
    s.display.setDrawColour(3);
    s.display.printAt(2, 2, "\xDB ");  // full block, then a blank cell
    EXPECT_TRUE(cellShows(s.display, 2, 2, 0xDB, 3));
    EXPECT_EQ(litPixels(s.display, 16, 16, 23, 31), 0);  // the blank cell cleared the fill
    EXPECT_EQ(s.display.pixel(24, 16), 9);              // next cell untouched
}

TEST(Display, NinePixelCellsRepeatTheEighthColumnOnlyForLineDrawing) {
    Screen s(Mode::Hercules);
    s.display.printAt(1, 1, "\xC4\xC4");  // single horizontal line: joined across cells
    s.display.printAt(2, 1, "__");        // underscores: a gap at the 9th column
    // The scan lines are looked up from the drawn pixels, so the test does not depend on where the
    // font places these strokes; -1 means that none was found.
    int lineY = -1, underY = -1;
    for (int y = 0; y < 14; ++y) {
        if (s.display.pixel(4, y)) lineY = y;
        if (s.display.pixel(3, 14 + y)) underY = 14 + y;
    }
    ASSERT_GE(lineY, 0);
    ASSERT_GE(underY, 0);
    // Pixels 8 and 17 are the ninth columns of the two cells; without the repeated column they
    // would be dark.
    for (int x = 0; x < 18; ++x) EXPECT_EQ(s.display.pixel(x, lineY), 1) << x;
    EXPECT_EQ(s.display.pixel(8, underY), 0);
}

TEST(Display, RectanglesCoverExactlyTheirPixels) {
    Screen s(Mode::VGA);
    s.display.setDrawColour(5);
    s.display.rect(13, 22, 10, 20);  // corners in either order
    // The area checked is two pixels wider than the rectangle on each side, so stray pixels
    // outside and a filled interior both fail.
    for (int y = 18; y <= 24; ++y)
        for (int x = 8; x <= 15; ++x) {
            bool edge = (x == 10 || x == 13) && y >= 20 && y <= 22;
            edge |= (y == 20 || y == 22) && x >= 10 && x <= 13;
            EXPECT_EQ(s.display.pixel(x, y), edge ? 5 : 0) << x << "," << y;
        }
    s.display.fillRect(100, 100, 102, 101, 4);
    // Both corners belong to the fill: 3 columns by 2 rows make 6 pixels.
    EXPECT_EQ(litPixels(s.display, 95, 95, 110, 110), 6);
    // Clipped at the edges, no fault.
    s.display.fillRect(630, 470, 700, 500, 2);
    EXPECT_EQ(s.display.pixel(639, 479), 2);
    // Only x 630 to 639 and y 470 to 479 lie on the canvas.
    EXPECT_EQ(litPixels(s.display, 620, 460, 639, 479), 10 * 10);
}

TEST(Display, PaletteChangeRecoloursWhatIsDrawn) {
    Screen s(Mode::VGA);
    s.display.fillRect(0, 0, 9, 9, 3);
    EXPECT_EQ(s.display.frame().colourAt(5, 5), 0xFF00AAAAu);
    // Components run from 0 to 63 and are scaled to 0 to 255: 63 gives 0xFF and 20 gives 0x51, as
    // 20 * 255 / 63 is about 81.
    s.display.setPaletteEntry(3, 63, 20, 0);
    // The pixel keeps its colour number; only the lookup from number to colour has changed, so no
    // redraw is needed.
    EXPECT_EQ(s.display.pixel(5, 5), 3);
    EXPECT_EQ(s.display.frame().colourAt(5, 5), 0xFFFF5100u);
    EXPECT_EQ(s.display.frame().colourAt(50, 50), 0xFF000000u);
    s.display.restorePalette();
    EXPECT_EQ(s.display.frame().colourAt(5, 5), 0xFF00AAAAu);
    EXPECT_EQ(s.display.frame().colourAt(0, 0), 0xFF00AAAAu);
}

TEST(Display, MonochromeShowsEveryColourButZeroWhite) {
    Screen s(Mode::CGA);
    s.display.printAt(1, 1, "X");
    // Colour 3 is stored on a two-colour screen and must still come out as plain white.
    s.display.fillRect(100, 100, 101, 101, 3);
    EXPECT_EQ(s.display.frame().colourAt(100, 100), 0xFFFFFFFFu);
    EXPECT_EQ(s.display.frame().colourAt(200, 100), 0xFF000000u);
}

TEST(Display, ColumnAndZoneMoves) {
    struct Case {
        int from;
        const char* move;
        int arg;
        int row, column;  // expected cursor, starting from row 1
    };
    // Zones are 14 columns wide and start at 1, 15, 29 and so on up to 71. From 71 onwards the
    // next start would be 85, past the edge, so the move goes to the next line. A column move
    // stays on the row unless the target lies behind the cursor.
    for (const Case& c : {Case{1, "zone", 0, 1, 15}, Case{14, "zone", 0, 1, 15}, Case{15, "zone", 0, 1, 29},
                          Case{70, "zone", 0, 1, 71}, Case{71, "zone", 0, 2, 1}, Case{80, "zone", 0, 2, 1},
                          Case{5, "column", 10, 1, 10}, Case{10, "column", 10, 1, 10}, Case{11, "column", 10, 2, 10},
                          Case{81, "column", 1, 2, 1}}) {
        Screen s(Mode::VGA);
        s.display.locate(1, 1);
        // Printing from - 1 dots brings the cursor to the wanted column. With 80 dots it rests at
        // 81, because the wrap waits for the next output.
        s.display.print(std::string(c.from - 1, '.'));
        ASSERT_EQ(s.display.cursorColumn(), c.from);
        if (std::string(c.move) == "zone")
            s.display.nextZone();
        else
            s.display.moveToColumn(c.arg);
        EXPECT_EQ(s.display.cursorRow(), c.row) << c.move << " from " << c.from;
        EXPECT_EQ(s.display.cursorColumn(), c.column) << c.move << " from " << c.from;
    }
}

TEST(Display, LongTextGoesOnAtTheStartOfTheNextLine) {
    Screen s(Mode::VGA);
    s.display.printAt(4, 79, "abcd");
    EXPECT_EQ(s.display.rowText(4).substr(78), "ab");
    EXPECT_EQ(s.display.rowText(5).substr(0, 3), "cd ");
    EXPECT_EQ(s.display.cursorRow(), 5);
    EXPECT_EQ(s.display.cursorColumn(), 3);
    // Exactly 80 bytes then a line end: one line, not two.
    s.display.locate(10, 1);
    // The cursor now waits past column 80 on row 10; had it wrapped at once, newLine would end on
    // row 12.
    s.display.print(std::string(80, 'x'));
    s.display.newLine();
    EXPECT_EQ(s.display.cursorRow(), 11);
}

TEST(Display, NewLineOnTheLastRowScrollsGridAndPixels) {
    for (Mode mode : {Mode::Hercules, Mode::CGA, Mode::VGA, Mode::Text}) {
        Screen s(mode);
        const ModeGeometry& g = s.display.geometry();
        s.display.printAt(1, 1, "top");
        s.display.printAt(2, 1, "second");
        s.display.printAt(g.rows, 1, "bottom");
        s.display.newLine();
        EXPECT_EQ(s.display.cursorRow(), g.rows);
        EXPECT_EQ(s.display.cursorColumn(), 1);
        EXPECT_EQ(s.display.rowText(1).substr(0, 6), "second");
        EXPECT_EQ(s.display.rowText(g.rows - 1).substr(0, 6), "bottom");
        EXPECT_EQ(s.display.rowText(g.rows), std::string(80, ' '));
        // The grid and the pixels are checked separately, since a scroll has to move both.
        EXPECT_TRUE(cellShows(s.display, 1, 1, 's', s.display.drawColour()));
        // On Hercules the bottom row shows 12 of its 14 lines, yet one row higher all 14 are
        // compared.
        EXPECT_TRUE(cellShows(s.display, g.rows - 1, 1, 'b', s.display.drawColour()));
        EXPECT_EQ(litPixels(s.display, 0, (g.rows - 1) * g.cellHeight, g.width - 1, g.height - 1), 0);
    }
}

TEST(Display, ClearAndModeSwitchResetScreenAndCursor) {
    Screen s(Mode::VGA);
    s.display.setPaletteEntry(15, 0, 0, 63);
    s.display.setDrawColour(3);
    s.display.printAt(5, 5, "x");
    s.display.clear();
    EXPECT_EQ(litPixels(s.display, 0, 0, 639, 479), 0);
    EXPECT_EQ(s.display.rowText(5), std::string(80, ' '));
    EXPECT_EQ(s.display.cursorRow(), 1);
    EXPECT_EQ(s.display.drawColour(), 3);  // clear keeps colour and palette
    EXPECT_EQ(s.display.frame().palette[15], 0x0000FFu);
    // Switching to the mode already in use is still a full reset, unlike clear: colour and palette
    // return to their defaults.
    s.display.setMode(Mode::VGA);
    EXPECT_EQ(s.display.drawColour(), 15);
    EXPECT_EQ(s.display.frame().palette[15], 0xFFFFFFu);
}

TEST(Display, TrueColourImageIsShownUntilCleared) {
    Screen s(Mode::VGA);
    std::vector<uint32_t> image(4 * 3, 0xFF123456u);
    // Pixels are stored row by row, so index 6 is x 2, y 1. One odd pixel off the diagonal reveals
    // swapped axes or a wrong row length.
    image[1 * 4 + 2] = 0xFFABCDEFu;
    s.display.showTrueColour(image.data(), 4, 3);
    EXPECT_EQ(s.display.frame().shownWidth(), 4);
    EXPECT_EQ(s.display.frame().colourAt(2, 1), 0xFFABCDEFu);
    s.display.clear();
    EXPECT_FALSE(s.display.frame().trueColour);
    EXPECT_EQ(s.display.frame().shownWidth(), 640);
}

// Read back through Cairo's PNG reader: an 8-bit RGB image of the shown
// canvas whose every pixel is the colour shown there.
TEST(Display, PngHoldsWhatIsShown) {
    Screen s(Mode::CGA);
    s.display.fillRect(3, 2, 3, 2, 1);
    std::string path = ::testing::TempDir() + "/screen.png";
    s.display.writePng(path);
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string png = ss.str();
    // The signature takes 8 bytes and the complete IHDR chunk 25, so the offsets read below exist.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // Width and height fill bytes 16 to 23; the bit depth and the colour type follow.
    EXPECT_EQ(png.substr(24, 2), std::string("\x08\x02", 2));  // 8 bits, RGB

    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 200);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The stride is in bytes, so the row is found before the cast to 32-bit pixels. Cairo
            // leaves the top byte of an RGB pixel undefined, hence the mask on both sides.
            uint32_t read = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] & 0xFFFFFFu;
            differing += read != (s.display.frame().colourAt(x, y) & 0xFFFFFFu);
        }
    EXPECT_EQ(differing, 0);
    // The file was only compared with the frame, so these two lines check that the frame itself
    // holds the lit pixel and a dark neighbour.
    EXPECT_EQ(s.display.frame().colourAt(3, 2) >> 16 & 0xFF, 255u);
    EXPECT_EQ(s.display.frame().colourAt(4, 2) >> 16 & 0xFF, 0u);
    cairo_surface_destroy(image);
    std::remove(path.c_str());
}
