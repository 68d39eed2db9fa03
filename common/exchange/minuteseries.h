#pragma once
#include <array>
#include <string>

#include "exchange/minutes.h"
#include "listinput.h"
#include "printform.h"

// The minute-series file "ZEL-" + flag + ".G57", written by the engine as it
// runs and read by the main program (end-of-sequence Tre and water loss) and
// the grapher (the plotted column). Line 1: the 57 column names, each in
// double quotes, separated by commas, CR LF. Then one row per minute
// 1 ... N: 57 values in print form, each followed by "," except the last
// (CR LF). Readers count columns by position, so the columns that are always
// 0 keep their places.

inline constexpr int kSeriesColumns = 57;

// Column numbers (from 1) that the programs read back.
inline constexpr int kColumnSWp = 47;          // predicted sweat rate SWp, W/m²
inline constexpr int kColumnTre = 55;          // rectal temperature, °C
inline constexpr int kColumnSweatOutput = 56;  // sweat output of the minute, SWp + Eres, W/m²
inline constexpr int kColumnWaterLoss = 57;    // cumulated water loss, g

// The rectal temperature (°C, a 32-bit constant, 39.20000076) above which a
// minute lies beyond the range of the model's results: the results pages
// write ">39.2" there, and the charts and the CSV mark such minutes.
inline constexpr float kTreRangeLimit = 39.2f;
inline bool beyondTreRange(float tre) { return tre > kTreRangeLimit; }

// One column: its name as written in the header, what it holds (English) and
// its unit in code page 437 ("\xF8" "C" for °C, "m\xFD" for m²); an empty unit
// marks a pure number.
struct SeriesColumn {
    const char* name;
    const char* meaning;
    const char* unit;
};

// The 57 columns in file order: entry c - 1 describes column c.
extern const std::array<SeriesColumn, kSeriesColumns> kSeriesColumnTable;

// The values of one minute in column order: entry c - 1 is column c.
using SeriesRow = std::array<float, kSeriesColumns>;

inline float columnValue(const SeriesRow& row, int column) { return row[static_cast<size_t>(column - 1)]; }

// The first column (from 1) whose value is infinite or NaN; 0 when every
// value is finite. No file may hold such a value.
int firstNonFiniteColumn(const SeriesRow& row);

// "ZEL-" + flag + ".G57".
std::string minuteSeriesName(const std::string& flag);

// Writer: the header line, and one row, appended to the file's bytes.
void appendMinuteSeriesHeader(std::string& out);
void appendMinuteSeriesRow(std::string& out, const SeriesRow& row);

// The rows of one file in order, as appendMinuteSeriesRow writes them: a
// value that holds the same 32 bits as in the row before (most do, minute
// after minute) takes the text written for it there.
class MinuteSeriesWriter {
public:
    void appendRow(std::string& out, const SeriesRow& row);

private:
    struct Text {
        char bytes[kPrintFormBuffer];
        size_t size;
    };
    SeriesRow last_{};
    std::array<Text, kSeriesColumns> lastText_{};
    bool started_ = false;
};

// Reader, by list input: opening takes the 57 names of the header; each row
// is the next 57 numbers wherever the lines end. FileError naming the file
// when it is missing, ends early, or holds text where a number belongs or a
// number that a float cannot hold ("Overflow").
class MinuteSeriesReader {
public:
    explicit MinuteSeriesReader(const std::string& name);
    SeriesRow readRow();
    bool atEnd() const { return in_.atEnd(); }  // no value left (blank lines aside)

private:
    ListReader in_;
};
