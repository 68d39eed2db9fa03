#include "printform.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// Digits of |x| rounded to 7 significant digits, halves up, trailing zeros
// dropped; g is the number of digits before the decimal point.
struct Decimal {
    char digits[16];  // 8 used; the rest lets 8 bytes be copied from any of them
    int n;
    int g;
};

// 10^-22 ... 10^22 as doubles: exact from 10^0 up, correctly rounded below
// (relative error at most 2^-53 each).
constexpr double kPow10[] = {1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12,
                             1e-11, 1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,
                             1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,
                             1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,
                             1e22};

// |x| × 10^s in double, for s from -32 to +51 (the whole float range): at
// most three multiplications by table entries, so at most five roundings of
// relative size 2^-53.
double scaleByPow10(double a, int s) {
    while (s > 22) {
        a *= 1e22;
        s -= 22;
    }
    if (s < -22) {
        a *= 1e-22;
        s += 22;
    }
    return a * kPow10[s + 22];
}

// "00", "01", ... "99".
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

void setDigits(Decimal& d, uint32_t seven, int g) {
    // Seven digits as one, then three pairs: fewer divisions in a row.
    const uint32_t high = seven / 10000, low = seven % 10000;
    d.digits[0] = static_cast<char>('0' + high / 100);
    std::memcpy(d.digits + 1, kDigitPairs + 2 * (high % 100), 2);
    std::memcpy(d.digits + 3, kDigitPairs + 2 * (low / 100), 2);
    std::memcpy(d.digits + 5, kDigitPairs + 2 * (low % 100), 2);
    d.digits[7] = 0;
    d.n = 7;
    while (d.n > 1 && d.digits[d.n - 1] == '0') --d.n;
    d.g = g;
}

// Exact reference path: glibc prints the exact binary value, so the first
// eight digits of a long expansion are the truncated exact digits (a float
// has at most 112 significant decimal digits; 120 is enough for every one).
Decimal exactRoundedDigits(double a) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.120e", a);
    uint32_t seven = static_cast<uint32_t>(buf[0] - '0');
    for (int i = 2; i < 8; ++i) seven = seven * 10 + static_cast<uint32_t>(buf[i] - '0');
    int exp10 = std::atoi(std::strchr(buf, 'e') + 1);
    if (buf[8] >= '5') ++seven;  // halves up: the eighth digit alone decides
    if (seven == 10000000) {
        seven = 1000000;
        ++exp10;
    }
    Decimal d;
    setDigits(d, seven, exp10 + 1);
    return d;
}

// floor(v) for v within the range of int, without a call to the library.
int floorToInt(double v) {
    int t = static_cast<int>(v);  // toward zero
    return t > v ? t - 1 : t;
}

// Fast path. y = |x| × 10^s is brought into [10^6, 10^7), so its integer part
// holds the first seven digits. y carries an absolute error below 6e-9
// (at most five roundings of 2^-53 relative on a value below 10^7). Rounding half up
// depends only on whether the fraction of the exact value is below one half;
// when the computed fraction lies farther than 1e-7 from one half, the
// computed and the exact fraction are on the same side, and the result is
// the exact one. Ties and near-ties go to the exact path.
Decimal roundedDigits(float x) {
    double a = std::fabs(static_cast<double>(x));
    // Binary exponent: 2^e <= a < 2^(e+1); log10(2) × e estimates the decimal one.
    uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    int e = static_cast<int>((bits >> 23) & 0xff) - 127;
    if (e == -127) {  // subnormal
        std::frexp(a, &e);
        --e;
    }
    int s = 6 - floorToInt(e * 0.30102999566398120);
    double y = scaleByPow10(a, s);
    while (y >= 1e7) y = scaleByPow10(a, --s);
    while (y < 1e6) y = scaleByPow10(a, ++s);
    uint32_t whole = static_cast<uint32_t>(y);  // y is positive: truncation is floor
    double fraction = y - whole;
    if (std::fabs(fraction - 0.5) <= 1e-7) return exactRoundedDigits(a);
    uint32_t seven = whole + (fraction > 0.5 ? 1u : 0u);
    int g = 7 - s;
    if (seven == 10000000) {
        seven = 1000000;
        ++g;
    }
    Decimal d;
    setDigits(d, seven, g);
    return d;
}

// Copies the first n (at most 8) of the digits: all 8 bytes of the buffer,
// of which the caller keeps n, a copy of fixed size that needs no call.
void putDigits(char*& p, const char* digits, int n) {
    std::memcpy(p, digits, 8);
    p += n;
}

}  // namespace

// Float exponents lie between -45 and +38: two exponent digits suffice.
size_t formatPrintForm(char* buf, float x) {
    char* p = buf;
    if (x == 0 || std::isnan(x)) {  // no file ever holds "nan"
        std::memcpy(p, " 0 ", 3);
        return 3;
    }
    *p++ = std::signbit(x) ? '-' : ' ';
    if (std::isinf(x)) x = std::numeric_limits<float>::max();  // never "inf"
    Decimal d = roundedDigits(x);
    int lastExp = d.g - d.n;
    if (d.g <= 7 && lastExp >= -7 && lastExp <= 7) {
        if (d.g <= 0) {
            *p++ = '.';
            for (int i = 0; i < -d.g; ++i) *p++ = '0';
            putDigits(p, d.digits, d.n);
        } else if (d.n <= d.g) {
            putDigits(p, d.digits, d.n);
            for (int i = d.n; i < d.g; ++i) *p++ = '0';
        } else {
            putDigits(p, d.digits, d.g);
            *p++ = '.';
            putDigits(p, d.digits + d.g, d.n - d.g);
        }
    } else {
        *p++ = d.digits[0];
        if (d.n > 1) {
            *p++ = '.';
            putDigits(p, d.digits + 1, d.n - 1);
        }
        int e = d.g - 1;
        *p++ = 'E';
        *p++ = e < 0 ? '-' : '+';
        unsigned u = static_cast<unsigned>(e < 0 ? -e : e);
        *p++ = static_cast<char>('0' + u / 10);
        *p++ = static_cast<char>('0' + u % 10);
    }
    *p++ = ' ';
    return static_cast<size_t>(p - buf);
}

void appendPrintForm(std::string& out, float x) {
    char buf[kPrintFormBuffer];
    out.append(buf, formatPrintForm(buf, x));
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

bool isHeldValue(float x) {
    const float a = std::fabs(x);
    return a == 0 || (a >= std::numeric_limits<float>::min() && a <= kLargestHeldValue);
}

std::string fieldText(float x) {
    std::string s = stringForm(x);
    if (s[0] == ' ') s.erase(0, 1);
    return s;
}
