#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// The display profiles: one row per display adapter with its canvas, its
// capabilities and where the main program's screen puts the banner, the
// title, the status lines and the 13 fields. The screen (display.h) takes
// the canvas of a row; the main program takes the rest. Adding a profile is
// one enumerator in Mode and one row in kDisplayProfiles.

// The screen modes: the canvas of each profile, and an 80 × 25 text mode.
enum class Mode { Hercules, CGA, VGA, Text };

struct ModeGeometry {
    int width, height;           // canvas pixels
    int columns, rows;           // text grid
    int cellWidth, cellHeight;   // pixels of one character cell
    bool colour;                 // 16 palette colours; otherwise monochrome
    int drawColour;              // palette index text and outlines start in
};

// Geometry of a mode: the canvas of its profile, or 640 × 400 with 8 × 16
// cells for the text mode.
const ModeGeometry& geometryOf(Mode mode);

inline constexpr int kScreenFields = 13;

struct FieldPlace {
    int captionColumn, captionRow;
    int frameX, frameY;  // top-left pixel of the field frame
    int valueColumn, valueRow;
};

// displayCode of the profile chosen by every code no other profile claims.
inline constexpr int16_t kAnyOtherCode = -1;

struct DisplayProfile {
    const char* name;
    Mode mode;                  // the canvas the profile draws on
    int16_t displayCode;        // setup-file code choosing it, or kAnyOtherCode
    ModeGeometry canvas;
    bool framedHelpBanner;      // help pages frame their banner as the other screens do
    int bannerRow, bannerTop, bannerBottom;   // banner text at (bannerRow, 15); frame x 100..550
    int status1Row, status2Row, statusExtraRow;
    int titleRow, titleTop, titleBottom;      // title and file frames
    int fieldFrameHeight;
    int statusTop, statusBottom;
    int xoff;                   // horizontal offset added to some frame widths
    int helpBannerRow;          // banner row of the help screens
    std::array<FieldPlace, kScreenFields> fields;
};

// One profile per graphics mode, in the order of Mode.
inline constexpr size_t kProfileCount = static_cast<size_t>(Mode::Text);
extern const std::array<DisplayProfile, kProfileCount> kDisplayProfiles;

// The profile of a setup file's displayCode: 0 Hercules, 3 VGA, any other CGA.
const DisplayProfile& profileFor(int16_t displayCode);
