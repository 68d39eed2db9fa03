#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "keys.h"

// What a backend shows: the indexed canvas through its palette, or, while
// trueColour is set, an ARGB image (the grapher's charts).
struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;          // width × height palette indices, row by row
    std::array<uint32_t, 256> palette{};  // 0xAARRGGBB of each index
    bool trueColour = false;
    int imageWidth = 0, imageHeight = 0;
    std::vector<uint32_t> image;          // imageWidth × imageHeight, 0xAARRGGBB

    // The colour a viewer sees at (x, y) of what is shown, 0xFFRRGGBB.
    uint32_t colourAt(int x, int y) const;
    int shownWidth() const { return trueColour ? imageWidth : width; }
    int shownHeight() const { return trueColour ? imageHeight : height; }
};

// The window system behind a Display and a Keyboard: it shows frames and
// delivers keys. SdlBackend is the real window; ScriptedBackend serves tests.
class Backend {
public:
    virtual ~Backend() = default;
    // Shows the frame (kept by the caller until the next call).
    virtual void present(const Frame& frame) = 0;
    // The next key, waiting at most timeoutMs for one; an empty Key when none came.
    virtual Key nextKey(int timeoutMs) = 0;
    // Drops the keys typed so far and not yet read.
    virtual void discardKeys() = 0;
    // Keeps the window alive while another program runs: window events are
    // handled (repaint, resize), typed keys are dropped. Returns true when the
    // user asks to stop what runs: Esc typed, or the window closed. A close
    // request is kept besides: the quit key comes once the wait is over.
    virtual bool keepAlive() = 0;
};
