#pragma once
#include <string>

#include "chartstate.h"
#include "clock.h"

// Start-up of the grapher: language, hand-off file and the minute series.

inline constexpr const char* kSetupFile = "SETUP.DAT";

// The labels of a language code (any case) of the language list; English
// for a code the list does not hold.
GrapherLabels labelsFor(const std::string& languageCode);

// The language code of "SETUP.DAT" (current folder first, then the installed
// one): the sixth item, after five whole numbers. FileError when missing or short.
std::string readLanguageCode();

// The series file name and the minute count of the hand-off file "QQ.TMP",
// and the situation's title and file when it tells them (exchange/handoff.h).
void readHandOff(Grapher& g);

// The footer of a hardcopy: "Foundry (FOUNDRY.SUR)  -  non-acclimatised
// worker  -  2026-12-23  -  ZEL, grafzel"; the worker from the series file's
// flag. Code page 437.
std::string hardcopyFooter(const Grapher& g, const Date& date);

// Slot k of the time array = k for k = 1 .. n: row k is drawn at minute k.
void fillTimeArray(Grapher& g);

// The column of the minute series that a plotted column's chart shows: the
// sweat chart, titled "SWp", shows the predicted sweat rate SWp (column 47),
// never above SWmax; column 56, the sweat output, adds the respiratory
// evaporation Eres to it. The other charts show their own column.
int seriesColumnOf(int plottedColumn);

// Reads the series file: the 57 column names, then n rows of 57 numbers,
// putting the shown column of row i into value slot i. FileError when the
// file is missing, ends too early or holds text where a number belongs.
void loadSeries(Grapher& g);

// On the rectal-temperature chart, the first minute whose tre lies beyond the
// model's range (exchange/minuteseries.h); 0 when none does, and on the
// other charts.
int firstMinuteBeyondTreRange(const Grapher& g);

// The whole start-up before the first drawing: labels, hand-off file, time
// array, the rectal temperature column loaded, automatic scale.
void startGrapher(Grapher& g);
