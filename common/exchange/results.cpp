/*
 * Writes and reads the seven results of a run as labelled lines. Each value is tied to its label
 * by position alone, so ResultRow, the label table and the lines must keep one order.
 */
#include "exchange/results.h"

#include "listinput.h"
#include "printform.h"

namespace {

// The parentheses mark the split literal: the degree sign 0xF8 must end its
// escape before the C.
const char* const kResultLabels[kResultRowCount] = {
    ("Final Tre value (\xF8" "C)"), "Total sweat loss (g)", "Dlimtre (min)", "Dlimloss50 (min)",
    "Dlimloss95 (min)",           "Dmax50 (g)",           "Dmax95 (g)",
};

}  // namespace

std::string resultsName(const std::string& flag) { return "ZEL-" + flag + ".ASC"; }

std::string resultsText(const ResultValues& values) {
    std::string out;
    for (int row = 0; row < kResultRowCount; ++row) {
        out += kResultLabels[row];
        out += ',';
        appendPrintForm(out, values[static_cast<size_t>(row)]);
        out += "\r\n";
    }
    return out;
}

ResultValues readResultsFile(const std::string& flag) {
    ListReader in = ListReader::open(resultsName(flag));
    ResultValues values{};
    for (float& value : values) {
        // The label must be taken first, or readSingle would meet text; it is not compared with
        // kResultLabels.
        in.readText();
        value = in.readSingle();
    }
    return values;
}
