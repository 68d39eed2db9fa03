/*
 * Checks how typed lines are parsed and edited, first on plain strings and then through a real
 * Display and Keyboard fed from a scripted backend. The interactive tests queue their keys before
 * calling the function that asks, since it reads until it meets a carriage return. They then
 * compare both the returned answer and the echo left in the display's text grid.
 */
#include "console.h"

#include <gtest/gtest.h>

#include "display.h"
#include "keyboard.h"
#include "scripted.h"

namespace {

// The backend is declared first because display and keyboard are built from references to it, and
// members are initialised in declaration order.
struct Console {
    ScriptedBackend backend;
    Display display{backend, Mode::VGA};
    Keyboard keyboard{backend, display};

    std::string row(int r) const {
        std::string t = display.rowText(r);
        // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, so the result is
        // an empty string.
        return t.substr(0, t.find_last_not_of(' ') + 1);
    }
};

}  // namespace

TEST(Console, NumberAnswers) {
    struct Case {
        const char* line;
        bool accepted;
        double value;
    };
    const Case cases[] = {
        {"", true, 0},        {"   ", true, 0},     {"3.5", true, 3.5},   {"  -2  ", true, -2},
        {".5", true, 0.5},    {"1E3", true, 1000},  {"2d-1", true, 0.2},  {"+7", true, 7},
        {"abc", false, 0},    {"12abc", false, 0},  {"1 2", false, 0},    {"1,2", false, 0},
        {",", false, 0},      {"\"5\"", false, 0},  {"-", false, 0},      {".", false, 0},
    };
    for (const Case& c : cases) {
        // No case expects -99, so an accepted line that leaves v unset fails the comparison below.
        double v = -99;
        EXPECT_EQ(parseNumberAnswer(c.line, v), c.accepted) << '"' << c.line << '"';
        if (c.accepted) {
            EXPECT_EQ(v, c.value) << '"' << c.line << '"';
        }
    }
}

TEST(Console, TextAnswers) {
    struct Case {
        const char* line;
        bool accepted;
        const char* text;
    };
    const Case cases[] = {
        {"", true, ""},          {"  hello  ", true, "hello"}, {"Y", true, "Y"},
        {"\"a, b\"", true, "a, b"}, {"\"  x\"", true, "  x"},   {"a,b", false, ""},
        {"a,", false, ""},       {"12", true, "12"},
    };
    for (const Case& c : cases) {
        std::string t = "unchanged";
        EXPECT_EQ(parseTextAnswer(c.line, t), c.accepted) << '"' << c.line << '"';
        if (c.accepted) {
            EXPECT_EQ(t, c.text) << '"' << c.line << '"';
        }
    }
}

TEST(Console, RedoFromStartOnItsOwnLineThenAskAgain) {
    Console c;
    c.display.locate(3, 1);
    // Two refused answers and a good one: each refusal takes two rows, so the prompts stand on
    // rows 3, 5 and 7.
    c.backend.type("1,2\rabc\r42\r");
    EXPECT_EQ(askNumber(c.display, c.keyboard, "Diameter"), 42);
    EXPECT_EQ(c.row(3), "Diameter? 1,2");
    EXPECT_EQ(c.row(4), "Redo from start");
    EXPECT_EQ(c.row(5), "Diameter? abc");
    EXPECT_EQ(c.row(6), "Redo from start");
    EXPECT_EQ(c.row(7), "Diameter? 42");
    EXPECT_EQ(c.display.cursorRow(), 8);
    EXPECT_EQ(c.display.cursorColumn(), 1);
}

TEST(Console, EnterAloneGivesZeroOrEmptyText) {
    Console c;
    c.backend.type("\r\r");
    EXPECT_EQ(askNumber(c.display, c.keyboard, "n"), 0);
    EXPECT_EQ(askText(c.display, c.keyboard, "t", " : "), "");
    EXPECT_EQ(c.row(1), "n?");
    EXPECT_EQ(c.row(2), "t :");
    EXPECT_EQ(c.backend.pendingKeys(), 0u);
}

TEST(Console, BackspaceEditsTheLineAndItsEcho) {
    Console c;
    c.backend.type("\b12");
    c.backend.press(72);  // cursor keys are ignored while typing
    // After "12" the third backspace meets an empty line and does nothing; then 9, x, a backspace
    // and 5 leave "95".
    c.backend.type("\b\b\b9x\b5\r");
    EXPECT_EQ(askNumber(c.display, c.keyboard, "Q"), 95);
    EXPECT_EQ(c.row(1), "Q? 95");
}

TEST(Console, BackspaceCrossesAWrappedLine) {
    Console c;
    c.display.locate(1, 75);
    // Columns 75 to 80 take a to f, and g and h wrap to row 2. Three backspaces erase h, g and
    // then f, back on row 1.
    c.backend.type("abcdefgh\b\b\b\r");
    EXPECT_EQ(readLine(c.display, c.keyboard), "abcde");
    EXPECT_EQ(c.display.rowText(1).substr(74), "abcde ");
    EXPECT_EQ(c.row(2), "");
}

TEST(Console, PlainLineKeepsCommasAndSpaces) {
    Console c;
    c.backend.type(" y, n \r");
    EXPECT_EQ(readLine(c.display, c.keyboard), " y, n ");
}

TEST(LinesOfWidth, CutsAtTheLastSpaceThatFitsAndCutsAWordTooLong) {
    EXPECT_EQ(linesOfWidth("one two three", 7), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(linesOfWidth("one two", 7), (std::vector<std::string>{"one two"}));
    // The ten-letter word is cut into 4, 4 and 2 letters; "ij kl" would need 5 columns, so it
    // breaks at the space.
    EXPECT_EQ(linesOfWidth("abcdefghij kl", 4), (std::vector<std::string>{"abcd", "efgh", "ij", "kl"}));
    EXPECT_EQ(linesOfWidth("", 4), (std::vector<std::string>{""}));
}
