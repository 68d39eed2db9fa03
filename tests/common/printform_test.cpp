#include "printform.h"

#include <gtest/gtest.h>

struct PrintCase {
    float value;
    const char* text;
};

TEST(PrintForm, WorkedExamples) {
    const PrintCase cases[] = {
        {37.5f, " 37.5 "},        {-0.5f, "-.5 "},         {0.0775f, " .0775 "},
        {0.01234567f, " 1.234567E-02 "}, {0.0123456f, " .0123456 "}, {75, " 75 "},
        {1000000, " 1000000 "},   {12345678, " 1.234568E+07 "}, {1e-8f, " 1E-08 "},
        {0, " 0 "},               {100, " 100 "},          {60, " 60 "},
        {0.3f, " .3 "},           {1.937872f, " 1.937872 "}, {36.8f, " 36.8 "},
        {-2.5f, "-2.5 "},         {1e7f, " 1E+07 "},        {9999999.5f, " 1E+07 "},
    };
    for (const PrintCase& c : cases) EXPECT_EQ(printForm(c.value), c.text) << c.value;
}

TEST(PrintForm, StringAndFieldText) {
    EXPECT_EQ(stringForm(37.5f), " 37.5");
    EXPECT_EQ(stringForm(-0.5f), "-.5");
    EXPECT_EQ(fieldText(0.1f), ".1");
    EXPECT_EQ(fieldText(25), "25");
    EXPECT_EQ(fieldText(-3.5f), "-3.5");
    EXPECT_EQ(fieldText(1234567.8f), "1234568");
}
