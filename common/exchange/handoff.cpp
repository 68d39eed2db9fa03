/*
 * Writes and reads the file that hands a simulation over to the grapher. The writer joins the plot
 * line and the situation lines and stores them in one call; the reader takes the items back in the
 * same order, so the two sides must change together.
 */
#include "exchange/handoff.h"

#include <strings.h>

#include <algorithm>
#include <cctype>

#include "exchange/minuteseries.h"
#include "fileerror.h"
#include "files.h"
#include "listinput.h"
#include "printform.h"

std::string handOffLine(const std::string& flag, float totalDuration) {
    return minuteSeriesName(flag) + "," + printForm(totalDuration) + "\r\n";
}

std::string handOffSituationLines(const std::string& situationTitle, const std::string& situationFile,
                                  const std::string& model) {
    // Title and file get a line even when empty, because the reader tells them apart by position.
    // The model comes last and can therefore be left out.
    return situationTitle + "\r\n" + situationFile + "\r\n" + (model.empty() ? "" : model + "\r\n");
}

void writeHandOffFile(const std::string& flag, float totalDuration, const std::string& situationTitle,
                      const std::string& situationFile, const std::string& model) {
    writeWholeFile(kHandOffFile,
                   handOffLine(flag, totalDuration) + handOffSituationLines(situationTitle, situationFile, model));
}

namespace {

// "ZEL-" + letters or digits + ".G57", in any case: a minute series of the
// current folder, never a path to another file.
bool isMinuteSeriesName(const std::string& name) {
    const std::string head = "ZEL-", tail = ".G57";
    // Checked first, so the subtractions below cannot wrap below zero. "ZEL-.G57" has 8 characters
    // and is refused; "ZEL-N.G57" has 9 and leaves one to check.
    if (name.size() <= head.size() + tail.size()) return false;
    if (::strncasecmp(name.c_str(), head.c_str(), head.size()) != 0) return false;
    if (::strcasecmp(name.c_str() + name.size() - tail.size(), tail.c_str()) != 0) return false;
    for (size_t i = head.size(); i < name.size() - tail.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

}  // namespace

HandOff readHandOffFile() {
    ListReader in = ListReader::open(kHandOffFile);
    HandOff h;
    h.seriesFile = in.readText();
    if (!isMinuteSeriesName(h.seriesFile)) throw FileError(kBadFileName, kHandOffFile);
    double count = roundHalfEven(in.readNumber());
    // Written as a negation so that a NaN, which fails each comparison, also becomes 0.
    if (!(count >= 0)) count = 0;
    // Limited before the cast, since a double outside the range of int16_t has no defined
    // conversion: 40000 becomes 1000.
    h.n = static_cast<int16_t>(std::min<double>(count, kMaxMinutes));
    if (!in.atEnd()) h.situationTitle = in.readLine();
    if (!in.atEnd()) h.situationFile = in.readLine();
    if (!in.atEnd()) h.model = in.readLine();
    return h;
}
