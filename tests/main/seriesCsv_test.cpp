#include "outputs/seriesCsv.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fileerror.h"
#include "scratchFolder.h"

using rig::writeFile;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "the text does not end with CR LF";
    return lines;
}

// A series file as the engine writes it: 57 quoted names, then rows of 57
// print forms. Row t holds t in column 1 and t + c / 1000 in column c.
std::string seriesFile(int minutes, const std::string& special = "") {
    std::string text;
    for (int c = 1; c <= kSeriesColumns; ++c) text += "\"name " + std::to_string(c) + "\"" + (c < 57 ? "," : "\r\n");
    for (int t = 1; t <= minutes; ++t)
        for (int c = 1; c <= kSeriesColumns; ++c) {
            std::string cell = c == 1 ? " " + std::to_string(t) + " " : " " + std::to_string(t) + "." + std::to_string(1000 + c).substr(1) + " ";
            if (t == 1 && c == 2 && !special.empty()) cell = special;
            text += cell + (c < 57 ? "," : "\r\n");
        }
    return text;
}

// The cells of a CSV line, a cell in double quotes taken whole.
std::vector<std::string> csvCellsOf(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) cells.emplace_back();
        else cells.back() += c;
    }
    return cells;
}

// The cell of the row in the column of that name.
std::string cellNamed(const std::vector<std::string>& header, const std::vector<std::string>& row, const std::string& name) {
    const auto column = std::find(header.begin(), header.end(), name);
    if (column == header.end()) return "no column " + name;
    return row.at(static_cast<size_t>(column - header.begin()));
}

}  // namespace

TEST(SeriesCsv, NumbersKeepTheirDigitsWithAZeroBeforeThePoint) {
    const std::pair<float, const char*> cases[] = {
        {37.5f, "37.5"}, {.0775f, "0.0775"}, {-.5f, "-0.5"}, {0, "0"}, {75, "75"},
        {1.234567e-02f, "1.234567E-02"}, {12345678, "1.234568E+07"}, {-1.5e-8f, "-1.5E-08"}, {1000000, "1000000"},
    };
    for (const auto& [x, text] : cases) EXPECT_EQ(decimalText(x), text) << x;
}

// Minutes belong to the sequences as the work-sequence file lays them out:
// whole minutes only, none for a sequence of no whole minute.
TEST(SeriesCsv, EachMinuteBelongsToItsSequence) {
    Situation s;
    s.sequenceCount = 4;
    s.value(kDuration, 1) = 2;
    s.value(kDuration, 2) = 0;
    s.value(kDuration, 3) = 1.5f;
    s.value(kDuration, 4) = 3;
    EXPECT_EQ(sequenceOfEachMinute(s), (std::vector<int>{1, 1, 3, 4, 4, 4}));
}

TEST(SeriesCsv, HeaderNamesEveryColumnOfBothWorkersWithItsUnit) {
    // Meanings and units of the column table; a cell with a comma quoted.
    const std::vector<std::string> header = csvCellsOf(seriesCsvHeader());
    ASSERT_EQ(header.size(), 2u + 2 * 56 + 2);
    EXPECT_EQ(header[0], "minute (min)");
    EXPECT_EQ(header[1], "sequence");
    EXPECT_EQ(header[2], "non-acclimatised air temperature (°C)");
    EXPECT_EQ(header[6], "non-acclimatised metabolic rate, whole body (W)");
    EXPECT_EQ(header[2 + 12], "non-acclimatised mean skin temperature (°C)");
    EXPECT_EQ(header[2 + 52], "non-acclimatised core temperature (°C)");
    EXPECT_EQ(header[2 + 53], "non-acclimatised rectal temperature (°C)");
    EXPECT_EQ(header[2 + 55], "non-acclimatised cumulated water loss (g)");
    EXPECT_EQ(header[58], "acclimatised air temperature (°C)");
    EXPECT_EQ(header[58 + 15], "acclimatised static clothing insulation (m²·K/W)");
    EXPECT_EQ(header[58 + 16], "acclimatised clothing area factor");  // a pure number has no unit
    EXPECT_EQ(header[113], "acclimatised cumulated water loss (g)");
    EXPECT_EQ(header[114], "non-acclimatised beyond the model's range (1 when tre > 39.2 °C)");
    EXPECT_EQ(header[115], "acclimatised beyond the model's range (1 when tre > 39.2 °C)");
    for (int c = 2; c <= kSeriesColumns; ++c)
        EXPECT_NE(header[static_cast<size_t>(c)].find(kSeriesColumnTable[static_cast<size_t>(c - 1)].meaning), std::string::npos);
}

// Both series read back from their files and written row by row: the values
// as the engine printed them.
TEST(SeriesCsv, RowsHoldTheMinuteSeriesOfBothWorkers) {
    rig::ScratchFolder folder;
    writeFile("ZEL-N.G57", seriesFile(3, " .0775 "));
    writeFile("ZEL-Y.G57", seriesFile(3, "-1.234567E-02 "));
    const std::array<MinuteSeries, 2> series = {readMinuteSeries("N", 3), readMinuteSeries("Y", 3)};
    ASSERT_EQ(series[0].rows.size(), 3u);
    const std::vector<std::string> lines = linesOf(seriesCsvText(series, {1, 1, 2}));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], seriesCsvHeader());
    const std::vector<std::string> header = csvCellsOf(lines[0]);
    const std::vector<std::string> first = csvCellsOf(lines[1]), last = csvCellsOf(lines[3]);
    ASSERT_EQ(first.size(), header.size());
    auto cell = [&header](const std::vector<std::string>& row, const std::string& name) { return cellNamed(header, row, name); };
    EXPECT_EQ(cell(first, "minute (min)"), "1");
    EXPECT_EQ(cell(first, "sequence"), "1");
    EXPECT_EQ(cell(first, "non-acclimatised air temperature (°C)"), "0.0775");
    EXPECT_EQ(cell(first, "non-acclimatised partial water vapour pressure (kPa)"), "1.003");
    EXPECT_EQ(cell(first, "acclimatised air temperature (°C)"), "-1.234567E-02");
    EXPECT_EQ(cell(last, "minute (min)"), "3");
    EXPECT_EQ(cell(last, "sequence"), "2");
    EXPECT_EQ(cell(last, "non-acclimatised cumulated water loss (g)"), "3.057");
    EXPECT_EQ(cell(last, "acclimatised cumulated water loss (g)"), "3.057");

    // Another edition or worker: named in one quoted cell before the header.
    const std::vector<std::string> named = linesOf(seriesCsvText(series, {1, 1, 2}, "ISO 7933:2023, ISO 7243:2017"));
    ASSERT_EQ(named.size(), 5u);
    EXPECT_EQ(named[0], "\"ISO 7933:2023, ISO 7243:2017\"");
    EXPECT_EQ(named[1], seriesCsvHeader());
}

// The two last columns flag, for each worker, the minutes whose tre lies
// beyond the model's range: above the 32-bit 39.2, as the results pages'
// ">39.2"; the columns before them keep their values.
TEST(SeriesCsv, MinutesBeyondTheModelsRangeAreFlaggedForEachWorker) {
    const float tre[2][5] = {{38.5f, 39.2f, 39.21f, 40, 39.1f}, {37, 37, 38, 39.3f, 49.7f}};
    std::array<MinuteSeries, 2> series;
    for (int worker = 0; worker < 2; ++worker)
        for (float t : tre[worker]) {
            SeriesRow row{};
            row[kColumnTre - 1] = t;
            series[static_cast<size_t>(worker)].rows.push_back(row);
        }
    const std::vector<std::string> lines = linesOf(seriesCsvText(series, {1, 1, 1, 2, 2}));
    ASSERT_EQ(lines.size(), 6u);
    const std::vector<std::string> header = csvCellsOf(lines[0]);
    const char* flags[5][2] = {{"0", "0"}, {"0", "0"}, {"1", "0"}, {"1", "1"}, {"0", "1"}};
    for (size_t t = 0; t < 5; ++t) {
        const std::vector<std::string> cells = csvCellsOf(lines[t + 1]);
        ASSERT_EQ(cells.size(), header.size());
        EXPECT_EQ(cellNamed(header, cells, "non-acclimatised rectal temperature (°C)"), decimalText(tre[0][t]));
        EXPECT_EQ(cellNamed(header, cells, "acclimatised rectal temperature (°C)"), decimalText(tre[1][t]));
        EXPECT_EQ(cellNamed(header, cells, "non-acclimatised beyond the model's range (1 when tre > 39.2 °C)"), flags[t][0])
            << "minute " << t + 1;
        EXPECT_EQ(cellNamed(header, cells, "acclimatised beyond the model's range (1 when tre > 39.2 °C)"), flags[t][1])
            << "minute " << t + 1;
    }
}

TEST(SeriesCsv, ASeriesThatDoesNotMatchTheSituationIsRefused) {
    rig::ScratchFolder folder;
    writeFile("ZEL-N.G57", seriesFile(2));
    const MinuteSeries two = readMinuteSeries("N", 2);
    EXPECT_THROW(seriesCsvText({two, two}, {1, 1, 1}), std::runtime_error);
    // Fewer minutes than the situation's, a row cut short, a missing file.
    EXPECT_THROW(readMinuteSeries("N", 3), FileError);
    std::string cut = seriesFile(2);
    cut.resize(cut.size() - 10);
    writeFile("ZEL-Y.G57", cut);
    EXPECT_THROW(readMinuteSeries("Y", 2), FileError);
    EXPECT_THROW(readMinuteSeries("X", 1), FileError);
}
