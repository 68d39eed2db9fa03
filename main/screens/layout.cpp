/*
 * Derives the status frame's right edge and its text room from a display profile.
 */
#include "screens/layout.h"

#include <cmath>

#include "displayprofiles.h"

namespace {

int pixel(double x) { return static_cast<int>(std::floor(x + 0.5)); }

}  // namespace

int statusFrameRight(const DisplayProfile& p) { return pixel(630 + 1.7f * p.xoff); }

size_t statusRoom(const DisplayProfile& p) {
    // With xoff 0 and 8-pixel cells, 630 / 8 gives 78 whole cells, less the 4 before column 5: 74.
    return static_cast<size_t>(statusFrameRight(p) / p.canvas.cellWidth - (kStatusColumn - 1));
}
