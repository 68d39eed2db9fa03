#include "exchange/handoff.h"

#include <algorithm>

#include "exchange/minuteseries.h"
#include "files.h"
#include "listinput.h"
#include "printform.h"

std::string handOffLine(const std::string& flag, float totalDuration) {
    return minuteSeriesName(flag) + "," + printForm(totalDuration) + "\r\n";
}

void writeHandOffFile(const std::string& flag, float totalDuration) {
    writeWholeFile(kHandOffFile, handOffLine(flag, totalDuration));
}

HandOff readHandOffFile() {
    ListReader in = ListReader::open(kHandOffFile);
    HandOff h;
    h.seriesFile = in.readText();
    double count = roundHalfEven(in.readNumber());
    if (!(count >= 0)) count = 0;
    h.n = static_cast<int16_t>(std::min<double>(count, kMaxMinutes));
    return h;
}
