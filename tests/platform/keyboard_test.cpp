#include "keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "display.h"
#include "scripted.h"
#include "sdlbackend.h"
#include "termination.h"

TEST(Keyboard, PresentsTheScreenBeforeReading) {
    ScriptedBackend backend;
    Display display(backend, Mode::VGA);
    Keyboard keyboard(backend, display);
    backend.type("a");
    backend.add(Key{});
    backend.press(scan::F10);
    EXPECT_EQ(keyboard.pollKey(), charKey('a'));
    EXPECT_EQ(backend.presentCount(), 1);
    EXPECT_TRUE(keyboard.pollKey().none());
    EXPECT_EQ(backend.presentCount(), 1);  // nothing changed, nothing presented
    display.printAt(1, 1, "x");
    Key f10 = keyboard.waitKey();
    EXPECT_EQ(backend.presentCount(), 2);
    EXPECT_TRUE(f10.extended());
    EXPECT_EQ(f10.code, 68);
    EXPECT_EQ(f10.text, std::string("\0\x44", 2));
    EXPECT_THROW(keyboard.waitKey(), ScriptEnded);
}

TEST(Keyboard, WaitSkipsEmptyPolls) {
    ScriptedBackend backend;
    Display display(backend);
    Keyboard keyboard(backend, display);
    backend.add(Key{});
    backend.add(Key{});
    backend.type("\r");
    EXPECT_EQ(keyboard.waitKey().code, 13);
}

TEST(Keyboard, WindowKeyCodesGiveTheProgramsCodes) {
    struct Case {
        SDL_Keycode key;
        Key want;
    };
    const Case cases[] = {
        {SDLK_F1, scanKey(59)},     {SDLK_F2, scanKey(60)},    {SDLK_F9, scanKey(67)},  {SDLK_F10, scanKey(68)},
        {SDLK_F11, scanKey(133)},   {SDLK_F12, scanKey(134)},   {SDLK_HOME, scanKey(71)},  {SDLK_UP, scanKey(72)},  {SDLK_PAGEUP, scanKey(73)},
        {SDLK_LEFT, scanKey(75)},   {SDLK_RIGHT, scanKey(77)}, {SDLK_END, scanKey(79)}, {SDLK_DOWN, scanKey(80)},
        {SDLK_PAGEDOWN, scanKey(81)}, {SDLK_DELETE, scanKey(83)}, {SDLK_BACKSPACE, charKey(8)},
        {SDLK_RETURN, charKey(13)}, {SDLK_KP_ENTER, charKey(13)}, {SDLK_ESCAPE, charKey(27)},
        // Typing keys come from text input, not from their key codes; a key
        // the programs do not use (F13) gives none.
        {SDLK_a, Key{}}, {SDLK_PLUS, Key{}}, {SDLK_SPACE, Key{}}, {SDLK_F13, Key{}},
    };
    for (const Case& c : cases) EXPECT_EQ(keyOfKeycode(c.key, true), c.want) << SDL_GetKeyName(c.key);
    // Shift makes F6 and F8 keys of their own and leaves the others as they are.
    EXPECT_EQ(keyOfKeycode(SDLK_F6, true, true), scanKey(scan::ShiftF6));
    EXPECT_EQ(keyOfKeycode(SDLK_F8, true, true), scanKey(scan::ShiftF8));
    EXPECT_EQ(keyOfKeycode(SDLK_F5, true, true), scanKey(scan::F5));
    // The keypad moves the cursor only while Num Lock is off; with it on its
    // digits arrive as typed text.
    struct Pad {
        SDL_Keycode key;
        int scanCode;
    };
    for (const Pad& p : {Pad{SDLK_KP_7, 71}, Pad{SDLK_KP_8, 72}, Pad{SDLK_KP_9, 73}, Pad{SDLK_KP_4, 75},
                         Pad{SDLK_KP_6, 77}, Pad{SDLK_KP_1, 79}, Pad{SDLK_KP_2, 80}, Pad{SDLK_KP_3, 81},
                         Pad{SDLK_KP_PERIOD, 83}}) {
        EXPECT_EQ(keyOfKeycode(p.key, false), scanKey(p.scanCode)) << SDL_GetKeyName(p.key);
        EXPECT_TRUE(keyOfKeycode(p.key, true).none()) << SDL_GetKeyName(p.key);
    }
}

TEST(Keyboard, TypedTextBecomesCodePageBytes) {
    struct Case {
        const char* utf8;
        std::string want;
    };
    const Case cases[] = {
        {"+", "+"},           {"-.5", "-.5"},      {" ", " "},
        {"\xC3\xA9", "\x82"},  // é
        {"\xC2\xB0", "\xF8"},  // degree sign
        {"\xC3\xA8\xC3\xA0\xC3\xA7", "\x8A\x85\x87"},  // è à ç
        {"\xE2\x82\xAC", ""},  // euro sign: not in the code page
        {"a\tb", "ab"},        // control characters dropped
    };
    for (const Case& c : cases) {
        std::string got;
        for (const Key& k : keysOfText(c.utf8)) {
            EXPECT_EQ(k.text.size(), 1u);
            EXPECT_EQ(k.code, uint8_t(k.text[0]));
            got += k.text;
        }
        EXPECT_EQ(got, c.want) << c.utf8;
    }
}

// While another program runs the window drops typed keys, but Esc and a
// close request ask to stop it; the close request is kept and comes as the
// quit key once the wait is over, after a discard of typed keys as well.
TEST(Keyboard, AWaitStopsOnEscOrCloseAndTheCloseComesAsTheQuitKeyAfterwards) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    SdlBackend window("test", scanKey(scan::F10));
    auto push = [](Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    };
    push(SDL_KEYDOWN, SDLK_a);
    EXPECT_FALSE(window.keepAlive());
    push(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_TRUE(window.keepAlive());
    EXPECT_TRUE(window.nextKey(0).none()) << "keys typed during the wait are dropped";
    push(SDL_QUIT, 0);
    EXPECT_TRUE(window.keepAlive());
    window.discardKeys();
    EXPECT_EQ(window.nextKey(0), scanKey(scan::F10));
    EXPECT_TRUE(window.nextKey(0).none());
}

// A termination signal ends every wait for a key.
TEST(Keyboard, ATerminationSignalEndsTheWaitForAKey) {
    ScriptedBackend backend;
    Display display(backend);
    Keyboard keyboard(backend, display);
    backend.type("ab");
    catchTerminationSignals();
    EXPECT_EQ(keyboard.waitKey(), charKey('a'));
    std::raise(SIGINT);
    EXPECT_THROW(keyboard.waitKey(), TerminationRequest);
    EXPECT_THROW(keyboard.pollKey(), TerminationRequest);
    forgetTerminationSignal();
    EXPECT_EQ(keyboard.pollKey(), charKey('b'));
}

// No window program starts without a graphical session, unless a test names
// the video driver.
TEST(Keyboard, AWindowNeedsADisplayOrAnExplicitDriver) {
    struct Case {
        const char *display, *wayland, *driver;
        bool available;
    } cases[] = {
        {nullptr, nullptr, nullptr, false}, {"", "", "", false},           {":1", nullptr, nullptr, true},
        {nullptr, "wayland-0", nullptr, true}, {nullptr, nullptr, "dummy", true},
    };
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::string kept[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        kept[i] = v ? v : "";
    }
    for (const Case& c : cases) {
        const char* values[] = {c.display, c.wayland, c.driver};
        for (int i = 0; i < 3; ++i) values[i] ? setenv(names[i], values[i], 1) : unsetenv(names[i]);
        EXPECT_EQ(displayAvailable(), c.available) << (c.display ? c.display : "-") << (c.driver ? c.driver : "-");
    }
    for (int i = 0; i < 3; ++i) had[i] ? setenv(names[i], kept[i].c_str(), 1) : unsetenv(names[i]);
}
