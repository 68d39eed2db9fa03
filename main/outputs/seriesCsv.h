#pragma once
#include <array>
#include <string>
#include <vector>

#include "exchange/minuteseries.h"
#include "model/situation.h"

// The minute series of both workers as one CSV file for spreadsheets: UTF-8,
// comma separated, one header line of English names with units, then one row
// a minute: minute, sequence number, the 56 other columns of the
// non-acclimatised worker's series, then those of the acclimatised worker's,
// each named by its meaning and unit from the column table; last, for each
// worker, 1 where the minute lies beyond the range of the model's results
// (tre above 39.2 °C, exchange/minuteseries.h), else 0.
// Numbers keep the series' digits, with a dot, a zero before it, no padding.

// One minute series: row t - 1 holds minute t (exchange/minuteseries.h).
struct MinuteSeries {
    std::vector<SeriesRow> rows;
};

// The first `minutes` rows of "ZEL-" + flag + ".G57". FileError when it is
// missing, damaged, or ends before them.
MinuteSeries readMinuteSeries(const std::string& flag, size_t minutes);

// The sequence each simulated minute belongs to (entry t - 1 for minute t):
// the whole minutes of sequences 1 .. sequenceCount in order, as the
// work-sequence file lays them out.
std::vector<int> sequenceOfEachMinute(const Situation& s);

// The header line, without its line end.
std::string seriesCsvHeader();

// The whole file. The two series must have one row per entry of
// sequenceOfMinute. A situation of other editions or another worker than
// the standard one of 2004 has a first line before the header, one quoted
// cell naming them (`editions`, editionsNote); "" leaves it out.
std::string seriesCsvText(const std::array<MinuteSeries, 2>& series, const std::vector<int>& sequenceOfMinute,
                          const std::string& editions = "");

// A number with its 7 significant digits as a spreadsheet reads it, with a
// zero before the point: "37.12", "0.0775", "-0.5", "1.234568E+07".
std::string decimalText(float x);
// The number text with each decimal point written as the separator given,
// for a reader's language ("0,0775" with ',').
std::string withDecimalSeparator(std::string text, char separator);
