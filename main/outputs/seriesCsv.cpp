/*
 * Reads the minute series of the two workers and joins them into the text of one CSV file. The
 * durations of the situation give the sequence of each minute, and the length of that list sets
 * how many rows each series must have. The header and the rows are built by separate loops that
 * must go through workers and columns in the same order, or the names would stand over the wrong
 * numbers.
 */
#include "outputs/seriesCsv.h"

#include <stdexcept>

#include "font.h"
#include "printform.h"

namespace {

// The series' column of the minute: the CSV's first column, once for both workers.
constexpr int kMinuteColumn = 1;
constexpr const char* kWorkers[2] = {"non-acclimatised", "acclimatised"};

// A header cell, in double quotes when it holds a comma.
std::string headerCell(int worker, int column) {
    // Columns count from 1, the table from 0.
    const SeriesColumn& c = kSeriesColumnTable[static_cast<size_t>(column - 1)];
    std::string cell = std::string(kWorkers[worker]) + " " + c.meaning;
    if (*c.unit) cell += " (" + printableUtf8OfCp437(c.unit) + ")";
    return cell.find(',') == std::string::npos ? cell : "\"" + cell + "\"";
}

}  // namespace

MinuteSeries readMinuteSeries(const std::string& flag, size_t minutes) {
    MinuteSeriesReader in(minuteSeriesName(flag));
    MinuteSeries series;
    for (size_t t = 1; t <= minutes; ++t) series.rows.push_back(in.readRow());
    return series;
}

// Durations of 2, 0 and 3 minutes give 1, 1, 3, 3, 3: a sequence of no length has no entry, and a
// fraction of a minute is dropped.
std::vector<int> sequenceOfEachMinute(const Situation& s) {
    std::vector<int> sequenceOf;
    for (int q = 1; q <= s.sequenceCount; ++q)
        for (int k = 1; k <= s.value(kDuration, q); ++k) sequenceOf.push_back(q);
    return sequenceOf;
}

// fieldText leaves out the zero before the point, so ".0775" becomes "0.0775" and "-.5" becomes
// "-0.5".
std::string decimalText(float x) {
    std::string text = fieldText(x);
    if (text[0] == '.') return "0" + text;
    if (text.compare(0, 2, "-.") == 0) return "-0" + text.substr(1);
    return text;
}

std::string withDecimalSeparator(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

std::string seriesCsvHeader() {
    std::string header = "minute (min),sequence";
    for (int worker = 0; worker < 2; ++worker)
        for (int c = 1; c <= kSeriesColumns; ++c)
            if (c != kMinuteColumn) header += "," + headerCell(worker, c);
    // These names hold no comma and so need no quotes. They come after the columns of both
    // workers, as the flags do in each row.
    for (const char* worker : kWorkers) header += "," + std::string(worker) + " beyond the model's range (1 when tre > 39.2 °C)";
    return header;
}

std::string seriesCsvText(const std::array<MinuteSeries, 2>& series, const std::vector<int>& sequenceOfMinute,
                          const std::string& editions) {
    const size_t minutes = sequenceOfMinute.size();
    // Checked before any row is built, since the loop below indexes both series by the same
    // minute.
    for (const MinuteSeries& s : series)
        if (s.rows.size() != minutes)
            throw std::runtime_error("Minute series of " + std::to_string(s.rows.size()) + " minutes for a situation of " +
                                     std::to_string(minutes));
    std::string out = editions.empty() ? "" : "\"" + editions + "\"\r\n";
    out += seriesCsvHeader() + "\r\n";
    // An estimate of 9 bytes a cell that only spares reallocations; longer text still fits.
    out.reserve(minutes * 2 * kSeriesColumns * 9);
    for (size_t t = 0; t < minutes; ++t) {
        out += std::to_string(t + 1) + "," + std::to_string(sequenceOfMinute[t]);
        for (const MinuteSeries& s : series)
            for (int c = 1; c <= kSeriesColumns; ++c) {
                if (c == kMinuteColumn) continue;
                out += ',';
                out += decimalText(s.rows[t][static_cast<size_t>(c - 1)]);
            }
        for (const MinuteSeries& s : series) out += beyondTreRange(columnValue(s.rows[t], kColumnTre)) ? ",1" : ",0";
        out += "\r\n";
    }
    return out;
}
