/*
 * Checks reading comma-separated values from a text held in memory, where a ListReader moves
 * forward through the bytes with each call and line ends separate values as commas do. Numbers can
 * be read as double, as float or rounded to whole, and texts with or without quotes. Failures are
 * FileErrors that carry the name given to the reader. leadingNumber is checked apart, as it takes
 * a text without a reader.
 */
#include "listinput.h"

#include <gtest/gtest.h>

#include "fileerror.h"

TEST(ListInput, NumbersAndTextsAcrossSeparators) {
    // Blanks around a value are dropped, a comma within quotes belongs to the text, and nothing
    // between two commas reads as 0.
    ListReader r(" 60 ,N\r\n 1 , 35 , 2.5 ,\"a, b\" , plain text  \r\n1.2E-02,,-3\r\n", "X");
    EXPECT_EQ(r.readNumber(), 60);
    EXPECT_EQ(r.readText(), "N");
    EXPECT_EQ(r.readNumber(), 1);
    EXPECT_EQ(r.readNumber(), 35);
    EXPECT_EQ(r.readNumber(), 2.5);
    EXPECT_EQ(r.readText(), "a, b");
    EXPECT_EQ(r.readText(), "plain text");
    EXPECT_DOUBLE_EQ(r.readNumber(), 0.012);
    EXPECT_EQ(r.readNumber(), 0);
    EXPECT_EQ(r.readNumber(), -3);
    EXPECT_TRUE(r.atEnd());
    try {
        r.readNumber();
        FAIL();
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), "Input past end of file");
        EXPECT_EQ(e.file(), "X");
    }
}

TEST(ListInput, WholeNumbersRoundHalfToEven) {
    // Only exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.6 simply
    // gives 3.
    ListReader r("2.5,3.5,-2.5,2.6,1.5", "X");
    EXPECT_EQ(r.readInteger(), 2);
    EXPECT_EQ(r.readInteger(), 4);
    EXPECT_EQ(r.readInteger(), -2);
    EXPECT_EQ(r.readInteger(), 3);
    EXPECT_EQ(r.readInteger(), 2);
}

TEST(ListInput, EveryNumberSpellingReadsAsItsValue) {
    // D marks an exponent just as E does, so 1D2 is 100.
    ListReader r("-.5,1.,+2,1D2,1.234567E-02,-0,.0775,12345678", "X");
    const double expected[] = {-0.5, 1, 2, 100, 0.01234567, 0, 0.0775, 12345678};
    for (double e : expected) EXPECT_EQ(r.readNumber(), e);
}

TEST(ListInput, TextWhereANumberBelongsIsAnError) {
    // The C library's strtod would accept inf and -nan, and would read 12 from 12abc; here the
    // whole field must be a number.
    for (const char* text : {"12abc,", "inf,", "-nan,", "1.2.3,", "--1,"}) {
        ListReader r(text, "ZEL.ASC");
        EXPECT_THROW(r.readNumber(), FileError) << text;
    }
}

TEST(ListInput, NumbersBeyondTheirTypeOverflow) {
    // A refused value is still passed over, so each read meets the next one. 1E+99 fits a double
    // but not a float, and 1E-999 becomes 0 without an error.
    ListReader r("1E+999,-1E+999,1E+99,3.402823E+38,1E-999", "X");
    for (int i = 0; i < 2; ++i) {
        try {
            r.readNumber();
            ADD_FAILURE() << "an infinite number was read";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), "Overflow: X");
        }
    }
    EXPECT_THROW(r.readSingle(), FileError);
    EXPECT_EQ(r.readSingle(), 3.402823e38f);
    EXPECT_EQ(r.readSingle(), 0);
}

// A value that repeats the text before it in its column takes its value
// again; any other text is read anew, a longer or shorter one too, and a
// bad one fails as it would on its own.
TEST(ListInput, ARepeatedTextReadsAsItsValue) {
    const char* column = "45,45,4,4,45,450,-45,,45 ,1D1,1E1,1E+99";
    ListReader plain(column, "X"), repeating(column, "X");
    ListReader::RepeatedSingle last;
    for (int i = 0; i < 11; ++i) EXPECT_EQ(repeating.readSingle(last), plain.readSingle()) << "value " << i + 1;
    EXPECT_THROW(repeating.readSingle(last), FileError);
    // The failed 1E+99 leaves the value of 1E1 before it in place.
    EXPECT_EQ(last.value, 10);
}

TEST(ListInput, WholeLineReadsUpToCrAndSkipsLf) {
    ListReader r("first, line\r\nsecond\r\n", "X");
    EXPECT_EQ(r.readLine(), "first, line");
    EXPECT_EQ(r.readLine(), "second");
}

TEST(ListInput, LeadingNumberOfAText) {
    // used counts the characters taken: 1.2 is three, and the second point ends the number.
    size_t used = 0;
    EXPECT_EQ(leadingNumber("1.2.3", &used), 1.2);
    EXPECT_EQ(used, 3u);
    EXPECT_EQ(leadingNumber("", &used), 0);
    EXPECT_EQ(used, 0u);
    EXPECT_EQ(leadingNumber("  007"), 7);
    EXPECT_EQ(leadingNumber("abc"), 0);
}
