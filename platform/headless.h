#pragma once
#include <stdexcept>

#include "backend.h"

// The backend of a program that works without a window (zel --report): what
// is drawn is shown nowhere, nothing asks to stop a child program, and no key
// is ever typed, so a wait for one is an error rather than a hang.
class HeadlessBackend : public Backend {
public:
    void present(const Frame&) override {}
    Key nextKey(int) override { throw std::logic_error("a key was asked for without a window"); }
    void discardKeys() override {}
    bool keepAlive() override { return false; }
};
