#include "outputs/reportFiles.h"

#include "clock.h"
#include "codepage.h"
#include "files.h"
#include "languages.h"
#include "model/situationFiles.h"
#include "outputs/assessment.h"
#include "outputs/assessmentPdf.h"
#include "outputs/editionTexts.h"
#include "outputs/report.h"
#include "outputs/seriesCsv.h"

namespace {

constexpr const char* kNoSituationName = "ZEL";

}  // namespace

std::string assessmentBaseName(const std::string& situationName) {
    return situationName.empty() ? kNoSituationName : situationName;
}

ReportWritten writeReports(const Session& session, const std::function<bool()>& stopRequested) {
    ReportWritten written;
    const std::string bytes = reportText(session.situation, session.labels, session.results, today(),
                                         languageOf(session.setup).code);
    // The assessment pair first: a pair that cannot be written stops F6
    // before the text report is appended, so that F6 again appends one
    // report, not a second.
    written.assessment = writeAssessmentFiles(session);
    if (!bytes.empty()) {
        sendReport(bytes, session.setup, kReportFile, stopRequested);
        written.reportFile = session.setup.reportDestination == kReportToFile;
    }
    return written;
}

std::vector<std::string> writeAssessmentFiles(const Session& session) {
    // Nothing was simulated (every duration 0): the text report is empty too.
    if (lastSequenceOf(session.situation) == 0) return {};
    const Assessment a = assessmentOf(session.situation, session.results, session.lastSituationName,
                                      languageOf(session.setup).code, today());
    const std::string base = assessmentBaseName(session.lastSituationName);
    const std::string pdf = base + ".PDF", csv = base + ".CSV";
    // The CSV is one machine format: its note in the first language, SI, a point.
    const std::string note =
        namesEditions(a.situation) ? printableUtf8OfCp437(editionsNote(a.situation, {firstLanguage(), '.', kUnitsSI})) : "";
    const std::string csvText = seriesCsvText(a.series, a.sequenceOfMinute, note);
    // Both or neither: a PDF beside the minute series of another run would disagree with it.
    writeFilesTogether({{pdf, assessmentPdf(a, session.labels)}, {csv, csvText}});
    return {pdf, csv};
}

std::string assessmentMessage(const Setup& setup, const std::vector<std::string>& written) {
    if (written.empty()) return "";
    std::string names;
    for (const std::string& name : written) names += (names.empty() ? "" : ", ") + name;
    return messageText(languageOf(setup), &LanguageTexts::assessmentWritten, names);
}
