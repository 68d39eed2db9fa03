#pragma once
// A quantity stored in single precision. Reading it yields a double, so the
// arithmetic of a formula runs in double and is rounded to 32 bits only when
// the result is stored again.
struct Single {
    float v = 0;
    Single() = default;
    Single(double x) : v(static_cast<float>(x)) {}
    operator double() const { return v; }
};
