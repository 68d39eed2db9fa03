#include "import/logSituation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "indices/recompute.h"
#include "indices/wbgt.h"
#include "listinput.h"
#include "model/situationFiles.h"
#include "forgeDay.h"
#include "physics.h"

namespace {

using forgeday::exampleFile;
using forgeday::exampleRows;
using forgeday::meansOf;
using forgeday::Row;

// The 13 values of each sequence line of a situation file, as written.
std::vector<std::vector<double>> sequenceLines(const std::string& file) {
    ListReader in(file, "LOG.SUR");
    in.readLine();
    const int count = in.readInteger();
    in.readInteger();
    std::vector<std::vector<double>> lines;
    for (int q = 0; q < count; ++q) {
        lines.emplace_back();
        for (int i = 0; i < kFieldCount; ++i) lines.back().push_back(in.readNumber());
    }
    return lines;
}

// A printed value is the mean to `step`: a whole number of steps, the
// nearest one (either neighbour when the mean lies on a half).
void expectPrintedMean(double printed, double mean, double step, const char* what) {
    EXPECT_NEAR(printed / step, std::round(printed / step), 1e-4) << what;
    EXPECT_LE(std::fabs(printed - mean), step / 2 + 1e-9) << what << ": printed " << printed << ", mean " << mean;
}

// Each sequence of the file holds the means of the readings it covers
// (minutes from..to) and the derivations of the entry screen.
void expectSequences(const std::string& file, const std::vector<std::array<int, 2>>& minutes) {
    const std::vector<Row> rows = exampleRows();
    const std::vector<std::vector<double>> lines = sequenceLines(file);
    ASSERT_EQ(lines.size(), minutes.size());
    for (size_t k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const std::vector<double>& v = lines[k];
        const std::array<double, 5> mean = meansOf(rows, minutes[k][0], minutes[k][1]);
        EXPECT_EQ(v[kSeqNo], static_cast<double>(k + 1));
        EXPECT_EQ(v[kDuration], minutes[k][1] - minutes[k][0]);
        expectPrintedMean(v[kTa], mean[0], 0.1, "ta");
        expectPrintedMean(v[kTg], mean[1], 0.1, "tg");
        expectPrintedMean(v[kRH], mean[3], 1, "RH");
        expectPrintedMean(v[kVa], mean[4], 0.01, "va");
        // tr from the globe of 0.15 m (ISO 7726), Pa from RH, tw from Pa.
        const float ta = static_cast<float>(v[kTa]), Pa = static_cast<float>(v[kPa]);
        EXPECT_NEAR(v[kTr], *meanRadiantFromGlobe(v[kTg], ta, v[kVa], 0.15), 0.05 + 1e-6);
        EXPECT_NEAR(v[kPa], Psat(ta) * v[kRH] / 100, 0.0005 + 1e-7);
        EXPECT_NEAR(v[kTw], wetBulbFromPa(ta, Pa), 0.05 + 1e-6);
    }
}

TEST(LogSituation, FixedBlocksGiveTheMeansOfTheLogWithTheDefaultActivity) {
    const MonitorLog log = readMonitorLog(exampleFile("FORGE.CSV"));
    const LogImport imported = importLog(log, {}, "FORGE.CSV 2026-07-14", Situation{});
    EXPECT_EQ(imported.blockMinutes, 24);
    const std::string file = situationFileText(imported.situation, kUnitsSI);
    std::vector<std::array<int, 2>> minutes;
    for (int k = 0; k < 20; ++k) minutes.push_back({420 + 24 * k, 444 + 24 * k});
    expectSequences(file, minutes);
    EXPECT_EQ(file.substr(0, file.find('\r')), "FORGE.CSV 2026-07-14");
    for (const std::vector<double>& v : sequenceLines(file)) {
        EXPECT_EQ(v[kM], 300);
        EXPECT_EQ(v[kW], 0);
        EXPECT_EQ(v[kPosture], 2);
        EXPECT_FLOAT_EQ(static_cast<float>(v[kIcl]), 0.6f);
    }
    // What the user is told: the failed globe reading, the battery change,
    // the activity to edit.
    ASSERT_EQ(log.rejected.size(), 1u);
    EXPECT_EQ(log.rejected[0].line, 370);
    ASSERT_EQ(imported.notes.size(), 2u);
    EXPECT_EQ(imported.notes[0].kind, LogNoteKind::kGap);
    EXPECT_EQ(imported.notes[0].details, (std::vector<std::string>{"11:02", "11:09"}));
    EXPECT_EQ(imported.notes[1].kind, LogNoteKind::kDefaultActivity);
    // Loaded as F8 loads it, the file gives the same situation back.
    const Situation loaded = situationFromText(file, "FORGE-DAY.SUR", Situation{});
    EXPECT_EQ(situationFileText(loaded, kUnitsSI), file);
}

TEST(LogSituation, AnActivityFileGivesItsSequencesAndActivities) {
    const MonitorLog log = readMonitorLog(exampleFile("FORGE.CSV"));
    LogCut cut;
    cut.activities = readActivities(exampleFile("FORGE-ACT.CSV"), log);
    const LogImport imported = importLog(log, cut, "day", Situation{});
    EXPECT_EQ(imported.blockMinutes, 0);
    const std::string file = situationFileText(imported.situation, kUnitsSI);
    expectSequences(file, {{420, 510}, {510, 525}, {525, 660}, {660, 690}, {690, 810}, {810, 825}, {825, 900}});
    const std::vector<std::vector<double>> lines = sequenceLines(file);
    for (size_t k = 0; k < lines.size(); ++k) {
        EXPECT_EQ(lines[k][kM], k % 2 == 0 ? 350 : 120);
        EXPECT_EQ(lines[k][kPosture], k % 2 == 0 ? 2 : 1);
        EXPECT_FLOAT_EQ(static_cast<float>(lines[k][kIcl]), 0.8f);
    }
}

TEST(LogSituation, AnActivityMayGiveReflectiveClothingAndAWalkingSpeed) {
    const MonitorLog log = readMonitorLog(exampleFile("FORGE.CSV"));
    LogCut cut;
    cut.activities = readActivities("07:00;350;2;0,8;0,5;0,9;1,2\n08:30;120;1;0,8\n", log);
    const Situation s = importLog(log, cut, "day", Situation{}).situation;
    SequenceAdditions forging;
    forging.Ap = 0.5f;
    forging.Fr = 0.9f;
    forging.walkingSpeed = 1.2f;
    EXPECT_EQ(s.added[1], forging);
    EXPECT_EQ(s.added[2], SequenceAdditions{});
}

TEST(LogSituation, TheFrenchExportImportsToTheSameSituation) {
    const LogImport english = importLog(readMonitorLog(exampleFile("FORGE.CSV")), {}, "day", Situation{});
    const LogImport french = importLog(readMonitorLog(exampleFile("FORGE-FR.CSV")), {}, "day", Situation{});
    EXPECT_EQ(situationFileText(french.situation, kUnitsSI), situationFileText(english.situation, kUnitsSI));
}

TEST(LogSituation, WithoutRelativeHumidityThePressureComesFromTheNaturalWetBulb) {
    // The example day without its RH and va columns.
    std::istringstream in(exampleFile("FORGE.CSV"));
    std::string line, bytes;
    while (std::getline(in, line)) bytes += line.substr(0, line.rfind(',', line.rfind(',') - 1)) + "\n";
    const MonitorLog log = readMonitorLog(bytes);
    ASSERT_FALSE(log.present[kLogRH]);
    const LogImport imported = importLog(log, {}, "day", Situation{});
    const std::vector<Row> rows = exampleRows();
    const Situation& s = imported.situation;
    for (int q = 1; q <= s.sequenceCount; ++q) {
        SCOPED_TRACE(q);
        EXPECT_FLOAT_EQ(s.value(kVa, q), kDefaultLogVa);
        const std::array<double, 5> mean = meansOf(rows, 420 + 24 * (q - 1), 420 + 24 * q);
        // The mean natural wet bulb to 0.1 °C: the nearer tenth, or either
        // one when the mean lies on a half.
        bool matched = false;
        for (double tenth : {std::floor(mean[2] * 10) / 10, std::floor(mean[2] * 10) / 10 + 0.1}) {
            if (std::fabs(tenth - mean[2]) > 0.05 + 1e-9) continue;
            const float tnw = static_cast<float>(tenth);
            const float Pa = vapourPressureOfNaturalWetBulb(tnw, s.value(kTa, q), s.value(kTr, q), s.value(kVa, q));
            if (std::fabs(s.value(kPa, q) - Pa) > 0.0005 + 1e-7) continue;
            matched = true;
            // The natural wet bulb of the sequence's climate reads it again.
            EXPECT_NEAR(computeWBGT(s, q, WorkingClimate{}).tnw, tnw, 0.02);
        }
        EXPECT_TRUE(matched) << "Pa " << s.value(kPa, q) << " for a mean tnw of " << mean[2];
    }
    EXPECT_EQ(imported.notes.back().kind, LogNoteKind::kDefaultActivity);
    EXPECT_EQ(imported.notes[imported.notes.size() - 2].kind, LogNoteKind::kDefaultVa);
}

}  // namespace
