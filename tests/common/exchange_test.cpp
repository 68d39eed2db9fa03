// The exchange files as one contract: what each writer writes, its reader
// takes back, and the column table names the columns the programs read.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "exchange/handoff.h"
#include "exchange/minuteseries.h"
#include "exchange/results.h"
#include "fileerror.h"
#include "scratchFolder.h"

namespace {

// A fresh current folder for the life of the test.
class ExchangeFolder : public ::testing::Test {
protected:
    rig::ScratchFolder folder_{"zel-exchange-"};
};

}  // namespace

TEST_F(ExchangeFolder, ResultsFileRowsGoBackToTheirRows) {
    ResultValues values{};
    values[kFinalTre] = 38.25f;
    values[kTotalSweatLoss] = 4321.5f;
    values[kDlimtre] = 95;
    values[kDlimloss50] = 480;
    values[kDlimloss95] = 299.5f;
    values[kDmax50] = 5625;
    values[kDmax95] = 3750;
    const std::string text = resultsText(values);
    EXPECT_EQ(text,
              "Final Tre value (\xF8" "C), 38.25 \r\nTotal sweat loss (g), 4321.5 \r\nDlimtre (min), 95 \r\n"
              "Dlimloss50 (min), 480 \r\nDlimloss95 (min), 299.5 \r\nDmax50 (g), 5625 \r\nDmax95 (g), 3750 \r\n");
    rig::writeFile("zel-n.asc", text);  // found whatever the case
    EXPECT_EQ(readResultsFile("N"), values);
    try {
        readResultsFile("Y");
        FAIL() << "no results file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), kFileNotFound);
        EXPECT_EQ(e.file(), "ZEL-Y.ASC");
    }
}

TEST(MinuteSeriesColumns, TableNamesTheColumnsReadBack) {
    std::string header;
    appendMinuteSeriesHeader(header);
    EXPECT_EQ(header.rfind("\"temps (min)\",\"ta (C)\",\"Pa (kPa)\",", 0), 0u);
    struct Case {
        int column;
        const char* name;
        const char* unit;
    } cases[] = {
        {kColumnTre, "Temperature rectale tre (C)", "\xF8" "C"},
        {kColumnSweatOutput, "Sudation predite SW (W/m2)", "W/m\xFD"},
        {kColumnWaterLoss, "Perte hydrique cumulee (g)", "g"},
    };
    for (const Case& c : cases) {
        const SeriesColumn& column = kSeriesColumnTable[static_cast<size_t>(c.column - 1)];
        EXPECT_STREQ(column.name, c.name) << c.column;
        EXPECT_STREQ(column.unit, c.unit) << c.column;
    }
    for (const SeriesColumn& column : kSeriesColumnTable) EXPECT_STRNE(column.meaning, "") << column.name;
}

// Values of at most 7 significant digits, in fixed and in exponent form, come
// back as the same floats, and rows are taken by count, not by line.
TEST_F(ExchangeFolder, MinuteSeriesRowsComeBackAsWritten) {
    SeriesRow first{}, second{};
    for (int c = 1; c <= kSeriesColumns; ++c) {
        first[static_cast<size_t>(c - 1)] = static_cast<float>(c) * 1.5f;
        second[static_cast<size_t>(c - 1)] = c % 2 ? -0.5f : 0.01234567f;
    }
    std::string bytes;
    appendMinuteSeriesHeader(bytes);
    appendMinuteSeriesRow(bytes, first);
    std::string secondRow;
    appendMinuteSeriesRow(secondRow, second);
    secondRow.replace(secondRow.find(','), 1, "\r\n");  // the same 57 values over two lines
    rig::writeFile(minuteSeriesName("N"), bytes + secondRow);
    MinuteSeriesReader in("zel-n.g57");
    EXPECT_EQ(in.readRow(), first);
    EXPECT_EQ(columnValue(in.readRow(), kColumnWaterLoss), -0.5f);
    try {
        in.readRow();
        FAIL() << "a third row";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), kInputPastEnd);
        EXPECT_EQ(e.file(), "zel-n.g57");
    }
}

TEST_F(ExchangeFolder, HandOffFileNamesTheSeriesAndItsMinutes) {
    writeHandOffFile("Y", 480);
    EXPECT_EQ(rig::readFile(kHandOffFile), "ZEL-Y.G57, 480 \r\n");
    const HandOff h = readHandOffFile();
    EXPECT_EQ(h.seriesFile, minuteSeriesName("Y"));
    EXPECT_EQ(h.n, 480);
}
