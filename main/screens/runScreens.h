#pragma once
#include <string>

#include "outputs/reportFiles.h"

struct App;

// F4, F5 and F6 on the screen: the engine runs with what runs and how to stop
// it shown meanwhile, the refusal of a situation too long to run, one
// results page per sequence, and the report of F6.

// Refuses a total above kMaxMinutes with its screen (returns false, writes
// and starts nothing). Otherwise runs the engine twice (runWorkers); returns
// true, with app.results replaced, the screen reset to the 640 × 480 canvas
// and, unless quietRun, the results pages shown. Ends on the profile's
// canvas, cleared. When a run fails app.results keeps the previous pair and
// the error is thrown on, after the screen reset. A negative duration is
// refused the same way before anything is written or started.
bool runEngineAndShow(App& app, bool quietRun);

// What F6 does once its question is answered "Y": both workers run quietly
// (runEngineAndShow), then with a notice (label 60) on the screen the
// reports are written (writeReports), and the first sequence is shown.
// Nothing is written when the runs are refused.
ReportWritten reportSituation(App& app);

// F6: asks (label 43) whether to run and print; on yes reportSituation.
// Ends with the screen cleared; returns the message that names the
// assessment files written ("" when nothing was run).
std::string runAndPrintReport(App& app);
