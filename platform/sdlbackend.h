#pragma once
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend.h"

struct SDL_Window;

// The key an SDL key code gives when it types no character (function,
// cursor and page keys, Backspace, Enter, Esc, and the keypad's cursor keys
// while Num Lock is off; F6 and F8 with Shift held are Shift+F6 and
// Shift+F8, every other key the same with or without Shift); an empty Key
// otherwise.
Key keyOfKeycode(int32_t sdlKeycode, bool numLock, bool shift = false);
// The keys a UTF-8 text input gives: code-page-437 characters; characters
// the code page lacks and control characters are dropped.
std::vector<Key> keysOfText(const std::string& utf8);

// Whether a window can be shown: DISPLAY or WAYLAND_DISPLAY names a
// graphical session, or SDL_VIDEODRIVER names a driver explicitly (as tests
// do). Without one SDL would fall back to an invisible off-screen window.
bool displayAvailable();

// The graphical session the environment names could not be opened (DISPLAY
// set to a display that does not exist, or that refuses this user).
class DisplayNotOpened : public std::runtime_error {
public:
    explicit DisplayNotOpened(const std::string& display)
        : std::runtime_error("cannot open " + display), display_(display) {}
    // The variables that named it, as set: "DISPLAY=:99".
    const std::string& display() const { return display_; }

private:
    std::string display_;
};

// The real window: the frame scaled to the largest 4:3 picture that fits the
// (resizable) window, nearest-neighbour, black around it. Typed characters
// come from text input (UTF-8 turned into code page 437, so "+" and accented
// letters arrive whatever the layout); function, cursor and page keys,
// Backspace, Enter and Esc from key codes. Closing the window sends quitKey
// (F10 for the main program, F12 for the grapher) as a key, so closing does
// what that key does where the program is, and nothing where it does nothing;
// a close request made while another program runs, or while typed keys are
// discarded, is kept for later. SIGINT, SIGTERM and SIGHUP are left to the
// program (termination.h): the window does not turn them into close requests.
class SdlBackend : public Backend {
public:
    // Opens the window titled with the program's name, at the place of
    // firstWindowPlace (windowsize.h), on the session DISPLAY or
    // WAYLAND_DISPLAY names (never on SDL's invisible off-screen driver,
    // unless SDL_VIDEODRIVER asks for it): DisplayNotOpened when that session
    // cannot be opened, std::runtime_error when no window can be opened on it.
    SdlBackend(const std::string& title, Key quitKey);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void present(const Frame& frame) override;
    Key nextKey(int timeoutMs) override;
    void discardKeys() override;
    bool keepAlive() override;

private:
    // Handles one window event; typed keys go to the queue when keepKeys.
    // Returns true for Esc and for a close request.
    bool handleEvent(const void* event, bool keepKeys);
    bool pumpEvents(int timeoutMs, bool keepKeys);
    void repaint();

    SDL_Window* window_ = nullptr;
    Key quitKey_;
    std::deque<Key> keys_;
    bool closeRequested_ = false;  // delivered as quitKey_ after the keys typed before it
    const Frame* frame_ = nullptr;
};
