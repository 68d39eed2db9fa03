// The run's settings beside the work sequence: zelcalc's options, the
// worker's body mass and height, drinking, the 2023 edition's forms, the
// walking file and the lines the settings add to the results.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exchange/results.h"
#include "exchange/runoutputs.h"
#include "exchange/runsettings.h"
#include "exchange/walking.h"
#include "exchange/worksequence.h"
#include "fileerror.h"
#include "options.h"
#include "printform.h"
#include "run.h"
#include "subject.h"
#include "tempfolder.h"

namespace {

// ISO 7933:2004 Annex F, case 2 (acclimatised, standing, 35 °C, 4 kPa,
// 0.3 m/s, 150 W/m², 0.5 clo): it reaches every limit within a shift.
WorkSequence hotShift(float minutes) { return {minutes, 35, 4, 35, 0.3f, 290.7f, 0, 2, 0.5f}; }

// The sequences through the files the main program writes, simulated in
// the current folder with the settings.
EngineRun simulateWith(const std::vector<WorkSequence>& seqs, const RunSettings& settings) {
    // The total is the sum of the sequences' durations, so it agrees with the minutes they cover.
    // Both files go through the current folder, so a caller needs a rig::ScratchFolder alive
    // before the call.
    float minutes = 0;
    for (const WorkSequence& s : seqs) minutes += s.duration;
    writeWorkSequenceFile(minutes, seqs, "Y");
    return simulate(readWorkSequence("ZEL.ASC"), settings);
}

// Splits at each CR LF and drops the line ends. Text after the last CR LF is not returned:
// "a\r\nb" gives "a" alone, so an unfinished last line shows up as a missing one.
std::vector<std::string> lines(const std::string& bytes) {
    std::vector<std::string> out;
    // The search result is kept in end while the condition tests it; start then steps over the two
    // characters of the line end.
    for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(bytes.substr(start, end - start));
    return out;
}

RunSettings settingsOf(Edition edition, float mass, float height, bool drinking) {
    RunSettings s;
    s.edition = edition;
    s.bodyMass = mass;
    s.bodyHeight = height;
    s.drinking = drinking;
    return s;
}

}  // namespace

// Values spelled out but equal to the defaults must count as default too, and a lone "--" is
// accepted as the end of the options. The second command line puts the options in another order,
// since their order must not matter.
TEST(EngineOptions, ChooseEditionWorkerAndWalking) {
    EXPECT_TRUE(isDefault(parseEngineOptions({}).settings));
    EXPECT_TRUE(isDefault(parseEngineOptions({"--edition", "2004", "--mass", "75", "--height", "1.80", "--"}).settings));
    EngineOptions o = parseEngineOptions(
        {"--no-drinking", "--height", "1.65", "--walking", "W.TXT", "--mass", "60", "--edition", "2023"});
    EXPECT_EQ(o.settings.edition, Edition::iso7933_2023);
    EXPECT_EQ(o.settings.bodyMass, 60);
    EXPECT_EQ(o.settings.bodyHeight, 1.65f);
    EXPECT_FALSE(o.settings.drinking);
    EXPECT_EQ(o.walkingFile, "W.TXT");
}

// Each row pairs a command line with the exact text of its refusal. The rows cover values outside
// the range, trailing text (60kg), overflow (1E+999), empty values, repeated options and arguments
// that are not options at all.
TEST(EngineOptions, RefusesWhatItCannotSimulate) {
    struct Case {
        std::vector<std::string> args;
        bool unknown;         // an unknown argument, named alone
        const char* message;  // what() of the refusal
    };
    const Case cases[] = {
        {{"--edition", "2020"}, false, "--edition takes 2004 or 2023, not 2020"},
        {{"--edition"}, false, "--edition needs a value"},
        {{"--mass", "nan"}, false, "--mass takes a body mass from 30 to 200 kg, not nan"},
        {{"--mass", "-70"}, false, "--mass takes a body mass from 30 to 200 kg, not -70"},
        {{"--mass", "250"}, false, "--mass takes a body mass from 30 to 200 kg, not 250"},
        {{"--mass", "60kg"}, false, "--mass takes a body mass from 30 to 200 kg, not 60kg"},
        {{"--mass", "1E+999"}, false, "--mass takes a body mass from 30 to 200 kg, not 1E+999"},
        {{"--height", "180"}, false, "--height takes a body height from 1.2 to 2.2 m, not 180"},
        {{"--height", ""}, false, "--height takes a body height from 1.2 to 2.2 m, not "},
        {{"--mass", "60", "--mass", "70"}, false, "--mass given twice"},
        {{"--no-drinking", "--no-drinking"}, false, "--no-drinking given twice"},
        {{"--walking", ""}, false, "--walking needs a file name"},
        {{"--weight", "60"}, true, "--weight"},
        {{"--mass=60"}, true, "--mass=60"},
        {{"--", "ZEL.ASC"}, true, "ZEL.ASC"},
        {{"--help", "--mass", "60"}, true, "--help"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Two exception types are possible, and each handler checks the flag of the row, so the
        // right text thrown as the wrong type still fails. Any other exception escapes and fails
        // the test.
        try {
            parseEngineOptions(c.args);
            // Reached only when the parser returns normally. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "taken";
        } catch (const UnknownArgument& e) {
            EXPECT_TRUE(c.unknown);
            // The exception carries the bare argument; the words "unknown argument: " appear in
            // what the program prints, as the next test expects.
            EXPECT_EQ(std::string(e.what()), c.message);
        } catch (const BadOptionValue& e) {
            EXPECT_FALSE(c.unknown);
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// The real zelcalc says what it refuses and points to its help, with status
// 2, before it reads or writes any file.
TEST(EngineProgram, BadOptionsLeaveEarlierOutputsUntouched) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // The shell splits these strings into arguments. In "-- --" the first ends the options, so the
    // second is an ordinary argument and is refused by name.
    const Case cases[] = {
        {"--edition 2020", "zelcalc: --edition takes 2004 or 2023, not 2020\n"},
        {"--mass nan", "zelcalc: --mass takes a body mass from 30 to 200 kg, not nan\n"},
        {"--height -1.8", "zelcalc: --height takes a body height from 1.2 to 2.2 m, not -1.8\n"},
        {"--frobnicate", "zelcalc: unknown argument: --frobnicate\n"},
        {"--mass 60 --help", "zelcalc: unknown argument: --help\n"},
        {"-- --", "zelcalc: unknown argument: --\n"},
        {"--mass 60 --mass 70", "zelcalc: --mass given twice\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        rig::ScratchFolder dir;
        // The work sequence is a valid one, so the options are the one reason left for the run to
        // fail.
        writeWorkSequenceFile(2, {hotShift(2)}, "N");
        // Marker texts stand in for the outputs of an earlier run with the same letter; a program
        // that opened its outputs before checking the options would truncate or replace them.
        writeFile("ZEL-N.ASC", "earlier results\r\n");
        writeFile("ZEL-N.G57", "earlier series\r\n");
        std::string errors;
        // Status 2 belongs to a bad command line; a bad input file gives 1, as the walking file
        // test below expects.
        EXPECT_EQ(runZelcalc(&errors, c.arguments), 2);
        EXPECT_EQ(errors, std::string(c.message) + "Try 'zelcalc --help' for more information.\n");
        EXPECT_EQ(readFile("ZEL-N.ASC"), "earlier results\r\n");
        EXPECT_EQ(readFile("ZEL-N.G57"), "earlier series\r\n");
    }
}

// A lighter, shorter worker: a smaller body surface, water-loss limits of
// her own mass, other results; the results file says who was simulated, and
// the main program's reader takes the run as before.
TEST(EngineProgram, BodyMassAndHeightAreTheWorkersOwn) {
    rig::ScratchFolder dir;
    writeWorkSequenceFile(480, {hotShift(480)}, "Y");
    std::string errors;
    ASSERT_EQ(runZelcalc(&errors), 0) << errors;
    // Kept now because the second run writes the same file again.
    const std::string standard = readFile("ZEL-Y.ASC");
    ASSERT_EQ(runZelcalc(&errors, "--mass 60 --height 1.65"), 0) << errors;
    const std::vector<std::string> r = lines(readFile("ZEL-Y.ASC"));
    // Seven result lines plus four for the settings. This has to be an ASSERT, because the checks
    // below index up to r[10].
    ASSERT_EQ(r.size(), 11u);
    // The limits are 7.5 % and 5 % of body mass: 60 kg gives 4500 g and 3000 g, where the standard
    // 75 kg gives 5625 g and 3750 g.
    EXPECT_EQ(r[5], "Dmax50 (g), 4500 ");
    EXPECT_EQ(r[6], "Dmax95 (g), 3000 ");
    EXPECT_EQ(r[7], "ISO 7933 edition, 2004 ");
    EXPECT_EQ(r[8], "Body mass (kg), 60 ");
    EXPECT_EQ(r[9], "Body height (m), 1.65 ");
    EXPECT_EQ(r[10], "Drinking allowed (1 yes 0 no), 1 ");
    const std::vector<std::string> s = lines(standard);
    for (int i : {0, 1, 3, 4}) EXPECT_NE(r[static_cast<size_t>(i)], s[static_cast<size_t>(i)]) << i;

    RunOutputs out = readRunOutputs("Y", 480);
    const SeriesRow& first = out.rows.front();
    EXPECT_EQ(columnValue(first, 9), 60);
    // The series holds the height in centimetres, while the results line and the settings hold
    // metres.
    EXPECT_EQ(columnValue(first, 10), 165);
    // The body surface from mass and height, about 1.65 m² here. Print forms are compared because
    // the value has been through a text file with 7 digits.
    EXPECT_EQ(printForm(columnValue(first, 12)), printForm(0.202f * std::pow(60.0, 0.425f) * std::pow(1.65, 0.725f)));
    const RunSettings settings = readRunSettings("Y");
    EXPECT_EQ(settings.bodyMass, 60);
    EXPECT_EQ(settings.bodyHeight, 1.65f);
    EXPECT_EQ(settings.edition, Edition::iso7933_2004);
    EXPECT_TRUE(settings.drinking);
}

// Without drinking ISO 7933:2004 shortens both water-loss durations to 0.6
// of themselves; ISO 7933:2023 has one limit, 5 % of body mass, 3 % without
// drinking. Nothing else changes.
TEST(EngineRun, DrinkingAndTheWaterLossLimits) {
    rig::ScratchFolder dir;
    const std::vector<WorkSequence> shift = {hotShift(480)};
    for (Edition edition : {Edition::iso7933_2004, Edition::iso7933_2023}) {
        const EngineState drink = simulateWith(shift, settingsOf(edition, 75, 1.8f, true)).state;
        const EngineState dry = simulateWith(shift, settingsOf(edition, 75, 1.8f, false)).state;
        SCOPED_TRACE(editionYear(edition));
        // Core temperature, sweat total and the heat limit must match exactly: drinking may move
        // the water-loss limits but not the simulated body.
        EXPECT_EQ(dry.Tre.v, drink.Tre.v);
        EXPECT_EQ(dry.sweatSum.v, drink.sweatSum.v);
        EXPECT_EQ(dry.Dlimtre.v, drink.Dlimtre.v);
        if (edition == Edition::iso7933_2004) {
            // 7.5 % and 5 % of 75 kg. Dry, the maximum loss stays at 5625 g, and the duration is
            // what shrinks.
            EXPECT_EQ(drink.Dmax50.v, 5625);
            EXPECT_EQ(drink.Dmax95.v, 3750);
            EXPECT_EQ(dry.Dmax50.v, 5625);
            // The expected product is rounded to single precision, as the stored value is, which
            // is what allows an exact comparison.
            EXPECT_EQ(dry.Dlimloss50.v, static_cast<float>(0.6f * drink.Dlimloss50));
            EXPECT_EQ(dry.Dlimloss95.v, static_cast<float>(0.6f * drink.Dlimloss95));
        } else {
            // Here the maximum loss itself changes, from 5 % of 75 kg (3750 g) to 3 % (2250 g).
            // Both fields of each pair carry the one limit, so their durations must agree as well.
            EXPECT_EQ(drink.Dmax50.v, 3750);
            EXPECT_EQ(drink.Dmax95.v, 3750);
            EXPECT_EQ(dry.Dmax50.v, 2250);
            EXPECT_EQ(dry.Dmax95.v, 2250);
            EXPECT_EQ(drink.Dlimloss50.v, drink.Dlimloss95.v);
            EXPECT_EQ(dry.Dlimloss50.v, dry.Dlimloss95.v);
            // The first minute whose water loss reaches 3 % of 75 kg.
            EXPECT_LT(dry.Dlimloss95, drink.Dlimloss95);
        }
    }
}

// The forms in which the editions differ, on one first minute that shows
// each of them (wind above 3 m/s, reflective clothing); what depends on the
// inputs alone stays the same.
TEST(EngineRun, EditionsDifferInTheirOwnFormsOnly) {
    rig::ScratchFolder dir;
    // A single minute, so the state returned is that of the first minute, before differences
    // between the editions can build up in later ones.
    WorkSequence minute{1, 30, 2, 45, 4, 250, 0, 2, 0.8f};
    minute.Fr = 0.85f;
    minute.Ap = 0.3f;
    const EngineState a = simulateWith({minute}, {}).state;
    const EngineState b = simulateWith({minute}, settingsOf(Edition::iso7933_2023, 75, 1.8f, true)).state;
    // With 0.8 clo this is 1.24 in 2004 and 1.224 in 2023.
    EXPECT_EQ(a.fcl.v, static_cast<float>(1 + 0.3f * 0.8f));
    EXPECT_EQ(b.fcl.v, static_cast<float>(1 + 0.28f * 0.8f));
    // Both editions weight the ordinary part of the clothing with 0.97. For the reflective part
    // 2004 takes Fr itself and 2023 takes 1 − Fr, so these inputs give 0.934 and 0.724.
    EXPECT_EQ(a.epsCl.v, static_cast<float>((1.0 - 0.3f) * 0.97f + 0.3f * 0.85f));
    EXPECT_EQ(b.epsCl.v, static_cast<float>((1.0 - 0.3f) * 0.97f + 0.3f * (1.0 - 0.85f)));
    // With a body surface of about 1.938 m², 250 W is M ≈ 129 W/m², and (129 − 32) × 1.938 ≈ 188
    // lies below the floor of 250.
    EXPECT_EQ(a.SWmax.v, 312.5f);  // (M − 32) Adu raised to 250, × 1.25
    EXPECT_EQ(b.SWmax.v, 500);
    EXPECT_EQ(b.Cbody.v, static_cast<float>(3490 * 75 / b.Adu / 60));
    EXPECT_NE(a.Cbody.v, b.Cbody.v);
    // For M ≈ 129 W/m² this is about 0.27 + 36.8 = 37.07 °C.
    EXPECT_EQ(b.TcrEqM.v, static_cast<float>(0.0036f * (b.M - 55) + 36.8f));
    EXPECT_NE(a.TcrEqM.v, b.TcrEqM.v);
    EXPECT_EQ(b.Tsk.v, b.Tskeq.v);
    EXPECT_NE(a.Tsk.v, a.Tskeq.v);
    EXPECT_NE(a.CORia.v, b.CORia.v);  // 2023 on the air velocity clamped to 3 m/s
    // Pointers to members let one loop compare the same field of both states. A field whose form
    // differs between the editions must not be added to this list.
    for (auto q : {&EngineState::Adu, &EngineState::Iclst, &EngineState::Vaux, &EngineState::Waux, &EngineState::Tskeq,
                   &EngineState::Cres, &EngineState::Eres, &EngineState::Ardu, &EngineState::CORcl})
        EXPECT_EQ((a.*q).v, (b.*q).v);
}

// ISO 7933:2023 starts the skin at equilibrium in the run's first minute
// only, not at each sequence.
TEST(EngineRun, SkinAtEquilibriumInTheFirstMinuteOnly) {
    rig::ScratchFolder dir;
    // The second sequence has a quite different climate and starts at minute 3, so a restart of
    // the skin at each sequence would show there as an equality.
    EngineRun run = simulateWith({hotShift(2), {2, 20, 1, 20, 0.1f, 150, 0, 1, 1}},
                                 settingsOf(Edition::iso7933_2023, 75, 1.8f, true));
    ListReader in(run.minuteSeries, "ZEL-Y.G57");
    // Skips the heading line, so that the next number read is the first of minute 1.
    in.readLine();
    for (int t = 1; t <= 4; ++t) {
        float values[57];
        // All 57 numbers of a minute are read, although two are used, because the reader must
        // stand at the start of the next minute afterwards.
        for (float& v : values) v = in.readSingle();
        // Compares two truths: the pair must be equal in minute 1 and must differ in minutes 2 to
        // 4.
        EXPECT_EQ(values[12] == values[13], t == 1) << t;  // Tskeq, Tsk
    }
}

TEST(RunSettings, ResultsLinesReadBack) {
    rig::ScratchFolder dir;
    // Results without settings lines must read as the defaults, and default settings in turn add
    // no lines, so a default run's results keep their plain form.
    writeFile("ZEL-N.ASC", resultsText({}));
    EXPECT_TRUE(isDefault(readRunSettings("N")));
    EXPECT_EQ(runSettingsLines({}), "");
    // All four values differ from the defaults, so a field that was not written or not read back
    // would be noticed.
    const RunSettings given = settingsOf(Edition::iso7933_2023, 92.5f, 1.93f, false);
    writeFile("ZEL-N.ASC", resultsText({}) + runSettingsLines(given));
    const RunSettings read = readRunSettings("N");
    EXPECT_EQ(read.edition, given.edition);
    EXPECT_EQ(read.bodyMass, given.bodyMass);
    EXPECT_EQ(read.bodyHeight, given.bodyHeight);
    EXPECT_EQ(read.drinking, given.drinking);

    const std::string good = "ISO 7933 edition, 2023 \r\nBody mass (kg), 60 \r\nBody height (m), 1.65 \r\n";
    const std::pair<std::string, const char*> bad[] = {
        {"ISO 7933 edition, 2020 \r\nBody mass (kg), 60 \r\nBody height (m), 1.65 \r\nDrinking allowed (1 yes 0 no), 1 \r\n",
         "Line 8: ISO 7933 edition not 2004 or 2023: ZEL-N.ASC"},
        {good + "Drinking allowed (1 yes 0 no), .5 \r\n", "Line 11: drinking allowed not 1 or 0: ZEL-N.ASC"},
        {good, "Input past end of file: ZEL-N.ASC"},
    };
    for (const auto& [tail, message] : bad) {
        writeFile("ZEL-N.ASC", resultsText({}) + tail);
        try {
            readRunSettings("N");
            ADD_FAILURE() << message;
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// The walking of the sequences numbered as their rows of the work sequence,
// and read back into those rows.
TEST(WalkingFile, WrittenFromTheSequencesAndReadBack) {
    rig::ScratchFolder dir;
    WorkSequence walk = hotShift(2), still = hotShift(3), empty = hotShift(0), slow = hotShift(2);
    // The sequence of zero minutes is marked as walking too, to show that it yields no lines and
    // does not shift the numbering: walk has minutes 1 and 2, still 3 to 5, slow 6 and 7.
    walk.walking = empty.walking = slow.walking = true;
    walk.walkSpeed = 1.2f;
    walk.walkDirection = 90;
    slow.walkSpeed = 0.5f;
    const std::vector<WorkSequence> seqs = {walk, empty, still, slow};
    const std::string text = walkingText(seqs);
    EXPECT_EQ(text, " 1 , 1.2 , 90 \r\n 2 , 1.2 , 90 \r\n 6 , .5 , 0 \r\n 7 , .5 , 0 \r\n");
    writeWorkSequenceFile(7, seqs, "N");
    writeFile("WALK.TXT", text);
    WorkSequenceInput input = readWorkSequence("ZEL.ASC");
    readWalkingFile("WALK.TXT", input);
    // Rows are indexed by minute, and row 0 must stay without walking. The condition is true for
    // 1, 2, 6 and 7.
    for (int m = 0; m <= 7; ++m) EXPECT_EQ(input.rows[static_cast<size_t>(m)].walking, m <= 2 ? m >= 1 : m >= 6) << m;
    EXPECT_EQ(input.rows[2].walkSpeed, 1.2f);
    EXPECT_EQ(input.rows[2].walkDirection, 90);
    EXPECT_EQ(input.rows[7].walkSpeed, 0.5f);
}

// A bad walking file stops the real engine with the file, the line and what
// was expected, before any output changes.
TEST(WalkingFile, BadLinesLeaveEarlierOutputsUntouched) {
    struct Case {
        const char* file;  // nullptr: no walking file
        const char* message;
    };
    const Case cases[] = {
        {nullptr, "File not found: WALK.TXT"},
        {" 2.5 , 1 , 90 \r\n", "Line 1: minute 2.5, expected a whole minute from 1 to 3: WALK.TXT"},
        {" 2 , 1 , 90 \r\n 2 , 1 , 90 \r\n", "Line 2: minute 2, expected a whole minute from 3 to 3: WALK.TXT"},
        {" 4 , 1 , 90 \r\n", "Line 1: minute 4, expected a whole minute from 1 to 3: WALK.TXT"},
        {"\r\n\r\n 1 , 4 , 90 \r\n", "Line 3: walking speed 4 outside 0 ... 3 m/s: WALK.TXT"},
        {" 1 , 1 , -1 \r\n", "Line 1: walking angle -1 outside 0 ... 360 degrees: WALK.TXT"},
        {" 1 , 1 \r\n", "Line 1: three numbers expected: minute, speed (m/s), angle (degrees): WALK.TXT"},
        {" 1 , fast , 90 \r\n", "Line 1: Text where a number belongs: WALK.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        rig::ScratchFolder dir;
        writeWorkSequenceFile(3, {hotShift(3)}, "N");
        writeFile("ZEL-N.ASC", "earlier results\r\n");
        writeFile("ZEL-N.G57", "earlier series\r\n");
        if (c.file) writeFile("WALK.TXT", c.file);
        std::string errors;
        EXPECT_EQ(runZelcalc(&errors, "--walking WALK.TXT"), 1);
        // Unlike a bad option, a bad file is reported without the pointer to the help.
        EXPECT_EQ(errors, std::string("zelcalc: ") + c.message + "\n");
        EXPECT_EQ(readFile("ZEL-N.ASC"), "earlier results\r\n");
        EXPECT_EQ(readFile("ZEL-N.G57"), "earlier series\r\n");
    }
}
