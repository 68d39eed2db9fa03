#pragma once
#include <cstddef>
#include <string>

// Print form of a number: the float's exact decimal value rounded to 7
// significant digits (halves up), trailing zeros dropped; fixed form while the
// digits fit (at most 7 before the point, last kept digit within 10^±7),
// exponent form otherwise; "-" or a space before, one space after.
// Examples: " 37.5 ", "-.5 ", " .0775 ", " 1.234568E+07 ", " 1E-08 ", " 0 ".
std::string printForm(float x);

// Appends the print form to out (no allocation on the hot path).
void appendPrintForm(std::string& out, float x);

// Writes the print form into buf, which holds kPrintFormBuffer bytes (the
// form has at most 14; the rest is scratch); returns its length.
inline constexpr size_t kPrintFormBuffer = 24;
size_t formatPrintForm(char* buf, float x);

// The print form without its trailing space (" 37.5", "-.5").
std::string stringForm(float x);

// The string form without the sign position: "37.5", ".1", "-3.5".
std::string fieldText(float x);

// The magnitudes the files of the suite hold: zero, and the normal floats
// (from 1.17549435E-38) up to 10^7, far above every limit of a field or of
// the engine's inputs (at most 10^4). Within them the print form of every
// float reads back as a float of the same print form; beyond them 7 digits
// are too few at places ("1E+28" reads back as the float that prints
// "9.999999E+27"). bench/printform_roundtrip proves both over every float.
inline constexpr float kLargestHeldValue = 1e7f;
bool isHeldValue(float x);
