#pragma once
// The example day of a monitor (examples/FORGE.CSV) read by the tests on
// their own, apart from the import: the minute of each reading and the
// time-weighted means the import's sequences must hold.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace forgeday {

inline std::string exampleFile(const std::string& name) {
    std::ifstream in(std::string(ZEL_BUILD_EXAMPLES) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Minute of the day (from midnight) and ta, tg, tnw, RH, va of each line of
// the English export that holds five numbers.
struct Row {
    double minute;
    double v[5];
};
inline std::vector<Row> exampleRows() {
    std::istringstream in(exampleFile("FORGE.CSV"));
    std::string line;
    std::getline(in, line);
    std::vector<Row> rows;
    while (std::getline(in, line)) {
        Row r;
        int h, m, s;
        char tg[16];
        if (std::sscanf(line.c_str(), "2026-07-14T%d:%d:%d,%lf,%15[^,],%lf,%lf,%lf", &h, &m, &s, &r.v[0], tg, &r.v[2],
                        &r.v[3], &r.v[4]) != 8 ||
            std::sscanf(tg, "%lf", &r.v[1]) != 1)
            continue;
        r.minute = h * 60 + m + s / 60.0;
        rows.push_back(r);
    }
    return rows;
}

// Time-weighted means over [from, to) minutes: each row holds its values up
// to the next row, or for one minute (the log's step) when the next row is
// more than two minutes later.
inline std::array<double, 5> meansOf(const std::vector<Row>& rows, double from, double to) {
    std::array<double, 5> sum{};
    double weight = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        double next = i + 1 < rows.size() ? rows[i + 1].minute : rows[i].minute + 1;
        if (next - rows[i].minute > 2) next = rows[i].minute + 1;
        const double w = std::min(next, to) - std::max(rows[i].minute, from);
        if (w <= 0) continue;
        weight += w;
        for (int c = 0; c < 5; ++c) sum[c] += w * rows[i].v[c];
    }
    for (double& s : sum) s /= weight;
    return sum;
}

}  // namespace forgeday
