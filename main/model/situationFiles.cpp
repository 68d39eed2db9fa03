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

// The lines after the sequences, each a keyword and its values, SI whatever
// the unit flag; only those whose items differ from the defaults:
//   EDITIONS,current
//   WORKER, 60 , 1.65 , 0                          kg, m, drinking 1 or 0
//   SEQUENCE, 2 , 1 , 90 , .3 , .85 , 1 , 5 , 1
//     number, walking speed m/s, direction °, Ap, Fr, solar load 1 or 0,
//     ensemble 1 … 6 in the order of Ensemble, hood 1 or 0
// A file without them is the standard worker under the editions the suite
// has always computed, and is written back without them.
constexpr const char* kEditionsKeyword = "EDITIONS";
constexpr const char* kWorkerKeyword = "WORKER";
constexpr const char* kSequenceKeyword = "SEQUENCE";

// A line after the sequences that is not as written above: an unknown
// keyword or editions, a sequence number outside the file's, a value
// outside its bounds or not a number; the number of the line.
struct BadAdditions {
    int line;
};

std::string additionLine(const char* keyword, std::initializer_list<float> values) {
    std::string out = keyword;
    for (float v : values) out += "," + printForm(v);
    return out + "\r\n";
}

float flagOf(bool b) { return b ? 1 : 0; }

std::string additionsText(const Situation& s) {
    std::string out;
    if (s.editions != Editions::previous)
        out += std::string(kEditionsKeyword) + "," + editionSet(s.editions).keyword + "\r\n";
    const Worker& w = s.worker;
    if (!(w == Worker{})) out += additionLine(kWorkerKeyword, {w.bodyMass, w.height, flagOf(w.drinking)});
    for (int q = 1; q <= s.sequenceCount; ++q) {
        const SequenceAdditions& a = s.added[static_cast<size_t>(q)];
        if (a == SequenceAdditions{}) continue;
        out += additionLine(kSequenceKeyword, {static_cast<float>(q), a.walkingSpeed, a.walkingDirection, a.Ap, a.Fr,
                                               flagOf(a.solarLoad), static_cast<float>(static_cast<int>(a.ensemble) + 1),
                                               flagOf(a.hood)});
    }
    return out;
}

float boundedNumber(ListReader& in, AdditionLimit limit, int line) {
    float x = 0;
    try {
        x = in.readSingle();
    } catch (const FileError&) {
        throw BadAdditions{line};
    }
    if (!withinLimit(x, limit)) throw BadAdditions{line};
    return x;
}

int wholeNumber(ListReader& in, int low, int high, int line) {
    const float x = boundedNumber(in, {static_cast<float>(low), static_cast<float>(high)}, line);
    if (x != static_cast<float>(static_cast<int>(x))) throw BadAdditions{line};
    return static_cast<int>(x);
}

// Line `number` (from 1) of the bytes, without its line end.
std::string lineOf(const std::string& bytes, int number) {
    size_t start = 0;
    for (int k = 1; k < number && start != std::string::npos; ++k) {
        start = bytes.find('\n', start);
        if (start != std::string::npos) ++start;
    }
    if (start == std::string::npos || start >= bytes.size()) return "";
    const size_t end = bytes.find_first_of("\r\n", start);
    return bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool readFlag(ListReader& in, int line) { return wholeNumber(in, 0, 1, line) == 1; }

// Reads the lines after the sequences into s, up to the end of the file.
void readAdditions(ListReader& in, Situation& s) {
    while (!in.atEnd()) {
        const int line = in.lineOfNextValue();
        const std::string keyword = in.readText();
        if (keyword == kEditionsKeyword) {
            const std::optional<Editions> e = editionsNamed(in.readText());
            if (!e) throw BadAdditions{line};
            s.editions = *e;
        } else if (keyword == kWorkerKeyword) {
            s.worker.bodyMass = boundedNumber(in, kBodyMassLimit, line);
            s.worker.height = boundedNumber(in, kHeightLimit, line);
            s.worker.drinking = readFlag(in, line);
        } else if (keyword == kSequenceKeyword) {
            SequenceAdditions& a = s.added[static_cast<size_t>(wholeNumber(in, 1, s.sequenceCount, line))];
            a.walkingSpeed = boundedNumber(in, kWalkingSpeedLimit, line);
            a.walkingDirection = boundedNumber(in, kWalkingDirectionLimit, line);
            a.Ap = boundedNumber(in, kFractionLimit, line);
            a.Fr = boundedNumber(in, kFractionLimit, line);
            a.solarLoad = readFlag(in, line);
            a.ensemble = static_cast<Ensemble>(wholeNumber(in, 1, kEnsembleCount, line) - 1);
            a.hood = readFlag(in, line);
        } else {
            throw BadAdditions{line};
        }
    }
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
    return out + additionsText(s);
}

void dropTrailingEmptySequences(Situation& s) {
    while (s.sequenceCount > 1 && s.value(kDuration, s.sequenceCount) == 0) --s.sequenceCount;
}

Situation situationFromText(const std::string& bytes, const std::string& name, const Situation& current) {
    Situation s = current;
    for (auto& sequence : s.sequences) sequence.fill(0);
    s.globeMeasured.fill(false);  // a loaded sequence keeps its tr
    s.editions = Editions::previous;
    s.worker = Worker{};
    s.added.fill(SequenceAdditions{});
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
        readAdditions(in, s);
    } catch (const BadAdditions& bad) {
        throw SituationFileError(&LanguageTexts::additionRefused, {name, std::to_string(bad.line), lineOf(bytes, bad.line)});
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
