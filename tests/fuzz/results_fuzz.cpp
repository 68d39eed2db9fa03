// A damaged results file "ZEL-N.ASC" read back by the main program after an
// engine run: seven sound labelled values, or a named file error. The minute
// series beside it is whole (3 minutes of zeros).
#include <cstdint>
#include <string>

#include "exchange/results.h"
#include "exchange/runsettings.h"
#include "fuzzfolder.h"
#include "runs/engineRun.h"

namespace {

// A minute series of the header and `rows` rows numbered 1 ... rows, all
// their other values 0.
std::string zeroSeries(int rows) {
    std::string text;
    for (int c = 1; c <= 57; ++c) text += (c > 1 ? ",\"c" : "\"c") + std::to_string(c) + "\"";
    text += "\r\n";
    for (int m = 1; m <= rows; ++m) {
        text += " " + std::to_string(m) + " ";
        for (int c = 2; c <= 57; ++c) text += ", 0 ";
        text += "\r\n";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    static const bool written = (fuzz::writeFile("ZEL-N.G57", zeroSeries(3)), true);
    (void)written;
    fuzz::writeFile("ZEL-N.ASC", data, size);
    Situation s;
    s.sequenceCount = 2;
    s.value(kDuration, 1) = 2;
    s.value(kDuration, 2) = 1;
    try {
        for (float v : readResultsFile("N")) fuzz::requireSound(v, "a result read back is not sound");
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    try {
        const RunSettings settings = readRunSettings("N");
        fuzz::require(isBodyMass(settings.bodyMass) && isBodyHeight(settings.bodyHeight), "a worker out of bounds");
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    try {
        readRunOutput(s, "N", 3);
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    return 0;
}
