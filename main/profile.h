#pragma once
#include <array>
#include <cstdint>

#include "situation.h"

// Screen layout of one display adapter: canvas, text grid, and where the
// banner, title, status lines and the 13 fields stand.
enum class ProfileKind { Hercules, CGA, VGA };

struct FieldPlace {
    int captionColumn, captionRow;
    int frameX, frameY;  // top-left pixel of the field frame
    int valueColumn, valueRow;
};

struct DisplayProfile {
    ProfileKind kind;
    int width, height;          // canvas pixels
    int rows, cellWidth, cellHeight;  // text grid (80 columns)
    bool colour;
    int bannerRow, bannerTop, bannerBottom;   // banner text at (bannerRow, 15); frame x 100..550
    int status1Row, status2Row, statusExtraRow;
    int titleRow, titleTop, titleBottom;      // title and file frames
    int fieldFrameHeight;
    int statusTop, statusBottom;
    int xoff;                   // horizontal offset added to some frame widths
    int helpBannerRow;          // banner row of the help screens
    std::array<FieldPlace, kFieldCount> fields;
};

// displayCode 0 → Hercules, 3 → VGA, anything else → CGA.
const DisplayProfile& profileFor(int16_t displayCode);

// Colours for "+" and "-": red, green, blue on the 6-bit scale, entries 1..15.
struct PaletteColour {
    int red, green, blue;
};
extern const std::array<PaletteColour, 16> PaletteTable;  // entry 0 unused
