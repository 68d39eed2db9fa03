#include "keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "display.h"
#include "scripted.h"
#include "sdlbackend.h"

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
        {SDLK_F12, scanKey(134)},   {SDLK_HOME, scanKey(71)},  {SDLK_UP, scanKey(72)},  {SDLK_PAGEUP, scanKey(73)},
        {SDLK_LEFT, scanKey(75)},   {SDLK_RIGHT, scanKey(77)}, {SDLK_END, scanKey(79)}, {SDLK_DOWN, scanKey(80)},
        {SDLK_PAGEDOWN, scanKey(81)}, {SDLK_DELETE, scanKey(83)}, {SDLK_BACKSPACE, charKey(8)},
        {SDLK_RETURN, charKey(13)}, {SDLK_KP_ENTER, charKey(13)}, {SDLK_ESCAPE, charKey(27)},
        // Typing keys come from text input, not from their key codes.
        {SDLK_a, Key{}}, {SDLK_PLUS, Key{}}, {SDLK_SPACE, Key{}}, {SDLK_F11, Key{}},
    };
    for (const Case& c : cases) EXPECT_EQ(keyOfKeycode(c.key, true), c.want) << SDL_GetKeyName(c.key);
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
