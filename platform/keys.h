#pragma once
#include <cstdint>
#include <string>

// One key as the programs read it: a typed character is one code-page-437
// byte; a function, cursor or page key is two bytes, 0 and its scan code.
// code is the character code or the scan code. An empty text means no key.
struct Key {
    std::string text;
    int code = 0;

    bool none() const { return text.empty(); }
    bool extended() const { return text.size() == 2 && text[0] == '\0'; }
    bool operator==(const Key& other) const { return text == other.text && code == other.code; }
};

// Scan codes of the extended keys.
namespace scan {
inline constexpr int F1 = 59, F2 = 60, F3 = 61, F4 = 62, F5 = 63, F6 = 64, F7 = 65, F8 = 66, F9 = 67, F10 = 68;
inline constexpr int F11 = 133, F12 = 134;
inline constexpr int ShiftF6 = 89, ShiftF8 = 91;  // F6 and F8 with Shift held
inline constexpr int Home = 71, Up = 72, PgUp = 73, Left = 75, Right = 77, End = 79, Down = 80, PgDn = 81, Del = 83;
}  // namespace scan

// Character codes of the keys that type a control character.
namespace chars {
inline constexpr int Backspace = 8, Enter = 13, Esc = 27, Space = 32;
}

inline Key charKey(uint8_t c) { return Key{std::string(1, static_cast<char>(c)), c}; }
inline Key scanKey(int scanCode) {
    return Key{std::string(1, '\0') + static_cast<char>(static_cast<uint8_t>(scanCode)), scanCode};
}
