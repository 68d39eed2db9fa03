#pragma once
#include <string>

struct App;

// F5 after both engine runs: asks which run to plot (label 104), and for
// "Y" or "N" (any case) writes the hand-off file "QQ.TMP" naming that run's
// minute series and the total duration, runs the grapher and waits for it,
// then restores the graphics screen. Any other answer writes and starts
// nothing. Ends with the screen cleared; the caller repaints the data-entry
// screen. When the grapher cannot start or ends with an error, the screen is
// restored first and a std::runtime_error carries the grapher's message.
void launchGrapher(App& app);
