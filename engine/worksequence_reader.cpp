#include "worksequence_reader.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "fileerror.h"
#include "listinput.h"

namespace {

// A value that a float cannot hold (1E+99) is refused like text would be:
// the engine would otherwise compute with infinities.
float readValue(ListReader& in) {
    double v = in.readNumber();
    if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw FileError(kOverflow, in.name());
    return static_cast<float>(v);
}

// The flag becomes part of the output names "ZEL-" + flag + ".ASC": letters
// and digits only, so that it can never name a file elsewhere.
bool isSafeFlag(const std::string& flag) {
    for (char c : flag)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

WorkSequenceInput readWorkSequence(const std::string& name) {
    ListReader in = ListReader::open(name);
    WorkSequenceInput w;
    w.N = readValue(in);
    if (!(w.N >= 0 && w.N <= kMaxMinutes)) throw FileError("Number of minutes outside 0 ... 1000", name);
    w.flag = in.readText();
    if (!isSafeFlag(w.flag)) throw FileError("Bad file name", name);
    w.rows.resize(1);
    for (int m = 1; m <= w.N; ++m) {
        MinuteRow row;
        for (float& v : row.values) v = readValue(in);
        w.rows.push_back(row);
    }
    return w;
}
