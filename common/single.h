#pragma once
#include <cstring>

// A quantity stored in single precision. Reading it yields a double, so the
// arithmetic of a formula runs in double and is rounded to 32 bits only when
// the result is stored again.
struct Single {
    float v = 0;
    Single() = default;
    Single(double x) : v(static_cast<float>(x)) {}
    operator double() const { return v; }
};

// Whether two stored quantities hold the same 32 bits; unlike ==, 0 and −0
// differ, as they may in what a formula gives from them.
inline bool sameBits(Single a, Single b) { return std::memcmp(&a.v, &b.v, sizeof a.v) == 0; }
