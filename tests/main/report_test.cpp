#include "outputs/report.h"

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "fileerror.h"
#include "languages.h"
#include "screens/runScreens.h"
#include "uiRig.h"

using namespace uirig;

namespace {

const Date kDate = {3, 7, 1994};

// Three sequences of a hot job (SI values as stored) and a fourth of no
// duration, which the report leaves out.
void hotJob(Situation& s, int count) {
    using Row = std::array<float, kFieldCount>;
    // The columns follow the field order: sequence number, duration, ta, tg, RH, Va, M, external
    // work, posture, Icl, tr, tw, Pa.
    const Row rows[] = {
        {1, 60, 35, 40.2f, 35.6f, .3f, 300, 58.9f, 2, .6f, 42, 23.4f, 2},
        {2, 30, 25, 25, 50, .1f, 200, 0, 1, .6f, 25, 17.9f, 1.583f},
        {3, 45, 40, 52.1f, 20, 1.5f, 400, 0, 2, 1.1f, 60, 24.9f, 1.475f},
        {4, 0, 25, 25, 50, .1f, 200, 0, 1, .6f, 25, 17.9f, 1.583f},
    };
    // Sequences count from 1 and rows from 0. The slot after the last real sequence gets the row
    // of no duration, so with count 1 the situation holds two sequences and reports one.
    for (int q = 1; q <= count; ++q) s.sequences.at(static_cast<size_t>(q)) = rows[q - 1];
    s.sequences.at(static_cast<size_t>(count + 1)) = rows[3];
    s.sequenceCount = static_cast<int16_t>(count + 1);
    s.situationTitle = "Hot job";
    s.fileLabel = "File : HOT";
}

// The results are the same however many sequences the job has; 135 minutes is the sum 60 + 30 + 45
// of all three. The per-sequence arrays leave element 0 unused, so that index 1 belongs to
// sequence 1.
RunResults hotResults() {
    RunResults r;
    r.totalDuration = 135;
    r.runResults[0] = {38.2f, 3900, 95, 135, 120.4f, 5625, 3750};
    r.runResults[1] = {37.9f, 4200, 135, 135, 110, 5625, 3750};
    r.endTre[0] = {0, 38.1f, 39.25f, 37.6f};
    r.endTre[1] = {0, 37.7f, 38.0f, 37.4f};
    r.endLoss[0] = {0, 1800.4f, 2600, 3900};
    r.endLoss[1] = {0, 2000, 2900.5f, 4200};
    return r;
}

// Splits at the line feed only, so each finished line keeps its carriage return, and a form feed
// after the last line becomes a line of its own.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

// Compares with the fixture; a differing report is left beside the test's
// temporary folder to look at.
void expectFixture(const std::string& actual, const std::string& name) {
    const std::string expected = readFile(std::string(ZEL_TEST_FIXTURES) + "/" + name);
    if (actual != expected) {
        // Binary mode keeps the CR LF pairs and form feeds byte for byte, so the saved report can
        // be compared with the fixture directly.
        std::ofstream(::testing::TempDir() + name, std::ios::binary) << actual;
        ADD_FAILURE() << name << " differs; the report made is in " << ::testing::TempDir() + name;
    }
}

}  // namespace

TEST(ReportText, OneTwoAndThreeSequencesAgainstFixtures) {
    struct Case {
        int count;
        int16_t units;
        const char* fixture;
        size_t formFeeds;
    } cases[] = {
        {1, kUnitsSI, "report-1.prn", 1},
        {2, kUnitsImperial, "report-2-imperial.prn", 2},
        {3, kUnitsSI, "report-3.prn", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Rig rig;
        rig.start(3, 1, c.units);
        Situation& s = rig.app.situation;
        hotJob(s, c.count);
        const std::string text = reportText(s, rig.app.labels, hotResults(), kDate);
        expectFixture(text, c.fixture);
        // A form feed after sequence 1 and after every odd one, and at the end.
        EXPECT_EQ(static_cast<size_t>(std::count(text.begin(), text.end(), '\f')), c.formFeeds);
        EXPECT_EQ(text.back(), '\f');
        EXPECT_EQ(text.find("\n\f"), text.find('\f') - 1);  // after a finished line
    }
}

TEST(ReportText, ValuesAndColumnsOfABlock) {
    Rig rig;
    rig.start();
    Situation& s = rig.app.situation;
    hotJob(s, 1);
    const std::vector<std::string> lines = linesOf(reportText(s, rig.app.labels, hotResults(), kDate));
    // 18 heading lines, 29 block lines, one more where a value runs past
    // its unit's column, and the form feed.
    ASSERT_EQ(lines.size(), 18u + 29u + 1u + 1u);
    EXPECT_EQ(lines[0], std::string(14, ' ') + "L61\r");
    EXPECT_EQ(lines[15], "L72" + std::string(11, ' ') + "03-07-1994\r");
    EXPECT_EQ(lines[16], "L73Hot job" + std::string(18, ' ') + "File : HOT\r");
    EXPECT_EQ(lines.back(), "\f");
    const std::vector<std::string> block(lines.begin() + 18, lines.end());
    EXPECT_EQ(block[0], "\r");
    EXPECT_EQ(block[1], "L74 1L75 1 L76\r");
    EXPECT_EQ(block[2], std::string(14, ' ') + "L77" + std::string(34, ' ') + " 60     min\r");
    // The external work of 58.9 W comes back through W per m² x 1.8 as
    // 58.90001, which passes column 60: its unit goes on the next line.
    EXPECT_EQ(block[11], std::string(14, ' ') + "L86" + std::string(34, ' ') + " 58.90001 \r");
    EXPECT_EQ(block[12], std::string(59, ' ') + "W\r");
    EXPECT_EQ(block[13], std::string(14, ' ') + "L87" + std::string(34, ' ') + "standing\r");
    EXPECT_EQ(block[15], std::string(14, ' ') + " PMV = 3.38        PPD = 100 %\r");
    EXPECT_EQ(block[17].substr(14), "L90" + std::string(46, ' ') + "L91     L92\r");
    EXPECT_EQ(block[18].substr(63), " 1800    2000 \r");
    EXPECT_EQ(block[19].substr(63), " 38.1    37.7\r");
    // The first column's 95 minutes is below the total of 135 and is printed; the second column's
    // 135 equals the total and gives L97 in place of a number.
    EXPECT_EQ(block[21], std::string(14, ' ') + "L98" + std::string(31, ' ') + "L91: L96 95\r");
    EXPECT_EQ(block[22], std::string(14 + 29, ' ') + "     L92: L97\r");
    EXPECT_EQ(block[24], std::string(14, ' ') + "       5625 L100" + std::string(18, ' ') + "L91: L97\r");
    // The last line shows the smallest of the third to fifth results of each column: 95 of 95, 135
    // and 120.4, and 110 of 135, 135 and 110.
    EXPECT_EQ(block[29].substr(63), " 95      110\r");
}

TEST(ReportText, ImperialValuesAndIndices) {
    Rig rig;
    rig.start(3, 1, kUnitsImperial);
    Situation& s = rig.app.situation;
    hotJob(s, 1);
    const std::vector<std::string> lines = linesOf(reportText(s, rig.app.labels, hotResults(), kDate));
    // Values start at column 51: 14 blanks, a label of 3 characters and 34 blanks.
    auto value = [&](int blockLine) { return lines.at(18 + static_cast<size_t>(blockLine)).substr(51); };
    // The literal is split because F is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(value(3), " 95     \xF8" "F\r");   // ta 35 °C
    EXPECT_EQ(value(4), " 59     fpm\r");          // Va 0.3 m/s: 59.04 to one decimal
    EXPECT_EQ(value(8), " .29    psi\r");          // Pa 2 kPa
    // By the factor the recompute tests use, 100 Btu/h ft² is 569.6 W, so 300 W gives 300 / 5.696
    // = 52.67, shown as 52.7.
    EXPECT_EQ(value(10), " 52.7   Btu/h ft\xFD\r");  // M 300 W
    EXPECT_EQ(value(2), " 60     min\r");
}

// A 60 kg worker without drinking under ISO 7933:2023: the heading cites
// the editions and names the worker and his one limit in place of labels
// 63 … 68, each block has one water-loss limit and the WBGT of ISO
// 7243:2017, and the report ends with its time-weighted hour.
TEST(ReportText, CurrentEditionsNameTheWorkerAndHisOneLimit) {
    Rig rig;
    rig.start();
    Situation& s = rig.app.situation;
    hotJob(s, 2);
    s.editions = Editions::current;
    s.worker = {60, 1.65f, false};
    s.added[1].ensemble = Ensemble::doubleLayerWoven;
    RunResults r = hotResults();
    for (auto& run : r.runResults) run[kDmax50] = run[kDmax95] = 1800;
    const std::string text = reportText(s, rig.app.labels, r, kDate);
    for (const char* gone : {"L63", "L64", "L65", "L68", "L71", "L99", "L100", "L101", "L103", "7.5 %"})
        EXPECT_EQ(text.find(gone), std::string::npos) << gone;
    for (const char* said : {"ISO 7243:2017", "ISO 7933:2023.", "Worker: 60 kg, 165 cm, drinking not allowed",
                             "water loss 3 % of body mass (1800 g).", "L69", "L70",
                             "Results are predictions for this worker, not a diagnosis.",
                             "Water-loss limit (3 % of body mass):\r\n", "1800 g  (this worker)",
                             "Shorter of Tre 38 \xF8" "C and 3 % water loss", "CAV = 3", "References at M 300 W"})
        EXPECT_NE(text.find(said), std::string::npos) << said;
    const std::vector<std::string> lines = linesOf(text);
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[lines.size() - 4].find("Time-weighted hour of ISO 7243:2017, minutes "), 14u);
    EXPECT_EQ(lines.back(), "\f");

    // The 2004 model for the same worker: his two limits, no hour.
    s.editions = Editions::previous;
    for (auto& run : r.runResults) run[kDmax50] = 4500, run[kDmax95] = 3000;
    std::string before = reportText(s, rig.app.labels, r, kDate);
    // The heading's sentences as one line.
    for (size_t at; (at = before.find("\r\n" + std::string(14, ' '))) != std::string::npos;) before.replace(at, 16, " ");
    EXPECT_NE(before.find("ISO 7933:2004."), std::string::npos);
    EXPECT_NE(before.find("7.5 % of body mass (4500 g, average worker) and 5 % (3000 g, 95 % of workers)"),
              std::string::npos);
    EXPECT_NE(before.find("L99"), std::string::npos);
    EXPECT_EQ(before.find("Time-weighted"), std::string::npos);
}

TEST(ReportText, EveryDurationZeroPrintsNothing) {
    Rig rig;
    rig.start();
    rig.app.situation.value(kDuration, 1) = 0;
    // Not even the heading or a form feed comes out.
    EXPECT_EQ(reportText(rig.app.situation, rig.app.labels, hotResults(), kDate), "");
}

// The report of the session sent where its setup says, as F6 sends it.
void sendReportOf(Session& session) {
    sendReport(reportText(session.situation, session.labels, session.results, kDate), session.setup, kReportFile,
               nullptr);
}

TEST(SendReport, TwoReportsInARowAreBothAppendedToOutputPrn) {
    Rig rig;
    rig.start();  // the rig's setup sends reports to the file
    hotJob(rig.app.situation, 1);
    rig.app.results = hotResults();
    sendReportOf(rig.app);
    const std::string first = readFile("OUTPUT.PRN");
    ASSERT_FALSE(first.empty());
    sendReportOf(rig.app);
    EXPECT_EQ(readFile("OUTPUT.PRN"), first + first);
}

TEST(SendReport, APrinterThatIsNotThereIsReported) {
    Rig rig;
    writeTexts();
    writeFile("SETUP.DAT", "3,0,1,0\r\n0\r\nXX\r\n");
    rig.startWithTextsAsTheyAre();
    hotJob(rig.app.situation, 1);
    const std::string path = getenv("PATH") ? getenv("PATH") : "";
    setenv("PATH", "", 1);  // no print spooler
    try {
        sendReportOf(rig.app);
        ADD_FAILURE() << "printed without a spooler";
    } catch (const ProgramError& e) {
        EXPECT_EQ(std::string(e.what()), "Report not written: Device timeout: lpt1:");
        EXPECT_EQ(e.in(languageTexts("FR")), "Rapport non \x82" "crit : Device timeout: lpt1:");
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_FALSE(std::filesystem::exists("OUTPUT.PRN"));
}

// A report that does not fit in the file leaves the file as it was and says
// so; the first 1096 bytes of it do not stay behind.
TEST(SendReport, AReportThatDoesNotFitLeavesTheFileAsItWas) {
    Rig rig;
    rig.start();
    hotJob(rig.app.situation, 1);
    writeFile("OUTPUT.PRN", "an earlier report\r\n\f");
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    void (*previous)(int) = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = 1096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string message;
    try {
        sendReportOf(rig.app);
    } catch (const ProgramError& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_EQ(message, "Report not written: File too large: OUTPUT.PRN");
    EXPECT_EQ(readFile("OUTPUT.PRN"), "an earlier report\r\n\f");
}

// The report leaves its first sequence on the screen, in the display units.
TEST(RunAndPrintReport, LeavesTheFirstSequenceShown) {
    for (int16_t units : {kUnitsSI, kUnitsImperial}) {
        SCOPED_TRACE(units);
        Rig rig;
        rig.start(3, 1, units);
        hotJob(rig.app.situation, 2);
        rig.app.screen.entry = entryOfSequence(rig.app.situation, 2);
        rig.queue("y\r");
        runAndPrintReport(rig.app);
        EXPECT_EQ(rig.app.screen.entry.sequence, 1);
        EXPECT_EQ(rig.text(kTa), units == kUnitsSI ? "35" : "95");
    }
}

TEST(RunAndPrintReport, OnlyYesRunsAndPrintsAndARefusedRunPrintsNothing) {
    struct Case {
        const char* typed;
        float duration;
        bool printed;
    } cases[] = {{"y\r", 60, true}, {"n\r", 60, false}, {"Y\r\r", 1001, false}};
    // Each case needs a fresh rig: the files printed for the first would otherwise make the checks
    // for absent files fail. The third answers yes, but its duration of 1001 makes the run refuse.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        rig.start();
        rig.app.situation.value(kDuration, 1) = c.duration;
        rig.queue(c.typed);
        runAndPrintReport(rig.app);
        EXPECT_EQ(std::filesystem::exists("OUTPUT.PRN"), c.printed);
        EXPECT_EQ(std::filesystem::exists("ZEL-Y.ASC"), c.printed);
    }
}
