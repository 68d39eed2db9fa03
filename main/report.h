#pragma once
#include <functional>
#include <string>
#include <vector>

#include "app.h"
#include "clock.h"
#include "pmv.h"
#include "wbgt.h"

// The printed report: heading, date and situation, then one block per
// sequence up to the last of non-zero duration with its values in the
// display units, its indices and the results of the last run pair. Pages:
// heading and sequence 1; sequences 2 and 3; 4 and 5; ... each ended by a
// form feed. Code page 437, CR LF, 140 columns.

// The indices of one sequence as the report computes them: sequence q made
// current and recomputed from its stored values, then PMV and PPD, then WBGT.
struct SequenceIndices {
    Comfort comfort;
    HeatStress stress;
};
SequenceIndices indicesOfSequence(Situation& s, int q);

// A value of the sequence block in the display unit system, as the report
// prints it: field kDuration, kTa, kTg, kTr, kTw, kVa, kPa, kRH, kM, kW or
// kIcl of sequence q, with the sequence's indices for M and W.
float reportedValue(const Situation& s, int q, int field, const Comfort& comfort);

// The report's bytes. Recomputes each printed sequence (its indices with
// it), as printing does, and leaves sequence 1 current with its field texts
// rebuilt. "" when every duration is 0.
std::string reportText(Situation& s, const LabelTable& labels, const RunResults& results, const Date& date);

// The file the report is appended to when the setup says 177.
inline constexpr const char* kReportFile = "OUTPUT.PRN";

// Sends report bytes to the setup's destination: appended to reportFile
// when it says 177, else handed to the printer, whose spooler is stopped
// when stopRequested says so or after its time limit. ProgramError when the
// destination fails: "Report not written: " and the file error ("Disk full:
// OUTPUT.PRN", "Device timeout: lpt1:"), the file as it was; "Printer: " and
// what the spooler said when it refuses the job.
void sendReport(const std::string& bytes, const Setup& setup, const std::string& reportFile,
                const std::function<bool()>& stopRequested);

// Writes the report of the situation and app.results to the setup's
// destination ("OUTPUT.PRN" in the working folder, or the printer). A notice
// (label 60) stays on the screen meanwhile. False when there was nothing to
// report (every duration 0).
bool printReport(App& app);

// What F6 wrote in the working folder.
struct ReportWritten {
    bool reportFile = false;              // the text report, appended to kReportFile (not printed)
    std::vector<std::string> assessment;  // the assessment files, PDF and CSV ("FOUNDRY.PDF", "FOUNDRY.CSV")
};

// What F6 does once its question is answered "Y", in the window and in a
// batch alike: both workers run quietly (runEngineAndShow), the report goes
// to its destination, and the assessment files are written from the same
// run pair. Nothing is written when the runs are refused.
ReportWritten reportSituation(App& app);

// F6: asks (label 43) whether to run and print; on yes reportSituation.
// Ends with the screen cleared; returns the message that names the
// assessment files written ("" when nothing was run).
std::string runAndPrintReport(App& app);
