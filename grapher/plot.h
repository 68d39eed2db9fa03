#pragma once
#include <string>

#include "chartstate.h"

class ChartScreen;

inline constexpr const char* kKeyHelpLeft = "PgDn=Next plot, F8 = Range";
inline constexpr const char* kKeyHelpRight = "F10=Print, F12=Fin";

// The chart title of the plotted column, padded with blanks to 60.
std::string chartTitle(const Grapher& g);

// Draws the chart: data extremes, the value axis in scale mode 0, then the
// kit's drawing sequence (axes, grid, title, curve of rows 1 .. n, key help
// unless printing), the note on tre beyond the model's range, and the model
// and worker of the hand-off under the chart unless printing.
void drawChart(Grapher& g, ChartScreen& screen);
