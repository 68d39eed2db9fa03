#pragma once
#include <functional>
#include <string>
#include <vector>

#include "model/setup.h"
#include "runs/session.h"

// What F6 writes once both workers have run, in the window and in a batch
// alike: the text report to its destination, and the assessment files (PDF
// and CSV) from the same run pair.

// What F6 wrote in the working folder.
struct ReportWritten {
    bool reportFile = false;              // the text report, appended to kReportFile (not printed)
    std::vector<std::string> assessment;  // the assessment files, PDF and CSV ("FOUNDRY.PDF", "FOUNDRY.CSV")
};

// The assessment files of the session's situation and results, then, once
// they are in place, its text report sent to the setup's destination
// (sendReport, a spooler stopped when stopRequested says so). Nothing is
// written when every duration is 0.
ReportWritten writeReports(const Session& session, const std::function<bool()>& stopRequested);

// The name the files of a situation's reports take: the name it was last
// loaded or saved under, "ZEL" for one never saved.
std::string assessmentBaseName(const std::string& situationName);

// Writes "<name>.PDF" and "<name>.CSV" ("FOUNDRY" for the situation last
// loaded or saved as FOUNDRY.SUR, "ZEL" for one never saved), the two
// replacing the earlier pair together (writeFilesTogether), and returns
// their names, the PDF first (none when every duration is 0). FileError
// naming the file that cannot be written; both earlier files are kept.
std::vector<std::string> writeAssessmentFiles(const Session& session);

// The message of the status line that names the files written; "" for none.
std::string assessmentMessage(const Setup& setup, const std::vector<std::string>& written);
