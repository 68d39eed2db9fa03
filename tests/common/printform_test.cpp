#include "printform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct PrintCase {
    float value;
    const char* text;
};

TEST(PrintForm, WorkedExamples) {
    const PrintCase cases[] = {
        {37.5f, " 37.5 "},        {-0.5f, "-.5 "},         {0.0775f, " .0775 "},
        {0.01234567f, " 1.234567E-02 "}, {0.0123456f, " .0123456 "}, {75, " 75 "},
        {1000000, " 1000000 "},   {12345678, " 1.234568E+07 "}, {1e-8f, " 1E-08 "},
        {0, " 0 "},               {100, " 100 "},          {60, " 60 "},
        {0.3f, " .3 "},           {1.937872f, " 1.937872 "}, {36.8f, " 36.8 "},
        {-2.5f, "-2.5 "},         {1e7f, " 1E+07 "},        {9999999.5f, " 1E+07 "},
    };
    for (const PrintCase& c : cases) EXPECT_EQ(printForm(c.value), c.text) << c.value;
}

// Halves go up in magnitude, whatever the sign; the thresholds between the
// fixed and the exponent form sit at 7 digits before the point and at a last
// kept digit of 10^-7.
TEST(PrintForm, HalvesAndFormThresholds) {
    const PrintCase cases[] = {
        {1234567.5f, " 1234568 "},       {1234568.5f, " 1234569 "},     {-1234567.5f, "-1234568 "},
        {123456.75f, " 123456.8 "},      {12345.625f, " 12345.63 "},    {10000005, " 1.000001E+07 "},
        {10000015, " 1.000002E+07 "},    {16777215, " 1.677722E+07 "},  {-16777215, "-1.677722E+07 "},
        {9999999, " 9999999 "},          {9999999.4f, " 9999999 "},     {0.5f, " .5 "},
        {1e-7f, " .0000001 "},           {1.5e-7f, " 1.5E-07 "},        {1.234567e-1f, " .1234567 "},
        {1.234567e-2f, " 1.234567E-02 "}, {0.0012f, " .0012 "},         {3.402823466e38f, " 3.402823E+38 "},
        {1.4e-45f, " 1.401298E-45 "},    {1.17549435e-38f, " 1.175494E-38 "}, {-0.0f, " 0 "},
        {0.1f, " .1 "},                  {2.5f, " 2.5 "},               {1e-10f, " 1E-10 "},
        {99999.995f, " 99999.99 "},      {0.99999995f, " .9999999 "},          {-37.25f, "-37.25 "},
    };
    for (const PrintCase& c : cases) EXPECT_EQ(printForm(c.value), c.text) << c.value;
}

TEST(PrintForm, NeverInfinityOrNan) {
    EXPECT_EQ(printForm(std::nanf("")), " 0 ");
    EXPECT_EQ(printForm(INFINITY), " 3.402823E+38 ");
    EXPECT_EQ(printForm(-INFINITY), "-3.402823E+38 ");
}

TEST(PrintForm, StringAndFieldText) {
    EXPECT_EQ(stringForm(37.5f), " 37.5");
    EXPECT_EQ(stringForm(-0.5f), "-.5");
    EXPECT_EQ(fieldText(0.1f), ".1");
    EXPECT_EQ(fieldText(25), "25");
    EXPECT_EQ(fieldText(-3.5f), "-3.5");
    EXPECT_EQ(fieldText(1234567.8f), "1234568");
}

// The exact reference: a positive finite float m × 2^e is written out in full
// as a decimal digit string, with big-number arithmetic on digit arrays
// (m × 2^e for e >= 0; m × 5^-e, the point -e places from the right, for
// e < 0). Seven digits are kept, the eighth decides (halves up), and the
// layout follows the definition of the print form word for word.
namespace {

// Little-endian decimal digits.
using Digits = std::vector<uint8_t>;

Digits multiplySmall(const Digits& a, uint64_t k) {
    Digits r;
    uint64_t carry = 0;
    for (uint8_t d : a) {
        uint64_t v = d * k + carry;
        r.push_back(static_cast<uint8_t>(v % 10));
        carry = v / 10;
    }
    while (carry) {
        r.push_back(static_cast<uint8_t>(carry % 10));
        carry /= 10;
    }
    return r;
}

// Powers 2^k and 5^k as digit arrays, built once.
const Digits& power(int base, int k) {
    static std::vector<Digits> twos{{1}}, fives{{1}};
    std::vector<Digits>& t = base == 2 ? twos : fives;
    while (static_cast<int>(t.size()) <= k) t.push_back(multiplySmall(t.back(), static_cast<uint64_t>(base)));
    return t[static_cast<size_t>(k)];
}

std::string referencePrintForm(float x) {
    if (x == 0) return " 0 ";
    uint32_t bits;
    std::memcpy(&bits, &x, 4);
    std::string sign = (bits >> 31) ? "-" : " ";
    int biased = static_cast<int>((bits >> 23) & 0xff);
    uint64_t m = bits & 0x7fffff;
    int e;
    if (biased == 0) {
        e = -149;
    } else {
        m |= 0x800000;
        e = biased - 150;
    }
    Digits all = multiplySmall(power(e >= 0 ? 2 : 5, std::abs(e)), m);
    while (all.size() > 1 && all.back() == 0) all.pop_back();
    // Most significant first; g = digits before the point.
    std::string exact;
    for (size_t i = all.size(); i-- > 0;) exact += static_cast<char>('0' + all[i]);
    int g = static_cast<int>(exact.size()) + (e < 0 ? e : 0);

    std::string d = exact.substr(0, 7);
    if (exact.size() > 7 && exact[7] >= '5') {
        int i = static_cast<int>(d.size()) - 1;
        while (i >= 0 && d[static_cast<size_t>(i)] == '9') d[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++d[static_cast<size_t>(i)];
        } else {
            d.insert(d.begin(), '1');
            d.pop_back();
            ++g;
        }
    }
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    int n = static_cast<int>(d.size());

    std::string body;
    if (g <= 7 && g - n >= -7 && g - n <= 7) {
        if (g <= 0) {
            body = "." + std::string(static_cast<size_t>(-g), '0') + d;
        } else if (n <= g) {
            body = d + std::string(static_cast<size_t>(g - n), '0');
        } else {
            body = d.substr(0, static_cast<size_t>(g)) + "." + d.substr(static_cast<size_t>(g));
        }
    } else {
        int ex = g - 1;
        std::string exDigits = std::to_string(std::abs(ex));
        if (exDigits.size() < 2) exDigits = "0" + exDigits;
        body = d.substr(0, 1) + (n > 1 ? "." + d.substr(1) : "") + "E" + (ex < 0 ? "-" : "+") + exDigits;
    }
    return sign + body + " ";
}

float fromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

// Checks x, -x and both neighbours of x; returns the number of mismatches.
int compareAround(float x) {
    int bad = 0;
    const float probes[] = {x, -x, std::nextafter(x, 0.0f), std::nextafter(x, INFINITY)};
    for (float p : probes) {
        if (!std::isfinite(p)) continue;
        std::string fast = printForm(p), ref = referencePrintForm(p);
        if (fast != ref && ++bad <= 10) ADD_FAILURE() << "bits " << std::hex << [&] {
            uint32_t b;
            std::memcpy(&b, &p, 4);
            return b;
        }() << ": " << fast << "vs reference " << ref;
    }
    return bad;
}

}  // namespace

TEST(PrintForm, ReferenceAgreesOnKnownValues) {
    EXPECT_EQ(referencePrintForm(37.5f), " 37.5 ");
    EXPECT_EQ(referencePrintForm(1.937872f), " 1.937872 ");
    EXPECT_EQ(referencePrintForm(9999999.5f), " 1E+07 ");
    EXPECT_EQ(referencePrintForm(1.4e-45f), " 1.401298E-45 ");
}

// A deterministic sample spread evenly over every bit pattern of the positive
// finite floats (all exponents, normal and subnormal), with their negatives
// and neighbours.
TEST(PrintForm, MatchesExactReferenceAcrossAllMagnitudes) {
    int bad = 0;
    for (uint64_t bits = 1; bits < 0x7f800000u; bits += 2011) bad += compareAround(fromBits(static_cast<uint32_t>(bits)));
    for (int e = -149; e <= 127; ++e) bad += compareAround(std::ldexp(1.0f, e));
    for (int p = -45; p <= 38; ++p) bad += compareAround(static_cast<float>(std::pow(10.0, p)));
    EXPECT_EQ(bad, 0);
}

// Every kind of tie: a float whose exact value has eight significant digits,
// the last a 5, is n × 2^-j with n odd and n × 5^j in [10^7, 10^8). j = 0 are
// the integers of [10^7, 2^24] ending in 5 (exponent form); j >= 1 are fixed
// forms down to about 10^-3; nines that carry (9999999.5, 99999.995...) are
// among them. Each is also scaled by a power of two outside that range,
// which turns it into a non-tie with many digits.
TEST(PrintForm, MatchesExactReferenceOnEveryKindOfTie) {
    int bad = 0, ties = 0;
    uint64_t five = 1;
    for (int j = 0; j <= 11; ++j, five *= 5) {
        uint64_t lo = (10000000 + five - 1) / five;
        uint64_t hi = std::min<uint64_t>((100000000 - 1) / five, (1u << 24) - 1);
        // Candidates: integers ending in 5 for j = 0, odd numbers otherwise;
        // about 20000 of them per j, evenly spread.
        uint64_t step = j == 0 ? 10 : 2;
        uint64_t first = j == 0 ? lo / 10 * 10 + 5 : (lo | 1);
        uint64_t stride = std::max<uint64_t>(1, (hi - first) / step / 20000) * step;
        for (uint64_t n = first; n <= hi; n += stride) {
            float x = std::ldexp(static_cast<float>(n), -j);
            ++ties;
            bad += compareAround(x);
            bad += compareAround(std::ldexp(x, -40));
        }
    }
    // Seven nines and a half carry into an eighth digit.
    for (float x : {9999999.5f, 999999.95f, 99999.995f, 9.9999995f, 0.99999995f}) bad += compareAround(x);
    ASSERT_GT(ties, 100000);
    EXPECT_EQ(bad, 0);
}
