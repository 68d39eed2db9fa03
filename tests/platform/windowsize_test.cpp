/*
 * Compares the window's inner area from firstWindowPlace with a table of expected places, in the
 * same coordinates as the usable area, so a second screen's offset carries through.
 */
#include "windowsize.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    const char* what;
    ScreenArea usable;
    WindowBorders borders;
    ScreenArea place;  // the window's inside
};

// Sizes are whole multiples of 4 x 3. With the title bar, 1024 x 736 leaves 1022 x 705 inside the
// borders, so 235 multiples give 940 x 705, at x = 1 + (1022 - 940) / 2 = 42 and y = 32 + 30 = 62.
const PlaceCase kPlaces[] = {
    {"1280 x 1024 without panels: twice VGA, centred in height", {0, 0, 1280, 1024}, {}, {0, 32, 1280, 960}},
    {"1024 x 768 exactly: the whole screen", {0, 0, 1024, 768}, {}, {0, 0, 1024, 768}},
    {"1024 x 768 less a 32-pixel top panel", {0, 32, 1024, 736}, {}, {22, 32, 980, 735}},
    {"the same with a 30-pixel title bar and 1-pixel borders",
     {0, 32, 1024, 736},
     {30, 1, 1, 1},
     {42, 62, 940, 705}},
    {"a wide 1920 x 1080 screen less a bottom dock", {0, 0, 1920, 1040}, {}, {268, 1, 1384, 1038}},
    {"the second of two screens side by side", {1920, 0, 1280, 1024}, {}, {1920, 32, 1280, 960}},
    {"800 x 600", {0, 0, 800, 600}, {}, {0, 0, 800, 600}},
    {"just too small for 640 x 480 with its borders: 640 x 480 at the corner",
     {0, 0, 640, 480},
     {20, 0, 0, 0},
     {0, 20, 640, 480}},
    {"a tiny display: 640 x 480 at the corner", {10, 5, 320, 200}, {}, {10, 5, 640, 480}},
    {"a display that tells nothing", {0, 0, 0, 0}, {}, {0, 0, 640, 480}},
};

TEST(FirstWindowPlace, LargestFourByThreeThatFitsCentred) {
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(c.what);
        const ScreenArea p = firstWindowPlace(c.usable, c.borders);
        EXPECT_EQ(p.x, c.place.x);
        EXPECT_EQ(p.y, c.place.y);
        EXPECT_EQ(p.w, c.place.w);
        EXPECT_EQ(p.h, c.place.h);
    }
}

}  // namespace
