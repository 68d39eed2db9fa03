#include "model/additions.h"

#include "fileerror.h"
#include "listinput.h"
#include "printform.h"

bool operator==(const Worker& a, const Worker& b) {
    return a.bodyMass == b.bodyMass && a.height == b.height && a.drinking == b.drinking;
}

bool operator==(const SequenceAdditions& a, const SequenceAdditions& b) {
    return a.walkingSpeed == b.walkingSpeed && a.walkingDirection == b.walkingDirection && a.Ap == b.Ap &&
           a.Fr == b.Fr && a.solarLoad == b.solarLoad && a.ensemble == b.ensemble && a.hood == b.hood;
}

bool withinLimit(float x, AdditionLimit limit) { return x >= limit.low && x <= limit.high; }

namespace {

constexpr const char* kEditionsKeyword = "EDITIONS";
constexpr const char* kWorkerKeyword = "WORKER";
constexpr const char* kSequenceKeyword = "SEQUENCE";

// The ensemble's number in the file: its place in the choice list, from 1.
int ensembleNumber(Ensemble e) { return static_cast<int>(e) + 1; }

// Numbers in print form, "," between them, after the keyword.
std::string line(const char* keyword, std::initializer_list<float> values) {
    std::string out = keyword;
    for (float v : values) out += "," + printForm(v);
    return out + "\r\n";
}

float flag(bool b) { return b ? 1 : 0; }

// A number read within bounds, else BadAdditions; a text where the number
// belongs too.
float boundedNumber(ListReader& in, AdditionLimit limit) {
    float x = 0;
    try {
        x = in.readSingle();
    } catch (const FileError&) {
        throw BadAdditions{};
    }
    if (!withinLimit(x, limit)) throw BadAdditions{};
    return x;
}

bool readFlag(ListReader& in) {
    const float x = boundedNumber(in, {0, 1});
    if (x != 0 && x != 1) throw BadAdditions{};
    return x == 1;
}

int readWhole(ListReader& in, int low, int high) {
    const float x = boundedNumber(in, {static_cast<float>(low), static_cast<float>(high)});
    if (x != static_cast<int>(x)) throw BadAdditions{};
    return static_cast<int>(x);
}

}  // namespace

std::string additionsText(const SituationAdditions& a, int count) {
    std::string out;
    if (a.editions != Editions::previous) out += std::string(kEditionsKeyword) + "," + editionSet(a.editions).keyword + "\r\n";
    const Worker& w = a.worker;
    if (!(w == Worker{})) out += line(kWorkerKeyword, {w.bodyMass, w.height, flag(w.drinking)});
    for (int q = 1; q <= count && q <= kMaxAdditionSequences; ++q) {
        const SequenceAdditions& s = a.sequences[static_cast<size_t>(q - 1)];
        if (s == SequenceAdditions{}) continue;
        out += line(kSequenceKeyword, {static_cast<float>(q), s.walkingSpeed, s.walkingDirection, s.Ap, s.Fr,
                                       flag(s.solarLoad), static_cast<float>(ensembleNumber(s.ensemble)), flag(s.hood)});
    }
    return out;
}

SituationAdditions readAdditions(ListReader& in, int count) {
    SituationAdditions a;
    while (!in.atEnd()) {
        const std::string keyword = in.readText();
        if (keyword == kEditionsKeyword) {
            const std::optional<Editions> e = editionsNamed(in.readText());
            if (!e) throw BadAdditions{};
            a.editions = *e;
        } else if (keyword == kWorkerKeyword) {
            a.worker.bodyMass = boundedNumber(in, kBodyMassLimit);
            a.worker.height = boundedNumber(in, kHeightLimit);
            a.worker.drinking = readFlag(in);
        } else if (keyword == kSequenceKeyword) {
            SequenceAdditions& s = a.sequences[static_cast<size_t>(readWhole(in, 1, count) - 1)];
            s.walkingSpeed = boundedNumber(in, kWalkingSpeedLimit);
            s.walkingDirection = boundedNumber(in, kWalkingDirectionLimit);
            s.Ap = boundedNumber(in, kFractionLimit);
            s.Fr = boundedNumber(in, kFractionLimit);
            s.solarLoad = readFlag(in);
            s.ensemble = static_cast<Ensemble>(readWhole(in, 1, kEnsembleCount) - 1);
            s.hood = readFlag(in);
        } else {
            throw BadAdditions{};
        }
    }
    return a;
}
