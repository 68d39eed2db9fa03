/*
 * Fills the Grapher state that the charts are drawn from: labels, hand-off data, and the time and
 * value arrays. Both arrays are filled from slot 1, so slot k of each belongs to minute k. The
 * time array is filled once at start-up, while the value array holds one column at a time and is
 * read from the file again when the plotted quantity changes.
 */
#include "series.h"

#include "exchange/handoff.h"

#include <cstdio>
#include "files.h"
#include "listinput.h"


GrapherLabels labelsFor(const std::string& languageCode) {
    const LanguageTexts& language = languageTexts(languageCode);
    // The worker texts must stay in this order, as hardcopyFooter picks index 1 for the
    // acclimatised one.
    return {language.waterLossLabel, language.timeLabel, {language.nonAcclimatisedWorker, language.acclimatisedWorker},
            language.treBeyondRange, language.grapherModel, &language};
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
    g.situationTitle = h.situationTitle;
    g.situationFile = h.situationFile;
    g.model = h.model;
}

std::string hardcopyFooter(const Grapher& g, const Date& date) {
    // The flag is the fifth character from the end: "ZEL-Y.G57" has 9, so index 4, the Y. An empty
    // name counts as non-acclimatised.
    const size_t flag = g.seriesFile.size() > 4 ? g.seriesFile.size() - 5 : 0;  // "ZEL-Y.G57"
    const bool acclimatised = flag < g.seriesFile.size() && (g.seriesFile[flag] == 'Y' || g.seriesFile[flag] == 'y');
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02d-%02d", date.year, date.month, date.day);
    std::string footer = g.situationTitle;
    if (!g.situationFile.empty()) footer += (footer.empty() ? "" : " ") + std::string("(") + g.situationFile + ")";
    if (!footer.empty()) footer += "  -  ";
    const std::string model = g.model.empty() ? "" : "  -  " + g.model;
    return footer + g.labels.workers[acclimatised ? 1 : 0] + model + "  -  " + day + "  -  ZEL, grafzel";
}

void fillTimeArray(Grapher& g) {
    for (int k = 1; k <= g.n; ++k) g.time[static_cast<size_t>(k)] = static_cast<float>(k);
}

int seriesColumnOf(int plottedColumn) { return plottedColumn == kColumnSweatOutput ? kColumnSWp : plottedColumn; }

void loadSeries(Grapher& g) {
    MinuteSeriesReader in(g.seriesFile);
    const int column = seriesColumnOf(g.plottedColumn);
    for (int i = 1; i <= g.n; ++i) g.value[static_cast<size_t>(i)] = columnValue(in.readRow(), column);
}

int firstMinuteBeyondTreRange(const Grapher& g) {
    // The value array holds whichever column is plotted, so on the other charts sweat or water
    // loss would be tested as a temperature.
    if (g.plottedColumn != kColumnTre) return 0;
    for (int k = 1; k <= g.n; ++k)
        if (beyondTreRange(g.value[static_cast<size_t>(k)])) return k;
    return 0;
}

void startGrapher(Grapher& g) {
    g.labels = labelsFor(readLanguageCode());
    // Comes before the next steps because it sets n and the series file name they use.
    readHandOff(g);
    fillTimeArray(g);
    g.plottedColumn = kColumnTre;
    loadSeries(g);
    g.chart.scaleMode = 0;
}
