#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

// A PDF read back as a reader's tools see it (poppler's pdftotext): each
// word with its box, in points from the page's top left corner.
namespace rig {

inline std::string commandOutput(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

struct PdfWord {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
    double yMid() const { return (yMin + yMax) / 2; }
    double xMid() const { return (xMin + xMax) / 2; }
};

// The words of every page of the PDF file, in pdftotext's reading order.
inline std::vector<PdfWord> pdfWords(const std::string& file) {
    const std::string html = commandOutput("pdftotext -bbox '" + file + "' -");
    std::vector<PdfWord> words;
    int page = 0;
    auto attribute = [](const std::string& tag, const std::string& name) {
        const size_t at = tag.find(name + "=\"");
        return at == std::string::npos ? 0.0 : std::atof(tag.c_str() + at + name.size() + 2);
    };
    for (size_t at = 0; (at = html.find('<', at)) != std::string::npos;) {
        const size_t end = html.find('>', at);
        if (end == std::string::npos) break;
        const std::string tag = html.substr(at, end - at + 1);
        if (tag.compare(0, 5, "<page") == 0) ++page;
        if (tag.compare(0, 5, "<word") == 0) {
            const size_t close = html.find("</word>", end);
            PdfWord w{page, attribute(tag, "xMin"), attribute(tag, "yMin"), attribute(tag, "xMax"), attribute(tag, "yMax"),
                      html.substr(end + 1, close - end - 1)};
            words.push_back(w);
        }
        at = end;
    }
    return words;
}

// Whether the word is a number as a chart's axis writes it ("36.5", "-2",
// "0"); its value then.
inline bool isNumber(const std::string& text, double& value) {
    if (text.empty() || text.find_first_not_of("-0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == 0;
}

// The numbers written one under another and right-aligned at one x, as a
// value axis writes them: the groups of at least three numbers on a page
// whose right edges agree within a tenth of a point, each group from the top
// down, split where the numbers stop being evenly spaced (within half a
// point), and kept when its numbers fall from the top down. The axes from the top
// of the page down.
struct AxisNumber {
    std::string text;
    double value, y;
};
inline std::vector<std::vector<AxisNumber>> valueAxes(const std::vector<PdfWord>& words, int page) {
    std::vector<std::pair<double, AxisNumber>> numbers;  // right edge, number
    for (const PdfWord& w : words) {
        double value;
        if (w.page == page && isNumber(w.text, value)) numbers.push_back({w.xMax, {w.text, value, w.yMid()}});
    }
    std::sort(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::vector<AxisNumber>> columns;
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i == 0 || numbers[i].first - numbers[i - 1].first > 0.1) columns.emplace_back();
        columns.back().push_back(numbers[i].second);
    }
    std::vector<std::vector<AxisNumber>> axes;
    for (std::vector<AxisNumber>& column : columns) {
        std::sort(column.begin(), column.end(), [](const AxisNumber& a, const AxisNumber& b) { return a.y < b.y; });
        std::vector<AxisNumber> axis;
        for (const AxisNumber& n : column) {
            if (axis.size() >= 2 && std::fabs((n.y - axis.back().y) - (axis[1].y - axis[0].y)) > 0.5) {
                if (axis.size() >= 3) axes.push_back(axis);
                axis.clear();
            }
            axis.push_back(n);
        }
        if (axis.size() >= 3) axes.push_back(axis);
    }
    // A value axis's numbers fall from the top down.
    axes.erase(std::remove_if(axes.begin(), axes.end(),
                              [](const std::vector<AxisNumber>& axis) {
                                  for (size_t i = 1; i < axis.size(); ++i)
                                      if (!(axis[i].value < axis[i - 1].value)) return true;
                                  return false;
                              }),
               axes.end());
    std::sort(axes.begin(), axes.end(), [](const auto& a, const auto& b) { return a.front().y < b.front().y; });
    return axes;
}

}  // namespace rig
