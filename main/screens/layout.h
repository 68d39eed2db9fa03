#pragma once
#include <cstddef>

struct DisplayProfile;

// Where the full screens put their banner and the data-entry screen its
// status lines, on every display profile.

// The banner (label 35) from column 15, framed from x 100 to 550, on every
// profile; the status lines from column 5, in a frame from x 10 to
// statusFrameRight; the right part of the index keys from column 43.
inline constexpr int kBannerColumn = 15;
inline constexpr int kBannerFrameLeft = 100;
inline constexpr int kBannerFrameRight = 550;
inline constexpr int kStatusColumn = 5;
inline constexpr int kStatusFrameLeft = 10;
inline constexpr int kIndexKeysRightColumn = 43;
// 630 + 1.7 × the profile's horizontal offset, rounded to a pixel.
int statusFrameRight(const DisplayProfile& p);
// Columns from column 5 whose cells end inside the status frame: up to the
// last whole cell left of its right line (74 with 8-pixel cells, 71 with the
// 9-pixel cells of Hercules).
size_t statusRoom(const DisplayProfile& p);
