#pragma once
#include <cstdint>
#include <string>

#include "model/labels.h"
#include "outputs/assessment.h"

// The assessment report as a PDF for the client's file: A4 portrait, vector,
// its fonts embedded, in the language of the installation and the display
// unit system. Pages: the heading, the table of sequences, the indices with
// their validity marks; the heat-strain results of both workers per
// sequence, worded as the results pages; the three charts over the whole
// situation. Every page carries its number.

std::string assessmentPdf(const Assessment& a, const LabelTable& labels);

// Colours of the two workers' curves, 0xRRGGBB: non-acclimatised (solid),
// acclimatised (dashed).
inline constexpr uint32_t kWorkerColours[2] = {0xC62828, 0x1565C0};

// Finds and loads the fonts of the PDF, which the first PDF of a process
// would otherwise do: a process that forks workers (zel --report) does it
// once, before them.
void loadAssessmentFonts();
