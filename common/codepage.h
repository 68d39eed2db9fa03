#pragma once
#include <array>
#include <cstdint>
#include <string>

// Code page 437, the programs' own text, and UTF-8, the terminal's and the
// file system's.

// Unicode code point of each code-page-437 byte (0x00 and 0xFF are blanks).
extern const std::array<uint16_t, 256> Cp437ToUnicode;
// The code-page-437 byte of a code point; -1 when the code page lacks it.
int unicodeToCp437(uint32_t codePoint);
// Appends a code point of the Basic Multilingual Plane as UTF-8.
void appendUtf8(std::string& out, uint32_t codePoint);
// A UTF-8 text (a file name, an argument) in code page 437, for a file of
// the suite: each character the code page has becomes its byte (é 0x82),
// every other character, control character and byte that is no UTF-8
// becomes "?".
std::string cp437OfUtf8(const std::string& utf8);
// Code-page-437 text as UTF-8, for a terminal: ASCII bytes stay as they are.
std::string utf8OfCp437(const std::string& bytes);
// The same with control bytes as spaces, for text laid out on a page or in
// a cell (charts, PDF, CSV).
std::string printableUtf8OfCp437(const std::string& bytes);
