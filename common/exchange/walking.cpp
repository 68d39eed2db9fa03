/*
 * Reads a walking file line by line and marks the minutes it lists in rows the caller has already
 * loaded from the work sequence. Each line is cut out, parsed on its own, checked, and stored in
 * the row its minute indexes. An error part-way leaves the rows of earlier lines changed.
 */
#include "exchange/walking.h"

#include <cmath>

#include "fileerror.h"
#include "files.h"
#include "listinput.h"
#include "printform.h"

namespace {

// The values of one line; "" for a line of blanks.
std::vector<float> lineValues(const std::string& line, const std::string& name) {
    // A reader for this line alone keeps a short line from taking its missing numbers from the
    // next.
    ListReader in(line, name);
    std::vector<float> values;
    while (!in.atEnd()) values.push_back(in.readSingle());
    return values;
}

std::string range(float low, float high) { return fieldText(low) + " ... " + fieldText(high); }

}  // namespace

void readWalkingFile(const std::string& name, WorkSequenceInput& input) {
    const std::string bytes = readWholeFile(name);
    // rows[0] stands for no minute, so 61 rows mean minutes 1 to 60.
    const int lastMinute = static_cast<int>(input.rows.size()) - 1;
    int previous = 0;
    size_t start = 0;
    for (int number = 1; start < bytes.size(); ++number) {
        size_t end = bytes.find('\n', start);
        // A last line without a newline runs to the end of the bytes.
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(start, end - start);
        start = end + 1;
        const std::string where = "Line " + std::to_string(number) + ": ";
        std::vector<float> v;
        try {
            v = lineValues(line, name);
        } catch (const FileError& e) {
            // Rebuilt from message(), which lacks the file name, so the name appears only once.
            throw FileError(where + e.message(), name);
        }
        if (v.empty()) continue;
        if (v.size() != 3) throw FileError(where + "three numbers expected: minute, speed (m/s), angle (degrees)", name);
        const float minute = v[0], speed = v[1], direction = v[2];
        // Stated as what is accepted, then negated, so NaN is refused too. After minute 12 of 60,
        // 12 and 13.5 fail and 13 passes. This must precede the cast and the indexing below.
        if (!(minute == std::floor(minute) && minute > previous && minute <= lastMinute))
            throw FileError(where + "minute " + fieldText(minute) + ", expected a whole minute from " +
                                std::to_string(previous + 1) + " to " + std::to_string(lastMinute),
                            name);
        if (!(speed >= 0 && speed <= kWalkSpeedHigh))
            throw FileError(where + "walking speed " + fieldText(speed) + " outside " + range(0, kWalkSpeedHigh) + " m/s",
                            name);
        if (!(direction >= 0 && direction <= kWalkDirectionHigh))
            throw FileError(where + "walking angle " + fieldText(direction) + " outside " +
                                range(0, kWalkDirectionHigh) + " degrees",
                            name);
        previous = static_cast<int>(minute);
        MinuteRow& row = input.rows[static_cast<size_t>(previous)];
        row.walking = true;
        row.walkSpeed = speed;
        row.walkDirection = direction;
    }
}
