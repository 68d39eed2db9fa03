#include "series.h"

#include "exchange/handoff.h"
#include "files.h"
#include "listinput.h"


GrapherLabels labelsFor(const std::string& languageCode) {
    const LanguageTexts& language = languageTexts(languageCode);
    return {language.waterLossLabel, language.timeLabel};
}

std::string readLanguageCode() {
    ListReader in(readDataFile(kSetupFile), kSetupFile);
    for (int i = 0; i < 5; ++i) in.readNumber();
    return in.readText();
}

void readHandOff(Grapher& g) {
    const HandOff h = readHandOffFile();
    g.seriesFile = h.seriesFile;
    g.n = h.n;
}

void fillTimeArray(Grapher& g) {
    for (int k = 0; k < g.n; ++k) g.time[static_cast<size_t>(k)] = static_cast<float>(k);
}

void loadSeries(Grapher& g) {
    MinuteSeriesReader in(g.seriesFile);
    for (int i = 1; i <= g.n; ++i) g.value[static_cast<size_t>(i)] = columnValue(in.readRow(), g.plottedColumn);
}

void startGrapher(Grapher& g) {
    g.labels = labelsFor(readLanguageCode());
    readHandOff(g);
    fillTimeArray(g);
    g.plottedColumn = kColumnTre;
    loadSeries(g);
    g.chart.scaleMode = 0;
}
