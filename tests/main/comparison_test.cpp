/*
 * Feeds hand-built assessments, with no engine run, to the two outputs of a comparison: the spoken
 * answer and the CSV text. assessmentOf makes one situation's results and minute series from two
 * worker runs, compared pairs two such assessments under the names BEFORE and AFTER, and the tests
 * match the text that comes back. The expected numbers can therefore be worked out from the few
 * values in the test itself.
 */
#include "outputs/comparison.h"

#include <gtest/gtest.h>

#include "exchange/minuteseries.h"

namespace {

// One worker's runs over a situation of `minutes`: its Dlimtre and
// Dlimloss95, and its rectal temperature rising to highestTre.
struct WorkerRun {
    float dlimtre, dlimloss95, highestTre;
};

// Index 0 holds n, the unacclimatised worker, and index 1 holds y, the acclimatised one. All
// minutes belong to sequence 1; a test that needs a second sequence raises lastSequence itself.
Assessment assessmentOf(int minutes, WorkerRun n, WorkerRun y) {
    Assessment a;
    a.sequenceOfMinute.assign(static_cast<size_t>(minutes), 1);
    a.lastSequence = 1;
    const WorkerRun runs[2] = {n, y};
    for (size_t w = 0; w < 2; ++w) {
        a.results.runResults[w][kDlimtre] = runs[w].dlimtre;
        a.results.runResults[w][kDlimloss95] = runs[w].dlimloss95;
        a.results.runResults[w][kDlimloss50] = static_cast<float>(minutes);
        for (int m = 1; m <= minutes; ++m) {
            SeriesRow row{};
            // A straight rise from 36.8 that ends exactly at highestTre: with 480 minutes and
            // 38.6, minute 240 holds 37.7. It passes 38 at about minute 320, yet the answer is
            // expected to name minute 55, so that minute has to come from Dlimtre and not from
            // this series.
            row[kColumnTre - 1] = 36.8f + (runs[w].highestTre - 36.8f) * static_cast<float>(m) / static_cast<float>(minutes);
            a.series[w].rows.push_back(row);
        }
    }
    return a;
}

Compared compared(Assessment before, Assessment after) { return {std::move(before), std::move(after), "BEFORE", "AFTER", ""}; }

TEST(Comparison, TheAnswerSaysWhatTheControlChangesForEachWorker) {
    // A limit equal to the 480 minutes counts as not reached. dry is held back by water loss
    // alone: 200 minutes, while its temperature stops at 37.9.
    const WorkerRun hot{55, 300, 38.6f}, cooler{112, 300, 38.2f}, safe{480, 480, 37.6f}, dry{480, 200, 37.9f};
    struct Case {
        const char* what;
        WorkerRun beforeN, afterN;
        const char* sentence;
    } cases[] = {
        {"rises", hot, cooler,
         "With AFTER, the unacclimatised worker's allowable exposure rises from 55 to 112 minutes; the rectal "
         "temperature reaches 38 \xF8" "C at minute 112."},
        {"falls", cooler, hot,
         "With AFTER, the unacclimatised worker's allowable exposure falls from 112 to 55 minutes; the rectal "
         "temperature reaches 38 \xF8" "C at minute 55."},
        {"stays", hot, hot,
         "With AFTER, the unacclimatised worker's allowable exposure stays at 55 minutes; the rectal temperature "
         "reaches 38 \xF8" "C at minute 55."},
        {"no limit after", hot, safe,
         "With AFTER, the unacclimatised worker reaches no limit within the 480 minutes (allowable exposure 55 minutes "
         "with BEFORE); the rectal temperature stays below 38 \xF8" "C for the whole shift."},
        {"a limit after", safe, dry,
         "With AFTER, the unacclimatised worker's allowable exposure falls to 200 minutes (no limit within the 480 "
         "minutes with BEFORE); the rectal temperature stays below 38 \xF8" "C for the whole shift."},
        {"no limit", safe, safe,
         "Neither with BEFORE nor with AFTER does the unacclimatised worker reach a limit; the rectal temperature "
         "stays below 38 \xF8" "C for the whole shift."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string answer = comparisonAnswer(compared(assessmentOf(480, c.beforeN, safe), assessmentOf(480, c.afterN, safe)),
                                                    languageTexts("EN"), kUnitsSI);
        // The acclimatised worker is safe on both sides in these cases, so just the first sentence
        // differs. The cut falls at the first full stop followed by a space, and the + 1 keeps the
        // full stop.
        EXPECT_EQ(answer.substr(0, answer.find(". ") + 1), c.sentence);
    }
    // The acclimatised worker has a sentence of his own; imperial units
    // give the limit in °F; French reads in French.
    const Compared c = compared(assessmentOf(480, hot, hot), assessmentOf(480, cooler, safe));
    // 38 °C becomes 38 × 1.8 + 32 = 100.4 °F.
    const std::string answer = comparisonAnswer(c, languageTexts("EN"), kUnitsImperial);
    EXPECT_NE(answer.find(" With AFTER, the acclimatised worker reaches no limit within the 480 minutes (allowable "
                          "exposure 55 minutes with BEFORE); the rectal temperature stays below 100.4 \xF8" "F for the "
                          "whole shift."),
              std::string::npos)
        << answer;
    // French puts a space before the semicolon and a decimal comma in the limit.
    const std::string french = comparisonAnswer(c, languageTexts("FR"), kUnitsImperial);
    // The decimal comma in 100,4 lets the first full stop mark the end of the sentence; the stop
    // itself is left out.
    EXPECT_EQ(french.substr(0, french.find('.')),
              "Avec AFTER, l'exposition admissible du sujet non acclimat\x82 monte de 55 \x85 112 minutes ; la "
              "temp\x82rature rectale atteint 100,4 \xF8" "F \x85 la minute 112");
}

TEST(Comparison, TheCsvHoldsBothSituationsAndTheDifferenceInNamedColumns) {
    Assessment before = assessmentOf(60, {55, 300, 38.6f}, {60, 60, 37.6f});
    Assessment after = assessmentOf(60, {58, 300, 38.2f}, {60, 60, 37.5f});
    before.situation.value(kTa, 1) = 35;
    after.situation.value(kTa, 1) = 32;
    after.lastSequence = 2;
    after.situation.value(kTa, 2) = 24;
    const std::string csv = comparisonCsv(compared(before, after));
    // The line ends on both sides make this match a whole row, not part of a longer one. The
    // header has no line end before it, so it is compared separately.
    auto has = [&](const std::string& row) { return csv.find("\r\n" + row + "\r\n") != std::string::npos; };
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "section,sequence,quantity,unit,worker,before,after,difference");
    EXPECT_TRUE(has("results,,allowable exposure,min,unacclimatised,55,58,3"));
    // As 32-bit values, 37.5 less 37.6 is about -0.099998, so this row also holds the rounding of
    // the difference.
    EXPECT_TRUE(has("results,,highest rectal temperature,\xC2\xB0""C,acclimatised,37.6,37.5,-0.1")) << csv;
    EXPECT_TRUE(has("sequence,1,ta,\xC2\xB0""C,,35,32,-3"));
    // A sequence only the second situation has: its value, no difference.
    EXPECT_TRUE(has("sequence,2,ta,\xC2\xB0""C,,,24,"));
}

}  // namespace
