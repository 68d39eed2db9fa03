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

// Reads the series file: the 57 column names, then n rows of 57 numbers,
// putting the plotted column of row i into value slot i. FileError when the
// file is missing, ends too early or holds text where a number belongs.
void loadSeries(Grapher& g);

// The whole start-up before the first drawing: labels, hand-off file, time
// array, the rectal temperature column loaded, automatic scale.
void startGrapher(Grapher& g);
