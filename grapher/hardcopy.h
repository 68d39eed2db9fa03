#pragma once
#include <functional>
#include <string>

#include "chartkit.h"
#include "languages.h"

// The grapher's printer: a hardcopy is a vector PDF of the chart, written in
// the current folder and handed to the print spooler when there is one.

// "GRAF0001.PDF" .. "GRAF9999.PDF": the lowest number no file of the current
// folder has (in any case); "" when all are taken.
std::string nextHardcopyName();

// The spooler "lp" found on PATH; "" when there is none.
std::string findSpooler();

// Writes the charts under the next free name, with the footer, hands the file to the spooler
// (whileWaiting runs while it works) and returns the message for the status
// line: which file was written and whether it went to the printer.
std::string writeHardcopy(const ChartKit& kit, const std::string& footer, const LanguageTexts& language,
                          const std::function<void()>& whileWaiting);
