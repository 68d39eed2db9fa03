#pragma once
#include <string>

#include "chartstate.h"

class ChartScreen;
class Display;
class Keyboard;
struct Key;

// The grapher's keyboard loop and what its keys do.

inline constexpr int kRefreshAfter = 75;  // counted keys between two full drawings

// The six questions of the range dialog: text before and after the value.
struct RangeQuestion {
    const char* before;
    const char* after;
};
extern const RangeQuestion RangeQuestions[6];

// One extended key of the key table: its action, then the redraw and
// refresh requests. Other keys do nothing.
void handleKey(Grapher& g, ChartScreen& screen, const Key& key);

// F8: closes the chart and asks for the scale mode and, for answer 2, the
// six limits and divisions in the text screen.
void rangeDialog(Grapher& g, ChartScreen& screen);

// F10: draws the chart without key help and closes it after the print prompt.
void printChart(Grapher& g, ChartScreen& screen);

// PgDn (+1) and PgUp (-1): the next or previous of columns 55, 56, 57,
// loaded again, automatic scale.
void changeQuantity(Grapher& g, ChartScreen& screen, int step);

// Polls keys until F12, redrawing as the keys ask; then closes the charts.
void runKeyLoop(Grapher& g, ChartScreen& screen);

// The whole grapher on a display: start-up, first chart, key loop.
// FileError when a file is missing or short; a missing or short setup file
// is said in the window as well, until a key.
void runGrapher(Display& display, Keyboard& keyboard);
