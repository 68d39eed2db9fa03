#pragma once
// Two situations assessed side by side, as a hygienist shows a client what a
// control buys: the answer in words, the CSV of the values compared, and the
// files of the comparison.
#include <string>
#include <vector>

#include "languages.h"
#include "model/labels.h"
#include "outputs/assessment.h"

// The two assessments (each from its own run pair), the names the
// situations go by (their files without ".SUR", "FORGE-DAY", or the
// editions of one situation, "ISO 7933:2004"), and the name of the
// comparison's files when it is not BEFORE-VS-AFTER.
struct Compared {
    Assessment before, after;
    std::string beforeName, afterName;
    std::string fileBase;
};

// What one worker's runs say of a situation: the allowable exposure (the
// shorter of Dlimtre and Dlimloss95, as the results pages give it), whether
// it ends before the situation does, the highest rectal temperature and the
// minute it reached 38 °C.
struct WorkerOutcome {
    float allowable = 0;  // min, whole
    float minutes = 0;    // of the situation
    bool limited = false;
    float highestTre = 0;  // °C
    float treReachedAt = 0;  // Dlimtre, min
};
WorkerOutcome workerOutcome(const Assessment& a, int worker);

// The answer: one sentence per worker, the allowable exposure from before
// to after, and the rectal temperature after, in the language and display
// units given (code page 437).
std::string comparisonAnswer(const Compared& c, const LanguageTexts& language, int16_t units);

// The CSV of the comparison (UTF-8, comma separated, SI units): the header
// "section,sequence,quantity,unit,worker,before,after,difference", then the
// results of both workers (section "results") and the sequences side by
// side (section "sequence": the climate, the activity and the end-of-sequence
// rectal temperature and water loss of both workers). A value a situation
// lacks (a sequence it does not have) is empty, and so is its difference.
std::string comparisonCsv(const Compared& c);

// "FORGE-DAY-VS-FORGEFAN-DAY", or fileBase when it is given: the name of the
// comparison's files.
std::string comparisonBaseName(const Compared& c);
