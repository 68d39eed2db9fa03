#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "exchange/minuteseries.h"
#include "languages.h"

// The grapher's one chart state: what was loaded from the minute series, the
// chart settings kept between drawings, and the key loop's counters. The
// plotted column is one of kColumnTre, kColumnSweatOutput, kColumnWaterLoss:
// the rectal temperature, sweat and water-loss charts in the key loop's
// order (the sweat chart shows SWp, series.h).

// The texts of the setup's language (labelsFor); empty until the start.
struct GrapherLabels {
    std::string waterLoss;
    std::string time;
    // The worker of a hardcopy's footer, by the run's flag: N, Y.
    std::string workers[2];
    // Under the rectal-temperature chart when tre leaves the model's range;
    // "{}" takes the minute.
    std::string treBeyondRange;
    // Under the chart on the screen when the hand-off names a model: "{}"
    // takes it.
    std::string model;
    const LanguageTexts* language = nullptr;  // the hardcopy's messages
};

struct ChartSettings {
    int16_t left = 0, top = 0, width = 100, height = 100;  // percent of the screen
    float timeLower = 0, timeUpper = 0;
    int16_t timeDivisions = 0;
    float valueLower = 0, valueUpper = 0;
    int16_t valueDivisions = 0;
    int16_t scaleMode = 0;  // 0 automatic; any other value keeps the limits
    int16_t printFlag = 0;  // 1 while drawing for the hardcopy
    float dataMinimum = 0, dataMaximum = 0;
    std::string timeLabel;  // the time label padded to 15
};

struct LoopState {
    int16_t redrawRequest = 0;
    int16_t refreshRequest = 0;
    int16_t refreshCounter = 0;
    int16_t endRequest = 0;
};

struct Grapher {
    GrapherLabels labels;
    std::string seriesFile;
    // What the hand-off file tells after its two items, for the hardcopy's
    // footer: the situation's title and file ("" when the file has not them).
    std::string situationTitle, situationFile;
    std::string model;  // the model's edition and worker, when not 2004's standard worker
    int16_t n = 0;  // minutes to read, 0 ... kMaxMinutes
    int plottedColumn = kColumnTre;
    std::array<float, kMaxMinutes + 1> time{};   // slot k = k minutes, 1 .. n
    std::array<float, kMaxMinutes + 1> value{};  // slot i = row i, 1 .. n
    ChartSettings chart;
    LoopState loop;
};
