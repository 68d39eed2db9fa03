#pragma once
// A published test table kept as a tab-separated file beside the tests: its
// first line "# <source>" cites the standard, further "#" lines are notes,
// the next line names the columns and every later line is one row. A column
// holds a number or a text; "->" separates the inputs from the results.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace validation {

struct Row {
    int line = 0;  // line number in the file, for messages
    std::map<std::string, std::string> cells;

    bool has(const std::string& column) const { return cells.count(column) > 0; }
    const std::string& text(const std::string& column) const {
        auto it = cells.find(column);
        if (it == cells.end()) throw std::runtime_error("no column " + column);
        return it->second;
    }
    double number(const std::string& column) const {
        const std::string& t = text(column);
        char* end = nullptr;
        double v = std::strtod(t.c_str(), &end);
        if (t.empty() || *end != '\0') throw std::runtime_error("column " + column + " is not a number: " + t);
        return v;
    }
};

struct Table {
    std::string source;
    std::vector<Row> rows;
};

inline std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> parts;
    std::stringstream in(line);
    std::string part;
    while (std::getline(in, part, '\t')) parts.push_back(part);
    if (!line.empty() && line.back() == '\t') parts.emplace_back();
    return parts;
}

// The table of the file name in ZEL_VALIDATION_TABLES; a malformed file
// fails the test that reads it.
inline Table readTable(const std::string& name) {
    Table table;
    std::ifstream in(std::string(ZEL_VALIDATION_TABLES) + "/" + name);
    if (!in) throw std::runtime_error("cannot read " + name);
    std::string line;
    std::vector<std::string> columns;
    for (int number = 1; std::getline(in, line); ++number) {
        if (number == 1) {
            if (line.rfind("# ", 0) != 0) throw std::runtime_error(name + ": line 1 must cite the source");
            table.source = line.substr(2);
        } else if (line.empty() || line[0] == '#') {
            continue;
        } else if (columns.empty()) {
            columns = splitTabs(line);
        } else {
            std::vector<std::string> cells = splitTabs(line);
            if (cells.size() != columns.size())
                throw std::runtime_error(name + " line " + std::to_string(number) + ": " + std::to_string(cells.size()) +
                                         " cells for " + std::to_string(columns.size()) + " columns");
            Row row;
            row.line = number;
            for (size_t i = 0; i < cells.size(); ++i) row.cells[columns[i]] = cells[i];
            table.rows.push_back(row);
        }
    }
    if (table.rows.empty()) throw std::runtime_error(name + " has no rows");
    return table;
}

}  // namespace validation
