/*
 * Shows the kit's charts on the display, redraws them on update only when marked dirty, and on
 * closing can hold them until a key, with F10 writing a hardcopy.
 */
#include "grasubpg.h"

#include "display.h"
#include "hardcopy.h"
#include "keyboard.h"

ChartScreen::ChartScreen(Display& display, Keyboard& keyboard) : display_(display), keyboard_(keyboard) {}

void ChartScreen::show() {
    image_.render(kit_, status_);
    display_.showTrueColour(image_.pixels(), ScreenImage::width(), ScreenImage::height());
    dirty_ = false;
}

void ChartScreen::update() {
    if (dirty_ && kit_.graphics()) show();
}

void ChartScreen::closeCharts(bool wait, bool toText) {
    if (wait && kit_.graphics()) {
        // Keys typed earlier would otherwise close the chart before it is seen.
        keyboard_.discardKeys();
        status_ = {kPrintPrompt};
        for (;;) {
            show();
            Key key = keyboard_.waitKey();
            if (!(key.extended() && key.code == scan::F10)) break;
            std::string message = writeHardcopy(kit_, footer_, language_ ? *language_ : firstLanguage(), [this] { display_.keepAlive(); });
            // The hardcopy's result stays above the prompt while the loop waits again; another key
            // ends it.
            status_ = {message, kPrintPrompt};
        }
        status_.clear();
    }
    kit_.closeCharts();
    dirty_ = false;
    if (toText) display_.setMode(Mode::Text);
}
