/*
 * Turns a list of work sequences into the text of the work-sequence file: a first line with the
 * total duration and the flag, then one row per whole minute. Minute numbers run on from one
 * sequence to the next through a count that each sequence receives and returns. The text-only and
 * file-writing functions share one builder, so both give the same bytes.
 */
#include "worksequence.h"

#include <iterator>

#include "files.h"
#include "printform.h"

float sumOfDurations(const std::vector<WorkSequence>& sequences) {
    float total = 0;
    // Each partial sum is rounded to 32 bits, so the order of the sequences can change the last
    // bits.
    for (const WorkSequence& s : sequences) total = static_cast<float>(static_cast<double>(total) + s.duration);
    return total;
}

namespace {

// Appends the rows of one sequence after minute `count`; returns the number
// of the last row written (count when the duration holds no whole minute).
int appendSequenceRows(std::string& out, const WorkSequence& s, int count) {
    int last = count;
    // A fraction of a minute is dropped per sequence: two sequences of 2.5 give rows 1 to 4,
    // although their durations add up to 5.
    for (int k = 1; k <= s.duration; ++k) {
        last = count + k;
        const float values[] = {static_cast<float>(last), s.ta, s.Pa, s.tr, s.Va, s.M, s.W, s.posture, s.Icl, 0, 0};
        for (size_t i = 0; i < std::size(values); ++i) {
            appendPrintForm(out, values[i]);
            out += i + 1 < std::size(values) ? "," : "\r\n";
        }
    }
    return last;
}

std::string buildText(float totalDuration, const std::vector<WorkSequence>& sequences, const std::string& flag,
                      int* lastRow) {
    std::string out;
    appendPrintForm(out, totalDuration);
    out += ",";
    out += flag;
    out += "\r\n";
    int count = 0;
    for (const WorkSequence& s : sequences) count = appendSequenceRows(out, s, count);
    *lastRow = count;
    return out;
}

}  // namespace

std::string workSequenceText(float totalDuration, const std::vector<WorkSequence>& sequences, const std::string& flag) {
    int lastRow = 0;
    return buildText(totalDuration, sequences, flag, &lastRow);
}

// Returns the number of the last row written, which can be below totalDuration, and 0 when no
// sequence holds a whole minute.
float writeWorkSequenceFile(float totalDuration, const std::vector<WorkSequence>& sequences, const std::string& flag) {
    int lastRow = 0;
    std::string text = buildText(totalDuration, sequences, flag, &lastRow);
    writeWholeFile(kWorkSequenceFile, text);
    return static_cast<float>(lastRow);
}
