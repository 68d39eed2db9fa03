#pragma once
#include <array>

#include "displayprofiles.h"
#include "model/situation.h"

// The screen layout of the display profiles (platform/displayprofiles.h)
// places the fields of the situation, in the same order.
static_assert(kScreenFields == kFieldCount);

// Colours for "+" and "-": red, green, blue on the 6-bit scale, entries 1..15.
struct PaletteColour {
    int red, green, blue;
};
// The positions "+" and "-" step through, 1..kPalettePositions; 0 is the
// palette of the profile.
inline constexpr int kPalettePositions = 15;
extern const std::array<PaletteColour, kPalettePositions + 1> PaletteTable;  // entry 0 unused
