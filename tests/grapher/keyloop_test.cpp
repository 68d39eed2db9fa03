#include "keyloop.h"

#include <algorithm>
#include <cmath>

#include <memory>

#include "display.h"
#include "fileerror.h"
#include "grapherfolder.h"
#include "grasubpg.h"
#include "keyboard.h"
#include "plot.h"
#include "axes.h"
#include "chartdraw.h"
#include "scripted.h"
#include "pdfWords.h"
#include "series.h"

namespace {

// Strips trailing blanks only, so indentation still counts in a comparison; a row of blanks
// becomes the empty string.
std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

// The grapher started on a run, its first chart drawn, keys from a script.
class KeyLoop : public GrapherFolder {
protected:
    // The order counts: the run's files must exist before startGrapher reads them, and the time
    // axis is prepared before the first drawing. Resetting g and the screen lets a test call this
    // again, with drawings() back at 1.
    void start(int minutes) {
        g = Grapher{};
        prepareRun(minutes);
        startGrapher(g);
        screen = std::make_unique<ChartScreen>(display, keyboard);
        prepareTimeAxis(g);
        drawChart(g, *screen);
    }
    // Runs the loop until F12 or until the script runs out; true after F12.
    bool run() {
        try {
            runKeyLoop(g, *screen);
            return true;
        } catch (const ScriptEnded&) {
            // The usual end of a test: the loop, a dialog or a prompt wanted one more key. Other
            // exceptions pass through and fail the test.
            return false;
        }
    }
    // Only queues the key; nothing reacts until run.
    void press(int scanCode, int times = 1) {
        for (int i = 0; i < times; ++i) backend.press(scanCode);
    }
    // The newest chart lies last; a redraw by F1 leaves the older ones below it in the list.
    const Chart& chart() const { return screen->kit().charts().back(); }
    // Counts the charts the kit holds now, not the drawings ever made: closing the old chart
    // before a new one keeps this at 1.
    size_t drawings() const { return screen->kit().charts().size(); }
    std::string title() const { return trimmed(chart().title); }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (const std::string& row : display.gridText()) out.push_back(trimmed(row));
        return out;
    }

    // Declaration order matters: display is built on backend and keyboard on both, and destruction
    // runs backwards, so the screen goes before what it was given.
    ScriptedBackend backend;
    Display display{backend, Mode::Text};
    Keyboard keyboard{backend, display};
    Grapher g;
    std::unique_ptr<ChartScreen> screen;
};

TEST_F(KeyLoop, PageKeysCycleThroughTheThreeQuantities) {
    start(60);
    const char* tre = "tre (C)";
    const char* swp = "SWp (W/m2)";
    const char* loss = "Water loss (g)";
    EXPECT_EQ(title(), tre);
    struct Step {
        int key;
        int column;
        const char* title;
        int shown;  // the column of the minute series drawn: SWp for the sweat chart
    } steps[] = {
        {scan::PgUp, 57, loss, 57}, {scan::PgUp, 56, swp, 47}, {scan::PgUp, 55, tre, 55},
        {scan::PgDn, 56, swp, 47},  {scan::PgDn, 57, loss, 57}, {scan::PgDn, 55, tre, 55},
    };
    for (const Step& s : steps) {
        press(s.key);
        run();
        EXPECT_EQ(g.plottedColumn, s.column);
        EXPECT_EQ(title(), s.title);
        EXPECT_EQ(drawings(), 1u);  // the page keys close the old chart first
        EXPECT_EQ(g.value[59], static_cast<float>(typicalValue(59, s.shown)));
    }
}

TEST_F(KeyLoop, EveryCountedKeyAdvancesTheRefreshCounter) {
    start(60);
    // Seventy-five counted keys are the most that pass without a redraw.
    press(scan::Left, 75);
    backend.type("a ");  // ordinary characters count for nothing
    run();
    EXPECT_EQ(drawings(), 1u);
    press(scan::Left);
    run();
    EXPECT_EQ(drawings(), 2u);  // the 76th redraws over the open chart
    EXPECT_EQ(g.loop.refreshCounter, 0);

    // F1 redraws and counts as the first key: the 75th Left redraws again.
    press(scan::F1);
    run();
    EXPECT_EQ(drawings(), 3u);
    EXPECT_EQ(g.loop.refreshCounter, 1);
    // These keys count just as Left does: starting from 1 after F1, 74 of them bring the counter
    // to 75, and the Left that follows makes 76 and redraws.
    const int counted[] = {scan::F4, scan::Home, scan::End, scan::Right, scan::Up, scan::Down};
    for (int i = 0; i < 74; ++i) press(counted[i % 6]);
    run();
    EXPECT_EQ(drawings(), 3u);
    press(scan::Left);
    run();
    EXPECT_EQ(drawings(), 4u);
}

TEST_F(KeyLoop, RangeDialogAsksTheExactQuestions) {
    start(100);  // automatic: 36.6 .. 38 in 7, 0 .. 120 in 6
    press(scan::F8);
    // The 2 asks for chosen limits; the six bare returns then accept the offered upper limit,
    // lower limit and division count, first for Y and then for X.
    backend.type("2\r\r\r\r\r\r\r");
    run();
    // Spacing is part of the check: the X limits have two blanks on each side of the number, the
    // other prompts one.
    std::vector<std::string> expected = {
        "",
        "INITIAL VALUES (=1), or at CHOICE (=2) ? 2",
        "Upper Limit of the graph  (RET= 38 ) :?",
        "Lower Limit of the graph   (RET= 36.6 ) :?",
        "Number of divisions(3-10) on the Y axis (RET= 7 ) :?",
        "",
        "Upper Limit on the X axis (RET =  120  ) :?",
        "Lower Limit on the X axis (RET =  0  ) :?",
        "Number of divisions(3-10) on the X axis (RET= 6 ) :?",
        "",
        "",
    };
    std::vector<std::string> shown = rows();
    // Cuts the screen down to the eleven rows of the dialog; what stands below them is not
    // compared.
    shown.resize(expected.size());
    EXPECT_EQ(shown, expected);
    // Every entry empty: nothing changes, but the limits are now chosen ones.
    EXPECT_EQ(g.chart.scaleMode, 1);
    EXPECT_EQ(g.chart.valueUpper, 38);
    EXPECT_EQ(g.chart.valueLower, 36.6f);
    EXPECT_EQ(g.chart.timeDivisions, 6);
    // The dialog replaces the open chart as the page keys do, whereas F1 would have added a second
    // one.
    EXPECT_EQ(drawings(), 1u);
}

TEST_F(KeyLoop, RangeDialogAnswers) {
    // The first answer decides scaleMode: 0 and 1 give 0, 2 asks the six questions and gives 1,
    // and other numbers such as 3 or -7 are kept as typed with the limits untouched. Upper limits
    // are asked before lower ones, the reverse of the fields here, so "39\r36" means 36 .. 39.
    // Half counts go to the even neighbour: 4.5 gives 4, 5.5 gives 6.
    struct Case {
        const char* typed;
        int scaleMode;
        float valueLower, valueUpper;
        int valueDivisions;
        float timeLower, timeUpper;
        int timeDivisions;
    } cases[] = {
        {"1\r", 0, 36.6f, 38, 7, 0, 120, 6},
        {"0\r", 0, 36.6f, 38, 7, 0, 120, 6},
        {"3\r", 3, 36.6f, 38, 7, 0, 120, 6},
        {"-7\r", -7, 36.6f, 38, 7, 0, 120, 6},
        {"2\r39\r36\r6\r240\r60\r6\r", 1, 36, 39, 6, 60, 240, 6},
        {"2\r\r37\r\r\r30\r\r", 1, 37, 38, 7, 30, 120, 6},
        // The number an entry starts with, 0 for none; counts rounded half to even.
        {"2\r40.5abc\rx\r4.5\r1e2\r.5\r5.5\r", 1, 0, 40.5f, 4, .5f, 100, 6},
        // A count outside 16 bits is limited to it (the kit then refuses it).
        {"2\r\r\r99999\r\r\r-99999\r", 1, 36.6f, 38, 32767, 0, 120, -32768},
        // Text where a number is asked: asked again.
        {"x\r1\r", 0, 36.6f, 38, 7, 0, 120, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh start brings back the automatic limits, so an empty entry in one case cannot
        // pick up a value typed in the case before.
        start(100);
        press(scan::F8);
        backend.type(c.typed);
        run();
        EXPECT_EQ(g.chart.scaleMode, c.scaleMode);
        EXPECT_EQ(g.chart.valueLower, c.valueLower);
        EXPECT_EQ(g.chart.valueUpper, c.valueUpper);
        EXPECT_EQ(g.chart.valueDivisions, c.valueDivisions);
        EXPECT_EQ(g.chart.timeLower, c.timeLower);
        EXPECT_EQ(g.chart.timeUpper, c.timeUpper);
        EXPECT_EQ(g.chart.timeDivisions, c.timeDivisions);
        // The redrawn chart has the accepted ranges; refused ones are fitted.
        const ChartAxis& y = chart().axes[kAxisValue];
        // A range is accepted when lower is strictly below upper and the count lies in 3 .. 10.
        // With 99999 typed, g.chart holds 32767 but the axis is left without a set range.
        bool valueAccepted = c.valueLower < c.valueUpper && c.valueDivisions >= 3 && c.valueDivisions <= 10;
        EXPECT_EQ(y.rangeSet, valueAccepted);
        if (valueAccepted) {
            EXPECT_EQ(y.upper, c.valueUpper);
        }
    }
}

TEST_F(KeyLoop, AskedOnlyForAnswerTwo) {
    start(100);
    press(scan::F8);
    backend.type("3\r");
    run();
    // The limit questions come before the division counts, so no "Limit" on the screen means that
    // none of the six was asked.
    for (const std::string& row : rows()) EXPECT_EQ(row.find("Limit"), std::string::npos) << row;

    start(100);
    press(scan::F8);
    // Text and a pair of items are both rejected. Each rejection takes one row and the repeated
    // question the next, which puts the messages on rows 2 and 4.
    backend.type("abc\r2,3\r1\r");
    run();
    std::vector<std::string> shown = rows();
    EXPECT_EQ(shown[2], "Redo from start");
    EXPECT_EQ(shown[4], "Redo from start");
    EXPECT_EQ(g.chart.scaleMode, 0);
}

TEST_F(KeyLoop, ChosenLimitsStayForRedrawsAndGoWithTheQuantity) {
    start(100);
    press(scan::F8);
    backend.type("2\r39\r36\r6\r240\r60\r6\r");
    // Queued behind the answers, so the dialog takes its six entries first and F1 then reaches the
    // loop.
    press(scan::F1);
    run();
    EXPECT_EQ(chart().axes[kAxisValue].lower, 36);
    EXPECT_EQ(chart().axes[kAxisValue].upper, 39);
    EXPECT_EQ(chart().axes[kAxisTime].lower, 60);
    EXPECT_EQ(chart().axes[kAxisTime].upper, 240);
    EXPECT_EQ(drawings(), 2u);

    // A new quantity drops the chosen limits of both axes: the time axis returns from 60 .. 240 to
    // 0 .. 120 although minutes mean the same for every column.
    press(scan::PgDn);
    run();
    EXPECT_EQ(g.chart.scaleMode, 0);
    EXPECT_EQ(chart().axes[kAxisValue].lower, 0);
    EXPECT_EQ(chart().axes[kAxisValue].upper, 300);  // sweat rate up to 200 at minute 100
    EXPECT_EQ(chart().axes[kAxisValue].divisions, 6);
    EXPECT_EQ(chart().axes[kAxisTime].upper, 120);
}

TEST_F(KeyLoop, ChartHoldsTheKitCallsOfTheDrawingSequence) {
    start(100);
    const Chart& c = chart();
    EXPECT_EQ(title(), "tre (C)");
    // Compared untrimmed: the five trailing blanks belong to the label.
    EXPECT_EQ(c.axes[kAxisTime].label, "Time (min)     ");
    EXPECT_EQ(c.axes[kAxisValue].label, "");
    EXPECT_TRUE(c.axes[kAxisTime].grid);
    EXPECT_TRUE(c.axes[kAxisValue].grid);
    EXPECT_TRUE(c.options & kChartOptionFrame);
    EXPECT_EQ(c.frameColour, 7);
    // ASSERT, because the lines below index the curve and must not run without it.
    ASSERT_EQ(c.curves.size(), 1u);
    // Points (k, row k) for k = 1 .. n: no point at minute 0.
    EXPECT_EQ(c.curves[0].x.size(), 100u);
    // Index k - 1 of the curve holds minute k, whereas the grapher's own arrays keep minute k in
    // slot k.
    EXPECT_EQ(c.curves[0].x[0], 1);
    EXPECT_EQ(c.curves[0].y[0], static_cast<float>(typicalValue(1, 55)));
    EXPECT_EQ(c.curves[0].x[99], 100);
    EXPECT_EQ(c.curves[0].y[99], static_cast<float>(typicalValue(100, 55)));
    EXPECT_EQ(c.curves[0].colour, 15);
    // The key help is drawn as chart texts; the print tests rely on this when they count 0 or 2 of
    // them.
    ASSERT_EQ(c.texts.size(), 2u);
    EXPECT_EQ(c.texts[0].text, kKeyHelpLeft);
    EXPECT_EQ(c.texts[0].x, 10);
    EXPECT_EQ(c.texts[1].text, kKeyHelpRight);
    EXPECT_EQ(c.texts[1].x, 65);
    EXPECT_EQ(c.texts[1].colour, 15);
}

// A hot run: tre rises 0.05 °C a minute and passes 39.2 °C at minute 49. The
// rectal-temperature chart says so in a note on the line between its title
// and its plotting area, on the screen and on the hardcopy; the other charts
// do not.
TEST_F(KeyLoop, HotRunNotesTheMinuteTreLeavesTheModelsRange) {
    for (const char* language : {"EN", "FR"}) {
        prepareRun(100, language);
        rig::writeFile("ZEL-N.G57", series(100, [](int i, int c) { return c == 55 ? 36.8 + 0.05 * i : typicalValue(i, c); }));
        g = Grapher{};
        startGrapher(g);
        screen = std::make_unique<ChartScreen>(display, keyboard);
        prepareTimeAxis(g);
        drawChart(g, *screen);
        ASSERT_EQ(chart().texts.size(), 3u);
        const ChartText& note = chart().texts[2];
        EXPECT_EQ(note.text, std::string(language) == "EN"
                                 ? "tre passes 39.2 \xF8" "C, beyond the model's range, at minute 49"
                                 : "tre d\x82passe 39,2 \xF8" "C, hors du domaine du mod\x8Ale, \x85 la minute 49");
        EXPECT_EQ(note.colour, 12);
    }

    // Drawn clear of the title above it and of the curve and frame below it.
    ScreenImage image;
    image.render(screen->kit(), {});
    const int plotTop = 65, titleBottom = 47;
    int notePixels = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const uint32_t rgb = image.pixel(x, y);
            const bool reddish = (rgb >> 16 & 0xFF) > 0xC0 && (rgb >> 8 & 0xFF) < 0x90 && (rgb & 0xFF) < 0x90;
            if (!reddish) continue;
            ++notePixels;
            EXPECT_GT(y, titleBottom) << x;
            EXPECT_LT(y, plotTop) << x;
        }
    EXPECT_GT(notePixels, 50);

    press(scan::PgDn);
    run();
    EXPECT_EQ(title(), "SWp (W/m2)");
    EXPECT_EQ(chart().texts.size(), 2u);  // the key help alone
    press(scan::PgUp);
    press(scan::F10);
    run();  // at the print prompt: the chart of the hardcopy keeps the note alone
    ASSERT_EQ(chart().texts.size(), 1u);
    EXPECT_EQ(chart().texts[0].colour, 12);
}

// A run of ISO 7933:2023 or of another worker: the hand-off's third line
// names the model, and the window shows it under the time axis's label in
// the setup's language, everything else drawn as for the standard worker.
// The hardcopy names it in its footer, not in the chart.
TEST_F(KeyLoop, RunOfAnotherModelNamesItUnderTheChart) {
    struct Case {
        const char* language;
        const char* model;
        const char* shown;
    } cases[] = {
        {"EN", "ISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed",
         "Simulated after ISO 7933:2023; worker 60 kg, 165 cm, drinking not allowed"},
        {"FR", "ISO 7933:2023 ; sujet 60 kg, 165 cm, sans boisson",
         "Simul\x82 selon ISO 7933:2023 ; sujet 60 kg, 165 cm, sans boisson"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        auto drawn = [&](const std::string& handOffTail) {
            prepareRun(100, c.language);
            rig::writeFile("QQ.TMP", "ZEL-N.G57, 100 \r\n" + handOffTail);
            g = Grapher{};
            startGrapher(g);
            screen = std::make_unique<ChartScreen>(display, keyboard);
            prepareTimeAxis(g);
            drawChart(g, *screen);
            auto image = std::make_unique<ScreenImage>();
            image->render(screen->kit(), {});
            return image;
        };
        const auto standard = drawn("Foundry\r\nFOUNDRY.SUR\r\n");
        ASSERT_EQ(chart().texts.size(), 2u);
        const auto other = drawn("Foundry\r\nFOUNDRY.SUR\r\n" + std::string(c.model) + "\r\n");
        ASSERT_EQ(chart().texts.size(), 3u);
        EXPECT_EQ(chart().texts[2].text, c.shown);
        EXPECT_EQ(chart().texts[2].colour, kLightGrey);

        // Above the last line the two screens are the same pixel for pixel;
        // the last line is black but for the model's words.
        const int lastLine = 450;
        int differing = 0, modelPixels = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                if (y < lastLine) differing += standard->pixel(x, y) != other->pixel(x, y);
                else {
                    EXPECT_EQ(standard->pixel(x, y), 0u) << x << "," << y;
                    modelPixels += other->pixel(x, y) != 0;
                }
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(modelPixels, 100);

        press(scan::F10);
        run();  // at the print prompt: the hardcopy's chart without it
        EXPECT_EQ(chart().texts.size(), 0u);
    }
}

// Tre up to 39.6 °C: the axis 36.5 ... 40 in 7 divisions of 0.5. Read back from
// the hardcopy, the value axis is 40.0, 39.5 ... 36.5 evenly spaced, the
// time axis 0, 20 ... 120: each label its gridline's value.
TEST_F(KeyLoop, HardcopyTickLabelsAreTheGridlineValues) {
    prepareRun(120);
    rig::writeFile("ZEL-N.G57", series(120, [](int i, int c) { return c == 55 ? 36.8 + 0.0233 * i : typicalValue(i, c); }));
    g = Grapher{};
    startGrapher(g);
    screen = std::make_unique<ChartScreen>(display, keyboard);
    prepareTimeAxis(g);
    drawChart(g, *screen);
    rig::writeFile("chart.pdf", chartPdf(screen->kit()));

    const std::vector<rig::PdfWord> words = rig::pdfWords("chart.pdf");
    const auto axes = rig::valueAxes(words, 1);
    ASSERT_EQ(axes.size(), 1u);
    std::vector<std::string> texts;
    for (const rig::AxisNumber& n : axes[0]) texts.push_back(n.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"40.0", "39.5", "39.0", "38.5", "38.0", "37.5", "37.0", "36.5"}));
    const double gap = axes[0][1].y - axes[0][0].y;
    for (size_t i = 1; i < axes[0].size(); ++i) EXPECT_NEAR(axes[0][i].y - axes[0][i - 1].y, gap, 0.05) << texts[i];

    // Under the plot, the time axis's numbers from left to right.
    std::vector<std::string> times;
    double value;
    for (const rig::PdfWord& w : words)
        if (w.yMid() > axes[0].back().y + 1 && rig::isNumber(w.text, value)) times.push_back(w.text);
    EXPECT_EQ(times, (std::vector<std::string>{"0", "20", "40", "60", "80", "100", "120"}));
}

TEST_F(KeyLoop, ARefusedValueRangeIsFittedToTheRowsDrawn) {
    // Rectal temperatures 36.81 .. 37.8 °C; one division is refused, and the
    // axis shown is fitted to the curve, which has no point at 0 °C.
    start(100);
    press(scan::F8);
    backend.type("2\r39\r36\r1\r\r\r\r");
    run();
    ASSERT_FALSE(chart().axes[kAxisValue].rangeSet);
    AxisScale shown = shownScale(chart(), kAxisValue);
    // The bounds separate the possible sources: a lower end above 36 excludes both the typed limit
    // and the 0 in slot 0, and an upper end below 38.5 excludes the typed 39, while 36.81 .. 37.8
    // must still fit.
    EXPECT_GT(shown.lower, 36);
    EXPECT_LE(shown.lower, 36.81);
    EXPECT_GE(shown.upper, 37.8);
    EXPECT_LT(shown.upper, 38.5);
}

TEST_F(KeyLoop, CountBelowOneShowsAnEmptyChartWithTheAxesOfZero) {
    prepareRun(0);
    startGrapher(g);
    screen = std::make_unique<ChartScreen>(display, keyboard);
    prepareTimeAxis(g);
    drawChart(g, *screen);
    // The curve is added even without points; at(0) would throw if it were left out.
    EXPECT_TRUE(chart().curves.at(0).x.empty());
    EXPECT_EQ(chart().axes[kAxisTime].upper, 30);
    EXPECT_EQ(chart().axes[kAxisValue].upper, 38);
    // No loop runs in this test, so the chart is brought to the display by hand.
    screen->update();
    EXPECT_TRUE(display.frame().trueColour);
}

// A stand-in print spooler that notes what it was given.
class Printing : public KeyLoop {
protected:
    // The base goes first because folder_ is used below, and the relative "spool" must name the
    // same place as folder_.path() + "/spool".
    void SetUp() override {
        KeyLoop::SetUp();
        savedPath_ = getenv("PATH");
        std::filesystem::create_directory("spool");
        // Appends its arguments as one line to a jobs file beside the script itself, whatever
        // directory it is called from.
        rig::writeFile("spool/lp", "#!/bin/sh\necho \"$@\" >> \"$(dirname \"$0\")/jobs\"\n");
        std::filesystem::permissions("spool/lp", std::filesystem::perms::owner_all);
        // Put in front so that this lp is found before a real one; the old path stays behind it
        // because the script needs dirname.
        setenv("PATH", (folder_.path() + "/spool" + ":" + savedPath_).c_str(), 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise still search
    // this spool folder.
    void TearDown() override {
        setenv("PATH", savedPath_.c_str(), 1);
        KeyLoop::TearDown();
    }
    // A copy, since the pointer from getenv need not survive setenv.
    std::string savedPath_;
};

TEST_F(Printing, TheChartIsPrintedWithoutKeyHelpAfterTheGrapherPrompt) {
    start(100);
    press(scan::F10);
    run();  // the script ends at the print prompt
    EXPECT_EQ(g.chart.printFlag, 1);
    EXPECT_TRUE(chart().texts.empty());
    EXPECT_EQ(drawings(), 1u);
    EXPECT_EQ(screen->statusLines(), std::vector<std::string>{kPrintPrompt});
    // One F10 only opens the prompt; writing takes a second one there.
    EXPECT_FALSE(std::filesystem::exists("GRAF0001.PDF"));
}

TEST_F(Printing, F10AtThePromptWritesAHardcopyAndAsksAgain) {
    start(100);
    press(scan::F10, 2);
    run();  // ends at the prompt shown again
    std::vector<std::string> status = {"Hardcopy written to GRAF0001.PDF and sent to the printer", kPrintPrompt};
    EXPECT_EQ(screen->statusLines(), status);
    EXPECT_EQ(rig::readFile("GRAF0001.PDF").substr(0, 5), "%PDF-");
    // One line with nothing but the name: lp was called once, with the file as its sole argument.
    EXPECT_EQ(rig::readFile("spool/jobs"), "GRAF0001.PDF\n");

    start(100);
    // The first F10 opens the prompt and the other two print, giving numbers 2 and 3 because
    // GRAF0001.PDF is still in the folder. The x then leaves the prompt.
    press(scan::F10, 3);
    backend.type("x");
    run();  // ends polling in the grapher again
    EXPECT_TRUE(std::filesystem::exists("GRAF0002.PDF"));
    EXPECT_TRUE(std::filesystem::exists("GRAF0003.PDF"));
    EXPECT_EQ(rig::readFile("spool/jobs"), "GRAF0001.PDF\nGRAF0002.PDF\nGRAF0003.PDF\n");
    // Back in the grapher: redrawn with its key help.
    EXPECT_EQ(g.chart.printFlag, 0);
    EXPECT_EQ(drawings(), 1u);
    EXPECT_EQ(chart().texts.size(), 2u);
    EXPECT_TRUE(screen->statusLines().empty());
}

TEST_F(Printing, AnotherKeyAtThePromptPrintsNothing) {
    start(100);
    press(scan::F10);
    press(scan::PgDn);  // leaves the prompt, does not page
    run();
    EXPECT_EQ(g.plottedColumn, 55);
    EXPECT_FALSE(std::filesystem::exists("GRAF0001.PDF"));
    EXPECT_FALSE(std::filesystem::exists("spool/jobs"));
    EXPECT_EQ(chart().texts.size(), 2u);
}

TEST_F(Printing, HardcopyTakesTheNextFreeNumberAndNeedsNoSpooler) {
    // A name in lower case still occupies number 1, so the first hardcopy becomes number 2.
    rig::writeFile("graf0001.pdf", "kept");
    rig::writeFile("spool/lp", "#!/bin/sh\nexit 1\n");
    start(100);
    press(scan::F10, 2);
    run();
    EXPECT_EQ(rig::readFile("graf0001.pdf"), "kept");
    EXPECT_EQ(screen->statusLines().at(0), "Hardcopy written to GRAF0002.PDF; the printer did not take it");

    // With no lp to be found the hardcopy is written all the same, and the status line does not
    // mention the printer. TearDown restores the path.
    setenv("PATH", "/nonexistent", 1);
    start(100);
    press(scan::F10, 2);
    run();
    EXPECT_EQ(screen->statusLines().at(0), "Hardcopy written to GRAF0003.PDF");
}

TEST_F(KeyLoop, F12EndsFromTheChartAndLeavesTextMode) {
    start(60);
    press(scan::F12);
    // True means that the loop returned by itself; a script that merely ran out would give false.
    EXPECT_TRUE(run());
    EXPECT_FALSE(screen->kit().graphics());
    EXPECT_EQ(display.mode(), Mode::Text);
    EXPECT_FALSE(display.frame().trueColour);
}

TEST_F(KeyLoop, WholeGrapherStopsOnAMissingFile) {
    prepareRun(60);
    std::filesystem::remove("ZEL-N.G57");
    // Caught by hand because both message and file name are checked. No keys are queued, so
    // getting past the load could not pass unnoticed.
    try {
        runGrapher(display, keyboard);
        FAIL() << "ran without its series";
    } catch (const FileError& e) {
        EXPECT_EQ(e.message(), kFileNotFound);
        EXPECT_EQ(e.file(), "ZEL-N.G57");
    }
}
