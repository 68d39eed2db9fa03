#include "outputs/editionTexts.h"

#include <cstdio>

#include "model/units.h"
#include "outputs/seriesCsv.h"
#include "outputs/validity.h"
#include "printform.h"

namespace {

// The words of one language; "{}" stands for a value, filled in order.
struct Words {
    const char* language;
    const char* standards;  // ISO 7730, ISO 7243, ISO 7726, ISO 7933 with their years
    const char* worker;     // kg, cm, drinking
    const char* drinking;
    const char* noDrinking;
    const char* limitsOne;  // percent, grams
    const char* limitsTwo;  // grams of 7.5 %, grams of 5 %
    const char* oneLossHeading;  // percent
    const char* oneLossCaption;
    const char* allowableRule;  // percent
    const char* wbgt;        // WBGT, CAV, WBGTeff
    const char* wbgtSolar;   // the same with solar load
    const char* references;  // M, acclimatised, unacclimatised
    const char* extrapolated;
    const char* hour;        // first minute, last minute, WBGTeff, M
    const char* hourWorker;  // worker, reference, verdict
    const char* workers[2];  // acclimatised, unacclimatised
    const char* below;
    const char* exceeded;
    const char* note;        // citations, kg, cm, drinking
    const char* editionsCaption;
    const char* referenceColumns[2];  // acclimatised, unacclimatised
    const char* lossLimit;            // percent, grams
    const char* shortWorker;          // kg, cm
    const char* shortNoDrinking;
};

constexpr Words kWords[] = {
    {"EN", "PMV and PPD after {}, WBGT after {}, mean radiant temperature after {}, predicted heat strain after {}.",
     "Worker: {} kg, {} cm, {}, simulated minute by minute, once unacclimatised and once acclimatised.",
     "drinking allowed", "drinking not allowed",
     "Limits: rectal temperature 38 °C; water loss {} % of body mass ({} g).",
     "Limits: rectal temperature 38 °C; water loss 7.5 % of body mass ({} g, average worker) and 5 % ({} g, 95 % of "
     "workers).",
     "Water-loss limit ({} % of body mass):", "g  (this worker)", "Shorter of Tre 38 °C and {} % water loss",
     "WBGT (ISO 7243:2017) = {}   CAV = {}   WBGTeff = {}",
     "WBGT (ISO 7243:2017, solar load) = {}   CAV = {}   WBGTeff = {}",
     "References at M {} W: acclimatised {}, unacclimatised {}", " (M above 520 W: extrapolated)",
     "Time-weighted hour of ISO 7243:2017, minutes {} to {}: WBGTeff {}, M {} W",
     "{}: reference {}, {}", {"Acclimatised", "Unacclimatised"}, "below", "exceeded",
     "{}; worker {} kg, {} cm, {}", "Editions", {"Ref. accl.", "Ref. unaccl."}, "{} % of body mass ({} g)", "{} kg {} cm",
     " no drinking"},
    {"FR", "PMV et PPD selon {}, WBGT selon {}, température moyenne de rayonnement selon {}, astreinte thermique "
           "prévue selon {}.",
     "Sujet : {} kg, {} cm, {}, simulé minute par minute, non acclimaté puis acclimaté.",
     "boisson permise", "sans boisson",
     "Limites : température rectale 38 °C ; perte hydrique {} % de la masse corporelle ({} g).",
     "Limites : température rectale 38 °C ; perte hydrique 7,5 % de la masse corporelle ({} g, sujet moyen) et 5 % "
     "({} g, 95 % des sujets).",
     "Limite de perte hydrique ({} % de la masse corporelle) :", "g  (ce sujet)",
     "Le plus court de Tre 38 °C et {} % de perte hydrique",
     "WBGT (ISO 7243:2017) = {}   CAV = {}   WBGTeff = {}",
     "WBGT (ISO 7243:2017, ensoleillement) = {}   CAV = {}   WBGTeff = {}",
     "Références à M {} W : acclimaté {}, non acclimaté {}", " (M au-delà de 520 W : extrapolé)",
     "Heure pondérée de l'ISO 7243:2017, minutes {} à {} : WBGTeff {}, M {} W",
     "{} : référence {}, {}", {"Acclimaté", "Non acclimaté"}, "en dessous", "dépassée",
     "{} ; sujet {} kg, {} cm, {}", "Éditions", {"Réf. accl.", "Réf. non accl."},
     "{} % de la masse corporelle ({} g)", "{} kg {} cm", " sans boisson"},
};

const Words& wordsOf(const std::string& language) {
    for (const Words& w : kWords)
        if (language == w.language) return w;
    return kWords[0];
}

std::string filled(const char* pattern, std::initializer_list<std::string> values) {
    std::string out = pattern;
    size_t at = 0;
    for (const std::string& v : values) {
        at = out.find("{}", at);
        if (at == std::string::npos) break;
        out.replace(at, 2, v);
        at += v.size();
    }
    return out;
}

std::string number(float x) { return decimalText(x); }

std::string whole(float x) { return decimalText(round0(x)); }

// A temperature of the display to 0.1 degree, its tenth always written.
std::string temperature(float celsius, int16_t units) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(round1(isImperial(units) ? cToF(celsius) : celsius)));
    return text;
}

std::string heightCm(float metres) { return whole(static_cast<float>(static_cast<double>(metres) * 100)); }

}  // namespace

bool namesEditions(const Situation& s) { return s.editions != Editions::previous || !(s.worker == Worker{}); }

std::vector<float> lossLimitPercents(const Situation& s) {
    if (s.editions == Editions::current) return {s.worker.drinking ? 5.0f : 3.0f};
    return {7.5f, 5.0f};
}

EditionWords editionWords(const Situation& s, const ResultValues& results, const std::string& language) {
    const Words& w = wordsOf(language);
    const EditionSet& set = editionSet(s.editions);
    EditionWords e;
    e.citations = set.citations;
    e.standards = filled(w.standards, {"ISO 7730:2005", "ISO 7243:" + std::to_string(set.iso7243Year),
                                       "ISO 7726:1998", "ISO 7933:" + std::to_string(set.iso7933Year)});
    e.worker = filled(w.worker, {number(s.worker.bodyMass), heightCm(s.worker.height),
                                 s.worker.drinking ? w.drinking : w.noDrinking});
    const std::vector<float> percents = lossLimitPercents(s);
    e.limits = percents.size() == 1 ? filled(w.limitsOne, {number(percents[0]), whole(results[kDmax95])})
                                    : filled(w.limitsTwo, {whole(results[kDmax50]), whole(results[kDmax95])});
    return e;
}

std::string oneLossLimitHeading(const Situation& s, const std::string& language) {
    return filled(wordsOf(language).oneLossHeading, {number(lossLimitPercents(s).front())});
}

EditionCaptions editionCaptions(const Situation& s, const ResultValues& results, const std::string& language) {
    const Words& w = wordsOf(language);
    return {w.editionsCaption, "WBGTeff", w.referenceColumns[0], w.referenceColumns[1],
            filled(w.lossLimit, {number(lossLimitPercents(s).back()), whole(results[kDmax95])})};
}

std::string oneLossLimitCaption(const std::string& language) { return wordsOf(language).oneLossCaption; }

std::string allowableRuleText(const Situation& s, const std::string& language) {
    return filled(wordsOf(language).allowableRule, {number(lossLimitPercents(s).back())});
}

std::vector<std::string> wbgt2017Lines(const HeatStress2017& h, float M, int16_t units, const std::string& language) {
    const Words& w = wordsOf(language);
    // The CAV is a difference of temperatures: 1.8 °F per °C.
    const std::string cav = number(isImperial(units) ? round1(static_cast<float>(h.cav * 1.8)) : h.cav);
    return {filled(h.solarLoad ? w.wbgtSolar : w.wbgt, {temperature(h.WBGT, units), cav, temperature(h.WBGTeff, units)}),
            filled(w.references, {whole(M), temperature(h.reference.acclimatised, units),
                                  temperature(h.reference.unacclimatised, units)}) +
                (h.reference.extrapolated ? w.extrapolated : "")};
}

std::vector<std::string> hourLines(const HourlyAssessment& a, int16_t units, const std::string& language) {
    const Words& w = wordsOf(language);
    std::vector<std::string> lines;
    const HourAverage* hours[2] = {&a.acclimatised, &a.unacclimatised};
    lines.push_back(filled(w.hour, {std::to_string(a.acclimatised.startMinute),
                                    std::to_string(a.acclimatised.startMinute + a.acclimatised.minutes),
                                    temperature(a.acclimatised.WBGTeff, units), whole(a.acclimatised.M)}));
    for (int k = 0; k < 2; ++k) {
        const HourAverage& h = *hours[k];
        if (k == 1 && h.startMinute != a.acclimatised.startMinute)
            lines.push_back(filled(w.hour, {std::to_string(h.startMinute), std::to_string(h.startMinute + h.minutes),
                                            temperature(h.WBGTeff, units), whole(h.M)}));
        lines.push_back("  " + filled(w.hourWorker, {w.workers[k], temperature(h.reference, units),
                                                      h.exceeds ? w.exceeded : w.below}) +
                        (h.extrapolated ? w.extrapolated : ""));
    }
    return lines;
}

namespace {

std::string noteOf(const Situation& s, const std::string& standards, const std::string& language) {
    const Words& w = wordsOf(language);
    return filled(w.note, {standards, number(s.worker.bodyMass), heightCm(s.worker.height),
                           s.worker.drinking ? w.drinking : w.noDrinking});
}

}  // namespace

std::string editionsNote(const Situation& s, const std::string& language) {
    return noteOf(s, editionSet(s.editions).citations, language);
}

std::vector<std::string> withHeatStrainNote(std::vector<std::string> answer, const Situation& s,
                                            const std::string& language) {
    if (namesEditions(s)) answer.push_back(screenBytes(heatStrainNote(s, language) + "."));
    return answer;
}

std::vector<std::string> entryScreenNote(const Situation& s, const std::string& language) {
    const Words& w = wordsOf(language);
    const EditionSet& set = editionSet(s.editions);
    return {"ISO 7933:" + std::to_string(set.iso7933Year), "ISO 7243:" + std::to_string(set.iso7243Year),
            filled(w.shortWorker, {number(s.worker.bodyMass), heightCm(s.worker.height)}) +
                (s.worker.drinking ? "" : w.shortNoDrinking)};
}

std::string heatStrainNote(const Situation& s, const std::string& language) {
    return noteOf(s, "ISO 7933:" + std::to_string(editionSet(s.editions).iso7933Year), language);
}
