// Whole runs: the reader's refusals, start values, defaults, flags, several
// sequences and the invariants of the two output files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "exchange/worksequence.h"
#include "fileerror.h"
#include "listinput.h"
#include "run.h"
#include "subject.h"
#include "tempfolder.h"

namespace {

WorkSequence hotSequence(float minutes) { return {minutes, 35, 4, 35, 0.3f, 290.7f, 0, 2, 0.5f}; }
WorkSequence mildSequence(float minutes) { return {minutes, 20, 1, 20, 0.1f, 150, 0, 1, 1}; }

// Writes ZEL.ASC through the writer the main program uses, and simulates it.
EngineRun simulateSequences(const std::vector<WorkSequence>& seqs, const std::string& flag) {
    float minutes = 0;
    for (const WorkSequence& s : seqs) minutes += s.duration;
    writeWorkSequenceFile(minutes, seqs, flag);
    return simulate(readWorkSequence("ZEL.ASC"));
}

// Rows of the minute series as numbers, by list input; the header dropped.
std::vector<std::vector<double>> seriesRows(const std::string& bytes) {
    ListReader in(bytes, "ZEL-N.G57");
    in.readLine();
    std::vector<std::vector<double>> rows;
    while (!in.atEnd()) {
        std::vector<double> row;
        for (int i = 0; i < 57; ++i) row.push_back(in.readNumber());
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    size_t start = 0, end;
    while ((end = bytes.find("\r\n", start)) != std::string::npos) {
        out.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "every line ends in CR LF";
    return out;
}

}  // namespace

TEST(EngineRun, NoMinutesGivesStartValues) {
    rig::ScratchFolder dir;
    EngineRun run = simulateSequences({hotSequence(0)}, "N");
    EXPECT_EQ(lines(run.minuteSeries).size(), 1u);
    EXPECT_EQ(run.results,
              "Final Tre value (\xF8" "C), 36.8 \r\nTotal sweat loss (g), 0 \r\nDlimtre (min), 0 \r\n"
              "Dlimloss50 (min), 0 \r\nDlimloss95 (min), 0 \r\nDmax50 (g), 5625 \r\nDmax95 (g), 3750 \r\n");
}

TEST(EngineRun, LimitsNeverReachedAreTheSequenceLength) {
    rig::ScratchFolder dir;
    EngineRun run = simulateSequences({mildSequence(60)}, "N");
    std::vector<std::string> r = lines(run.results);
    EXPECT_EQ(r[2], "Dlimtre (min), 60 ");
    EXPECT_EQ(r[3], "Dlimloss50 (min), 60 ");
    EXPECT_EQ(r[4], "Dlimloss95 (min), 60 ");
}

// Every row carries its own minute's inputs; column 1 is the engine's count.
TEST(EngineRun, SequencesFollowEachOther) {
    rig::ScratchFolder dir;
    EngineRun run = simulateSequences({hotSequence(2), mildSequence(0), mildSequence(3)}, "N");
    auto rows = seriesRows(run.minuteSeries);
    ASSERT_EQ(rows.size(), 5u);
    const double ta[] = {35, 35, 20, 20, 20}, ardu[] = {0.77, 0.77, 0.7, 0.7, 0.7};
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], static_cast<double>(i + 1));
        EXPECT_EQ(rows[i][1], ta[i]);
        EXPECT_FLOAT_EQ(rows[i][6], ardu[i]);
    }
}

TEST(EngineRun, SeriesFileInvariants) {
    rig::ScratchFolder dir;
    EngineRun run = simulateSequences({hotSequence(90), mildSequence(30)}, "N");
    std::vector<std::string> header = lines(run.minuteSeries);
    EXPECT_EQ(header[0].rfind("\"temps (min)\",\"ta (C)\",\"Pa (kPa)\",", 0), 0u);
    EXPECT_EQ(header[0].substr(header[0].size() - 57), "\"Sudation predite SW (W/m2)\",\"Perte hydrique cumulee (g)\"");
    auto rows = seriesRows(run.minuteSeries);
    ASSERT_EQ(rows.size(), 120u);
    for (const auto& row : rows)
        for (int col : {19, 38, 39, 51, 52}) EXPECT_EQ(row[static_cast<size_t>(col - 1)], 0) << col;
    EXPECT_EQ(rows[0][52], 0.3);
    // The hot part passes 38 °C and the totals agree with the series.
    ListReader results(run.results, "ZEL-N.ASC");
    std::vector<double> values;
    for (int i = 0; i < 7; ++i) {
        results.readText();
        values.push_back(results.readNumber());
    }
    EXPECT_EQ(values[1], rows.back()[56]);
    EXPECT_EQ(values[0], rows.back()[54]);
    EXPECT_GT(values[2], 0);
    EXPECT_LT(values[2], 90);
    EXPECT_EQ(rows[static_cast<size_t>(values[2]) - 1][54] >= 38, true);
    EXPECT_LT(rows[static_cast<size_t>(values[2]) - 2][54], 38);
    EXPECT_EQ(run.minuteSeries.find("nan"), std::string::npos);
    EXPECT_EQ(run.minuteSeries.find("inf"), std::string::npos);
}

TEST(EngineRun, AcclimatisationChangesOnlyTheSubjectBlock) {
    rig::ScratchFolder dir;
    auto n = seriesRows(simulateSequences({hotSequence(3)}, "N").minuteSeries);
    auto y = seriesRows(simulateSequences({hotSequence(3)}, "Y").minuteSeries);
    EXPECT_EQ(n[0][10], 0);
    EXPECT_EQ(y[0][10], 100);
    EXPECT_EQ(n[0][15], 0.85);
    EXPECT_EQ(y[0][15], 1);
    for (size_t col : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11}) EXPECT_EQ(n[0][col], y[0][col]) << col + 1;
}

// A minute whose inputs repeat those of the minute before leaves out the
// steps that depend on nothing else; every quantity must still be what
// computing them anew gives. The reference steps each minute as a first
// minute, which leaves nothing out (and dates its limits 1, so those are not
// compared): a steady shift, climates that come and go, rows that differ
// only in the sign of a zero, and walking that comes and goes.
TEST(EngineRun, RepeatedMinutesGiveWhatComputingThemAnewGives) {
    auto row = [](float ta, float Pa, float tr, float Va, float watts, float posture, float Icl, float Ap) {
        MinuteRow r;
        const float v[11] = {0, ta, Pa, tr, Va, watts, 0, posture, Icl, 0, Ap};
        std::memcpy(r.values, v, sizeof v);
        return r;
    };
    const MinuteRow steady = row(40, 2.5f, 40, 0.3f, 290.7f, 2, 0.5f, 0);
    const MinuteRow hot = row(35, 4, 35, 0.3f, 290.7f, 2, 0.5f, 0);
    const MinuteRow mild = row(25, 1.5f, 30, 0.3f, 200, 0, 0.5f, 0), mildNegativeZero = row(25, 1.5f, 30, 0.3f, 200, -0.0f, 0.5f, -0.0f);
    MinuteRow walking = steady, walkingFaster = steady;
    walking.walking = walkingFaster.walking = true;
    walking.walkSpeed = 1;
    walkingFaster.walkSpeed = 1.2f;
    walking.walkDirection = walkingFaster.walkDirection = 90;
    std::vector<MinuteRow> rows(300, steady);
    for (int i = 0; i < 60; ++i) rows.push_back(i % 7 < 4 ? hot : steady);
    for (int i = 0; i < 240; ++i) rows.push_back(i % 2 ? mild : mildNegativeZero);
    for (int i = 0; i < 60; ++i) rows.push_back(i % 5 < 2 ? walking : i % 5 < 4 ? walkingFaster : steady);

    EngineState s, reference;
    setSubject(s, true);
    setStartValues(s);
    reference = s;
    for (int t = 1; t <= static_cast<int>(rows.size()); ++t) {
        stepMinute(s, rows[static_cast<size_t>(t - 1)], t);
        stepMinute(reference, rows[static_cast<size_t>(t - 1)], 1);
        EngineState a = s, b = reference;
        a.Dlimtre = a.Dlimloss50 = a.Dlimloss95 = b.Dlimtre = b.Dlimloss50 = b.Dlimloss95 = 0;
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "minute " << t;
    }
}

// Both number forms of the writer, and the largest N.
TEST(WorkSequenceReader, AcceptsWhatTheWriterWrites) {
    rig::ScratchFolder dir;
    std::vector<WorkSequence> seqs(1, {1000, 0.0123456f, 0.01234567f, 1e-8f, 1.5e8f, -0.5f, 0, 0.5f, 0.6f});
    writeWorkSequenceFile(1000, seqs, "n");
    WorkSequenceInput w = readWorkSequence("zel.asc");
    EXPECT_EQ(w.N, 1000);
    EXPECT_EQ(w.flag, "n");
    ASSERT_EQ(w.rows.size(), 1001u);
    for (float v : w.rows[0].values) EXPECT_EQ(v, 0);
    const float expected[] = {1000, 0.0123456f, 0.01234567f, 1e-8f, 1.5e8f, -0.5f, 0, 0.5f, 0.6f, 0, 0};
    for (int c = 0; c < 11; ++c) EXPECT_EQ(w.rows[1000].values[c], expected[c]) << c;
}

// A bad work-sequence file stops the real engine with a message naming the
// file on standard error and a failure status, and leaves the outputs of
// the previous run as they were.
TEST(WorkSequenceReader, BadInputLeavesEarlierOutputsUntouched) {
    struct Case {
        const char* name;
        const char* input;  // nullptr: no ZEL.ASC at all
        const char* message;
    };
    const std::string row = " 1 , 35 , 2.5 , 40 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n";
    const std::string twoRows = row + row;
    const std::string bad[] = {
        " 3 ,N\r\n" + twoRows,
        " 2 ,N\r\n" + row + " 2 , 35 , 2.5 , forty , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n",
        " 1001 ,N\r\n" + twoRows,
        "-1 ,N\r\n",
        " 1 ,../N\r\n" + row,
        " 1 ,N\r\n 1 , 35 , 2.5 , 1E+99 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n",
        " 1 ,N\r\n 1 , 35 , 2.5 , 1E+999 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n",
        " 2 ,N\r\n 1 , 35 , 2.5 , 40 , .3 , 300 , 0 , 2 , .5 , 0 , 0 , 0 \r\n" + row,
        " 1 ,N\r\n" + twoRows,
        " 2 ,N\r\n" + row + " 2 , 1E+38 , 2.5 , 40 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n",
        " 1 ,N\r\n 1 , 35 , 2.5 , 1E+20 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n",
        " 1 ,N\r\n 1 , 35 , 2.5 , 40 , .3 , 300 , 0 , 2 , -1E+38 , 0 , 0 \r\n",
        " 1 ,N\r\n 1 , 35 , 2.5 , 40 , 101 , 300 , 0 , 2 , .5 , 0 , 0 \r\n",
        " 2.5 ,N\r\n" + twoRows,
        "\r\n .5 ,N\r\n",
        "sixty ,N\r\n" + twoRows,
    };
    const Case cases[] = {
        {"missing", nullptr, "File not found"},
        {"short", bad[0].c_str(), "Input past end of file"},
        {"text", bad[1].c_str(), "Text where a number belongs"},
        {"too many minutes", bad[2].c_str(), "Line 1: number of minutes 1001, expected a whole number from 0 to 1000"},
        {"negative minutes", bad[3].c_str(), "Line 1: number of minutes -1, expected a whole number from 0 to 1000"},
        {"a fraction of a minute", bad[13].c_str(), "Line 1: number of minutes 2.5, expected a whole number"},
        {"after a blank line", bad[14].c_str(), "Line 2: number of minutes .5, expected a whole number"},
        {"minutes as text", bad[15].c_str(),
         "Line 1: Text where a number belongs for the number of minutes, expected a whole number from 0 to 1000"},
        {"flag with a path", bad[4].c_str(), "Bad file name"},
        {"beyond a float", bad[5].c_str(), "Overflow"},
        {"beyond a double", bad[6].c_str(), "Overflow"},
        {"a value too many", bad[7].c_str(), "More values than N rows"},
        {"a row after N", bad[8].c_str(), "More values than N rows"},
        {"air at 1E+38", bad[9].c_str(), "Minute 2: ta (C) 1E+38 outside -100 ... 1000"},
        {"radiant at 1E+20", bad[10].c_str(), "Minute 1: tr (C) 1E+20 outside -100 ... 1000"},
        {"negative clothing", bad[11].c_str(), "Minute 1: Icl (clo) -1E+38 outside 0 ... 10"},
        {"a gale", bad[12].c_str(), "Minute 1: Va (m/s) 101 outside 0 ... 100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig::ScratchFolder dir;
        writeFile("ZEL-N.ASC", "earlier results\r\n");
        writeFile("ZEL-N.G57", "earlier series\r\n");
        if (c.input) writeFile("ZEL.ASC", c.input);
        std::string errors;
        EXPECT_NE(runZelcalc(&errors), 0);
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        EXPECT_NE(errors.find("ZEL.ASC"), std::string::npos) << errors;
        EXPECT_EQ(readFile("ZEL-N.ASC"), "earlier results\r\n");
        EXPECT_EQ(readFile("ZEL-N.G57"), "earlier series\r\n");
        EXPECT_FALSE(fileExists("../N.G57") || fileExists("../N.ASC"));
    }
}

// Blank lines after the last row are no values.
TEST(WorkSequenceReader, BlankLinesAfterTheLastRowAreNoValues) {
    rig::ScratchFolder dir;
    writeFile("ZEL.ASC", " 1 ,N\r\n 1 , 35 , 2.5 ,\r\n 40 , .3 , 300 , 0 , 2 , .5 , 0 , 0 \r\n\r\n  \r\n");
    EXPECT_EQ(readWorkSequence("ZEL.ASC").rows.size(), 2u);
}

// Inputs the bounds keep out make the model's quantities infinite or NaN;
// the run refuses them at the first such minute rather than print " 0 ".
TEST(EngineRun, ANonFiniteQuantityStopsTheRunNamingMinuteAndQuantity) {
    WorkSequenceInput input;
    input.N = 3;
    input.flag = "N";
    input.rows.resize(4);
    for (size_t m = 1; m <= 3; ++m) {
        const float row[] = {static_cast<float>(m), 35, 2.5f, 40, 0.3f, 300, 0, 2, 0.5f, 0, 0};
        std::copy(std::begin(row), std::end(row), input.rows[m].values);
    }
    input.rows[2].values[1] = 1e38f;
    try {
        simulate(input);
        FAIL() << "a run with ta = 1E+38 was simulated";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Minute 2: ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find(" is not a finite number"), std::string::npos)
            << e.what();
    }
}

// The engine writes both outputs or neither: a results file it may not
// replace leaves the earlier minute series too.
TEST(EngineProgram, OutputsAreReplacedAsAPairOrNotAtAll) {
    rig::ScratchFolder dir;
    writeFile("ZEL-N.ASC", "earlier results\r\n");
    writeFile("ZEL-N.G57", "earlier series\r\n");
    ASSERT_EQ(::chmod("ZEL-N.ASC", 0444), 0);
    writeWorkSequenceFile(2, {hotSequence(2)}, "N");
    std::string errors;
    EXPECT_NE(runZelcalc(&errors), 0);
    EXPECT_NE(errors.find("File is read-only: ZEL-N.ASC"), std::string::npos) << errors;
    EXPECT_EQ(readFile("ZEL-N.G57"), "earlier series\r\n");
    EXPECT_EQ(readFile("ZEL-N.ASC"), "earlier results\r\n");
}

TEST(EngineProgram, LowerCaseFlagNamesItsFilesSo) {
    rig::ScratchFolder dir;
    writeWorkSequenceFile(2, {hotSequence(2)}, "y");
    std::string errors;
    ASSERT_EQ(runZelcalc(&errors), 0) << errors;
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(fileExists("ZEL-Y.ASC"));
    auto rows = seriesRows(readFile("ZEL-y.G57"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][10], 100);
    EXPECT_EQ(lines(readFile("ZEL-y.ASC")).size(), 7u);
}

// The engine killed at each step that changes a name in the folder (strace
// stops it there, the call not made): whatever it had done, the earlier
// results never stand beside a new series, nor new results beside the
// earlier series; zel takes only a pair that agrees.
TEST(EngineProgram, AKillNeverLeavesANewSeriesBesideEarlierResults) {
    ASSERT_EQ(std::system("strace -V > /dev/null"), 0) << "strace is needed (scripts/deps.sh test)";
    for (const char* call : {"unlink", "unlinkat", "rename", "renameat", "renameat2", "link", "linkat"}) {
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(testing::Message() << call << " " << k);
            rig::ScratchFolder dir;
            writeWorkSequenceFile(2, {hotSequence(2)}, "N");
            writeFile("ZEL-N.ASC", "earlier results\r\n");
            writeFile("ZEL-N.G57", "earlier series\r\n");
            // The leak check of a sanitizer build cannot run under ptrace.
            const std::string command = std::string("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" strace -o /dev/null -e inject=") + call +
                                        ":error=EIO:signal=KILL:when=" + std::to_string(k) + " \"" ZELCALC_PATH
                                        "\" > /dev/null 2>&1";
            std::system(command.c_str());
            const bool newSeries = readFile("ZEL-N.G57") != "earlier series\r\n";
            const bool results = fileExists("ZEL-N.ASC") && !readFile("ZEL-N.ASC").empty();
            const bool newResults = results && readFile("ZEL-N.ASC") != "earlier results\r\n";
            EXPECT_FALSE(newSeries && results && !newResults) << "a new series beside the earlier results";
            EXPECT_FALSE(newResults && !newSeries) << "new results beside the earlier series";
        }
    }
}

// Results that are a link to a file elsewhere stay a link, to the new results.
TEST(EngineProgram, ResultsThroughALinkStayALink) {
    rig::ScratchFolder dir;
    ASSERT_EQ(::mkdir("kept", 0755), 0);
    writeFile("kept/results.asc", "earlier results\r\n");
    ASSERT_EQ(::symlink("kept/results.asc", "ZEL-N.ASC"), 0);
    writeWorkSequenceFile(2, {hotSequence(2)}, "N");
    std::string errors;
    ASSERT_EQ(runZelcalc(&errors), 0) << errors;
    struct stat st;
    ASSERT_EQ(::lstat("ZEL-N.ASC", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(lines(readFile("kept/results.asc")).size(), 7u);
}
