#pragma once
#include <string>
#include <vector>

#include "model/labels.h"
#include "model/situation.h"
#include "runs/engineRun.h"

// The heat-strain results of one sequence in words: the texts the results
// pages, the text report and the PDF share, and the block of lines that the
// results pages and the text report lay out alike.

// The texts of the results pages and of the report for sequence s and run r
// (0 "N", 1 "Y"): rules and thresholds shared by both. A rectal temperature
// beyond the model's range (beyondTreRange) is shown as " >39.2".

struct ResultTexts {
    std::string waterLoss;  // round0 of the water loss, print form
    std::string tre;        // " >39.2" above 39.2 °C, else round1 in string form
    std::string dlimtre;    // label 96 + minute when Tre passed 38 °C, else label 97
    std::string loss50;     // the same for the water-loss limit Dmax50
    std::string loss95;     // and for Dmax95
    std::string overall;    // the shorter of Dlimtre and Dlimloss95
};
ResultTexts resultTexts(const RunResults& r, int run, int s, const LabelTable& labels);

// One line of the results block.
struct ResultsLine {
    enum class Kind {
        kColumns,  // the caption, then a text under each worker's column
        kHeading,  // the caption alone
        kWorker,   // the caption, then one worker's caption, ": " and its text
    };
    Kind kind;
    bool gapBefore;  // the results page leaves a row free before it
    std::string caption;
    std::string first;   // kColumns: the non-acclimatised text; kWorker: the worker's caption
    std::string second;  // kColumns: the acclimatised text; kWorker: the worker's text
};

// The results block of sequence q of the run pair r: the column heads, the
// water loss and rectal temperature at the end of the sequence, the minutes
// each limit is reached at, and the allowable durations. Under ISO 7933:2023
// (the situation's editions) one water-loss limit, in the words of
// `language`, in place of the labels' two.
std::vector<ResultsLine> resultsBlock(const RunResults& r, int q, const LabelTable& label, const Situation& s,
                                      const std::string& language);
