// The limit check of every sequence and the notes of what it changed.
#include "indices/checks.h"

#include <gtest/gtest.h>

#include "files.h"
#include "indices/recompute.h"
#include "languages.h"
#include "model/units.h"
#include "uiRig.h"

using namespace uirig;

namespace {

// A situation and what its screen shows.
struct Shown {
    Situation situation;
    FieldEntry entry;
};

// Columns of the note on the VGA screen.
constexpr size_t kRoom = 74;

// A situation as after start-up (the defaults: ta 25 °C, M 200 W), in the
// unit system given.
Shown started(int16_t units) {
    Shown s;
    s.situation.units = units;
    for (int i = 0; i < kFieldCount; ++i) s.situation.value(i, 1) = static_cast<float>(valueOfFieldText(kDefaultFieldText[i]));
    deriveShown(s.situation, s.entry);
    return s;
}

TEST(CorrectionNote, SaysWhatAClampChangedInTheUsersUnitsAndLanguage) {
    struct Case {
        int16_t units;
        const char* language;
        int field;
        const char* typed;
        const char* note;  // "" when nothing changed
    } cases[] = {
        {kUnitsSI, "EN", kM, "900", "M 900 W limited to 810 W (100 to 810)"},
        {kUnitsSI, "EN", kM, "810", ""},
        {kUnitsSI, "EN", kM, "540", ""},  // cut to 450 W before
        {kUnitsSI, "EN", kM, "50", "M 50 W raised to 100 W (100 to 810)"},
        {kUnitsSI, "EN", kTr, "0", "tr 0 \xF8" "C raised to 25 \xF8" "C (ta to ta + 60)"},
        {kUnitsSI, "EN", kTw, "30", "tw 30 \xF8" "C limited to 25 \xF8" "C (0 to ta)"},
        {kUnitsSI, "EN", kW, "250", "W 250 W set to 0 W (0 to M)"},
        {kUnitsSI, "EN", kDuration, "2.5", "duration 2.5 min rounded to 3 min (1 to 1000)"},
        {kUnitsSI, "EN", kRH, "101", "RH 101 % limited to 100 % (0 to 100)"},
        {kUnitsSI, "EN", kIcl, "2", "Icl 2 Clo limited to 1.5 Clo (0 to 1.5)"},
        {kUnitsImperial, "EN", kM, "200", "M 200 Btu/h ft\xFD limited to 142.2 Btu/h ft\xFD (17.6 to 142.2)"},
        {kUnitsImperial, "EN", kM, "142.2", ""},
        {kUnitsImperial, "EN", kTg, "70", "tg 70 \xF8" "F raised to 77 \xF8" "F (ta to ta + 108)"},
        {kUnitsImperial, "EN", kVa, "700", "Va 700 fpm limited to 590 fpm (0 to 590)"},
        {kUnitsImperial, "EN", kTa, "130", "ta 130 \xF8" "F limited to 122 \xF8" "F (59 to 122)"},
        {kUnitsImperial, "EN", kPa, "1", "Pa 1 psi limited to .652 psi (0 to .652)"},
        // 20 °F is below 0 °C: the field then shows 0, the note the true 32 °F.
        {kUnitsImperial, "EN", kTw, "20", "tw 20 \xF8" "F raised to 32 \xF8" "F (32 to ta)"},
        {kUnitsImperial, "EN", kTw, "100", "tw 100 \xF8" "F limited to 77 \xF8" "F (32 to ta)"},
        {kUnitsSI, "FR", kM, "900", "M passe de 900 W \x85 810 W (100 \x85 810)"},
        {kUnitsSI, "FR", kDuration, "0", "dur\x82" "e passe de 0 min \x85 1 min (1 \x85 1000)"},
        {kUnitsSI, "XX", kM, "900", "M 900 W limited to 810 W (100 to 810)"},  // no words of its own: English
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " field " + std::to_string(c.field) + " typed " + c.typed);
        Shown s = started(c.units);
        s.entry.texts[static_cast<size_t>(c.field)] = c.typed;
        std::vector<Correction> corrections;
        if (std::optional<Correction> k = checkField(s.situation, s.entry, c.field)) corrections.push_back(*k);
        EXPECT_EQ(correctionNote(corrections, 1, c.units, languageTexts(c.language), kRoom), c.note);
    }
}

// A note that would pass the status frame leaves out the limits.
TEST(CorrectionNote, LeavesOutTheLimitsWhenTheyDoNotFit) {
    const Clamp clamp = clampValue(kM, 7031, 25, 200);
    const Correction k{2, kM, "200", "142.2", clamp, {"200", 7031}};
    const std::vector<Correction> four = {k, k, k, k};
    const LanguageTexts& english = languageTexts("EN");
    EXPECT_EQ(correctionNote(four, 2, kUnitsImperial, english, kRoom),
              "M 200 Btu/h ft\xFD limited to 142.2 Btu/h ft\xFD (17.6 to 142.2); 3 more changed");
    EXPECT_EQ(correctionNote(four, 1, kUnitsImperial, english, kRoom),
              "Sequence 2: M 200 Btu/h ft\xFD limited to 142.2 Btu/h ft\xFD; 3 more changed");
}

// Sequence 2 as a file may hold it: whatever the values, sequence 1 shown.
Shown withSecondSequence(int16_t units, std::array<float, kFieldCount> second, int16_t count = 2) {
    Shown s = started(units);
    s.situation.sequences[2] = second;
    s.situation.sequenceCount = count;
    return s;
}

TEST(CheckStoredSequences, BringsEverySequenceThatLastsWithinItsLimits) {
    using Row = std::array<float, kFieldCount>;
    const Row valid = {2, 30, 35, 40, 0, .3f, 300, 0, 1, .5f, 41.5f, 25.4f, 2.5f};
    struct Case {
        const char* what;
        int16_t units;
        Row second;
        const char* note;
        Row checked;
    } cases[] = {
        {"a loaded sequence out of all limits", kUnitsSI, {2, 30, 200, 0, 0, .3f, 2000, 0, 7, 50, 0, 0, 2},
         "Sequence 2: ta 200 \xF8" "C limited to 50 \xF8" "C (15 to 50); 4 more changed",
         {2, 30, 50, 50, 16, .3f, 810, 0, 2, 1.5f, 50, 26.9f, 2}},
        {"a second sequence left partly empty", kUnitsSI, {2, 60, 35, 0, 50, 0, 300, 0, 1, 0, 0, 25.4f, 2.812f},
         "Sequence 2: tg 0 \xF8" "C raised to 35 \xF8" "C (ta to ta + 60)",
         {2, 60, 35, 35, 50, .01f, 300, 0, 1, 0, 35, 25.4f, 2.812f}},
        {"in imperial units", kUnitsImperial, {2, 60, 35, 0, 50, 0, 300, 0, 1, 0, 0, 25.4f, 2.812f},
         "Sequence 2: tg 0 \xF8" "F raised to 95 \xF8" "F (ta to ta + 108)",
         {2, 60, 35, 35, 50, .01f, 300, 0, 1, 0, 35, 25.4f, 2.812f}},
        {"a valid sequence stays as it is", kUnitsSI, valid, "", valid},
        // Shown in imperial units Pa would come back as 2.503 kPa, tr 41.5
        // as 41.51 °C, M 300 W as 300.2 W: the check leaves the table alone.
        {"and so in imperial units", kUnitsImperial, valid, "", valid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shown s = withSecondSequence(c.units, c.second);
        const Shown before = s;
        const std::vector<Correction> corrections = keptCorrections(checkStoredSequences(s.situation, s.entry), s.situation);
        EXPECT_EQ(correctionNote(corrections, 1, c.units, languageTexts("EN"), kRoom), c.note);
        for (int i = 0; i < kFieldCount; ++i)
            EXPECT_NEAR(s.situation.value(i, 2), c.checked[static_cast<size_t>(i)], 0.05) << "field " << i;
        // Back on sequence 1, as it was.
        EXPECT_EQ(s.entry.sequence, 1);
        EXPECT_EQ(s.entry.texts, before.entry.texts);
        EXPECT_EQ(s.situation.sequences[1], before.situation.sequences[1]);
        if (!*c.note) {
            EXPECT_EQ(s.situation.sequences, before.situation.sequences);
        }
    }
}

// A sequence as a file may hold it, ta 60, tg and tr 200 (tr counts as
// typed): ta is limited, tg derived from tr 200 (159.7) and limited, tr
// derived from it and limited, tg derived again. Told: what the file held
// and what is kept, for the two values the limits set.
TEST(CheckStoredSequences, TellsTheValueHeldAndTheValueKept) {
    Shown s = withSecondSequence(kUnitsSI, {2, 30, 60, 200, 0, .3f, 300, 0, 1, .5f, 200, 0, 2});
    const std::vector<Correction> told = keptCorrections(checkStoredSequences(s.situation, s.entry), s.situation);
    std::vector<std::string> notes;
    for (const Correction& k : told) notes.push_back(correctionNote({k}, 1, kUnitsSI, languageTexts("EN"), kRoom));
    EXPECT_EQ(notes, (std::vector<std::string>{
                         "Sequence 2: ta 60 \xF8" "C limited to 50 \xF8" "C (15 to 50)",
                         "Sequence 2: tr 200 \xF8" "C limited to 110 \xF8" "C (ta to ta + 60)"}));
    EXPECT_EQ(s.situation.value(kTr, 2), 110);
    EXPECT_NEAR(s.situation.value(kTg, 2), 87.9, 0.05);
}

TEST(CheckStoredSequences, StopsAtTheLastSequenceThatLasts) {
    using Row = std::array<float, kFieldCount>;
    Shown s = withSecondSequence(kUnitsSI, Row{2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, 3);
    s.situation.sequences[3] = s.situation.sequences[2];
    const Shown before = s;
    EXPECT_TRUE(checkStoredSequences(s.situation, s.entry).empty());
    EXPECT_EQ(s.situation.sequences, before.situation.sequences);

    // A sequence of no duration before one that lasts is run: it is checked.
    s.situation.value(kDuration, 3) = 10;
    const std::vector<Correction> corrections = checkStoredSequences(s.situation, s.entry);
    ASSERT_FALSE(corrections.empty());
    EXPECT_EQ(corrections.front().sequence, 2);
    EXPECT_EQ(correctionNote({corrections.front()}, 1, kUnitsSI, languageTexts("FR"), kRoom),
              "S\x82quence 2 : dur\x82" "e passe de 0 min \x85 1 min (1 \x85 1000)");
    EXPECT_EQ(s.situation.value(kDuration, 2), 1);
    EXPECT_EQ(s.situation.value(kTa, 3), 15);
}

// The user of the data-entry screen.
std::string noteRow(const Rig& rig) { return trimmed(rig.row(rig.app.profile->statusExtraRow)); }

TEST(CorrectionNotes, StandOnTheExtraStatusLineUntilTheNextKey) {
    Rig rig;
    rig.start();
    rig.keys({scanKey(scan::Right), scanKey(scan::Right), scanKey(scan::Right), scanKey(scan::Right),
              scanKey(scan::Right), ch('9'), ch('0'), ch('0'), scanKey(scan::Right)});
    EXPECT_EQ(rig.text(kM), "810");
    EXPECT_EQ(noteRow(rig), "    M 900 W limited to 810 W (100 to 810)");
    // Labels 38 and 39 stay where they were.
    EXPECT_EQ(trimmed(rig.status1()), "    F1 Help  F2 Compute  F3 Indices");
    EXPECT_EQ(trimmed(rig.status2()), "    F10 End");
    rig.keys({scanKey(scan::Left)});
    EXPECT_EQ(noteRow(rig), "");
}

TEST(CorrectionNotes, StandBesideTheIndicesOfF3) {
    Rig rig;
    rig.start();
    rig.keys({scanKey(scan::Right), ch('6'), ch('0'), F(3), ch(' ')});
    const int extra = rig.app.profile->statusExtraRow;
    // While the indices are shown (the key that leaves them is read), and
    // after. The radiant temperatures of 25 °C, below the new ta, follow it.
    const std::string note = "    ta 60 \xF8" "C limited to 50 \xF8" "C (15 to 50); 1 more changed";
    EXPECT_EQ(trimmed(rig.rowWhenKey(4, extra)), note);
    EXPECT_EQ(rig.rowWhenKey(4, rig.app.profile->status1Row).substr(4, 5), "PMV =");
    EXPECT_EQ(noteRow(rig), note);
    EXPECT_EQ(rig.text(kTg), "50");
}

// The note names the value typed and the value kept, in the display units;
// a value the limits moved and a derivation then set (tr from a measured
// globe) goes unsaid, and so does a derived value on its way. From ta 25.
TEST(CorrectionNotes, NameTheValueTypedAndTheValueKept) {
    const Key right = scanKey(scan::Right), left = scanKey(scan::Left), down = scanKey(scan::Down);
    struct Case {
        const char* what;
        std::initializer_list<Key> keys;
        const char* note;
        int field;  // a field derived, and its text
        const char* text;
    };
    const Case cases[] = {
        // tr 25 was raised to ta 38 on its way; the globe gives it.
        {"a globe typed, then ta above tr", {right, right, ch('5'), ch('0'), left, ch('3'), ch('8'), F(2)}, "", kTr,
         "56.8"},
        // tr from the globe of 110 °C lies above ta + 60: it stays.
        {"a globe above its limit", {right, ch('5'), ch('0'), right, ch('2'), ch('0'), ch('0'), F(2)},
         "tg 200 \xF8" "C limited to 110 \xF8" "C (ta to ta + 60)", kTr, "138.2"},
        {"the same on leaving tg", {right, ch('5'), ch('0'), right, ch('2'), ch('0'), ch('0'), down},
         "tg 200 \xF8" "C limited to 110 \xF8" "C (ta to ta + 60)", kTr, "138.2"},
        // RH 80 % of air at 50 °C is Pa 9.865 kPa: the limit met a derived value.
        {"a vapour pressure derived beyond its limit", {right, ch('5'), ch('0'), F(2), left, down, ch('8'), ch('0'), F(2)},
         "Pa 9.865 kPa limited to 4.5 kPa (0 to 4.5)", kRH, "36"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        rig.start();
        rig.keys(c.keys);
        EXPECT_EQ(noteRow(rig), *c.note ? std::string("    ") + c.note : "");
        EXPECT_EQ(rig.text(c.field), c.text);
    }
}

TEST(CorrectionNotes, PgDnChecksEveryFieldOfTheSequenceLeft) {
    // M 300 and W 250, then M lowered to 150 and PgDn with M highlighted:
    // W is now above M and becomes 0.
    Rig rig;
    rig.start();
    rig.keys({scanKey(scan::Home), scanKey(scan::Right), scanKey(scan::Right), scanKey(scan::Right),
              scanKey(scan::Right), scanKey(scan::Right), ch('3'), ch('0'), ch('0'), scanKey(scan::Right), ch('2'),
              ch('5'), ch('0'), scanKey(scan::Left), ch('1'), ch('5'), ch('0'), scanKey(scan::PgDn)});
    EXPECT_EQ(rig.app.screen.entry.sequence, 2);
    EXPECT_EQ(rig.app.situation.value(kM, 1), 150);
    EXPECT_EQ(rig.app.situation.value(kW, 1), 0);
    EXPECT_EQ(noteRow(rig), "    Sequence 1: W 250 W set to 0 W (0 to M)");
}

TEST(CorrectionNotes, PgUpChecksTheSequenceLeftAsTyped) {
    // Sequence 2 typed with its duration, RH, ta and M only (never passing
    // through tg), then PgUp: it is checked as it is left.
    Rig rig;
    rig.start();
    rig.keys({scanKey(scan::PgDn), ch('6'), ch('0'), scanKey(scan::Down), ch('5'), ch('0'), scanKey(scan::Left),
              scanKey(scan::Left), ch('3'), ch('5'), scanKey(scan::Down), scanKey(scan::Right), ch('3'), ch('0'),
              ch('0'), scanKey(scan::PgUp)});
    const Situation& s = rig.app.situation;
    EXPECT_EQ(rig.app.screen.entry.sequence, 1);
    EXPECT_EQ(s.value(kTg, 2), 35);
    EXPECT_EQ(s.value(kTr, 2), 35);
    EXPECT_EQ(noteRow(rig), "    Sequence 2: tg 0 \xF8" "C raised to 35 \xF8" "C (ta to ta + 60)");
}

TEST(CorrectionNotes, F9ChecksEverySequenceOfALoadedFileBeforeSaving) {
    Rig rig;
    rig.start();
    writeFile("DAMAGED.SUR",
              "Damaged\r\n 2 , 0 \r\n"
              " 1 , 480 , 25 , 25 , 50 , .1 , 200 , 0 , 2 , .6 , 25 , 17.9 , 1.583 \r\n"
              " 2 , 30 , 200 , 0 , 0 , .3 , 2000 , 0 , 7 , 50 , 0 , 0 , 2 \r\n");
    rig.backend.add(F(8));
    rig.queue("1\r");
    rig.backend.add(F(9));
    rig.queue("checked\r");
    rig.run();
    const std::string file = readWholeFile(findFileIgnoringCase("checked.SUR"));
    EXPECT_NE(file.find("\r\n 2 , 30 , 50 , 50 , 16 , .3 , 810 , 0 , 2 , 1.5 , 50 , "), std::string::npos) << file;
    EXPECT_EQ(noteRow(rig), "    Sequence 2: ta 200 \xF8" "C limited to 50 \xF8" "C (15 to 50); 4 more changed");
    EXPECT_EQ(rig.text(kTa), "25");  // sequence 1 on screen, as before
}

}  // namespace
