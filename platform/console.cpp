/*
 * Reads typed lines with echo and turns them into a number or a text. askNumber and askText print
 * the prompt, take a line from readLine and hand it to their parse function, repeating until it
 * returns true. A comma outside quotes refuses the answer, while a blank line is accepted as 0 or
 * as empty text.
 */
#include "console.h"

#include "display.h"
#include "keyboard.h"
#include "listinput.h"

namespace {

constexpr size_t kMaxLine = 255;
const char* const kRedo = "Redo from start";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A comma that is not inside double quotes separates a second value.
bool holdsSecondValue(const std::string& line) {
    // Each quote toggles the state, so an unclosed one shields every comma after it.
    bool quoted = false;
    for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (c == ',' && !quoted) return true;
    }
    return false;
}

bool isEmptyAnswer(const std::string& line) {
    for (char c : line)
        if (!isBlank(c)) return false;
    return true;
}

// Erases the cell before the cursor and moves the cursor onto it.
void eraseBack(Display& display) {
    int row = display.cursorRow(), column = display.cursorColumn();
    // From column 1 it steps to the last column of the row above, so input that ran over a row end
    // can be erased too.
    if (column > 1) {
        --column;
    } else if (row > 1) {
        --row;
        column = display.geometry().columns;
    }
    display.printAt(row, column, " ");
    display.locate(row, column);
}

}  // namespace

std::string readLine(Display& display, Keyboard& keyboard) {
    std::string line;
    for (;;) {
        Key key = keyboard.waitKey();
        if (key.extended()) continue;
        if (key.code == chars::Enter) break;
        if (key.code == chars::Backspace) {
            // With nothing typed, Backspace does nothing, which keeps the prompt from being
            // erased.
            if (!line.empty()) {
                line.pop_back();
                eraseBack(display);
            }
        } else if (key.code >= 32 && key.code != 127 && line.size() < kMaxLine) {
            // Stored and echoed together, so the screen matches the line; once it holds 255 bytes,
            // further characters are neither stored nor shown.
            line += key.text;
            display.print(key.text);
        }
    }
    display.newLine();
    return line;
}

bool parseNumberAnswer(const std::string& line, double& value) {
    if (holdsSecondValue(line)) return false;
    if (isEmptyAnswer(line)) {
        value = 0;
        return true;
    }
    size_t used = 0;
    // value is overwritten even if the answer is then refused, so it counts only when the result
    // is true.
    value = leadingNumber(line, &used);
    if (used == 0) return false;
    // Only blanks may follow the number: "12 " is taken, "12 kg" refused.
    for (size_t i = used; i < line.size(); ++i)
        if (!isBlank(line[i])) return false;
    return true;
}

bool parseTextAnswer(const std::string& line, std::string& text) {
    if (holdsSecondValue(line)) return false;
    if (isEmptyAnswer(line)) {
        text.clear();
        return true;
    }
    text = ListReader(line, "").readText();
    return true;
}

double askNumber(Display& display, Keyboard& keyboard, const std::string& prompt, const std::string& ending) {
    for (;;) {
        display.print(prompt + ending);
        double value = 0;
        if (parseNumberAnswer(readLine(display, keyboard), value)) return value;
        display.print(kRedo);
        display.newLine();
    }
}

std::string askText(Display& display, Keyboard& keyboard, const std::string& prompt, const std::string& ending) {
    for (;;) {
        display.print(prompt + ending);
        std::string text;
        if (parseTextAnswer(readLine(display, keyboard), text)) return text;
        display.print(kRedo);
        display.newLine();
    }
}

void showEndingMessage(Display& display, Keyboard& keyboard, const std::string& message, const std::string& prompt) {
    display.setMode(Mode::Text);
    display.printAt(3, 3, message);
    display.newLine();
    display.newLine();
    display.moveToColumn(3);
    display.print(prompt);
    keyboard.waitKey();
}

std::vector<std::string> linesOfWidth(std::string text, size_t width) {
    std::vector<std::string> lines;
    while (text.size() > width) {
        // The search includes position width itself, so a word may fill the line: "ab cd" at width
        // 2 gives "ab" and "cd".
        size_t cut = text.rfind(' ', width);
        // A cut at 0 would add an empty line, so the text is split at width instead; width must be
        // at least 1 for it to shrink.
        if (cut == std::string::npos || cut == 0) {
            lines.push_back(text.substr(0, width));
            text.erase(0, width);
        } else {
            lines.push_back(text.substr(0, cut));
            text.erase(0, cut + 1);
        }
    }
    // The remainder is added even when empty, so the result has at least one line.
    lines.push_back(text);
    return lines;
}
