/*
 * Keeps one screen in memory as palette indexes and draws text and rectangles into it. print and
 * printAt place bytes through putCell, which updates the text grid and the pixels together; rect
 * and fillRect paint pixels without touching the grid. A true-colour image hides the canvas until
 * clear. Changes to what is shown set changed_, and present passes the frame on only when that
 * flag is set. The mode comes first, because its geometry sizes the canvas and the grid, bounds
 * the cursor and selects the font height.
 */
#include "display.h"

#include <algorithm>

#include "font.h"
#include "png.h"

namespace {

// The 16 standard colours of a colour adapter, 0xRRGGBB.
const uint32_t kStandardColours[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// A 6-bit colour register value on the 8-bit scale (63 → 255).
uint32_t scale6(int v) {
    // Clamping first keeps the result in a byte. Copying the top two bits into the low ones
    // spreads the range evenly: 42 gives 168 | 2 = 170, or 0xAA.
    v = std::clamp(v, 0, 63);
    return static_cast<uint32_t>(v << 2 | v >> 4);
}

}  // namespace

uint32_t Frame::colourAt(int x, int y) const {
    if (trueColour) return 0xFF000000u | image[static_cast<size_t>(y) * imageWidth + x];
    return 0xFF000000u | palette[pixels[static_cast<size_t>(y) * width + x]];
}

Display::Display(Backend& backend, Mode mode) : backend_(backend) { setMode(mode); }

void Display::setMode(Mode mode) {
    // Set before the rest because geometry(), restorePalette and clear all read the new mode.
    mode_ = mode;
    const ModeGeometry& g = geometry();
    frame_.width = g.width;
    frame_.height = g.height;
    frame_.pixels.assign(static_cast<size_t>(g.width) * g.height, 0);
    restorePalette();
    drawColour_ = g.drawColour;
    clear();
}

void Display::clear() {
    std::fill(frame_.pixels.begin(), frame_.pixels.end(), 0);
    grid_.assign(geometry().rows, std::string(geometry().columns, ' '));
    frame_.trueColour = false;
    frame_.image.clear();
    frame_.imageWidth = frame_.imageHeight = 0;
    row_ = column_ = 1;
    changed_ = true;
}

void Display::locate(int row, int column) {
    row_ = std::clamp(row, 1, geometry().rows);
    column_ = std::clamp(column, 1, geometry().columns);
}

void Display::putCell(int row, int column, uint8_t byte) {
    const ModeGeometry& g = geometry();
    grid_[row - 1][column - 1] = static_cast<char>(byte);
    const Font& font = fontOfHeight(g.cellHeight);
    const auto& glyph = font.rows[byte];
    // A 9-pixel cell repeats the 8th column for the line-drawing bytes
    // 0xC0-0xDF, so horizontal lines join; other glyphs get a blank column.
    bool extend = g.cellWidth == 9 && byte >= 0xC0 && byte <= 0xDF;
    int x0 = (column - 1) * g.cellWidth, y0 = (row - 1) * g.cellHeight;
    for (int r = 0; r < g.cellHeight && y0 + r < g.height; ++r) {
        uint8_t bits = glyph[r];
        uint8_t* line = &frame_.pixels[static_cast<size_t>(y0 + r) * g.width + x0];
        for (int c = 0; c < 8; ++c) line[c] = (bits & (0x80 >> c)) ? drawColour_ : 0;
        if (g.cellWidth == 9) line[8] = (extend && (bits & 1)) ? drawColour_ : 0;
    }
    changed_ = true;
}

void Display::print(const std::string& bytes) {
    for (char c : bytes) {
        // The wrap waits for the next byte, so filling column 80 of the last row leaves the cursor
        // at 81 and scrolls nothing yet.
        if (column_ > geometry().columns) newLine();
        putCell(row_, column_, static_cast<uint8_t>(c));
        ++column_;
    }
}

void Display::printAt(int row, int column, const std::string& bytes) {
    locate(row, column);
    print(bytes);
}

void Display::scrollUp() {
    const ModeGeometry& g = geometry();
    size_t shift = static_cast<size_t>(g.cellHeight) * g.width;
    std::copy(frame_.pixels.begin() + shift, frame_.pixels.end(), frame_.pixels.begin());
    size_t lastRowStart = static_cast<size_t>(g.rows - 1) * g.cellHeight * g.width;
    // On Hercules the last text row has only 12 of its 14 pixel rows, so the copy leaves old
    // pixels from row 348 - 14 = 334 on, while the last text row begins at 336. Taking the smaller
    // start clears those two rows as well.
    std::fill(frame_.pixels.begin() + std::min(lastRowStart, frame_.pixels.size() - shift), frame_.pixels.end(), 0);
    grid_.erase(grid_.begin());
    grid_.push_back(std::string(g.columns, ' '));
    changed_ = true;
}

void Display::newLine() {
    if (row_ == geometry().rows)
        scrollUp();
    else
        ++row_;
    column_ = 1;
}

void Display::moveToColumn(int column) {
    column = std::clamp(column, 1, geometry().columns);
    if (column_ > column) newLine();
    column_ = column;
}

void Display::nextZone() {
    // Integer division finds the current zone: columns 1 to 14 give 15, column 15 gives 29, and
    // column 71 gives 85, which is past 80 and starts a new line.
    int next = ((column_ - 1) / 14 + 1) * 14 + 1;
    if (next > geometry().columns)
        newLine();
    else
        column_ = next;
}

void Display::setDrawColour(int colour) { drawColour_ = std::clamp(colour, 0, 255); }

void Display::fillRect(int x1, int y1, int x2, int y2, int colour) {
    const ModeGeometry& g = geometry();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // Clipping comes after the swap, so a rectangle wholly outside ends with its start beyond its
    // end and the loops draw nothing: x 700 to 750 on 640 pixels becomes 700 to 639.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, g.width - 1);
    y2 = std::min(y2, g.height - 1);
    uint8_t c = static_cast<uint8_t>(std::clamp(colour, 0, 255));
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) frame_.pixels[static_cast<size_t>(y) * g.width + x] = c;
    changed_ = true;
}

void Display::rect(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    fillRect(x1, y1, x2, y1, drawColour_);
    fillRect(x1, y2, x2, y2, drawColour_);
    fillRect(x1, y1, x1, y2, drawColour_);
    fillRect(x2, y1, x2, y2, drawColour_);
}

void Display::setPaletteEntry(int index, int red6, int green6, int blue6) {
    if (index < 0 || index > 255) return;
    frame_.palette[index] = scale6(red6) << 16 | scale6(green6) << 8 | scale6(blue6);
    changed_ = true;
}

void Display::restorePalette() {
    bool colour = geometry().colour;
    // In a monochrome mode every index but 0 is white, so any nonzero drawing colour shows; in a
    // colour mode indexes 16 to 255 are black until setPaletteEntry changes them.
    for (int i = 0; i < 256; ++i)
        frame_.palette[i] = colour ? (i < 16 ? kStandardColours[i] : 0) : (i == 0 ? 0 : 0xFFFFFF);
    changed_ = true;
}

void Display::showTrueColour(const uint32_t* argb, int width, int height) {
    frame_.trueColour = true;
    frame_.imageWidth = width;
    frame_.imageHeight = height;
    frame_.image.assign(argb, argb + static_cast<size_t>(width) * height);
    changed_ = true;
}

void Display::present() {
    if (!changed_) return;
    backend_.present(frame_);
    // Cleared only after the backend returns, so a frame whose present throws is still pending.
    changed_ = false;
}

bool Display::keepAlive() {
    present();
    return backend_.keepAlive();
}

std::string Display::rowText(int row) const {
    if (row < 1 || row > static_cast<int>(grid_.size())) return "";
    return grid_[row - 1];
}

std::vector<std::string> Display::gridText() const { return grid_; }

uint8_t Display::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= frame_.width || y >= frame_.height) return 0;
    return frame_.pixels[static_cast<size_t>(y) * frame_.width + x];
}

void Display::writePng(const std::string& path) const {
    int w = frame_.shownWidth(), h = frame_.shownHeight();
    std::vector<uint32_t> rgb(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) rgb[static_cast<size_t>(y) * w + x] = frame_.colourAt(x, y);
    writeRgbPng(path, w, h, rgb);
}
