/*
 * Charts are built through ChartKit calls and then checked from three sides: the axis scales the
 * kit would show, the pixels ScreenImage renders, and the PDF that chartPdf returns. Each chart
 * test opens a chart first, since ranges, curves and titles go to the open one. Text conversion
 * from code page 437 is checked on its own.
 */
#include "chartdraw.h"

#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

#include <string>

TEST(ChartDraw, AxisWithoutAcceptedRangeIsFittedToTheCurves) {
    ChartKit kit;
    kit.openChart(0, 0, 100, 100);
    float x[] = {0, 1, 2, 59}, y[] = {0, 36.9f, 37.4f, 37.8f};
    kit.addCurve(x, y, 4);
    // Lower 5 lies above upper 1 and the count is 0, so the scale shown must come from the curve
    // instead.
    kit.setAxisRange(kAxisValue, 5, 1, 0);  // refused
    AxisScale s = shownScale(kit.charts().back(), kAxisValue);
    EXPECT_LE(s.lower, 0);
    EXPECT_GE(s.upper, 37.8);
    EXPECT_GE(s.divisions, kMinDivisions);
    EXPECT_LE(s.divisions, kMaxDivisions);
    // No time range was given: the last x, 59, is rounded up to 60.
    AxisScale t = shownScale(kit.charts().back(), kAxisTime);
    EXPECT_EQ(t.lower, 0);
    EXPECT_EQ(t.upper, 60);
    kit.setAxisRange(kAxisValue, 36.6, 38, 7);
    s = shownScale(kit.charts().back(), kAxisValue);
    EXPECT_EQ(s.lower, 36.6);
    EXPECT_EQ(s.divisions, 7);
}

TEST(ChartDraw, ScreenShowsCurveInItsColourOnBlack) {
    ChartKit kit;
    kit.openChart(0, 0, 100, 100);
    kit.setAxisRange(kAxisTime, 0, 10, 5);
    kit.setAxisRange(kAxisValue, 0, 10, 5);
    kit.setCurveColour(12);
    // Value 5 on 0 to 10 is half height: 480 * 0.49 = 235.2, so row 235.
    float x[] = {0, 10}, y[] = {5, 5};  // a horizontal line across the middle
    kit.addCurve(x, y, 2);
    ScreenImage image;
    image.render(kit, {});
    EXPECT_EQ(image.pixel(2, 2), 0x000000u);
    // The plotting area spans 10.5 %..95.5 % of the width, 13.5 %..84.5 % of the height.
    int yMid = static_cast<int>(480 * (0.135 + 0.845) / 2);
    int hits = 0;
    // Rows 234 to 236 are all tried, as rounding may move the line by one.
    for (int dy = -1; dy <= 1; ++dy) hits += image.pixel(320, yMid + dy) == screenPalette()[12];
    EXPECT_GE(hits, 1);
    // Nothing of the curve far above it.
    EXPECT_NE(image.pixel(320, yMid - 40), screenPalette()[12]);
}

TEST(ChartDraw, HardcopyIsAVectorPdfPage) {
    ChartKit kit;
    kit.openChart(0, 0, 100, 100);
    kit.setTitle("tre (C)");
    float x[] = {0, 1, 2}, y[] = {0, 37, 37.2f};
    kit.addCurve(x, y, 3);
    std::string pdf = chartPdf(kit);
    ASSERT_GT(pdf.size(), 500u);
    EXPECT_EQ(pdf.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_EQ(pdf.find("/Subtype /Image"), std::string::npos);  // lines and text, no bitmap
    EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
}

// The footer identifies the hardcopy under the chart, as a reader's tools
// read it back (code page 437 text turned into the PDF's own).
TEST(ChartDraw, HardcopyCarriesItsFooter) {
    ChartKit kit;
    kit.openChart(0, 0, 100, 100);
    kit.setTitle("tre (C)");
    float x[] = {0, 1, 2}, y[] = {0, 37, 37.2f};
    kit.addCurve(x, y, 3);
    const std::string footer = "Fonderie (FOUNDRY.SUR)  -  sujet acclimat\x82  -  2026-12-23  -  ZEL, grafzel";
    // mkstemp overwrites the X's in place, so this must be a writable array.
    char name[] = "/tmp/zelfooterXXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    const std::string pdf = chartPdf(kit, footer);
    ASSERT_EQ(::write(fd, pdf.data(), pdf.size()), static_cast<ssize_t>(pdf.size()));
    ::close(fd);
    std::string text;
    // popen succeeds even where pdftotext is not installed; the text then stays empty and the last
    // check fails.
    FILE* pipe = popen(("pdftotext " + std::string(name) + " -").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    pclose(pipe);
    std::remove(name);
    EXPECT_NE(text.find("Fonderie (FOUNDRY.SUR) - sujet acclimaté - 2026-12-23 - ZEL, grafzel"), std::string::npos)
        << text;
}

TEST(ChartDraw, Cp437TextBecomesUtf8) {
    // The literal is split because C is a hex digit and would otherwise join the \xF8 escape.
    EXPECT_EQ(printableUtf8OfCp437("tre (\xF8" "C)"), "tre (\xC2\xB0" "C)");
    EXPECT_EQ(printableUtf8OfCp437("Temp\x82rature"), "Temp\xC3\xA9rature");
    EXPECT_EQ(printableUtf8OfCp437("\xCD"), "\xE2\x95\x90");
}
