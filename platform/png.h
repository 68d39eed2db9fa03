#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes an 8-bit RGB PNG of width × height pixels given as 0x..RRGGBB.
// FileError "Disk full" when the file cannot be written.
void writeRgbPng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgb);
