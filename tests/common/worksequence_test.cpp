/*
 * Pins the text made from work sequences, one numbered row per minute, down to spacing, number
 * forms such as .3 and CR LF ends, then checks that ZEL.ASC holds the same bytes. The file test
 * runs in a temporary folder, since the name is relative to the current directory.
 */
#include "exchange/worksequence.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

WorkSequence sequence(float duration, float ta) { return {duration, ta, 2.5f, 40, 0.3f, 180, 0, 2, 0.6f}; }

// The two closing zeros have no counterpart among the values sequence() gives.
std::string row(int minute, const char* ta) {
    return " " + std::to_string(minute) + " , " + ta + " , 2.5 , 40 , .3 , 180 , 0 , 2 , .6 , 0 , 0 \r\n";
}

}  // namespace

TEST(WorkSequenceWriter, RowsNumberedAcrossSequences) {
    struct Case {
        std::vector<WorkSequence> seqs;
        std::string rows;
    };
    // A zero duration uses up no row number; 2.5 minutes give two rows.
    const Case cases[] = {
        {{sequence(2, 35), sequence(3, 20)}, row(1, "35") + row(2, "35") + row(3, "20") + row(4, "20") + row(5, "20")},
        {{sequence(0, 35), sequence(3, 20)}, row(1, "20") + row(2, "20") + row(3, "20")},
        {{sequence(0, 35)}, ""},
        {{sequence(2.5f, 35), sequence(1, 20)}, row(1, "35") + row(2, "35") + row(3, "20")},
    };
    // The rows follow the sequences whatever total line 1 gives.
    for (const Case& c : cases) {
        std::string text = workSequenceText(5, c.seqs, "N");
        size_t firstEnd = text.find("\r\n") + 2;
        EXPECT_EQ(text.substr(firstEnd), c.rows);
    }
    EXPECT_EQ(workSequenceText(60, {sequence(60, 35)}, "Y").substr(0, 7), " 60 ,Y\r");
    EXPECT_EQ(workSequenceText(5.5f, {}, "N"), " 5.5 ,N\r\n");
}

TEST(WorkSequenceWriter, TotalIsTheLastRowWritten) {
    char tmpl[] = "/tmp/zel-writer-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    // With a null buffer getcwd allocates the path, hence the free below.
    char* previous = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir(tmpl), 0);
    std::vector<WorkSequence> fractions = {sequence(2.5f, 35), sequence(2.5f, 20)};
    EXPECT_EQ(writeWorkSequenceFile(5, fractions, "N"), 4);
    std::ifstream in("ZEL.ASC", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), workSequenceText(5, fractions, "N"));
    EXPECT_EQ(bytes.str().substr(0, 7), " 5 ,N\r\n");
    EXPECT_EQ(writeWorkSequenceFile(3, {sequence(0, 1), sequence(3, 2)}, "Y"), 3);
    ::unlink("ZEL.ASC");
    EXPECT_EQ(::chdir(previous), 0);
    std::free(previous);
    ::rmdir(tmpl);
}
