/*
 * Checks how a monitor's log is cut into sequences, by blocks of equal length or at the starts in
 * an activity file, and which cuts are refused. The expected means come from forgeDay.h, which
 * parses and averages the same example file on its own, so an error in the import is not repeated
 * in the expectation. Refusals are compared by problem, line and details rather than by message
 * text.
 */
#include "import/logSequences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "forgeDay.h"

namespace {

using forgeday::exampleFile;
using forgeday::exampleRows;
using forgeday::meansOf;
using forgeday::Row;

// Relies on the five log columns from kLogTa on being consecutive and in the order of Row::v: ta,
// tg, tnw, RH, va.
void expectMeans(const LogSequence& q, const std::array<double, 5>& expected) {
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(q.mean[static_cast<size_t>(kLogTa + c)], expected[c], 1e-9) << "column " << c;
}

TEST(LogSequences, FixedBlocksTakeTheTimeWeightedMeansOfTheirReadings) {
    const MonitorLog log = readMonitorLog(exampleFile("FORGE.CSV"));
    const std::vector<Row> rows = exampleRows();
    // Both readers must skip the same lines, or the means below would cover different readings.
    ASSERT_EQ(log.readings.size(), rows.size());
    EXPECT_EQ(dayMinutes(log), 480);
    // 480 minutes in blocks of 24 make 20 sequences.
    EXPECT_EQ(defaultBlockMinutes(log), 24);
    // The default, and blocks of 50 minutes, the last one of 30.
    for (int block : {24, 50}) {
        SCOPED_TRACE(block);
        const std::vector<LogSequence> sequences = sequencesByBlocks(log, block);
        // Rounded up so that a partial last block counts: (480 + 49) / 50 = 10 blocks, the tenth
        // with 480 - 450 = 30 minutes.
        ASSERT_EQ(sequences.size(), static_cast<size_t>((480 + block - 1) / block));
        for (size_t k = 0; k < sequences.size(); ++k) {
            // The log starts at 07:00, minute 420 of the day, and the rows of forgeDay.h count
            // from midnight.
            const double from = 7 * 60 + static_cast<double>(k) * block;
            EXPECT_EQ(sequences[k].minutes, std::min(block, 480 - static_cast<int>(k) * block));
            expectMeans(sequences[k], meansOf(rows, from, from + sequences[k].minutes));
            EXPECT_EQ(sequences[k].activity.M, kDefaultActivityM);
            EXPECT_EQ(sequences[k].activity.Icl, kDefaultActivityIcl);
        }
    }
}

TEST(LogSequences, AnActivityFileCutsTheDayAtItsStarts) {
    const MonitorLog log = readMonitorLog(exampleFile("FORGE.CSV"));
    const std::vector<Activity> activities = readActivities(exampleFile("FORGE-ACT.CSV"), log);
    const std::vector<LogSequence> sequences = sequencesByActivities(log, activities);
    const std::vector<Row> rows = exampleRows();
    // Minutes from midnight, 07:00 to 15:00. The last is the end of the log and not a start, so
    // eight bounds give seven sequences.
    const int starts[] = {420, 510, 525, 660, 690, 810, 825, 900};
    ASSERT_EQ(sequences.size(), 7u);
    for (size_t k = 0; k < sequences.size(); ++k) {
        EXPECT_EQ(sequences[k].minutes, starts[k + 1] - starts[k]);
        expectMeans(sequences[k], meansOf(rows, starts[k], starts[k + 1]));
        EXPECT_EQ(sequences[k].activity.M, k % 2 == 0 ? 350 : 120);
        EXPECT_EQ(sequences[k].activity.posture, k % 2 == 0 ? 2 : 1);
        EXPECT_FLOAT_EQ(sequences[k].activity.Icl, 0.8f);
    }
}

TEST(LogSequences, TheFrenchExportGivesTheSameSequences) {
    const MonitorLog english = readMonitorLog(exampleFile("FORGE.CSV"));
    const MonitorLog french = readMonitorLog(exampleFile("FORGE-FR.CSV"));
    EXPECT_EQ(french.present, english.present);
    const std::vector<LogSequence> a = sequencesByBlocks(english, 24), b = sequencesByBlocks(french, 24);
    ASSERT_EQ(a.size(), b.size());
    // Exact equality, without a tolerance: decimal commas and points must parse to identical
    // numbers.
    for (size_t k = 0; k < a.size(); ++k) EXPECT_EQ(a[k].mean, b[k].mean) << k;
    ASSERT_EQ(french.rejected.size(), 1u);
    EXPECT_EQ(french.rejected[0].line, english.rejected[0].line);
}

// Runs a cut that must be refused and returns its issue. If nothing is thrown, the failure is
// recorded and an empty issue lets the remaining checks run.
LogIssue refusalOf(const std::function<void()>& cut) {
    try {
        cut();
    } catch (const LogRefused& refused) {
        return refused.issue();
    }
    ADD_FAILURE() << "nothing refused";
    return {};
}

TEST(LogSequences, RefusesCutsThatDoNotFit) {
    const MonitorLog log = readMonitorLog(exampleFile("FORGE.CSV"));
    // Blocks of 20 minutes make 24 sequences; 24 minutes is the shortest.
    LogIssue issue = refusalOf([&] { sequencesByBlocks(log, 20); });
    EXPECT_EQ(issue.problem, LogProblem::kTooManySequences);
    // The two values coincide here: 480 / 20 = 24 sequences asked for, and 24 minutes as the
    // shortest block.
    EXPECT_EQ(issue.details, (std::vector<std::string>{"24", "24"}));
    // A block inside the battery change (11:02 to 11:09) has no reading.
    const MonitorLog gap = readMonitorLog(exampleFile("FORGE.CSV"));
    // Reading these activities succeeds, since their starts are in order and within the log; the
    // refusal comes from the cut, where the second one has no reading to average.
    std::vector<Activity> inGap = readActivities("07:00,300,2,0.6\n11:03,300,2,0.6\n11:08,300,2,0.6\n", gap);
    issue = refusalOf([&] { sequencesByActivities(gap, inGap); });
    EXPECT_EQ(issue.problem, LogProblem::kSequenceWithoutReadings);
    // The sequence is numbered from 1 and followed by its start and end.
    EXPECT_EQ(issue.details, (std::vector<std::string>{"2", "11:03", "11:08"}));

    // Lines count from 1 with the header included, and 0 stands for a file without any activity. A
    // start 30 seconds after the previous one is refused like an earlier one, and 15:00 is already
    // outside because the log ends there.
    struct Case {
        const char* file;
        int line;
        LogProblem problem;
    } cases[] = {
        {"start,M,posture,Icl\n07:00,300,2,0.6\n08:00,300,lying,0.6\n", 3, LogProblem::kActivityValue},
        {"07:00,300,2,0.6\n08:00,-5,2,0.6\n", 2, LogProblem::kActivityValue},
        {"07:00,300,2,0.6\n07:00:30,300,2,0.6\n", 2, LogProblem::kActivityNotAfter},
        {"07:00,300,2,0.6\n06:00,300,2,0.6\n", 2, LogProblem::kActivityNotAfter},
        {"07:00,300,2,0.6\n15:00,300,2,0.6\n", 2, LogProblem::kActivityOutsideLog},
        {"07:00,300,2\n", 1, LogProblem::kActivityFields},
        {"07:00,300,2,0.6,0.5,0.9,1,2\n", 1, LogProblem::kActivityFields},
        {"07:00,300,2,0.6,1.5\n", 1, LogProblem::kActivityValue},
        {"07:00,300,2,0.6,0.5,0.9,4\n", 1, LogProblem::kActivityValue},
        {"start,M\n7h00,300,2,0.6\n", 2, LogProblem::kActivityTime},
        {"start,M,posture,Icl\n", 0, LogProblem::kNoActivities},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        issue = refusalOf([&] { readActivities(c.file, log); });
        EXPECT_EQ(issue.line, c.line);
        EXPECT_EQ(issue.problem, c.problem);
    }
    // Semicolons and decimal commas, as a French spreadsheet saves them.
    const std::vector<Activity> french = readActivities("D\xc3\xa9""but;M;Posture;Icl\n07:00;350;debout;0,8\n", log);
    // The semicolon separates the fields, so 0,8 stays one number, and the word "debout" is
    // accepted as a posture.
    ASSERT_EQ(french.size(), 1u);
    EXPECT_FLOAT_EQ(french[0].Icl, 0.8f);
}

}  // namespace
