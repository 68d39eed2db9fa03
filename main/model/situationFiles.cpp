#include "model/situationFiles.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "codepage.h"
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
            // A value beyond every limit is no situation's: refused like one
            // beyond what a float holds, before it could be shown or saved
            // (its print form would not always read back as itself).
            if (!isHeldValue(x)) throw FileError(kOverflow, in.name());
            // An imperial value is taken as its string form reads.
            s.value(i, q) = imperialFile ? siOfImperialFileValue(i, valueOfFieldText(stringForm(x))) : x;
        }
    }
}

// A number of the file as the message about it shows it.
std::string numberText(double v) {
    return std::fabs(v) <= std::numeric_limits<float>::max() ? fieldText(static_cast<float>(v)) : "1E+39";
}

}  // namespace

std::string titleOfLine(const std::string& line) {
    std::string title;
    for (char c : line)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) title += c;
    // Until none is left: taking out one mark, or a control character
    // above, may join the bytes around it into another.
    for (size_t at; (at = title.find(kByteOrderMark)) != std::string::npos;) title.erase(at, 3);
    return title;
}

bool titleIsCleaned(const std::string& bytes) {
    const std::string line = bytes.substr(0, bytes.find_first_of("\r\n"));
    return titleOfLine(line) != line;
}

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
        s.situationTitle = titleOfLine(in.readLine());
        const int countLine = in.lineOfNextValue();
        const double count = in.readNumber();
        const int flagLine = in.lineOfNextValue();
        const double flag = in.readNumber();
        if (count > kMaxSequences && count == std::floor(count))
            throw SituationFileError(&LanguageTexts::tooManySequences, name);
        if (!(count >= 1 && count <= kMaxSequences && count == std::floor(count)))
            throw SituationFileError(&LanguageTexts::sequenceCountRefused,
                                     {name, std::to_string(countLine), numberText(count)});
        if (flag != 0 && flag != 1)
            throw SituationFileError(&LanguageTexts::unitFlagRefused, {name, std::to_string(flagLine), numberText(flag)});
        readSequences(in, s, static_cast<int16_t>(count), flag == 1);
        s.sequenceCount = count;
    } catch (const FileError& e) {
        if (e.message() == kInputPastEnd) throw;
        throw SituationFileError(&LanguageTexts::notASituationFile, name);
    }
    return s;
}

bool isAcceptableName(const std::string& name) { return name.find_first_of("/\\") == std::string::npos; }

LoadedSituation situationOfFile(const std::string& file, const std::string& name, const Situation& current,
                                const LabelTable& labels) {
    const std::string bytes = readWholeFile(file);
    LoadedSituation loaded{situationFromText(bytes, file, current), titleIsCleaned(bytes)};
    // The screen and the report show the name in the programs' code page.
    loaded.situation.fileLabel = labels(lbl::kLoadedPrefix) + cp437OfUtf8(name);
    return loaded;
}
