#include "batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "languages.h"

namespace {

using Arguments = std::vector<std::string>;

// Options and files in any order; the last value of an option counts.
TEST(BatchArguments, OptionsAndFilesInAnyOrder) {
    const BatchRequest r = parseBatchArguments({"A.SUR", "--units", "Imperial", "dir/B.sur", "--language", "fr"});
    EXPECT_EQ(r.files, (Arguments{"A.SUR", "dir/B.sur"}));
    ASSERT_TRUE(r.units);
    EXPECT_EQ(*r.units, 1);
    EXPECT_EQ(r.languageCode, "FR");

    const BatchRequest plain = parseBatchArguments({"--units", "imperial", "--units", "si", "A.SUR"});
    EXPECT_EQ(*plain.units, 0);
    EXPECT_EQ(plain.languageCode, "");
    EXPECT_FALSE(parseBatchArguments({"A.SUR"}).units);
}

// Each refusal names what is wrong.
TEST(BatchArguments, RefusedWithTheReason) {
    struct Case {
        Arguments arguments;
        std::string message;
    };
    const Case cases[] = {
        {{}, "No situation file given"},
        {{"--units", "si"}, "No situation file given"},
        {{"A.SUR", "--units"}, "--units needs a value"},
        {{"--units", "metric", "A.SUR"}, "--units takes si or imperial, not metric"},
        {{"--language", "../EN", "A.SUR"}, "--language takes a language code such as EN or FR, not ../EN"},
        {{"--language", "", "A.SUR"}, "--language takes a language code such as EN or FR, not "},
        {{"--jobs", "2", "A.SUR"}, "Unknown option: --jobs"},
    };
    for (const Case& c : cases) {
        try {
            parseBatchArguments(c.arguments);
            ADD_FAILURE() << c.message;
        } catch (const ProgramError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// zel's usage gains the form of the command and a line for each option.
TEST(BatchArguments, UsageNamesEveryOption) {
    const std::string usage = usageText(withBatchReports(zelUsage()));
    EXPECT_NE(usage.find("\n       zel --report [--units si|imperial] [--language EN|FR] FILE.SUR ...\n"),
              std::string::npos)
        << usage;
    for (const char* option : {"--report FILE.SUR ...  ", "--units si|imperial  ", "--language EN|FR  "})
        EXPECT_NE(usage.find(std::string("\n  ") + option), std::string::npos) << option << "\n" << usage;
    EXPECT_NE(usage.find("\nWith --report,"), std::string::npos) << usage;
}

}  // namespace
