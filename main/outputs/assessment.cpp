#include "outputs/assessment.h"

#include "files.h"
#include "model/situationFiles.h"

Assessment assessmentOf(const Situation& beforeReport, const RunResults& results, const std::string& situationName,
                        const std::string& language, const Date& date) {
    Assessment a;
    a.situation = beforeReport;
    a.lastSequence = lastSequenceOf(a.situation);
    for (int q = 1; q <= a.lastSequence; ++q) {
        AssessedSequence as;
        as.indices = indicesOfSequence(a.situation, q);
        as.validity = validityOf(a.situation, q, as.indices.comfort);
        a.sequences.push_back(as);
    }
    a.results = results;
    a.sequenceOfMinute = sequenceOfEachMinute(a.situation);
    a.series = {readMinuteSeries("N", a.sequenceOfMinute.size()), readMinuteSeries("Y", a.sequenceOfMinute.size())};
    a.date = date;
    a.situationFile = situationName.empty() ? "" : situationName + kSituationExtension;
    a.language = language;
    return a;
}
