#include "runs/planner.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "listinput.h"
#include "model/situationFiles.h"
#include "uiRig.h"

using namespace uirig;

namespace {

Situation situationOf(const std::string& text) { return situationFromText(text, "T.SUR", Situation{}); }
Situation example(const std::string& name) {
    return situationOf(readFile(std::string(ZEL_BUILD_EXAMPLES) + "/" + name + ".SUR"));
}

// Work in a furnace hall at 50 °C with 5 kPa of vapour, rest beside it at
// 45 °C in the same air: sweat hardly evaporates anywhere.
const char* const kExtreme =
    "Extreme\r\n"
    " 2 , 0 \r\n"
    " 1 , 60 , 50 , 55 , 40 , .3 , 450 , 0 , 2 , .6 , 60 , 37 , 5 \r\n"
    " 2 , 60 , 45 , 45 , 52 , .3 , 120 , 0 , 1 , .6 , 45 , 35.5 , 5 \r\n";

PlanRequest request(int work, int rest, Protect protect = Protect::NonAcclimatised, int shift = 480, int cycle = 60) {
    PlanRequest r;
    r.workSequence = work;
    r.restSequence = rest;
    r.protect = protect;
    r.shift = shift;
    r.cycle = cycle;
    return r;
}

// The answer known by running every work length 0 ... cycle: the largest
// safe one, 0 when no work is.
int largestSafeByScan(const Situation& s, const PlanRequest& r) {
    int largest = 0;
    for (int w = 1; w <= r.cycle; ++w)
        if (runPlan(planSituation(s, r, w), r.protect, {}).safe()) largest = w;
    return largest;
}

// A plan outcome of one worker with these margins (Dmax95 3750 g).
PlanOutcome outcomeOf(float highestTre, float waterLoss) {
    PlanOutcome o;
    o.workers[0] = {highestTre, waterLoss, 3750, 480, 480};
    return o;
}

}  // namespace

// Safe: below 38 °C at every minute (the engine's limit is reached at 38),
// below Dmax95 at the end, and no limit minute of the engine's before it;
// the margins as the answer shows them (0.01 °C, whole grams).
TEST(PlanOutcome, SafeBelowEveryLimitUpToTheShiftsEnd) {
    struct Case {
        WorkerOutcome w;
        bool safe;
    } cases[] = {
        {{37.99f, 3749.4f, 3750, 480, 480}, true},
        {{38.0f, 1000, 3750, 480, 480}, false},
        {{37.996f, 1000, 3750, 480, 480}, false},  // shown as 38 °C
        {{37.0f, 3750, 3750, 480, 480}, false},
        {{37.0f, 3749.6f, 3750, 480, 480}, false},  // shown as 3750 g
        {{37.0f, 3749.4f, 3750, 479, 480}, false},  // the engine's running sum reached 3750 g at 479
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.w.safe(), c.safe) << c.w.highestTre << " " << c.w.waterLoss << " " << c.w.allowable;
        PlanOutcome both;
        both.workerCount = 2;
        both.workers = {WorkerOutcome{36.9f, 100, 3750, 480, 480}, c.w};
        EXPECT_EQ(both.safe(), c.safe);
        both.workerCount = 1;
        EXPECT_TRUE(both.safe());  // the acclimatised worker not protected
    }
}

// Real engine runs: the search finds what a scan of every work length
// finds, for each kind of answer; by bisection where the margins rise with
// the work minutes, by a scan where they do not.
TEST(PlanSearch, FindsWhatAScanOfEveryWorkLengthFinds) {
    rig::ScratchFolder folder;
    enum Kind { kBetween, kWhole, kNone };
    struct Case {
        const char* what;
        Situation situation;
        PlanRequest request;
        Kind kind;
        bool scanned;
    } cases[] = {
        {"foundry: pouring, rest in the canteen", example("FOUNDRY"), request(1, 2), kBetween, false},
        {"foundry, both workers", example("FOUNDRY"), request(1, 2, Protect::Both), kBetween, false},
        {"road works in 90-minute cycles, the last one cut", example("ROADWORK"), request(1, 2, Protect::Both, 480, 90),
         kBetween, false},
        // In long spells of fettling the sweat catches up and the highest
        // rectal temperature falls again (38.83 °C for 44 min of work per
        // hour, 37.88 °C for the whole hour): not monotonic.
        {"foundry: fettling, rest in the canteen", example("FOUNDRY"), request(3, 2), kBetween, true},
        {"office: mild", example("OFFICE"), request(1, 2), kWhole, false},
        {"bakery: the 'rest' at the oven is harder than the work", example("BAKERY"), request(1, 2), kWhole, false},
        {"extreme heat, rest in it too", situationOf(kExtreme), request(1, 2), kNone, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Plan plan = planWorkRest(c.situation, c.request, {});
        EXPECT_EQ(plan.workMinutes, largestSafeByScan(c.situation, c.request));
        EXPECT_EQ(plan.scanned, c.scanned);
        switch (c.kind) {
            case kBetween:
                EXPECT_GT(plan.workMinutes, 0);
                EXPECT_LT(plan.workMinutes, c.request.cycle);
                EXPECT_TRUE(plan.outcome.safe());
                EXPECT_FALSE(plan.continuous.safe());
                break;
            case kWhole: EXPECT_EQ(plan.workMinutes, c.request.cycle); break;
            case kNone: EXPECT_EQ(plan.workMinutes, 0); break;
        }
    }
}

// The margins read back are those of the engine's files for the plan.
TEST(PlanSearch, MarginsAreTheHighestRectalTemperatureAndTheFinalWaterLoss) {
    rig::ScratchFolder folder;
    const Situation foundry = example("FOUNDRY");
    const PlanRequest r = request(1, 2);
    const Plan plan = planWorkRest(foundry, r, {});
    // The files left are those of the last plan tried; run the found one again.
    const PlanOutcome again = runPlan(planSituation(foundry, r, plan.workMinutes), r.protect, {});
    EXPECT_EQ(again.workers[0].highestTre, plan.outcome.workers[0].highestTre);
    ListReader series = ListReader::open("ZEL-N.G57");
    for (int c = 0; c < 57; ++c) series.readText();
    float highest = 0, loss = 0;
    for (int m = 1; m <= 480; ++m)
        for (int c = 1; c <= 57; ++c) {
            const float v = static_cast<float>(series.readNumber());
            if (c == 55) highest = std::max(highest, v);
            if (c == 57) loss = v;
        }
    EXPECT_EQ(plan.outcome.workers[0].highestTre, highest);
    EXPECT_EQ(plan.outcome.workers[0].waterLoss, loss);
    EXPECT_LT(highest, 38.0f);
    EXPECT_EQ(plan.outcome.workers[0].lossLimit, 3750.0f);
}

// Where the limits rise with the work minutes, the bisection needs a few
// plans, whatever the answer.
TEST(PlanSearch, BisectsWhereTheLimitsRiseWithWork) {
    for (int answer : {0, 1, 17, 59, 60}) {
        SCOPED_TRACE(answer);
        const SearchResult found = searchWorkMinutes(60, [answer](int w) {
            return outcomeOf(37.0f + 0.01f * static_cast<float>(w), w <= answer ? 1000.0f : 3800.0f);
        });
        EXPECT_EQ(found.workMinutes, answer);
        EXPECT_FALSE(found.scanned);
        EXPECT_LE(found.tried.size(), 8u);
        if (answer < 60) {
            EXPECT_FALSE(found.tried.at(answer + 1).safe());  // the neighbour reaches a limit
        }
    }
}

// The neighbour check: where a margin falls as work grows, the limits are
// not monotonic and the bisection's answer is not trusted; a scan of the
// cycle's minutes takes the largest safe one.
TEST(PlanSearch, ScansWhereTheLimitsAreNotMonotonic) {
    struct Case {
        const char* what;
        std::set<int> safe;  // the safe work minutes of the cycle of 60
        int answer;
    } cases[] = {
        // Bisection alone: 60 no, 30 no, 15 no, 7 yes, 11 no, 9 yes, 10 yes: 10.
        {"two safe stretches", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21, 22, 23, 24, 25}, 25},
        {"safe only from 40 to 45: the bisection sees no safe plan", {40, 41, 42, 43, 44, 45}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rectal temperature falls from 20 minutes on, below 38 °C
        // exactly where the plan is safe.
        const SearchResult found = searchWorkMinutes(60, [&c](int w) {
            const float tre = (w < 20 ? 37.0f + 0.1f * static_cast<float>(w) : 41.0f - 0.05f * static_cast<float>(w));
            return outcomeOf(c.safe.count(w) ? std::min(tre, 37.9f) : std::max(tre, 38.1f), 1000);
        });
        EXPECT_TRUE(found.scanned);
        EXPECT_EQ(found.workMinutes, c.answer);
    }
}

TEST(PlanRefusal, MoreThanTwentySequencesNamesTheCycleThatFits) {
    struct Case {
        int shift, cycle;
        bool refused;
        int needed, fitting;
    } cases[] = {
        {480, 60, false, 0, 0}, {480, 48, false, 0, 0}, {480, 47, true, 22, 48},
        {1000, 50, true, 40, 100}, {1000, 100, false, 0, 0}, {15, 1, true, 30, 2}, {10, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shift) + " / " + std::to_string(c.cycle));
        const PlanRequest r = request(1, 2, Protect::NonAcclimatised, c.shift, c.cycle);
        const std::optional<PlanRefusal> refusal = refusalOf(r);
        ASSERT_EQ(refusal.has_value(), c.refused);
        if (!refusal) continue;
        EXPECT_EQ(refusal->sequencesNeeded, c.needed);
        EXPECT_EQ(refusal->fittingCycle, c.fitting);
        EXPECT_FALSE(refusalOf(request(1, 2, Protect::NonAcclimatised, c.shift, refusal->fittingCycle)));
    }
    // Outside the ranges the screen asks within: no plan at all.
    const Situation two = situationOf(kExtreme);
    EXPECT_TRUE(isValidRequest(two, request(2, 1, Protect::Both, 1000, 1000)));
    for (const PlanRequest& bad : {request(3, 1), request(1, 0), request(1, 2, Protect::NonAcclimatised, 1001, 60),
                                   request(1, 2, Protect::NonAcclimatised, 480, 481),
                                   request(1, 2, Protect::NonAcclimatised, 480, 0)}) {
        EXPECT_FALSE(isValidRequest(two, bad));
        EXPECT_THROW(planWorkRest(two, bad, {}), std::invalid_argument);
    }
    const PlanRequest r = request(1, 2, Protect::NonAcclimatised, 480, 24);
    EXPECT_EQ(refusalText(r, *refusalOf(r), languageTexts("EN")),
              "A 480-minute shift in 24-minute cycles needs 40 sequences, and 20 fit a situation: take cycles of 48 "
              "minutes or more.");
}

TEST(PlanSituation, AlternatesTheTwoSequencesFromWorkToTheShiftsEnd) {
    Situation foundry = example("FOUNDRY");
    foundry.globeMeasured[1] = true;  // the pouring's globe reading was typed
    foundry.added[1].walkingSpeed = 0.8f;  // and the pourer walks
    foundry.added[3].Ap = 0.5f;            // a sequence the plan leaves out
    struct Case {
        int shift, cycle, work;
        std::vector<std::pair<int, float>> sequences;  // (sequence of the situation, duration)
    } cases[] = {
        {120, 60, 40, {{1, 40}, {2, 20}, {1, 40}, {2, 20}}},
        {200, 90, 40, {{1, 40}, {2, 50}, {1, 40}, {2, 50}, {1, 20}}},  // the last cycle cut in its work
        {200, 90, 10, {{1, 10}, {2, 80}, {1, 10}, {2, 80}, {1, 10}, {2, 10}}},
        {480, 60, 60, {{1, 480}}},  // no rest: one work sequence
        {480, 60, 0, {{2, 480}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shift) + " / " + std::to_string(c.cycle) + " / " + std::to_string(c.work));
        const Situation plan = planSituation(foundry, request(1, 2, Protect::NonAcclimatised, c.shift, c.cycle), c.work);
        ASSERT_EQ(plan.sequenceCount, static_cast<int16_t>(c.sequences.size()));
        for (int q = 1; q <= plan.sequenceCount; ++q) {
            const int source = c.sequences[static_cast<size_t>(q - 1)].first;
            auto expected = foundry.sequences[static_cast<size_t>(source)];
            expected[kSeqNo] = static_cast<float>(q);
            expected[kDuration] = c.sequences[static_cast<size_t>(q - 1)].second;
            EXPECT_EQ(plan.sequences[static_cast<size_t>(q)], expected) << "sequence " << q;
            EXPECT_EQ(plan.globeMeasured[static_cast<size_t>(q)], source == 1) << "sequence " << q;
            EXPECT_EQ(plan.added[static_cast<size_t>(q)].walkingSpeed, source == 1 ? 0.8f : 0) << "sequence " << q;
            EXPECT_EQ(plan.added[static_cast<size_t>(q)].Ap, 0) << "sequence " << q;
        }
        EXPECT_EQ(plan.sequences[static_cast<size_t>(plan.sequenceCount + 1)], (std::array<float, kFieldCount>{}));
        EXPECT_TRUE(plan.added[static_cast<size_t>(plan.sequenceCount + 1)] == SequenceAdditions{});
    }
}

TEST(PlanAnswer, SaysThePlanAndItsMarginsInBothLanguagesAndUnitSystems) {
    Plan plan;
    plan.request = request(1, 2);
    plan.workMinutes = 40;
    plan.outcome = outcomeOf(37.856f, 3012.4f);
    plan.continuous = outcomeOf(39.5f, 5000);
    plan.continuous.workers[0].allowable = 95;
    EXPECT_EQ(planAnswer(plan, languageTexts("EN"), kUnitsSI),
              (std::vector<std::string>{"Work 40 min, rest 20 min per 60-minute cycle keeps the non-acclimatised worker "
                                        "below 38 \xF8" "C and below 3750 g over 480 min.",
                                        "Non-acclimatised: highest rectal temperature 37.86 \xF8" "C, water loss at the "
                                        "end 3012 g"}));
    EXPECT_EQ(planAnswer(plan, languageTexts("FR"), kUnitsImperial),
              (std::vector<std::string>{"Travailler 40 min et se reposer 20 min par cycle de 60 min garde le travailleur "
                                        "non acclimat\x82 sous 100.4 \xF8" "F et sous 3750 g sur 480 min.",
                                        "Non acclimat\x82 : temp\x82rature rectale la plus haute 100.14 \xF8" "F, perte "
                                        "hydrique \x85 la fin 3012 g"}));
    EXPECT_EQ(planTitle(plan, languageTexts("EN")), "Plan: work 40, rest 20 min per 60 min");
    // The highest margin a safe plan may have (37.99 °C) shows below the
    // limit in °F too, not as the 100.4 °F of the limit.
    plan.outcome = outcomeOf(37.994f, 3012.4f);
    EXPECT_NE(planAnswer(plan, languageTexts("EN"), kUnitsImperial).at(1).find("100.39 \xF8" "F"), std::string::npos);

    plan.request.protect = Protect::Both;
    plan.outcome.workerCount = plan.continuous.workerCount = 2;
    plan.outcome.workers[1] = {37.5f, 3400, 3750, 480, 480};
    plan.continuous.workers[1] = {39.0f, 5200, 3750, 120, 480};
    const std::vector<std::string> both = planAnswer(plan, languageTexts("EN"), kUnitsSI);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_NE(both[0].find("keeps both workers below"), std::string::npos) << both[0];
    EXPECT_EQ(both[2], "Acclimatised: highest rectal temperature 37.5 \xF8" "C, water loss at the end 3400 g");

    plan.workMinutes = 0;
    EXPECT_EQ(planAnswer(plan, languageTexts("EN"), kUnitsSI),
              (std::vector<std::string>{"No work is safe: even 1 min of work per 60-minute cycle takes both workers to "
                                        "a limit over 480 min.",
                                        "Non-acclimatised: allowable continuous exposure 95 min",
                                        "Acclimatised: allowable continuous exposure 120 min"}));

    plan.workMinutes = 60;
    plan.request.protect = Protect::NonAcclimatised;
    plan.outcome.workerCount = 1;
    EXPECT_EQ(planAnswer(plan, languageTexts("EN"), kUnitsSI)[0],
              "The whole shift is safe without rest: working all 480 min keeps the non-acclimatised worker below "
              "38 \xF8" "C and below 3750 g.");
    EXPECT_EQ(planTitle(plan, languageTexts("FR")), "Plan : travail 480 min sans repos");
}

// F11: the questions, the answer on screen, and the plan taken: saved, it is
// the plan, sequence by sequence.
TEST(PlannerScreen, TakesThePlanAsTheSituationThatF9Saves) {
    Rig rig;
    rig.start();
    rig.app.situation = situationFromText(readFile(std::string(ZEL_BUILD_EXAMPLES) + "/FOUNDRY.SUR"), "FOUNDRY.SUR",
                                          rig.app.situation);
    rig.app.screen.entry = entryOfSequence(rig.app.situation, 1);
    rig.app.screen.entry.texts[kM] = "360";  // typed, not saved
    rig.app.situation.value(kM, 2) = 50;      // below its limit, as a damaged file may hold
    keyThenTyped(rig, scanKey(scan::F11), "1\r2\r\r\r\rY\r");
    // The typed 360 W went into sequence 1 first, and sequence 2 went
    // through the limit check, as F4 and F9 take them.
    Situation foundry = example("FOUNDRY");
    foundry.value(kM, 1) = 360;
    foundry.value(kM, 2) = 100;
    const Plan plan = planWorkRest(foundry, request(1, 2), {});
    Situation expected = planSituation(foundry, request(1, 2), plan.workMinutes);
    expected.situationTitle = planTitle(plan, languageTexts("EN"));
    const std::string answer = planAnswer(plan, languageTexts("EN"), kUnitsSI)[0];
    bool answered = false, unsavedAsked = false;
    for (const auto& screen : rig.backend.seen)
        for (const std::string& row : screen) {
            answered |= row.find(answer.substr(0, 50)) != std::string::npos;
            unsavedAsked |= row.find("Situation not saved. Take this plan in its place? (Y/N)") != std::string::npos;
        }
    EXPECT_TRUE(answered) << answer;
    EXPECT_TRUE(unsavedAsked);
    EXPECT_EQ(rig.app.situation.situationTitle, expected.situationTitle);
    EXPECT_EQ(rig.app.situation.sequenceCount, 16);
    EXPECT_EQ(rig.app.situation.sequences, expected.sequences);
    EXPECT_EQ(trimmed(rig.row(4)).substr(2), expected.situationTitle);

    keyThenTyped(rig, F(9), "PLAN\r");
    const std::string saved = readFile("PLAN.SUR");
    EXPECT_EQ(saved, situationFileText(expected, kUnitsSI));
    const std::string w = std::to_string(plan.workMinutes), rest = std::to_string(60 - plan.workMinutes);
    EXPECT_EQ(saved.substr(0, saved.find(" 3 , ")),
              "Plan: work " + w + ", rest " + rest + " min per 60 min\r\n"
              " 16 , 0 \r\n"
              " 1 , " + w + " , 38 , 53.3 , 30 , .5 , 360 , 0 , 2 , .8 , 70 , 23.8 , 2 \r\n"
              " 2 , " + rest + " , 24 , 24 , 50 , .15 , 100 , 0 , 1 , .8 , 24 , 17.2 , 1.5 \r\n");
}

TEST(PlannerScreen, RefusesTooManySequencesAndLeavesOnEnter) {
    Rig rig;
    rig.start();
    rig.app.situation = situationFromText(readFile(std::string(ZEL_BUILD_EXAMPLES) + "/FOUNDRY.SUR"), "FOUNDRY.SUR",
                                          rig.app.situation);
    rig.app.screen.entry = entryOfSequence(rig.app.situation, 1);
    const auto before = rig.app.situation.sequences;
    // A sequence number out of range is asked again, with the range said;
    // then a 480-minute shift in 20-minute cycles; a key goes back.
    keyThenTyped(rig, scanKey(scan::F11), "9\r1\r2\r\r20\r2\r ");
    bool refused = false, rangeSaid = false;
    for (const auto& screen : rig.backend.seen)
        for (const std::string& row : screen) {
            refused |= row.find("take cycles of 48") != std::string::npos;
            rangeSaid |= row.find("Type a whole number from 1 to 8.") != std::string::npos;
        }
    EXPECT_TRUE(refused);
    EXPECT_TRUE(rangeSaid);
    keyThenTyped(rig, scanKey(scan::F11), "\r");
    EXPECT_EQ(rig.app.situation.sequences, before);
    EXPECT_EQ(rig.app.situation.situationTitle, "Foundry: pouring, fettling and rests");
    EXPECT_FALSE(std::filesystem::exists("ZEL.ASC"));
}

// The planner's questions from column 5 with a four-digit answer, and its
// heading, stay on the 80-column screen; the plan's title, with the widest
// numbers, ends before the file name at column 52 of the title row.
TEST(PlannerTexts, FitTheScreenInEveryLanguage) {
    for (const std::string& code : languageCodes()) {
        const LanguageTexts& t = languageTexts(code);
        SCOPED_TRACE(t.code);
        for (const std::string& prompt : {t.planWorkPrompt, t.planRestPrompt, t.planShiftPrompt, t.planCyclePrompt,
                                   t.planProtectPrompt, t.planTakeQuestion, t.planTakeUnsaved})
            EXPECT_LE(prompt.size() + std::string("? 1000").size(), 76u) << prompt;
        EXPECT_LE(t.planHeading.size(), 76u);
        Plan plan;
        plan.request = request(1, 2, Protect::NonAcclimatised, 1000, 1000);
        plan.workMinutes = 500;  // rest 500
        EXPECT_LE(planTitle(plan, t).size(), 48u) << planTitle(plan, t);
        plan.workMinutes = 1000;
        EXPECT_LE(planTitle(plan, t).size(), 48u) << planTitle(plan, t);
    }
}

// Esc while the plan is searched: the search ends at once, "Run cancelled"
// on the data-entry screen, and the situation is as it was.
TEST(PlannerScreen, EscCancelsTheSearch) {
    Rig rig;
    rig.start();
    rig.app.situation = situationFromText(readFile(std::string(ZEL_BUILD_EXAMPLES) + "/FOUNDRY.SUR"), "FOUNDRY.SUR",
                                          rig.app.situation);
    rig.app.screen.entry = entryOfSequence(rig.app.situation, 1);
    const Situation before = rig.app.situation;
    rig.backend.stopRequest = [&] {
        return trimmed(rig.row(12)) == "    Searching the plan with the engine ..." &&
               trimmed(rig.row(13)) == "    Esc cancels the run";
    };
    keyThenTyped(rig, scanKey(scan::F11), "1\r2\r\r\r\r");
    EXPECT_EQ(trimmed(rig.status1()), "    Run cancelled");
    EXPECT_EQ(rig.app.situation.sequences, before.sequences);
    EXPECT_EQ(rig.app.situation.situationTitle, before.situationTitle);
}

// What the batch command prints: the refusal without any run, or the
// answer of the plan searched.
TEST(PlanText, TheRefusalOrTheAnswerWithoutAScreen) {
    rig::ScratchFolder folder;
    const Situation foundry = example("FOUNDRY");
    const PlanRequest refused = request(1, 2, Protect::NonAcclimatised, 480, 20);
    EXPECT_EQ(planText(foundry, refused, languageTexts("FR"), kUnitsSI, {}),
              std::vector<std::string>{refusalText(refused, *refusalOf(refused), languageTexts("FR"))});
    EXPECT_FALSE(std::filesystem::exists("ZEL.ASC"));
    const PlanRequest r = request(1, 2);
    EXPECT_EQ(planText(foundry, r, languageTexts("EN"), kUnitsImperial, {}),
              planAnswer(planWorkRest(foundry, r, {}), languageTexts("EN"), kUnitsImperial));
}
