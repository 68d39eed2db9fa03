/*
 * Fetches keys from the backend, each time after presenting pending drawing.
 */
#include "keyboard.h"

#include "display.h"
#include "termination.h"

Keyboard::Keyboard(Backend& backend, Display& display) : backend_(backend), display_(display) {}

Key Keyboard::pollKey() {
    stopIfTerminationRequested();
    display_.present();
    return backend_.nextKey(pollWaitMs);
}

Key Keyboard::waitKey() {
    for (;;) {
        // Repeated on each round, so a termination request is noticed even while no key comes.
        stopIfTerminationRequested();
        display_.present();
        Key key = backend_.nextKey(100);
        if (!key.none()) return key;
    }
}

void Keyboard::discardKeys() { backend_.discardKeys(); }
