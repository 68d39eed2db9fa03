/*
 * Checks how the grapher gets from files on disk to chart data. The sixth item of SETUP.DAT picks
 * the label language, QQ.TMP names the series file and its row count n, and loadSeries fills value
 * with the column behind the chosen chart, minute i in slot i. So seriesFile and n must be set
 * before loadSeries runs, by hand as in most tests here or through startGrapher. Files that are
 * missing, short or hold unusable numbers end in a FileError.
 */
#include "series.h"

#include <cmath>
#include <functional>

#include "fileerror.h"
#include "grapherfolder.h"

using Series = GrapherFolder;

// The whole code is compared, case aside: FRA is not French, and an empty or other code falls back
// to English.
TEST(GrapherLabels, FrenchOnlyForFrInAnyCase) {
    struct Case {
        const char* code;
        const char* waterLoss;
        const char* time;
    } cases[] = {
        {"FR", "Perte hydrique (g)", "Temps (min)"}, {"fr", "Perte hydrique (g)", "Temps (min)"},
        {"Fr", "Perte hydrique (g)", "Temps (min)"}, {"EN", "Water loss (g)", "Time (min)"},
        {"DE", "Water loss (g)", "Time (min)"},      {"", "Water loss (g)", "Time (min)"},
        {"FRA", "Water loss (g)", "Time (min)"},
    };
    for (const Case& c : cases) {
        GrapherLabels labels = labelsFor(c.code);
        EXPECT_EQ(labels.waterLoss, c.waterLoss) << c.code;
        EXPECT_EQ(labels.time, c.time) << c.code;
    }
}

// Commas and line ends both separate items: 3,0,1,0 and then 0 make five, so fr is the sixth.
// Quotes around an item are dropped, and a file with only five items throws instead of falling
// back to a language.
TEST_F(Series, LanguageCodeIsTheSixthItemOfTheSetupFile) {
    rig::writeFile("SETUP.DAT", "3,0,1,0\r\n0\r\nfr\r\n");
    EXPECT_EQ(readLanguageCode(), "fr");
    rig::writeFile("SETUP.DAT", "3\r\n0\r\n1\r\n177\r\n1\r\n\"EN\"\r\n");
    EXPECT_EQ(readLanguageCode(), "EN");
    rig::writeFile("SETUP.DAT", "3,0,1,0\r\n0\r\n");
    EXPECT_THROW(readLanguageCode(), FileError);
}

// Halves round to the even number, so 60.5 gives 60 but 61.5 gives 62, and the count is held to 0
// through 1000: 1E+05 becomes 1000 and -20 becomes 0.
TEST_F(Series, HandOffFileGivesNameAndCountWithinTheArrays) {
    struct Case {
        const char* line;
        int n;
    } cases[] = {
        {"ZEL-Y.G57, 480 \r\n", 480}, {"ZEL-N.G57, 60 \r\n", 60},    {"ZEL-N.G57, 60.5 \r\n", 60},
        {"ZEL-N.G57, 61.5 \r\n", 62}, {"ZEL-N.G57, 1000 \r\n", 1000}, {"ZEL-N.G57, 1500 \r\n", 1000},
        {"ZEL-N.G57, 1E+05 \r\n", 1000}, {"ZEL-N.G57, 0 \r\n", 0},    {"ZEL-N.G57,-20 \r\n", 0},
    };
    for (const Case& c : cases) {
        rig::writeFile("qq.tmp", c.line);
        Grapher g;
        readHandOff(g);
        EXPECT_EQ(g.n, c.n) << c.line;
        EXPECT_EQ(g.seriesFile.substr(0, 4), "ZEL-");
    }
    // The last case's file has to go first, or readHandOff would read it again instead of failing.
    std::filesystem::remove("qq.tmp");
    Grapher g;
    EXPECT_EQ(g.situationTitle, "");  // two items only: nothing more to tell
    try {
        readHandOff(g);
        FAIL() << "no hand-off file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), kFileNotFound);
    }
}

// After its two items the main program's hand-off file tells the situation's
// title and file for the hardcopy's footer; the worker comes from the run.
TEST_F(Series, HandOffLinesAfterTheTwoItemsIdentifyTheHardcopy) {
    const Date day = {12, 23, 2026};
    struct Case {
        const char* file;
        const char* language;
        const char* footer;
    } cases[] = {
        {"ZEL-N.G57, 180 \r\nFoundry: pouring\r\nFOUNDRY.SUR\r\n", "EN",
         "Foundry: pouring (FOUNDRY.SUR)  -  non-acclimatised worker  -  2026-12-23  -  ZEL, grafzel"},
        {"ZEL-Y.G57, 180 \r\nNouvelle situation\r\n\r\n", "FR",
         "Nouvelle situation  -  sujet acclimat\x82  -  2026-12-23  -  ZEL, grafzel"},
        {"ZEL-Y.G57, 180 \r\n", "EN", "acclimatised worker  -  2026-12-23  -  ZEL, grafzel"},
        // A situation of another edition or worker: its model after the worker.
        {"ZEL-N.G57, 180 \r\nRoad works\r\n\r\nISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed\r\n", "EN",
         "Road works  -  non-acclimatised worker  -  ISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed  -  "
         "2026-12-23  -  ZEL, grafzel"},
    };
    for (const Case& c : cases) {
        rig::writeFile("QQ.TMP", c.file);
        Grapher g;
        // The footer takes its worker wording from these labels, which startGrapher would
        // otherwise set, so they must be in place before hardcopyFooter. ZEL-N or ZEL-Y in the
        // file name decides which worker is named.
        g.labels = labelsFor(c.language);
        readHandOff(g);
        EXPECT_EQ(g.n, 180);
        EXPECT_EQ(hardcopyFooter(g, day), c.footer);
    }
}

// The sweat chart, titled SWp, loads SWp (column 47), not the sweat output
// of column 56 (SWp + Eres), which passes SWmax.
TEST_F(Series, LoadReadsExactlyNRowsOfTheColumnTheChartShows) {
    // 90 rows for n = 60: a loader that ran to the end of the file would overwrite the -1 put in
    // slot 61.
    rig::writeFile("ZEL-N.G57", series(90, typicalValue));
    struct Case {
        int plotted, shown;
    } cases[] = {{55, 55}, {56, 47}, {57, 57}};
    for (const Case& c : cases) {
        Grapher g;
        g.seriesFile = "zel-n.g57";  // found whatever the case
        g.n = 60;
        g.plottedColumn = c.plotted;
        g.value[61] = -1;  // beyond n: never touched
        loadSeries(g);
        EXPECT_EQ(g.value[0], 0);
        EXPECT_EQ(g.value[1], static_cast<float>(typicalValue(1, c.shown))) << c.plotted;
        EXPECT_EQ(g.value[60], static_cast<float>(typicalValue(60, c.shown))) << c.plotted;
        EXPECT_EQ(g.value[61], -1);
    }
}

// The first minute whose tre passes 39.2 °C (a 32-bit 39.2 itself is within),
// on the rectal-temperature chart only.
TEST_F(Series, FirstMinuteBeyondTheModelsRange) {
    struct Case {
        std::function<double(int)> tre;
        int plotted, minute;
    } cases[] = {
        {[](int i) { return 36.8 + 0.01 * i; }, 55, 0},
        {[](int i) { return i < 20 ? 39.2 : 39.21; }, 55, 20},
        {[](int i) { return i == 7 || i == 30 ? 40.0 : 37.0; }, 55, 7},
        {[](int i) { return i == 7 ? 40.0 : 37.0; }, 56, 0},
        {[](int i) { return i == 61 ? 40.0 : 37.0; }, 55, 0},  // beyond the n rows read
    };
    for (const Case& c : cases) {
        // Only column 55 is replaced. The file has 61 rows but n is 60, so the peak at minute 61
        // stays unread and the result is 0, meaning no such minute. As a 32-bit float 39.2 is
        // about 39.2000008, so comparing it with a 64-bit 39.2 would report a minute before 20.
        rig::writeFile("ZEL-N.G57", series(61, [&](int i, int col) { return col == 55 ? c.tre(i) : typicalValue(i, col); }));
        Grapher g;
        g.seriesFile = "ZEL-N.G57";
        g.n = 60;
        g.plottedColumn = c.plotted;
        loadSeries(g);
        EXPECT_EQ(firstMinuteBeyondTreRange(g), c.minute) << "case with minute " << c.minute;
    }
}

TEST_F(Series, RowsSpreadOverSeveralLinesLoadTheSame) {
    rig::writeFile("one.G57", series(5, typicalValue));
    // A row runs over several lines here, so a line end cannot mark the end of a row; columns have
    // to be counted item by item.
    rig::writeFile("many.G57", series(5, typicalValue, 10));
    Grapher a, b;
    a.seriesFile = "one.G57";
    b.seriesFile = "many.G57";
    a.n = b.n = 5;
    loadSeries(a);
    loadSeries(b);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.value[5], 36.8f + 0.05f);
}

// One row too few and a cut inside the last row both count as input past the end. The NaN sits in
// column 3, which is not plotted, so unplotted columns are checked too; 1e300 exceeds the largest
// 32-bit float, about 3.4e38.
TEST_F(Series, ShortOrBrokenSeriesStopsWithTheFileError) {
    struct Case {
        std::string bytes;
        const char* message;
    } cases[] = {
        {series(59, typicalValue), kInputPastEnd},
        {series(60, typicalValue).substr(0, series(60, typicalValue).size() - 12), kInputPastEnd},
        {series(60, [](int i, int c) { return i == 30 && c == 3 ? NAN : typicalValue(i, c); }), kNotANumber},
        {series(60, [](int i, int c) { return i == 30 && c == 55 ? 1e300 : typicalValue(i, c); }), kOverflow},
    };
    for (const Case& c : cases) {
        rig::writeFile("ZEL-N.G57", c.bytes);
        Grapher g;
        g.seriesFile = "ZEL-N.G57";
        g.n = 60;
        try {
            loadSeries(g);
            ADD_FAILURE() << "loaded";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    // This test wrote only ZEL-N.G57, so the load must throw for want of a file.
    Grapher g;
    g.seriesFile = "ZEL-Y.G57";
    g.n = 60;
    EXPECT_THROW(loadSeries(g), FileError);
}

TEST_F(Series, StartUpLeavesColumn55AndTheTimeArray) {
    prepareRun(1, "fr");
    Grapher g;
    startGrapher(g);
    EXPECT_EQ(g.labels.time, "Temps (min)");
    EXPECT_EQ(g.n, 1);
    EXPECT_EQ(g.plottedColumn, 55);
    // n = 1: row 1 in slot 1 of both arrays, at minute 1.
    EXPECT_EQ(g.time[1], 1);
    EXPECT_EQ(g.time[2], 0);
    EXPECT_EQ(g.value[1], 36.81f);

    prepareRun(480);
    Grapher h;
    startGrapher(h);
    // Minutes count from 1, so the last of 480 lands in slot 480 and slot 481 keeps its 0.
    EXPECT_EQ(h.time[480], 480);
    EXPECT_EQ(h.value[480], static_cast<float>(typicalValue(480, 55)));
    EXPECT_EQ(h.time[481], 0);
}
