#pragma once
#include <array>
#include <string>
#include <vector>

#include "clock.h"
#include "indices/sequenceIndices.h"
#include "outputs/seriesCsv.h"
#include "outputs/validity.h"
#include "runs/engineRun.h"

// The assessment a hygienist hands over after F6: the PDF report and the CSV
// of the minute series, written beside the text report from the same run
// pair and the same per-sequence computation.

struct AssessedSequence {
    SequenceIndices indices;
    SequenceValidity validity;
};

struct Assessment {
    Situation situation;  // every sequence derived as the report prints it (reportedSituation)
    int lastSequence = 0;
    std::vector<AssessedSequence> sequences;  // [q - 1], q = 1 .. lastSequence
    RunResults results;
    std::array<MinuteSeries, 2> series;  // non-acclimatised, acclimatised
    std::vector<int> sequenceOfMinute;
    Date date{};
    std::string situationFile;  // "FOUNDRY.SUR"; "" when the situation has no file
    std::string language = "EN";  // code of the suite's language list
};

// From the situation, the results of the run pair and the two minute series
// the runs left.
Assessment assessmentOf(const Situation& s, const RunResults& results, const std::string& situationName,
                        const std::string& language, const Date& date);
