#pragma once
#include <string>
#include <vector>

#include "model/labels.h"
#include "outputs/comparison.h"

// The comparison of two situations as a PDF for the client's file: A4
// portrait, in the language of the assessments and their unit system. Pages:
// the heading with both situations, the answer in words, the sequences side
// by side, the results of both workers in both situations with the
// difference, and the three charts with both situations' curves on the same
// scales (one colour per situation, solid for the non-acclimatised worker,
// dashed for the acclimatised one). Every page carries its number.
std::string comparisonPdf(const Compared& c, const LabelTable& labels, const std::string& answer);

// The comparison's files written in the current folder, each replacing an
// earlier one whole: "BEFORE-VS-AFTER.CSV" (comparisonCsv) and ".PDF" with
// the answer given; returns their names, the PDF first. FileError when a
// file cannot be written (the earlier one is kept).
std::vector<std::string> writeComparisonFiles(const Compared& c, const LabelTable& labels, const std::string& answer);

// The colours of the two situations' curves, 0xRRGGBB: before, after.
inline constexpr uint32_t kSituationColours[2] = {0xD84315, 0x00796B};
