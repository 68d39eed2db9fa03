#include "printform.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Digits of |x| rounded to 7 significant digits, halves up, trailing zeros
// dropped; g is the number of digits before the decimal point.
struct Decimal {
    char digits[8];
    int n;
    int g;
};

// glibc prints the exact binary value, so the first eight digits of a long
// expansion are the truncated exact digits (a float has at most 112
// significant decimal digits; 120 is enough for every one).
Decimal roundedDigits(float x) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.120e", std::fabs(static_cast<double>(x)));
    char exact[8];
    exact[0] = buf[0];
    for (int i = 1; i < 8; ++i) exact[i] = buf[i + 1];
    int exp10 = std::atoi(std::strchr(buf, 'e') + 1);

    Decimal d{};
    for (int i = 0; i < 7; ++i) d.digits[i] = exact[i];
    if (exact[7] >= '5') {  // halves up: the eighth digit alone decides
        int i = 6;
        while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits[0] = '1';
            for (int k = 1; k < 7; ++k) d.digits[k] = '0';
            ++exp10;
        }
    }
    d.n = 7;
    while (d.n > 1 && d.digits[d.n - 1] == '0') --d.n;
    d.g = exp10 + 1;
    return d;
}

}  // namespace

void appendPrintForm(std::string& out, float x) {
    if (x == 0 || std::isnan(x)) {  // no file ever holds "nan"
        out += " 0 ";
        return;
    }
    out += std::signbit(x) ? '-' : ' ';
    if (std::isinf(x)) x = std::numeric_limits<float>::max();  // never "inf"
    Decimal d = roundedDigits(x);
    int lastExp = d.g - d.n;
    if (d.g <= 7 && lastExp >= -7 && lastExp <= 7) {
        if (d.g <= 0) {
            out += '.';
            out.append(static_cast<size_t>(-d.g), '0');
            out.append(d.digits, static_cast<size_t>(d.n));
        } else if (d.n <= d.g) {
            out.append(d.digits, static_cast<size_t>(d.n));
            out.append(static_cast<size_t>(d.g - d.n), '0');
        } else {
            out.append(d.digits, static_cast<size_t>(d.g));
            out += '.';
            out.append(d.digits + d.g, static_cast<size_t>(d.n - d.g));
        }
    } else {
        out += d.digits[0];
        if (d.n > 1) {
            out += '.';
            out.append(d.digits + 1, static_cast<size_t>(d.n - 1));
        }
        int e = d.g - 1;
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
        out += buf;
    }
    out += ' ';
}

std::string printForm(float x) {
    std::string s;
    appendPrintForm(s, x);
    return s;
}

std::string stringForm(float x) {
    std::string s = printForm(x);
    s.pop_back();
    return s;
}

std::string fieldText(float x) {
    std::string s = stringForm(x);
    if (s[0] == ' ') s.erase(0, 1);
    return s;
}
