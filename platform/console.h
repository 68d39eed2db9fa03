#pragma once
#include <cstddef>
#include <string>
#include <vector>

class Display;
class Keyboard;

// Console entry at the cursor of the display, as the programs ask questions.

// One line typed with echo up to Enter: typed characters are appended (at
// most 255), Backspace removes the last one, other keys are ignored. Enter
// moves the cursor to a new line. Returns the bytes as typed.
std::string readLine(Display& display, Keyboard& keyboard);

// The console question: the prompt and its ending are written, one line is
// read and taken by list input. A second value (a comma outside quotes), or
// for a number text that is not one number, is refused: "Redo from start"
// on its own line, and the question is asked again. Enter alone gives 0 or "".
double askNumber(Display& display, Keyboard& keyboard, const std::string& prompt,
                 const std::string& ending = "? ");
std::string askText(Display& display, Keyboard& keyboard, const std::string& prompt,
                    const std::string& ending = "? ");

// The value of a console answer, or false when it must be redone (for tests
// and callers that read the line themselves).
bool parseNumberAnswer(const std::string& line, double& value);
bool parseTextAnswer(const std::string& line, std::string& text);

// A message that ends the program, in the window: text mode, the message
// from row 3, column 3, and the prompt two rows under it, then the key that
// ends it.
void showEndingMessage(Display& display, Keyboard& keyboard, const std::string& message, const std::string& prompt);

// The text cut into lines of at most `width` characters for the screen, each
// line ended at its last space when it has one (the space dropped); a word
// longer than the width is cut. One empty line for an empty text.
std::vector<std::string> linesOfWidth(std::string text, size_t width);
