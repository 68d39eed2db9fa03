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

// The writer of a whole file reuses the text of a value repeated from the
// row before; its bytes are those of every row written on its own, a zero
// that changes its sign included.
TEST(MinuteSeriesWriter, RowsAreThoseWrittenOneByOne) {
    SeriesRow a{}, b{}, c{};
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<float>(i) * 0.1f;
        b[i] = i % 3 ? a[i] : 12345678.0f;
        c[i] = i % 2 ? -b[i] : b[i];
    }
    c[0] = -0.0f;
    MinuteSeriesWriter writer;
    std::string together, alone;
    for (const SeriesRow* row : {&a, &a, &b, &c, &c, &a}) {
        writer.appendRow(together, *row);
        appendMinuteSeriesRow(alone, *row);
    }
    EXPECT_EQ(together, alone);
}

TEST_F(ExchangeFolder, HandOffFileNamesTheSeriesAndItsMinutes) {
    writeHandOffFile("Y", 480, "Foundry, pouring", "FOUNDRY.SUR");
    EXPECT_EQ(rig::readFile(kHandOffFile), "ZEL-Y.G57, 480 \r\nFoundry, pouring\r\nFOUNDRY.SUR\r\n");
    HandOff h = readHandOffFile();
    EXPECT_EQ(h.seriesFile, minuteSeriesName("Y"));
    EXPECT_EQ(h.n, 480);
    EXPECT_EQ(h.situationTitle, "Foundry, pouring");
    EXPECT_EQ(h.situationFile, "FOUNDRY.SUR");
    // A situation without a file; and a file of the two items alone.
    writeHandOffFile("N", 60, "New situation", "");
    h = readHandOffFile();
    EXPECT_EQ(h.situationTitle, "New situation");
    EXPECT_EQ(h.situationFile, "");
    EXPECT_EQ(h.model, "");
    // The model after the file, when it is not 2004's standard worker.
    writeHandOffFile("N", 60, "New situation", "", "ISO 7933:2023; worker 60 kg");
    EXPECT_EQ(rig::readFile(kHandOffFile), "ZEL-N.G57, 60 \r\nNew situation\r\n\r\nISO 7933:2023; worker 60 kg\r\n");
    h = readHandOffFile();
    EXPECT_EQ(h.situationFile, "");
    EXPECT_EQ(h.model, "ISO 7933:2023; worker 60 kg");
    rig::writeFile(kHandOffFile, "ZEL-N.G57, 60 \r\n");
    h = readHandOffFile();
    EXPECT_EQ(h.n, 60);
    EXPECT_EQ(h.situationTitle, "");
}

// A file error for a series name that is not "ZEL-" + letters or digits +
// ".G57": the grapher opens nothing outside its folder.
TEST_F(ExchangeFolder, HandOffFileNamesOnlyAMinuteSeriesOfThisFolder) {
    for (const char* good : {"ZEL-Y.G57", "zel-n.g57", "ZEL-Run2.G57"}) {
        rig::writeFile(kHandOffFile, std::string(good) + ", 60 \r\n");
        EXPECT_EQ(readHandOffFile().seriesFile, good);
    }
    for (const char* bad : {"../ZEL-Y.G57", "ZEL-../../etc/passwd.G57", "/tmp/ZEL-Y.G57", "ZEL-.G57", "ZEL-Y.G57x",
                            "SETUP.DAT", "ZEL-Y Z.G57", ""}) {
        rig::writeFile(kHandOffFile, std::string(bad) + ", 60 \r\n");
        try {
            readHandOffFile();
            ADD_FAILURE() << bad << " was taken";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Bad file name: QQ.TMP");
        }
    }
}

// No reader takes a number that is not finite: "1E+999" overflows a double,
// "1E+99" a float.
TEST_F(ExchangeFolder, ReadersRefuseNumbersBeyondAFloat) {
    std::string series;
    appendMinuteSeriesHeader(series);
    SeriesRow row{};
    appendMinuteSeriesRow(series, row);
    const std::string seriesRow = series.substr(series.find("\r\n") + 2);
    const std::string header = series.substr(0, series.find("\r\n") + 2);
    for (const char* huge : {"1E+999", "-1E+999", "1E+99"}) {
        SCOPED_TRACE(huge);
        std::string results = resultsText(ResultValues{});
        results.replace(results.find(" 0 "), 3, huge);
        rig::writeFile(resultsName("N"), results);
        std::string damaged = seriesRow;
        damaged.replace(damaged.rfind(" 0 "), 3, huge);
        rig::writeFile(minuteSeriesName("N"), header + seriesRow + damaged);
        const auto overflows = [](auto read, const std::string& file) {
            try {
                read();
                ADD_FAILURE() << file << " was read";
            } catch (const FileError& e) {
                EXPECT_EQ(e.message(), kOverflow);
                EXPECT_EQ(e.file(), file);
            }
        };
        overflows([] { readResultsFile("N"); }, "ZEL-N.ASC");
        overflows(
            [] {
                MinuteSeriesReader in("ZEL-N.G57");
                in.readRow();
                in.readRow();
            },
            "ZEL-N.G57");
    }
    rig::writeFile(kHandOffFile, "ZEL-N.G57,1E+999\r\n");
    try {
        readHandOffFile();
        ADD_FAILURE() << "a count of 1E+999 was taken";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Overflow: QQ.TMP");
    }
}
