/*
 * Runs the engine through runEngineAndShow on a rig with scripted keys, then checks the files it
 * leaves, the results kept in the application and the screens the user saw. The usual order is to
 * start the rig, set the durations, put recognisable earlier results in place, queue the keys and
 * run; a page waits for a key, so keys must be queued first. A refused, failed or cancelled run
 * must leave the earlier run results alone. Other tests call resultTexts and readRunOutput
 * directly, the latter with files swapped or altered between calls.
 */
#include "runs/engineRun.h"
#include "screens/runScreens.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "exchange/runoutputs.h"
#include "fileerror.h"
#include "outputs/resultsBlock.h"
#include "listinput.h"
#include "uiRig.h"

using namespace uirig;

namespace {

LabelTable rigLabels() {
    LabelTable t;
    for (int n = 1; n <= 108; ++n) t.entries[static_cast<size_t>(n)] = labelText(n);
    return t;
}

// Sequences of these durations with the default climate.
void setDurations(Situation& s, std::initializer_list<float> durations) {
    // Slots count from 1. Sequence 1 is copied over each slot in use, itself included, before
    // number and duration are set, so the new sequences share whatever climate sequence 1 has at
    // the time of the call.
    int q = 0;
    for (float d : durations) {
        ++q;
        s.sequences.at(static_cast<size_t>(q)) = s.sequences[1];
        s.value(kSeqNo, q) = static_cast<float>(q);
        s.value(kDuration, q) = d;
    }
    s.sequenceCount = static_cast<int16_t>(q);
}

// Column c (1-based) of minute-series row `minute`, read by splitting the line.
float seriesValue(const std::string& file, int minute, int c) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    for (int i = 0; i <= minute; ++i) std::getline(in, line);
    std::stringstream row(line);
    std::string cell;
    for (int i = 0; i < c; ++i) std::getline(row, cell, ',');
    return std::stof(cell);
}

// A run pair on a situation that a test keeps to compare with.
RunResults marked() {
    // Values picked to be recognised, not computed: a run that overwrote part of them would show
    // up in sameResults.
    RunResults r;
    r.totalDuration = 7;
    r.runResults[0].fill(1);
    r.runResults[1].fill(2);
    r.endTre[0].fill(37);
    return r;
}

// Compares floats exactly on purpose: results that were kept are the same bits, not a close
// recalculation.
bool sameResults(const RunResults& a, const RunResults& b) {
    return a.totalDuration == b.totalDuration && a.runResults == b.runResults && a.endTre == b.endTre &&
           a.endLoss == b.endLoss;
}

}  // namespace

// As a 32-bit value 39.2 lies slightly above the 64-bit 39.2, so a comparison made in 64 bits
// would print ">39.2" for the second case. The limits themselves count as not exceeded.
TEST(ResultTexts, ThresholdsAreStrictBetween32BitValues) {
    const LabelTable labels = rigLabels();
    RunResults r;
    r.runResults[0] = {38.4f, 4000, 95, 480, 300, 5625, 3750};
    struct Case {
        float tre, loss;
        const char *waterLoss, *treText, *dlimtre, *loss50, *loss95;
    } cases[] = {
        {39.25f, 1234.5f, " 1235 ", " >39.2", "L96 95", "L97", "L97"},
        {39.2f, 3750, " 3750 ", " 39.2", "L96 95", "L97", "L97"},  // 39.2 is the constant itself
        {38.0f, 3750.5f, " 3751 ", " 38", "L97", "L97", "L96 300"},
        {38.04f, 5625.5f, " 5626 ", " 38", "L96 95", "L96 480", "L96 300"},
        {36.8f, 0, " 0 ", " 36.8", "L97", "L97", "L97"},
    };
    // L96 with minutes marks a limit passed by the end of the sequence, L97 one that is not. The
    // unrounded value decides: 38.04 prints as 38 but still passes 38, while 38.0 does not. Halves
    // round up in the water loss, so 3750.5 prints as 3751.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tre);
        r.endTre[0][3] = c.tre;
        r.endLoss[0][3] = c.loss;
        ResultTexts t = resultTexts(r, 0, 3, labels);
        EXPECT_EQ(t.waterLoss, c.waterLoss);
        EXPECT_EQ(t.tre, c.treText);
        EXPECT_EQ(t.dlimtre, c.dlimtre);
        EXPECT_EQ(t.loss50, c.loss50);
        EXPECT_EQ(t.loss95, c.loss95);
        EXPECT_EQ(t.overall, " 95");  // Dlimtre is the shorter
    }
    r.runResults[1] = {37, 100, 480, 480, 299.5f, 5625, 3750};
    EXPECT_EQ(resultTexts(r, 1, 3, labels).overall, " 300");  // Dlimloss95, rounded
}

TEST(RunEngine, TotalsAbove1000MinutesAreRefusedWithNothingWritten) {
    Rig rig;
    rig.start();
    // 1000.5 minutes, just over the limit; exactly 1000 is accepted in a test below.
    setDurations(rig.app.situation, {500, 500.5f});
    rig.app.results = marked();
    rig.display.clear();  // as the key loop does before a run
    rig.backend.seen.clear();
    rig.queue("ok\r");
    // A refusal is answered on screen and returns false, whereas the failures tested below throw.
    EXPECT_FALSE(runEngineAndShow(rig.app, false));
    EXPECT_FALSE(std::filesystem::exists("ZEL.ASC"));
    // The total is stored even though the run is refused, so sameResults would not hold here and
    // the run results are compared alone.
    EXPECT_EQ(rig.app.results.totalDuration, 1000.5f);
    EXPECT_EQ(rig.app.results.runResults, marked().runResults);
    // The refusal under the banner, as the user read it.
    EXPECT_EQ(trimmed(rig.rowWhenKey(0, 2)).substr(14), "THE BANNER");
    for (int row : {3, 4, 5, 8}) EXPECT_EQ(trimmed(rig.rowWhenKey(0, row)), "") << row;
    EXPECT_EQ(trimmed(rig.rowWhenKey(0, 6)), "              L105");
    EXPECT_EQ(trimmed(rig.rowWhenKey(0, 7)), "              L106");
    EXPECT_EQ(trimmed(rig.rowWhenKey(0, 9)), "              L107?");
    EXPECT_EQ(trimmed(rig.row(9)), "");  // cleared on the way back
}

// Only a damaged file brings a negative duration: it would let the total pass
// while its partner asks for a billion rows. Nothing is written or run.
TEST(RunEngine, ANegativeDurationIsRefusedWithItsSequence) {
    Rig rig;
    rig.start();
    // The sum is 30, or 0 in 32-bit floats, where 1e9 + 30 rounds back to 1e9. Either way it
    // passes the limit of 1000, so the sign of each duration has to be looked at separately.
    setDurations(rig.app.situation, {1e9f, 30, -1e9f});
    rig.app.results = marked();
    try {
        runEngineAndShow(rig.app, false);
        // Reached when nothing was thrown. The catch is written out, instead of using
        // EXPECT_THROW, so that the message can be compared too.
        ADD_FAILURE() << "run";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Negative duration in sequence 3: nothing was run");
    }
    EXPECT_FALSE(std::filesystem::exists("ZEL.ASC"));
    // Unlike the refusal of a long total, this leaves even the total duration as it was.
    EXPECT_TRUE(sameResults(rig.app.results, marked()));
}

TEST(RunEngine, ExactlyThousandMinutesRunsBothWorkersQuietly) {
    Rig rig;
    rig.start();
    setDurations(rig.app.situation, {500, 500});
    // true runs without a results page to leave, so no key is queued; the tests of the page pass
    // false.
    EXPECT_TRUE(runEngineAndShow(rig.app, true));
    EXPECT_EQ(rig.backend.pendingKeys(), 0u);
    for (const char* file : {"ZEL-N.ASC", "ZEL-N.G57", "ZEL-Y.ASC", "ZEL-Y.G57"})
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    const RunResults& r = rig.app.results;
    EXPECT_EQ(r.totalDuration, 1000);
    // The values of the files, read here by splitting their lines.
    for (int run = 0; run < 2; ++run) {
        const std::string flag = run == 0 ? "N" : "Y";
        // The file holds seven rows of a text and a number. The number is narrowed to float
        // because the kept results are 32-bit values.
        ListReader in = ListReader::open("ZEL-" + flag + ".ASC");
        for (int row = 0; row < 7; ++row) {
            in.readText();
            EXPECT_EQ(r.runResults[static_cast<size_t>(run)][static_cast<size_t>(row)], static_cast<float>(in.readNumber()));
        }
        for (int q = 1; q <= 2; ++q) {
            // Minute 500 * q is the last of sequence q: 500, then 1000. Columns 55 and 57 hold the
            // temperature and the water loss kept for the end of a sequence.
            EXPECT_EQ(r.endTre[static_cast<size_t>(run)][static_cast<size_t>(q)],
                      seriesValue("ZEL-" + flag + ".G57", 500 * q, 55));
            EXPECT_EQ(r.endLoss[static_cast<size_t>(run)][static_cast<size_t>(q)],
                      seriesValue("ZEL-" + flag + ".G57", 500 * q, 57));
        }
    }
    EXPECT_EQ(r.runResults[0][5], 5625.0f);
    EXPECT_EQ(rig.display.mode(), Mode::VGA);
    EXPECT_EQ(rig.display.drawColour(), 3);
}

TEST(RunEngine, SequencesOfNoMinuteEndInTheStateBeforeThem) {
    Rig rig;
    rig.start();
    setDurations(rig.app.situation, {0, 10, 0, 10});
    ASSERT_TRUE(runEngineAndShow(rig.app, true));
    const RunResults& r = rig.app.results;
    for (size_t run = 0; run < 2; ++run) {
        // No minute comes before sequence 1, so it ends in the starting state: 36.8 and no loss.
        // Sequence 3 likewise repeats the end of sequence 2, and sequence 4 goes on from there.
        EXPECT_EQ(r.endTre[run][1], 36.8f);
        EXPECT_EQ(r.endLoss[run][1], 0.0f);
        EXPECT_NE(r.endLoss[run][2], 0.0f);
        EXPECT_EQ(r.endTre[run][3], r.endTre[run][2]);
        EXPECT_EQ(r.endLoss[run][3], r.endLoss[run][2]);
        EXPECT_GT(r.endLoss[run][4], r.endLoss[run][3]);
    }
}

TEST(RunEngine, PagesUpToTheLastSequenceWithMinutesAndF1ShowsHelp) {
    Rig rig;
    rig.start();
    writeFile("AIDEZEL.XX", onePageHelp("AIDEZEL"));
    // The third sequence has no minutes, so the pages stop at 2, and the total shown on them is 2
    // as well.
    setDurations(rig.app.situation, {30, 60, 0});
    rig.backend.seen.clear();
    rig.backend.press(scan::F1);  // page 1: help, whose page waits for a key
    rig.queue("x");
    rig.queue("q");  // page 2
    ASSERT_TRUE(runEngineAndShow(rig.app, false));
    EXPECT_EQ(rig.backend.pendingKeys(), 0u);  // no third page
    // Three waits for a key: page 1, the help page, page 2. The key that leaves the help goes
    // straight on to page 2, which is why page 2 is found at index 2 below.
    ASSERT_EQ(rig.backend.seen.size(), 3u);
    EXPECT_EQ(rig.backend.seen[0].size(), 30u);  // the 640 x 480 text grid
    const RunResults& r = rig.app.results;
    const LabelTable labels = rigLabels();
    for (int q : {1, 2}) {
        const size_t key = q == 1 ? 0 : 2;
        auto row = [&](int n) { return rig.rowWhenKey(key, n); };
        // The expected texts come from resultTexts itself, whose wording has its own test; this
        // one checks where they are placed.
        const ResultTexts n = resultTexts(r, 0, q, labels), y = resultTexts(r, 1, q, labels);
        EXPECT_EQ(trimmed(row(2)), std::string(24, ' ') + "L108");
        EXPECT_EQ(trimmed(row(6)), "L74 " + std::to_string(q) + "L75 2 L76");
        EXPECT_EQ(row(8).substr(9, 3), "L90");
        EXPECT_EQ(row(8).substr(59, 3), "L91");
        EXPECT_EQ(row(8).substr(67, 3), "L92");
        // The unacclimatised worker's column starts at 59 and the acclimatised one's at 67.
        EXPECT_EQ(row(10).substr(59, n.waterLoss.size()), n.waterLoss);
        EXPECT_EQ(trimmed(row(11).substr(67)), trimmed(y.tre));
        EXPECT_EQ(trimmed(row(14).substr(46)), "L91: " + n.dlimtre);
        EXPECT_EQ(trimmed(row(15).substr(46)), "L92: " + y.dlimtre);
        EXPECT_EQ(trimmed(row(18)), "                5625 L100" + std::string(21, ' ') + "L91: " + n.loss50);
        EXPECT_EQ(trimmed(row(20)).substr(0, 25), "                3750 L101");
        EXPECT_EQ(trimmed(row(21).substr(46)), "L92: " + y.loss95);
        // Padding the first text to 8 characters puts the second at column 67.
        EXPECT_EQ(trimmed(row(24).substr(59)), n.overall.substr(0) + std::string(8 - n.overall.size(), ' ') + y.overall);
    }
    const std::vector<std::string>& help = rig.backend.seen[1];
    // The row is compared whole: 14 characters of text and 66 spaces fill the 80 columns.
    EXPECT_NE(std::find(help.begin(), help.end(), "AIDEZEL head 1" + std::string(66, ' ')), help.end());
    EXPECT_EQ(rig.display.mode(), Mode::VGA);
}

TEST(RunEngine, EveryDurationZeroShowsNoPage) {
    Rig rig;
    rig.start();
    setDurations(rig.app.situation, {0, 0});
    // Having nothing to show is not a failure: the call returns true, and no key is queued because
    // no page waits for one.
    EXPECT_TRUE(runEngineAndShow(rig.app, false));
    EXPECT_EQ(lastSequenceOf(rig.app.situation), 0);
    EXPECT_EQ(rig.app.results.totalDuration, 0);
}

TEST(RunEngine, AFailedRunIsReportedAndKeepsTheEarlierResults) {
    Rig rig;
    rig.start();
    // Fractional minutes: the work-sequence file ends before its N minutes
    // and the engine stops with its error.
    setDurations(rig.app.situation, {2.5f, 2.5f});
    rig.app.results = marked();
    try {
        runEngineAndShow(rig.app, false);
        ADD_FAILURE() << "shown as a result";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Engine: zelcalc: Input past end of file: ZEL.ASC");
    }
    EXPECT_TRUE(sameResults(rig.app.results, marked()));
    // The display must be back in its own mode even when the run ends by an exception.
    EXPECT_EQ(rig.display.mode(), Mode::VGA);

    // A good pair, then a failing one: the good pair stays.
    setDurations(rig.app.situation, {20});
    ASSERT_TRUE(runEngineAndShow(rig.app, true));
    const RunResults good = rig.app.results;
    setDurations(rig.app.situation, {2.5f, 2.5f});
    EXPECT_THROW(runEngineAndShow(rig.app, true), std::runtime_error);
    EXPECT_TRUE(sameResults(rig.app.results, good));
}

// Esc or a closed window while the engine runs: the run ends at once,
// "Run cancelled" on the data-entry screen, no results page, and the results
// of the run pair before stay. In either of the two runs, in either language.
TEST(RunEngine, StoppingARunCancelsItAndShowsNothing) {
    struct Case {
        // Used just to name the case in the trace. The running text is what decides which of the
        // two runs gets stopped.
        int run;
        const char* language;
        const char* running;  // what runs, with the worker in full
        const char* escape;
        const char* cancelled;
    };
    const Case cases[] = {
        {0, ".EN", "Simulating 480 minutes ... non-acclimatised worker", "Esc cancels the run", "Run cancelled"},
        {1, ".EN", "Simulating 480 minutes ... acclimatised worker", "Esc cancels the run", "Run cancelled"},
        {0, ".FR", "Simulation de 480 minutes ... sujet non acclimat\x82", "\x90" "chap annule la simulation",
         "Simulation annul\x82" "e"},
        {1, ".FR", "Simulation de 480 minutes ... sujet acclimat\x82", "\x90" "chap annule la simulation",
         "Simulation annul\x82" "e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " run " + std::to_string(c.run));
        Rig rig;
        rig.start();
        rig.app.setup.languageSuffix = c.language;
        rig.app.results = marked();
        // What runs is on the screen: the minutes, the worker, the way out.
        const std::string margin(14, ' ');
        // Asks for the stop once both lines are on the screen. For the acclimatised cases the
        // first run therefore goes through to its end and the second is stopped. If the texts did
        // not match, the run would finish and its results page would be found below.
        rig.backend.stopRequest = [&] {
            return trimmed(rig.row(10)) == margin + c.running && trimmed(rig.row(12)) == margin + c.escape;
        };
        rig.keys({F(4), ch(' '), ch(' ')});
        EXPECT_EQ(trimmed(rig.status1()), std::string("    ") + c.cancelled);
        // L108 heads a results page, so no screen seen at a key wait may contain it.
        for (const auto& screen : rig.backend.seen)
            for (const std::string& row : screen) EXPECT_EQ(row.find("L108"), std::string::npos) << "a results page";
        EXPECT_TRUE(sameResults(rig.app.results, marked()));
        EXPECT_EQ(rig.display.mode(), Mode::VGA);
    }
}

TEST(RunEngine, AnEngineThatCannotWriteItsResultsIsAFailure) {
    Rig rig;
    rig.start();
    setDurations(rig.app.situation, {20});
    rig.app.results = marked();
    // A directory under the name of the results file makes opening that file for writing fail.
    std::filesystem::create_directory("ZEL-N.ASC");
    EXPECT_THROW(runEngineAndShow(rig.app, true), std::runtime_error);
    EXPECT_TRUE(sameResults(rig.app.results, marked()));
}

// Only the outputs of this run are read: files an earlier or another run
// left, or a series cut short, are an error, never shown as results.
TEST(ReadRunOutput, OnlyTheOutputsOfThisRunAreRead) {
    Rig rig;
    rig.start();
    setDurations(rig.app.situation, {45});
    ASSERT_TRUE(runEngineAndShow(rig.app, true));
    // The 45-minute outputs are kept in memory because the 30-minute run that follows replaces the
    // files.
    const std::string results45 = readFile("ZEL-N.ASC"), series45 = readFile("ZEL-N.G57");
    const std::string seriesY45 = readFile("ZEL-Y.G57"), resultsY45 = readFile("ZEL-Y.ASC");
    setDurations(rig.app.situation, {30});
    ASSERT_TRUE(runEngineAndShow(rig.app, true));
    const std::string results30 = readFile("ZEL-N.ASC"), series30 = readFile("ZEL-N.G57");
    // The untouched pair must be accepted first, or the refusals below would prove nothing. With a
    // single sequence, its end is also the end of the run.
    const RunReadBack back = readRunOutput(rig.app.situation, "N", 30);
    EXPECT_EQ(back.endTre[1], back.results[kFinalTre]);

    const size_t headerEnd = series30.find("\r\n") + 2;
    const std::string firstRow = series30.substr(headerEnd, series30.find("\r\n", headerEnd) + 2 - headerEnd);
    std::string renumbered = series30;
    // The + 2 steps over the line end so that it is kept; the four characters " 1 ," become " 7
    // ,", which leaves the length unchanged.
    renumbered.replace(renumbered.find("\r\n 1 ,") + 2, 4, " 7 ,");
    struct Case {
        const char* what;
        std::string results, series;
        const char* message;
        const char* file;
    };
    // The file named tells which of the two was rejected; when both come from the longer run, it
    // is the series. For the series cut short, the search starts before the final line end and
    // finds the one closing row 29, so row 30 is dropped and the file still ends cleanly.
    const Case cases[] = {
        {"a longer run's pair", results45, series45, kNotOfThisRun, "ZEL-N.G57"},
        {"the other worker's series", results30, seriesY45.substr(0, series30.size()), kNotOfThisRun, "ZEL-N.G57"},
        {"results of another run", results45, series30, kNotOfThisRun, "ZEL-N.ASC"},
        {"results of the other worker", resultsY45, series30, kNotOfThisRun, "ZEL-N.ASC"},
        {"a minute out of place", results30, renumbered, kNotOfThisRun, "ZEL-N.G57"},
        {"a row too many", results30, series30 + firstRow, kNotOfThisRun, "ZEL-N.G57"},
        {"a series cut short", results30, series30.substr(0, series30.rfind("\r\n", series30.size() - 3) + 2),
         kInputPastEnd, "ZEL-N.G57"},
        {"no results", "", series30, kFileNotFound, "ZEL-N.ASC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink("ZEL-N.ASC");
        // An empty text stands for a missing file, hence the removal just before: otherwise the
        // results of the previous case would still be there.
        if (!c.results.empty()) writeFile("ZEL-N.ASC", c.results);
        writeFile("ZEL-N.G57", c.series);
        try {
            readRunOutput(rig.app.situation, "N", 30);
            ADD_FAILURE() << "read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.file(), c.file);
        }
    }
}

// Before its run the main program removes the outputs an earlier run left,
// whatever the case of their names.
TEST(RunEngine, EarlierOutputsAreRemovedBeforeTheRun) {
    Rig rig;
    rig.start();
    setDurations(rig.app.situation, {10});
    // Where file names are case-sensitive, these stay beside the new files unless the run removes
    // them.
    for (const char* name : {"zel-n.asc", "Zel-N.G57", "ZEL-y.asc", "zel-Y.g57"}) writeFile(name, "earlier\r\n");
    ASSERT_TRUE(runEngineAndShow(rig.app, true));
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename().string());
    // Directory order is unspecified. Sorted, the names with a hyphen come before ZEL.ASC, as in
    // the expected list.
    std::sort(names.begin(), names.end());
    const std::vector<std::string> expected = {"ZEL-N.ASC", "ZEL-N.G57", "ZEL-Y.ASC", "ZEL-Y.G57", "ZEL.ASC"};
    std::vector<std::string> outputs;
    for (const std::string& n : names)
        if (n.rfind("ZEL", 0) == 0 || n.rfind("zel", 0) == 0 || n.rfind("Zel", 0) == 0) outputs.push_back(n);
    EXPECT_EQ(outputs, expected);
}

TEST(RunEngine, CgaAndHerculesReturnToTheirOwnCanvas) {
    for (int code : {0, 1}) {
        Rig rig;
        rig.start(code, 0, 0);
        setDurations(rig.app.situation, {10});
        rig.backend.seen.clear();
        rig.queue("x");
        ASSERT_TRUE(runEngineAndShow(rig.app, false));
        EXPECT_EQ(rig.backend.seen.at(0).size(), 30u);  // the page on 640 x 480
        // The results page needs the 30-row grid, so the run changes mode for it and must then go
        // back to the mode the rig was started with, Hercules for 0 and CGA for 1.
        EXPECT_EQ(rig.display.mode(), code == 0 ? Mode::Hercules : Mode::CGA);
    }
}

namespace {

// The default climate made hot, two hours: enough sweat for the limits.
void hotTwoHours(Situation& s) {
    setDurations(s, {60, 60});
    for (int q = 1; q <= 2; ++q) {
        s.value(kTa, q) = 35;
        s.value(kTr, q) = 35;
        s.value(kPa, q) = 3;
        s.value(kM, q) = 300;
    }
}

// Line `minute` + 1 of a file (its values in print form).
std::string lineOf(const std::string& file, int number) {
    // Lines count from 1 here. getline removes the newline but not the carriage return before it,
    // so the expected strings end in \r.
    std::ifstream in(file, std::ios::binary);
    std::string line;
    for (int i = 0; i < number; ++i) std::getline(in, line);
    return line;
}

// Icl, Fr and Ap of a row of the work sequence.
std::string lastValues(const std::string& row) {
    // Walks back from the end to the third comma, then skips it and the space after it: a row
    // ending in ", .6 , .85 , .3" gives ".6 , .85 , .3".
    size_t at = row.size();
    for (int commas = 0; commas < 3 && at > 0;) commas += row[--at] == ',';
    return row.substr(at + 2);
}

}  // namespace

// A 60 kg worker who may not drink, walking at 1 m/s in sequence 2 in
// reflective clothing, under ISO 7933:2023: the engine is told each, and its
// one water-loss limit is 3 % of 60 kg.
TEST(RunEngine, TheWorkerWalkingAndEditionOfTheSituationReachTheEngine) {
    Rig rig;
    rig.start();
    Situation& s = rig.app.situation;
    hotTwoHours(s);
    // The default worker and edition need no arguments, and with nobody walking no walking file is
    // written either.
    EXPECT_TRUE(engineArguments(s).empty());
    ASSERT_TRUE(runEngineAndShow(rig.app, true));
    const RunResults standard = rig.app.results;
    EXPECT_FALSE(std::filesystem::exists(kWalkingFile));

    s.editions = Editions::current;
    s.worker = {60, 1.65f, false};
    // Sequence 1 keeps its defaults, so the files must change at minute 61.
    s.added[2].walkingSpeed = 1;
    s.added[2].walkingDirection = 90;
    s.added[2].Ap = 0.3f;
    s.added[2].Fr = 0.85f;
    EXPECT_EQ(engineArguments(s), (std::vector<std::string>{"--edition", "2023", "--mass", "60", "--height", "1.65",
                                                            "--no-drinking", "--walking", kWalkingFile}));
    ASSERT_TRUE(runEngineAndShow(rig.app, true));
    // A reference, not a copy: after the third run below it shows that run's results. The first
    // run's were copied into standard because they had to outlast the second.
    const RunResults& r = rig.app.results;
    for (size_t run = 0; run < 2; ++run) {
        EXPECT_EQ(r.runResults[run][kDmax50], 1800.0f);
        EXPECT_EQ(r.runResults[run][kDmax95], 1800.0f);
        EXPECT_EQ(r.runResults[run][kDlimloss50], r.runResults[run][kDlimloss95]);
        EXPECT_NE(r.runResults[run][kTotalSweatLoss], standard.runResults[run][kTotalSweatLoss]);
    }
    EXPECT_EQ(lineOf(kWalkingFile, 1), " 61 , 1 , 90 \r");
    EXPECT_EQ(lineOf(kWalkingFile, 60), " 120 , 1 , 90 \r");
    // Fr is the reflection coefficient under 2023, the emissivity 1 − Fr under 2004.
    EXPECT_EQ(lastValues(lineOf("ZEL.ASC", 61)), ".6 , 0 , 0 \r");  // minute 60
    EXPECT_EQ(lastValues(lineOf("ZEL.ASC", 62)), ".6 , .85 , .3 \r");
    s.editions = Editions::previous;
    ASSERT_TRUE(runEngineAndShow(rig.app, true));
    // The same Fr of 0.85 is now written as 1 − 0.85 = 0.15.
    EXPECT_EQ(lastValues(lineOf("ZEL.ASC", 62)), ".6 , .15 , .3 \r");
    EXPECT_EQ(r.runResults[0][kDmax50], 4500.0f);  // 7.5 % and 5 % of 60 kg
    EXPECT_EQ(r.runResults[0][kDmax95], 3000.0f);
}

TEST(ReadRunOutput, OutputsOfAnotherEditionOrWorkerAreNotThisRuns) {
    Rig rig;
    rig.start();
    Situation& s = rig.app.situation;
    setDurations(s, {20});
    ASSERT_TRUE(runEngineAndShow(rig.app, true));
    // The unary plus turns each lambda into a plain function pointer; without it the three would
    // have different types and could not share one list.
    for (auto change : {+[](Situation& x) { x.editions = Editions::current; },
                        +[](Situation& x) { x.worker.bodyMass = 74; }, +[](Situation& x) { x.worker.drinking = false; }}) {
        // The change is made to a copy, so each pass differs from the run on disk in one thing.
        // The duration still fits, which leaves edition, mass or drinking as the reason to refuse.
        Situation other = s;
        change(other);
        try {
            readRunOutput(other, "N", 20);
            ADD_FAILURE() << "taken as this run's";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Not the output of this run: ZEL-N.ASC");
        }
    }
}
