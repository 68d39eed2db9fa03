/*
 * Checks how the arguments of a batch report become a BatchRequest, and how the usage text
 * describes them. The parser is handed lists of arguments already split, so no shell or program
 * name takes part, and the files named are not created here. Accepted lists are judged by the
 * fields of the request returned, refused ones by the full text of the ProgramError thrown. The
 * tests share no state and can run in any order.
 */
#include "batch/batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages.h"

namespace {

using Arguments = std::vector<std::string>;

// Options and files in any order; after "--" every argument is a file, and
// "-" alone is one anywhere.
TEST(BatchArguments, OptionsAndFilesInAnyOrder) {
    // Mixed case is deliberate: "Imperial" is accepted as units 1, and "fr" comes back as "FR".
    const BatchRequest r = parseBatchArguments({"A.SUR", "--units", "Imperial", "dir/B.sur", "--language", "fr"});
    EXPECT_EQ(r.files, (Arguments{"A.SUR", "dir/B.sur"}));
    // Stops the test here when no units were stored, since the next line dereferences the
    // optional.
    ASSERT_TRUE(r.units);
    EXPECT_EQ(*r.units, 1);
    EXPECT_EQ(r.languageCode, "FR");

    EXPECT_FALSE(r.quiet);

    // The first "--" ends the options and is dropped. After it "--units" is a file name that takes
    // no value, and the second "--" is kept as a file too.
    const BatchRequest plain = parseBatchArguments({"-", "--quiet", "--", "--units", "-x.SUR", "--"});
    EXPECT_EQ(plain.files, (Arguments{"-", "--units", "-x.SUR", "--"}));
    EXPECT_FALSE(plain.units);
    EXPECT_EQ(plain.languageCode, "");
    EXPECT_TRUE(plain.quiet);
}

// --plan and its settings: the sequences, then what F11 asks, with its
// defaults where a setting is not given.
TEST(BatchArguments, PlanWithItsSettings) {
    const BatchRequest r =
        parseBatchArguments({"--plan", "3,4", "A.SUR", "--cycle", "90", "--protect", "Both", "--shift", "600"});
    EXPECT_TRUE(r.plan);
    EXPECT_EQ(r.planRequest.workSequence, 3);
    EXPECT_EQ(r.planRequest.restSequence, 4);
    EXPECT_EQ(r.planRequest.shift, 600);
    EXPECT_EQ(r.planRequest.cycle, 90);
    EXPECT_EQ(r.planRequest.protect, Protect::Both);

    // Only the sequences are given, so shift, cycle and protection must come from the defaults.
    const BatchRequest plain = parseBatchArguments({"--plan", "1,2", "A.SUR"});
    EXPECT_EQ(plain.planRequest.shift, kDefaultShift);
    EXPECT_EQ(plain.planRequest.cycle, kDefaultCycle);
    EXPECT_EQ(plain.planRequest.protect, Protect::NonAcclimatised);
    EXPECT_FALSE(parseBatchArguments({"A.SUR"}).plan);
    EXPECT_FALSE(parseBatchArguments({"A.SUR"}).editions);
    // The value is accepted with a capital, as for --units.
    EXPECT_EQ(parseBatchArguments({"--editions", "Current", "--plan", "1,2", "A.SUR"}).editions, Editions::current);
}

// Each refusal names what is wrong.
TEST(BatchArguments, RefusedWithTheReason) {
    struct Case {
        Arguments arguments;
        std::string message;
    };
    // Some rows hinge on a detail: in "--units si" the value is consumed, so no file remains;
    // repeating an option is refused even with the same value; a single --report in the list
    // already counts as the second; a cycle of 120 fails because the shift is 100, not because of
    // a fixed limit.
    const Case cases[] = {
        {{}, "No situation file given"},
        {{"--units", "si"}, "No situation file given"},
        {{"A.SUR", "--units"}, "--units needs a value"},
        {{"--units", "metric", "A.SUR"}, "--units takes si or imperial, not metric"},
        {{"--language", "../EN", "A.SUR"}, "--language takes a language code such as EN or FR, not ../EN"},
        {{"--language", "", "A.SUR"}, "--language takes a language code such as EN or FR, not "},
        {{"--units", "si", "--"}, "No situation file given"},
        {{"--jobs", "2", "A.SUR"}, "Unknown option: --jobs"},
        {{"-x.SUR"}, "Unknown option: -x.SUR"},
        {{"--units", "imperial", "--units", "imperial", "A.SUR"}, "--units given twice"},
        {{"--quiet", "A.SUR", "--quiet"}, "--quiet given twice"},
        {{"A.SUR", "--report", "B.SUR"}, "--report given twice"},
        {{"--plan", "1,2", "--plan", "3,4", "A.SUR"}, "--plan given twice"},
        {{"--plan", "1", "A.SUR"}, "--plan takes a work and a rest sequence such as 1,2, not 1"},
        {{"--plan", "1,21", "A.SUR"}, "--plan takes a work and a rest sequence such as 1,2, not 1,21"},
        {{"--plan", "0,2", "A.SUR"}, "--plan takes a work and a rest sequence such as 1,2, not 0,2"},
        {{"--plan", "1,2", "--shift", "1001", "A.SUR"}, "--shift takes whole minutes from 1 to 1000, not 1001"},
        {{"--plan", "1,2", "--shift", "4.5", "A.SUR"}, "--shift takes whole minutes from 1 to 1000, not 4.5"},
        {{"--plan", "1,2", "--shift", "100", "--cycle", "120", "A.SUR"},
         "--cycle takes whole minutes from 1 to the shift, not 120"},
        {{"--plan", "1,2", "--protect", "acclimatised", "A.SUR"},
         "--protect takes unacclimatised or both, not acclimatised"},
        {{"--cycle", "90", "--shift", "600", "A.SUR"}, "--cycle goes with --plan"},
        {{"--editions", "2023", "A.SUR"}, "--editions takes specified or current, not 2023"},
    };
    for (const Case& c : cases) {
        try {
            parseBatchArguments(c.arguments);
            // Reached only when the parser accepted the list; the expected message identifies the
            // row. An exception of another type is not caught here and ends the test, leaving the
            // later rows unchecked.
            ADD_FAILURE() << c.message;
        } catch (const ProgramError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// zel's usage gains the form of the command and a line for each option.
TEST(BatchArguments, UsageNamesEveryOption) {
    const std::string usage = usageText(withBatchReports(zelUsage()));
    // The newlines at both ends make the search match one whole line of the usage, not a part of a
    // longer one.
    EXPECT_NE(usage.find("\n       zel --report [--units si|imperial] [--language EN|FR] [--editions specified|current] "
                         "[--quiet] FILE.SUR ...\n"),
              std::string::npos)
        << usage;
    EXPECT_NE(usage.find("\n       zel --report --plan WORK,REST [OPTION ...] FILE.SUR ...\n"), std::string::npos)
        << usage;
    // The line break and indent before, and the two spaces after, tie each match to the option's
    // own line: "[--quiet]" in the command form would not satisfy "--quiet  ".
    for (const char* option : {"--report FILE.SUR ...  ", "--units si|imperial  ", "--language EN|FR  ", "--quiet  ",
                               "--editions specified|current  ",
                               "--plan WORK,REST  ", "--shift MIN  ", "--cycle MIN  ", "--protect unacclimatised|both  "})
        EXPECT_NE(usage.find(std::string("\n  ") + option), std::string::npos) << option << "\n" << usage;
    EXPECT_NE(usage.find("\nWith --report,"), std::string::npos) << usage;
    EXPECT_NE(usage.find("\nWith --plan,"), std::string::npos) << usage;
}

}  // namespace
