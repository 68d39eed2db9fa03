#pragma once

// Where a program's window opens: the largest 4:3 size of at least 640 × 480
// whose frame (the window with the borders the window manager adds) fits the
// usable area of the display, centred there; a usable area too small for
// 640 × 480 gets 640 × 480 at its top left corner.

struct ScreenArea {
    int x, y, w, h;
};

// The size of the borders around the window: top, left, bottom, right.
struct WindowBorders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// The window's inside (what the program draws on) in display coordinates.
ScreenArea firstWindowPlace(const ScreenArea& usable, const WindowBorders& borders);
