#pragma once
#include "backend.h"
#include "keys.h"

class Display;

// The keyboard of one program. Before it looks for a key it presents the
// display, so what the user answers is on the screen. A termination signal
// (termination.h) ends every wait for a key with a TerminationRequest.
class Keyboard {
public:
    Keyboard(Backend& backend, Display& display);

    // The next typed key, or an empty Key when none is waiting. When none is
    // waiting it first waits up to pollWaitMs for one, so that a program
    // that polls in a loop sleeps instead of spinning a core.
    Key pollKey();
    // Waits until a key comes.
    Key waitKey();
    // Drops keys typed so far.
    void discardKeys();

    static constexpr int pollWaitMs = 50;

private:
    Backend& backend_;
    Display& display_;
};
