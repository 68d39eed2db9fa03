/*
 * Gathers the situation as reported, its indices and validity per sequence, the run's results and
 * the minute series into one Assessment.
 */
#include "outputs/assessment.h"

#include "files.h"
#include "model/situationFiles.h"

Assessment assessmentOf(const Situation& s, const RunResults& results, const std::string& situationName,
                        const std::string& language, const Date& date) {
    Assessment a;
    const ReportedSituation reported = reportedSituation(s);
    a.situation = reported.situation;
    // Counted on the reported situation rather than s, so the loop matches the copy kept in a.
    a.lastSequence = lastSequenceOf(a.situation);
    for (int q = 1; q <= a.lastSequence; ++q) {
        AssessedSequence as;
        // Sequences count from 1, the reported indices from 0.
        as.indices = reported.indices.at(static_cast<size_t>(q - 1));
        as.validity = validityOf(a.situation, q, as.indices.comfort);
        a.sequences.push_back(as);
    }
    a.results = results;
    a.sequenceOfMinute = sequenceOfEachMinute(a.situation);
    // Needs sequenceOfMinute filled first, as its size is passed for both series.
    a.series = {readMinuteSeries("N", a.sequenceOfMinute.size()), readMinuteSeries("Y", a.sequenceOfMinute.size())};
    a.date = date;
    a.situationFile = situationName.empty() ? "" : situationName + kSituationExtension;
    a.language = language;
    return a;
}
