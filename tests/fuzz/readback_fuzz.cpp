// A damaged minute series "ZEL-N.G57" read back by the main program for the
// end-of-sequence rectal temperature and water loss, sound numbers, or a
// named file error ("Not the output of this run" for most).
// The situation's durations ask for as many minutes as the series has lines
// after its header, shared between a sequence of every minute but one, one
// of no minute and one of the last minute; the results file is whole.
#include <algorithm>
#include <cstdint>
#include <string>

#include "exchange/minuteseries.h"
#include "fuzzfolder.h"
#include "runs/engineRun.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    static const bool written = (fuzz::writeFile("ZEL-N.ASC",
                                                 "Final Tre value (\xF8" "C), 37 \r\nTotal sweat loss (g), 10 \r\n"
                                                 "Dlimtre (min), 6 \r\nDlimloss50 (min), 6 \r\nDlimloss95 (min), 6 \r\n"
                                                 "Dmax50 (g), 5625 \r\nDmax95 (g), 3750 \r\n"),
                                 true);
    (void)written;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::writeFile("ZEL-N.G57", bytes);
    const long lines = std::max(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    const float rows = static_cast<float>(std::clamp(lines - 1, 1L, 1000L));
    Situation s;
    s.sequenceCount = 3;
    s.value(kDuration, 1) = rows - 1;
    s.value(kDuration, 2) = 0;
    s.value(kDuration, 3) = 1;
    try {
        MinuteSeriesReader series("ZEL-N.G57");
        for (;;)
            for (float v : series.readRow()) fuzz::requireSound(v, "a minute-series value is not sound");
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    try {
        const RunReadBack back = readRunOutput(s, "N", rows);
        for (int q = 1; q <= 3; ++q) {
            fuzz::requireSound(back.endTre[static_cast<size_t>(q)], "a rectal temperature read back is not sound");
            fuzz::requireSound(back.endLoss[static_cast<size_t>(q)], "a water loss read back is not sound");
        }
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    return 0;
}
