#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "backend.h"
#include "displayprofiles.h"

// One program's screen: an 8-bit indexed canvas, the text grid written on it
// (kept as bytes for tests), a text cursor and a 256-entry palette. Rows and
// columns count from 1, pixels from 0 at the top left. Drawing changes only
// the canvas; present() hands it to the backend (Keyboard does so before it
// waits for a key). Coordinates outside the canvas are clipped, never an error.
class Display {
public:
    explicit Display(Backend& backend, Mode mode = Mode::Text);

    // Switches the mode: canvas and grid cleared, standard palette, default
    // drawing colour, cursor at (1, 1), the indexed canvas shown.
    void setMode(Mode mode);
    Mode mode() const { return mode_; }
    const ModeGeometry& geometry() const { return geometryOf(mode_); }

    // Canvas to colour 0, grid to spaces, cursor to (1, 1), the indexed canvas shown.
    void clear();

    // Text cursor. locate clamps to the grid.
    void locate(int row, int column);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return column_; }  // columns + 1 after the last cell of a row was written

    // Writes code-page-437 bytes at the cursor, each cell whole (glyph in the
    // drawing colour on colour 0); every byte is a glyph, none is a control
    // (use newLine). After column 80 the text goes on at the start of the
    // next line. The cursor ends after the last byte.
    void print(const std::string& bytes);
    void printAt(int row, int column, const std::string& bytes);
    // Cursor to column 1 of the next row; on the last row everything (grid
    // and pixels) scrolls up one row first.
    void newLine();
    // Cursor to column n; a new line first when the cursor is already past it.
    void moveToColumn(int column);
    // Cursor to the next column 14k + 1; a new line when that passes the width.
    void nextZone();

    // Drawing colour (palette index) of text and outlines. Default: the
    // mode's own (geometryOf).
    void setDrawColour(int colour);
    int drawColour() const { return drawColour_; }

    // Rectangle outline in the drawing colour, and filled rectangle in the
    // given colour, corners included, in either order.
    void rect(int x1, int y1, int x2, int y2);
    void fillRect(int x1, int y1, int x2, int y2, int colour);

    // Palette entry index takes a colour of 6-bit components (0..63); what is
    // drawn in that index changes colour at once. restorePalette brings back
    // the standard palette of the mode.
    void setPaletteEntry(int index, int red6, int green6, int blue6);
    void restorePalette();

    // Shows an ARGB image (any size, scaled like the canvas) until the next
    // setMode or clear; drawing on the canvas meanwhile stays hidden.
    void showTrueColour(const uint32_t* argb, int width, int height);

    // Hands the frame to the backend when it changed since the last time.
    void present();
    // For the poll of a wait for a child program: presents and keeps the
    // window alive; true when the user asks to stop (Backend::keepAlive).
    bool keepAlive();

    // What a user sees, for tests.
    std::string rowText(int row) const;         // the row's bytes, columns 1..80
    std::vector<std::string> gridText() const;  // all rows
    uint8_t pixel(int x, int y) const;          // palette index at (x, y)
    const Frame& frame() const { return frame_; }
    void writePng(const std::string& path) const;  // what is shown, as RGB

private:
    void putCell(int row, int column, uint8_t byte);
    void scrollUp();

    Backend& backend_;
    Mode mode_ = Mode::Text;
    Frame frame_;
    std::vector<std::string> grid_;
    int row_ = 1, column_ = 1;
    int drawColour_ = 7;
    bool changed_ = true;
};
