#pragma once
// The cells of the CSV files the import reads (monitor logs, activity files).
#include <optional>
#include <string>
#include <vector>

// The lines of a file: ended by LF, CR LF or CR; a UTF-8 byte-order mark
// before the first line is left out.
std::vector<std::string> linesOf(const std::string& bytes);

// The cells of a line between separators; a cell in double quotes may hold
// the separator, and "" in it stands for one quote.
std::vector<std::string> cellsOf(const std::string& line, char separator);

// The text without the blanks (spaces, tabs) around it.
std::string trimmed(const std::string& text);

// The number a whole cell holds: an optional sign, digits with one decimal
// point (or, with decimalComma, a decimal comma), an optional exponent;
// nothing for any other text.
std::optional<double> numberOfCell(const std::string& text, bool decimalComma);

// A number of a message: up to 6 significant digits, no trailing zeros.
std::string numberText(double x);
