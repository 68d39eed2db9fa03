#include "windowsize.h"

#include <algorithm>

namespace {

constexpr int kSmallestWidth = 640;

// The width of the largest 4:3 size within w × h: a multiple of 4, so that
// the height is whole, and never below 640.
int largestPictureWidth(int w, int h) { return std::max(kSmallestWidth, std::min(w, h * 4 / 3) / 4 * 4); }

// Where a size starts when centred in a room; at the room's start when it
// does not fit.
int centred(int start, int room, int size) { return start + std::max(0, (room - size) / 2); }

}  // namespace

ScreenArea firstWindowPlace(const ScreenArea& usable, const WindowBorders& borders) {
    const int extraW = borders.left + borders.right, extraH = borders.top + borders.bottom;
    const int w = largestPictureWidth(usable.w - extraW, usable.h - extraH), h = w * 3 / 4;
    return ScreenArea{centred(usable.x, usable.w, w + extraW) + borders.left,
                      centred(usable.y, usable.h, h + extraH) + borders.top, w, h};
}
