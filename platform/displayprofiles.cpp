#include "displayprofiles.h"

// Hercules 720 × 348 with 9 × 14 cells (the last text row loses its two
// bottom pixel rows, as on the adapter), CGA 640 × 200 with 8 × 8 cells, VGA
// 640 × 480 with 8 × 16 cells and 16 colours. Field places: caption column
// and row, frame top-left pixel, value column and row, fields 0..12.
// Second line of a row: banner row, top, bottom; status rows 1, 2, extra;
// title row, top, bottom; field frame height; status frame top, bottom;
// horizontal offset; banner row of the help screens.
const std::array<DisplayProfile, kProfileCount> kDisplayProfiles = {{
    {"Hercules", Mode::Hercules, 0, {720, 348, 80, 25, 9, 14, false, 1}, false,
     2, 4, 35, 21, 23, 22, 18, 230, 260, 20, 270, 330, 30, 1, {{
        {61, 14, 545, 206, 62, 16},  // field 0
        {10,  4,  90,  66, 12,  6},  // field 1
        {27,  4, 224,  66, 27,  6},  // field 2
        {44,  5, 449,  52, 52,  5},  // field 3
        { 1,  9,  90, 108, 12,  9},  // field 4
        {27,  9, 224, 136, 27, 11},  // field 5
        {44,  9, 378, 136, 44, 11},  // field 6
        {61,  9, 531, 136, 61, 11},  // field 7
        {27, 14, 224, 206, 27, 16},  // field 8
        {44, 14, 378, 206, 44, 16},  // field 9
        {44,  7, 449,  80, 52,  7},  // field 10
        { 1, 11,  90, 136, 12, 11},  // field 11
        { 1, 13,  90, 164, 12, 13},  // field 12
     }}},
    {"CGA", Mode::CGA, kAnyOtherCode, {640, 200, 80, 25, 8, 8, false, 1}, false,
     2, 2, 20, 21, 23, 22, 18, 133, 145, 11, 155, 190, 0, 1, {{
        {61, 14, 478, 118, 62, 16},  // field 0
        {10,  4,  75,  38, 12,  6},  // field 1
        {27,  4, 196,  38, 27,  6},  // field 2
        {44,  5, 395,  30, 52,  5},  // field 3
        { 1,  9,  75,  62, 12,  9},  // field 4
        {27,  9, 196,  78, 27, 11},  // field 5
        {44,  9, 332,  78, 44, 11},  // field 6
        {61,  9, 468,  78, 61, 11},  // field 7
        {27, 14, 196, 118, 27, 16},  // field 8
        {44, 14, 332, 118, 44, 16},  // field 9
        {44,  7, 395,  46, 52,  7},  // field 10
        { 1, 11,  75,  78, 12, 11},  // field 11
        { 1, 13,  75,  94, 12, 13},  // field 12
     }}},
    {"VGA", Mode::VGA, 3, {640, 480, 80, 30, 8, 16, true, 15}, true,
     2, 10, 40, 26, 28, 27, 4, 45, 65, 21, 395, 455, 0, 2, {{
        {61, 21, 478, 349, 62, 23},  // field 0
        {10,  7,  75, 125, 12,  9},  // field 1
        {27,  7, 196, 125, 27,  9},  // field 2
        {44,  8, 395, 109, 52,  8},  // field 3
        { 1, 14,  75, 205, 12, 14},  // field 4
        {27, 14, 196, 237, 27, 16},  // field 5
        {44, 14, 332, 237, 44, 16},  // field 6
        {61, 14, 468, 237, 61, 16},  // field 7
        {27, 21, 196, 349, 27, 23},  // field 8
        {44, 21, 332, 349, 44, 23},  // field 9
        {44, 10, 395, 141, 52, 10},  // field 10
        { 1, 16,  75, 237, 12, 16},  // field 11
        { 1, 18,  75, 269, 12, 18},  // field 12
     }}},
}};

namespace {

const ModeGeometry kTextMode = {640, 400, 80, 25, 8, 16, true, 7};

}  // namespace

const DisplayProfile& profileFor(int16_t displayCode) {
    for (const DisplayProfile& p : kDisplayProfiles)
        if (p.displayCode == displayCode) return p;
    for (const DisplayProfile& p : kDisplayProfiles)
        if (p.displayCode == kAnyOtherCode) return p;
    return kDisplayProfiles.front();
}

const ModeGeometry& geometryOf(Mode mode) {
    for (const DisplayProfile& p : kDisplayProfiles)
        if (p.mode == mode) return p.canvas;
    return kTextMode;
}
