#include "model/situationFiles.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "fileerror.h"
#include "files.h"
#include "listinput.h"
#include "model/setup.h"
#include "model/units.h"
#include "physics.h"
#include "printform.h"

namespace {

bool isRegularFile(const char* name) {
    struct stat st;
    return ::stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

bool lessByName(const std::string& a, const std::string& b) {
    int c = ::strcasecmp(a.c_str(), b.c_str());
    return c != 0 ? c < 0 : a < b;
}

// A situation file in imperial units holds each value as the imperial text
// of its field shows it, except M and W: these it keeps as whole-body W ×
// 0.316 (kBtuPerW, meant for W/m², applied to the watts of the whole body),
// not as the per-area rate of the screen, as such files always have.
std::string imperialFileText(int field, float x) {
    if (field == kM || field == kW) return textOfValue(round1(static_cast<float>(x * static_cast<double>(kBtuPerW))));
    return siToImperialText(field, x);
}
float siOfImperialFileValue(int field, double v) {
    if (field == kM || field == kW) return round1(static_cast<float>(v / kBtuPerW));
    return imperialToSI(field, v);
}

void readSequences(ListReader& in, Situation& s, int16_t count, bool imperialFile) {
    for (int q = 1; q <= count; ++q) {
        for (int i = 0; i < kFieldCount; ++i) {
            const float x = in.readSingle();
            // An imperial value is taken as its string form reads.
            s.value(i, q) = imperialFile ? siOfImperialFileValue(i, valueOfFieldText(stringForm(x))) : x;
        }
    }
}

}  // namespace

std::vector<std::string> situationNames() {
    std::vector<std::string> names;
    DIR* dir = ::opendir(".");
    if (!dir) return names;
    const size_t extension = std::char_traits<char>::length(kSituationExtension);
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() <= extension || ::strcasecmp(name.c_str() + name.size() - extension, kSituationExtension) != 0) continue;
        if (!isRegularFile(e->d_name)) continue;
        names.push_back(name.substr(0, name.size() - extension));
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(), lessByName);
    return names;
}

std::string situationFileText(const Situation& s, int16_t units) {
    const bool imperial = isImperial(units);
    std::string out = s.situationTitle + "\r\n";
    out += printForm(s.sequenceCount) + "," + printForm(imperial ? 1 : 0) + "\r\n";
    for (int q = 1; q <= s.sequenceCount; ++q) {
        for (int i = 0; i < kFieldCount; ++i) {
            float x = s.value(i, q);
            if (imperial) x = static_cast<float>(valueOfFieldText(imperialFileText(i, x)));
            if (i > 0) out += ",";
            appendPrintForm(out, x);
        }
        out += "\r\n";
    }
    return out;
}

void dropTrailingEmptySequences(Situation& s) {
    while (s.sequenceCount > 1 && s.value(kDuration, s.sequenceCount) == 0) --s.sequenceCount;
}

Situation situationFromText(const std::string& bytes, const std::string& name, const Situation& current) {
    Situation s = current;
    for (auto& sequence : s.sequences) sequence.fill(0);
    s.globeMeasured.fill(false);  // a loaded sequence keeps its tr
    ListReader in(bytes, name);
    try {
        s.situationTitle = in.readLine();
        const int16_t count = in.readInteger();
        const int16_t flag = in.readInteger();
        if (count > kMaxSequences) throw SituationFileError(&LanguageTexts::tooManySequences, name);
        if (count < 1 || (flag != 0 && flag != 1)) throw SituationFileError(&LanguageTexts::notASituationFile, name);
        readSequences(in, s, count, flag == 1);
        s.sequenceCount = count;
    } catch (const FileError& e) {
        if (e.message() == kInputPastEnd) throw;
        throw SituationFileError(&LanguageTexts::notASituationFile, name);
    }
    return s;
}

bool isAcceptableName(const std::string& name) { return name.find_first_of("/\\") == std::string::npos; }

Situation situationOfFile(const std::string& file, const std::string& name, const Situation& current,
                          const LabelTable& labels) {
    Situation loaded = situationFromText(readWholeFile(file), file, current);
    loaded.fileLabel = labels(lbl::kLoadedPrefix) + name;
    return loaded;
}
