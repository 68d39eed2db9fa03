#include "series.h"

#include <algorithm>
#include <cmath>

#include "files.h"
#include "listinput.h"

inline constexpr const char* kSetupFile = "SETUP.DAT";
inline constexpr const char* kHandOffFile = "QQ.tmp";

GrapherLabels labelsFor(const std::string& languageCode) {
    std::string code = languageCode;
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    GrapherLabels labels;
    if (code == "FR") {
        labels.waterLoss = "Perte hydrique (g)";
        labels.time = "Temps (min)";
    }
    return labels;
}

std::string readLanguageCode() {
    ListReader in(readDataFile(kSetupFile), kSetupFile);
    for (int i = 0; i < 5; ++i) in.readNumber();
    return in.readText();
}

void readHandOff(Grapher& g) {
    ListReader in = ListReader::open(kHandOffFile);
    g.seriesFile = in.readText();
    // The main program writes its last total whatever it was: the arrays
    // hold 1000 minutes, and a count below 1 draws no minute.
    double count = roundHalfEven(in.readNumber());
    if (!(count >= 0)) count = 0;
    g.n = static_cast<int16_t>(std::min<double>(count, kMaxMinutes));
}

void fillTimeArray(Grapher& g) {
    for (int k = 0; k < g.n; ++k) g.time[static_cast<size_t>(k)] = static_cast<float>(k);
}

void loadSeries(Grapher& g) {
    ListReader in = ListReader::open(g.seriesFile);
    for (int c = 0; c < kSeriesColumns; ++c) in.readText();
    std::array<float, kSeriesColumns + 1> row{};
    for (int i = 1; i <= g.n; ++i) {
        for (int c = 1; c <= kSeriesColumns; ++c) row[static_cast<size_t>(c)] = static_cast<float>(in.readNumber());
        g.value[static_cast<size_t>(i)] = row[static_cast<size_t>(g.plottedColumn)];
    }
}

void startGrapher(Grapher& g) {
    g.labels = labelsFor(readLanguageCode());
    readHandOff(g);
    fillTimeArray(g);
    g.plottedColumn = kColumnTre;
    loadSeries(g);
    g.chart.scaleMode = 0;
}
