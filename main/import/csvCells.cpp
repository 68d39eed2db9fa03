/*
 * Takes CSV text apart in steps: a file into lines, a line into cells, a cell into a number.
 * Callers trim a cell before numberOfCell, which accepts no blanks. Malformed text raises no
 * exception here; a cell that is not a number gives nullopt.
 */
#include "import/csvCells.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t at = bytes.compare(0, 3, "\xef\xbb\xbf") == 0 ? 3 : 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find_first_of("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(at));
            break;
        }
        // Blank lines are kept as empty strings, so that index + 1 is the line number in the file.
        // A line end at the very end of the file adds no further line.
        lines.push_back(bytes.substr(at, end - at));
        at = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::vector<std::string> cellsOf(const std::string& line, char separator) {
    // Starting with one cell means even an empty line gives one, so cells[0] can be read
    // unchecked.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            // A quote opens quoting anywhere in a cell. One left open lasts to the end of the
            // line, as lines are split before cells.
            quoted = true;
        } else if (c == separator) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> numberOfCell(const std::string& text, bool decimalComma) {
    std::string number = text;
    size_t i = 0;
    if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
    size_t digits = 0, points = 0;
    for (; i < number.size(); ++i) {
        char& c = number[i];
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == '.' || (decimalComma && c == ',')) {
            // Rewritten in the copy for strtod: "1,5" becomes "1.5", while "1.234,5" has two marks
            // and is refused.
            c = '.';
            if (++points > 1) return std::nullopt;
        } else {
            break;
        }
    }
    // Refuses "", "-", "." and "e5".
    if (digits == 0) return std::nullopt;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        ++i;
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        const size_t start = i;
        while (i < number.size() && number[i] >= '0' && number[i] <= '9') ++i;
        if (i == start) return std::nullopt;
    }
    if (i != number.size()) return std::nullopt;
    const double x = std::strtod(number.c_str(), nullptr);
    // An exponent can still overflow: "1e999" becomes infinity and is refused.
    if (!std::isfinite(x)) return std::nullopt;
    return x;
}

std::string numberText(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", x);
    return text;
}
