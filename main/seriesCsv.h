#pragma once
#include <array>
#include <string>
#include <vector>

#include "situation.h"

// The minute series of both workers as one CSV file for spreadsheets: UTF-8,
// comma separated, one header line of English names with units, then one row
// a minute: minute, sequence number, the 56 other columns of the
// non-acclimatised worker's series, then those of the acclimatised worker's.
// Numbers keep the series' digits, with a dot, a zero before it, no padding.

inline constexpr int kSeriesColumnCount = 57;
inline constexpr int kColumnTre = 55;        // rectal temperature, °C
inline constexpr int kColumnSweat = 56;      // predicted sweat output, W/m²
inline constexpr int kColumnWaterLoss = 57;  // cumulated water loss, g

// One minute series: row t - 1 holds minute t, column c at index c - 1.
struct MinuteSeries {
    std::vector<std::array<float, kSeriesColumnCount>> rows;
};

// "ZEL-" + flag + ".G57" read whole: the header, then rows to the end.
// FileError when it is missing, damaged, or holds a row cut short.
MinuteSeries readMinuteSeries(const std::string& flag);

// The sequence each simulated minute belongs to (entry t - 1 for minute t):
// the whole minutes of sequences 1 .. sequenceCount in order, as the
// work-sequence file lays them out.
std::vector<int> sequenceOfEachMinute(const Situation& s);

// The header line, without its line end.
std::string seriesCsvHeader();

// The whole file. The two series must have one row per entry of
// sequenceOfMinute.
std::string seriesCsvText(const std::array<MinuteSeries, 2>& series, const std::vector<int>& sequenceOfMinute);

// A number with its 7 significant digits as a spreadsheet reads it, with a
// zero before the point: "37.12", "0.0775", "-0.5", "1.234568E+07".
std::string decimalText(float x);
