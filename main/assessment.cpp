/*
 * Gathers what a finished run pair and its situation yield into an Assessment and writes it out as
 * two files. writeAssessmentFiles is the way in: it stops on an empty situation, has assessmentOf
 * build the data, then writes the CSV and the PDF from that same object. assessmentMessage turns
 * the returned names into text for the user.
 */
#include "assessment.h"

#include "assessmentPdf.h"
#include "engineRun.h"
#include "files.h"
#include "languages.h"
#include "situationFiles.h"
#include "validityMarks.h"

namespace {

constexpr const char* kNoSituationName = "ZEL";

std::string assessmentBaseName(const std::string& situationName) {
    return situationName.empty() ? kNoSituationName : situationName;
}

}  // namespace

Assessment assessmentOf(const Situation& beforeReport, const RunResults& results, const std::string& situationName,
                        const std::string& language, const Date& date) {
    Assessment a;
    a.situation = beforeReport;
    a.lastSequence = lastSequenceOf(a.situation);
    for (int q = 1; q <= a.lastSequence; ++q) {
        AssessedSequence as;
        // The validity check takes the comfort values just computed, so the indices come first;
        // pushing in order puts sequence q at index q - 1.
        as.indices = indicesOfSequence(a.situation, q);
        as.validity = validityOf(a.situation, q, as.indices.comfort);
        a.sequences.push_back(as);
    }
    a.results = results;
    a.sequenceOfMinute = sequenceOfEachMinute(a.situation);
    // The length of sequenceOfMinute tells both reads how many minutes to expect, so it must be
    // filled before this line.
    a.series = {readMinuteSeries("N", a.sequenceOfMinute.size()), readMinuteSeries("Y", a.sequenceOfMinute.size())};
    a.date = date;
    a.situationFile = situationName.empty() ? "" : situationName + kSituationExtension;
    a.language = language;
    return a;
}

std::vector<std::string> writeAssessmentFiles(const App& app, const Situation& beforeReport) {
    // Nothing was simulated (every duration 0): the text report is empty too.
    if (lastSequenceOf(beforeReport) == 0) return {};
    const ValidityWording w = wordingOf(app);
    const Assessment a = assessmentOf(beforeReport, app.results, app.lastSituationName, w.language, today());
    const std::string base = assessmentBaseName(app.lastSituationName);
    const std::string pdf = base + ".PDF", csv = base + ".CSV";
    writeWholeFile(csv, seriesCsvText(a.series, a.sequenceOfMinute));
    writeWholeFile(pdf, assessmentPdf(a, app.labels));
    return {pdf, csv};
}

std::string assessmentMessage(const App& app, const std::vector<std::string>& written) {
    if (written.empty()) return "";
    std::string names;
    for (const std::string& name : written) names += (names.empty() ? "" : ", ") + name;
    return messageText(languageOf(app.setup), &LanguageTexts::assessmentWritten, names);
}
