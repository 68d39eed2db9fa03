#pragma once
#include <functional>
#include <string>
#include <vector>

#include "clock.h"
#include "indices/sequenceIndices.h"
#include "model/labels.h"
#include "model/setup.h"
#include "runs/engineRun.h"

// Outputs: the text report, the results layout, the PDF and CSV
// assessment and the validity marks, from a situation and its run pair.
//
// The printed report: heading, date and situation, then one block per
// sequence up to the last of non-zero duration with its values in the
// display units, its indices and the results of the last run pair. Pages:
// heading and sequence 1; sequences 2 and 3; 4 and 5; ... each ended by a
// form feed. Code page 437, CR LF, 140 columns.

// A value of the sequence block in the display unit system, as the report
// prints it: field kDuration, kTa, kTg, kTr, kTw, kVa, kPa, kRH, kM, kW or
// kIcl of sequence q, with the sequence's indices for M and W.
float reportedValue(const Situation& s, int q, int field, const Comfort& comfort);

// The report's bytes, of the situation as the reports print it
// (reportedSituation). "" when every duration is 0. A situation that names
// its editions and worker (namesEditions) says them in the heading, in the
// words of `language`, in place of the labels' lines on the standard worker
// and his limits; under ISO 7933:2023 each block has one water-loss limit and
// the WBGT of ISO 7243:2017, and the report ends with that standard's
// time-weighted hour.
std::string reportText(const Situation& s, const LabelTable& labels, const RunResults& results, const Date& date,
                       const std::string& language = "EN");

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
