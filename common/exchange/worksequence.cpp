#include "exchange/worksequence.h"

#include <cctype>
#include <cmath>
#include <iterator>
#include <utility>

#include "fileerror.h"
#include "files.h"
#include "listinput.h"
#include "printform.h"

namespace {

// Appends the rows of one sequence after minute `count`; returns the number
// of the last row written (count when the duration holds no whole minute).
int appendSequenceRows(std::string& out, const WorkSequence& s, int count) {
    int last = count;
    for (int k = 1; k <= s.duration; ++k) {
        last = count + k;
        const float values[] = {static_cast<float>(last), s.ta, s.Pa, s.tr, s.Va, s.M, s.W, s.posture, s.Icl, s.Fr, s.Ap};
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

float writeWorkSequenceFile(float totalDuration, const std::vector<WorkSequence>& sequences, const std::string& flag) {
    int lastRow = 0;
    std::string text = buildText(totalDuration, sequences, flag, &lastRow);
    writeWholeFile(kWorkSequenceFile, text);
    return static_cast<float>(lastRow);
}

std::string walkingText(const std::vector<WorkSequence>& sequences) {
    std::string out;
    int count = 0;
    for (const WorkSequence& s : sequences) {
        int k = 1;
        for (; k <= s.duration; ++k) {
            if (!s.walking) continue;
            const float values[] = {static_cast<float>(count + k), s.walkSpeed, s.walkDirection};
            for (size_t i = 0; i < std::size(values); ++i) {
                appendPrintForm(out, values[i]);
                out += i + 1 < std::size(values) ? "," : "\r\n";
            }
        }
        count += k - 1;
    }
    return out;
}

bool isAcclimatisedFlag(const std::string& flag) { return flag == "Y" || flag == "y"; }

namespace {

// The flag becomes part of the output names "ZEL-" + flag + ".ASC": letters
// and digits only, so that it can never name a file elsewhere.
bool isSafeFlag(const std::string& flag) {
    for (char c : flag)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

namespace {

// The line of the file's first value: 1 unless blank lines come first.
int lineOfFirstValue(const std::string& bytes) {
    int line = 1;
    for (char c : bytes) {
        if (c == '\n')
            ++line;
        else if (c != ' ' && c != '\t' && c != '\r')
            break;
    }
    return line;
}

}  // namespace

WorkSequenceInput readWorkSequence(const std::string& name) {
    std::string bytes = readWholeFile(name);
    const int countLine = lineOfFirstValue(bytes);
    ListReader in(std::move(bytes), name);
    WorkSequenceInput w;
    const std::string where = "Line " + std::to_string(countLine) + ": ";
    const std::string expected = ", expected a whole number from 0 to " + std::to_string(kMaxMinutes);
    try {
        w.N = in.readSingle();
    } catch (const FileError& e) {
        throw FileError(where + e.message() + " for the number of minutes" + expected, name);
    }
    // A count of minutes: a fraction would simulate its whole minutes and
    // report the fraction as an allowable duration.
    if (!(w.N >= 0 && w.N <= kMaxMinutes && w.N == std::floor(w.N)))
        throw FileError(where + "number of minutes " + fieldText(w.N) + expected, name);
    w.flag = in.readText();
    if (!isSafeFlag(w.flag)) throw FileError(kBadFileName, name);
    w.rows.resize(1);
    // Most values repeat the row before's (a sequence holds its conditions
    // for many minutes).
    ListReader::RepeatedSingle columns[std::size(MinuteRow{}.values)];
    for (int m = 1; m <= w.N; ++m) {
        MinuteRow row;
        for (size_t c = 0; c < std::size(row.values); ++c) row.values[c] = in.readSingle(columns[c]);
        w.rows.push_back(row);
    }
    // Exactly 11 values a minute: one value too many in a row would shift
    // every later value into the wrong column.
    if (!in.atEnd()) throw FileError(kMoreValuesThanRows, name);
    return w;
}
