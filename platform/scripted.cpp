/*
 * Plays queued keys back in the order they were added, ignoring the timeout, and throws
 * ScriptEnded once the queue is empty instead of waiting.
 */
#include "scripted.h"

void ScriptedBackend::type(const std::string& cp437Bytes) {
    for (char c : cp437Bytes) keys_.push_back(charKey(static_cast<uint8_t>(c)));
}

void ScriptedBackend::press(int scanCode) { keys_.push_back(scanKey(scanCode)); }

void ScriptedBackend::add(const Key& key) { keys_.push_back(key); }

void ScriptedBackend::present(const Frame&) { ++presents_; }

Key ScriptedBackend::nextKey(int) {
    if (keys_.empty()) throw ScriptEnded();
    Key key = keys_.front();
    keys_.pop_front();
    return key;
}
