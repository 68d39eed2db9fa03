/*
 * Holds the fixed geometry of three display kinds and the palette. Each builder fills a zeroed
 * profile with literals, and fieldPlaces merges the parallel tables into one record per field. The
 * profiles are built once, at static initialisation, and profileFor hands out references to them.
 * Text positions count character cells from 1 while frames and boxes count pixels, so a moved row
 * needs its pixel values moved too.
 */
#include "profile.h"

// Entries 1 to 5 are reds, 6 to 10 blues and 11 to 15 greens; entry 7, for example, is {10, 10,
// 60}.
const std::array<PaletteColour, 16> PaletteTable = {{
    {0, 0, 0},
    {60, 0, 0},  {60, 10, 10}, {60, 20, 20}, {60, 30, 20}, {60, 40, 20},
    {0, 0, 60},  {10, 10, 60}, {20, 20, 60}, {30, 20, 60}, {40, 20, 60},
    {0, 60, 0},  {10, 60, 10}, {20, 60, 20}, {20, 60, 30}, {20, 60, 40},
}};

namespace {

// Field geometry: caption and value columns are common to all profiles;
// caption and value rows are shared by CGA and Hercules; frame x is shared
// by VGA and CGA; frame y differs for each profile.
constexpr std::array<int, kFieldCount> kCaptionColumn = {61, 10, 27, 44, 1, 27, 44, 61, 27, 44, 44, 1, 1};
// An index means the same field in each of these tables. A table left one value short still
// compiles and puts its last field at 0.
constexpr std::array<int, kFieldCount> kCaptionRowVGA = {21, 7, 7, 8, 14, 14, 14, 14, 21, 21, 10, 16, 18};
constexpr std::array<int, kFieldCount> kCaptionRowText25 = {14, 4, 4, 5, 9, 9, 9, 9, 14, 14, 7, 11, 13};
constexpr std::array<int, kFieldCount> kFrameXVGA = {478, 75, 196, 395, 75, 196, 332, 468, 196, 332, 395, 75, 75};
constexpr std::array<int, kFieldCount> kFrameXHercules = {545, 90, 224, 449, 90, 224, 378, 531, 224, 378, 449, 90, 90};
// Top edges, 3 pixels above the value's text on VGA, 2 on CGA and 4 on Hercules. The first field's
// VGA value row 23 starts at 22 * 16 = 352, hence 349.
constexpr std::array<int, kFieldCount> kFrameYVGA = {349, 125, 125, 109, 205, 237, 237, 237, 349, 349, 141, 237, 269};
constexpr std::array<int, kFieldCount> kFrameYCGA = {118, 38, 38, 30, 62, 78, 78, 78, 118, 118, 46, 78, 94};
constexpr std::array<int, kFieldCount> kFrameYHercules = {206, 66, 66, 52, 108, 136, 136, 136, 206, 206, 80, 136, 164};
constexpr std::array<int, kFieldCount> kValueColumn = {62, 12, 27, 52, 12, 27, 44, 61, 27, 44, 52, 12, 12};
constexpr std::array<int, kFieldCount> kValueRowVGA = {23, 9, 9, 8, 14, 16, 16, 16, 23, 23, 10, 16, 18};
constexpr std::array<int, kFieldCount> kValueRowText25 = {16, 6, 6, 5, 9, 11, 11, 11, 16, 16, 7, 11, 13};

std::array<FieldPlace, kFieldCount> fieldPlaces(const std::array<int, kFieldCount>& captionRow,
                                                const std::array<int, kFieldCount>& frameX,
                                                const std::array<int, kFieldCount>& frameY,
                                                const std::array<int, kFieldCount>& valueRow) {
    std::array<FieldPlace, kFieldCount> places{};
    for (size_t i = 0; i < places.size(); ++i)
        places[i] = {kCaptionColumn[i], captionRow[i], frameX[i], frameY[i], kValueColumn[i], valueRow[i]};
    return places;
}

// The boxes must enclose their text rows: title row 18 covers pixels 17 * 14 = 238 to 251, inside
// 230 to 260.
DisplayProfile hercules() {
    DisplayProfile p{};
    p.kind = ProfileKind::Hercules;
    p.width = 720, p.height = 348, p.colour = false;
    p.rows = 25, p.cellWidth = 9, p.cellHeight = 14;
    p.bannerRow = 2, p.bannerTop = 4, p.bannerBottom = 35;
    p.status1Row = 21, p.status2Row = 23, p.statusExtraRow = 22;
    p.titleRow = 18, p.titleTop = 230, p.titleBottom = 260;
    p.fieldFrameHeight = 20;
    p.statusTop = 270, p.statusBottom = 330;
    p.xoff = 30;
    p.helpBannerRow = 1;
    p.fields = fieldPlaces(kCaptionRowText25, kFrameXHercules, kFrameYHercules, kValueRowText25);
    return p;
}

DisplayProfile cga() {
    DisplayProfile p{};
    p.kind = ProfileKind::CGA;
    p.width = 640, p.height = 200, p.colour = false;
    p.rows = 25, p.cellWidth = 8, p.cellHeight = 8;
    p.bannerRow = 2, p.bannerTop = 2, p.bannerBottom = 20;
    p.status1Row = 21, p.status2Row = 23, p.statusExtraRow = 22;
    p.titleRow = 18, p.titleTop = 133, p.titleBottom = 145;
    p.fieldFrameHeight = 11;
    p.statusTop = 155, p.statusBottom = 190;
    p.xoff = 0;
    p.helpBannerRow = 1;
    // Cells are 8 pixels wide as on VGA, so its frame x fits; the 25 rows match Hercules.
    p.fields = fieldPlaces(kCaptionRowText25, kFrameXVGA, kFrameYCGA, kValueRowText25);
    return p;
}

DisplayProfile vga() {
    DisplayProfile p{};
    p.kind = ProfileKind::VGA;
    p.width = 640, p.height = 480, p.colour = true;
    p.rows = 30, p.cellWidth = 8, p.cellHeight = 16;
    p.bannerRow = 2, p.bannerTop = 10, p.bannerBottom = 40;
    p.status1Row = 26, p.status2Row = 28, p.statusExtraRow = 27;
    p.titleRow = 4, p.titleTop = 45, p.titleBottom = 65;
    p.fieldFrameHeight = 21;
    p.statusTop = 395, p.statusBottom = 455;
    p.xoff = 0;
    p.helpBannerRow = 2;
    p.fields = fieldPlaces(kCaptionRowVGA, kFrameXVGA, kFrameYVGA, kValueRowVGA);
    return p;
}

const DisplayProfile kHercules = hercules();
const DisplayProfile kCGA = cga();
const DisplayProfile kVGA = vga();

}  // namespace

// Unknown codes, negative ones included, get CGA.
const DisplayProfile& profileFor(int16_t displayCode) {
    if (displayCode == 0) return kHercules;
    if (displayCode == 3) return kVGA;
    return kCGA;
}
