#pragma once
#include <deque>
#include <functional>
#include <stdexcept>

#include "backend.h"

// Thrown by a ScriptedBackend asked for a key after its script ran out, so a
// test of a key loop ends instead of hanging.
struct ScriptEnded : std::runtime_error {
    ScriptEnded() : std::runtime_error("the key script ran out") {}
};

// Backend for tests: keys come from a script, frames are counted. The screen
// itself is read from the Display (rowText, pixel, frame, writePng).
class ScriptedBackend : public Backend {
public:
    // Appends to the script: each byte as one typed key; an extended key;
    // any key (an empty Key makes one poll find no key).
    void type(const std::string& cp437Bytes);
    void press(int scanCode);
    void add(const Key& key);

    // Asked at each keepAlive: true when the user asks to stop what runs
    // (Esc, the window closed). Never, while it is empty.
    std::function<bool()> stopRequest;

    size_t pendingKeys() const { return keys_.size(); }
    int presentCount() const { return presents_; }

    void present(const Frame& frame) override;
    Key nextKey(int timeoutMs) override;  // ScriptEnded when the script is empty
    void discardKeys() override {}        // scripted keys are typed later, not ahead
    bool keepAlive() override { return stopRequest && stopRequest(); }

private:
    std::deque<Key> keys_;
    int presents_ = 0;
};
