// WBGT of ISO 7243:2017 against iso7243_2017_cases.tsv: the index with and
// without solar load, the reference values of Annex A for both workers, the
// time-weighted hour and the effective WBGT of a clothing ensemble.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

#include "table.h"
#include "indices/wbgt2017.h"

namespace {

// "tnw=25 tg=32 solar=no" as names and texts; a word without "=" (a
// verdict) maps to itself.
std::map<std::string, std::string> pairsOf(const std::string& text) {
    std::map<std::string, std::string> pairs;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const size_t eq = word.find('=');
        if (eq == std::string::npos)
            pairs[word] = word;
        else
            pairs[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return pairs;
}

float numberOf(const std::map<std::string, std::string>& pairs, const std::string& name) {
    auto it = pairs.find(name);
    if (it == pairs.end()) throw std::runtime_error("no " + name);
    return std::stof(it->second);
}

// "40x30@300": 40 minutes at an effective WBGT of 30 °C and M 300 W.
Exposure exposureOf(const std::string& word) {
    const size_t x = word.find('x'), at = word.find('@');
    return {std::stoi(word.substr(0, x)), std::stof(word.substr(x + 1, at - x - 1)), std::stof(word.substr(at + 1))};
}

Ensemble ensembleNamed(const std::string& name) {
    const std::map<std::string, Ensemble> names = {
        {"workClothes", Ensemble::workClothes},           {"wovenCoveralls", Ensemble::wovenCoveralls},
        {"smsCoveralls", Ensemble::smsCoveralls},         {"polyolefinCoveralls", Ensemble::polyolefinCoveralls},
        {"doubleLayerWoven", Ensemble::doubleLayerWoven}, {"vapourBarrier", Ensemble::vapourBarrier},
    };
    return names.at(name);
}

// The computed values of a row, by the names of its expected column.
std::map<std::string, double> computed(const std::string& check, const std::string& inputs,
                                       std::map<std::string, bool>& exceeds) {
    const auto in = pairsOf(inputs);
    std::map<std::string, double> out;
    auto verdicts = [&](const HourlyAssessment& a) {
        out["WBGTeff"] = a.acclimatised.WBGTeff;
        out["M"] = a.acclimatised.M;
        out["acclimatised"] = a.acclimatised.reference;
        out["unacclimatised"] = a.unacclimatised.reference;
        exceeds["acclimatised"] = a.acclimatised.exceeds;
        exceeds["unacclimatised"] = a.unacclimatised.exceeds;
    };
    if (check == "wbgt") {
        out["WBGT"] = wbgt2017(numberOf(in, "tnw"), numberOf(in, "tg"), numberOf(in, "ta"), in.at("solar") == "yes");
    } else if (check == "reference") {
        // ACGIH's tables: the hour is a fraction f at work, the rest at 115 W,
        // the limit rounded to its step.
        const double f = in.count("f") ? numberOf(in, "f") : 1;
        const double step = in.count("round") ? numberOf(in, "round") : 0;
        const WbgtReference r = wbgtReference(static_cast<float>(f * numberOf(in, "M") + (1 - f) * 115));
        auto rounded = [&](double v) { return step ? std::floor(v / step + 0.5) * step : v; };
        out["acclimatised"] = rounded(r.acclimatised);
        out["unacclimatised"] = rounded(r.unacclimatised);
    } else if (check == "hour") {
        std::vector<Exposure> exposures;
        std::istringstream words(inputs);
        for (std::string word; words >> word;) exposures.push_back(exposureOf(word));
        verdicts(hourlyAssessment(exposures));
    } else if (check == "effective") {
        const float eff = effectiveWBGT(numberOf(in, "WBGT"), clothingAdjustment(ensembleNamed(in.at("ensemble")), false));
        verdicts(hourlyAssessment({{60, eff, numberOf(in, "M")}}));
    } else {
        throw std::runtime_error("unknown check " + check);
    }
    return out;
}

}  // namespace

TEST(ISO7243Edition2017, Cases) {
    const validation::Table table = validation::readTable("iso7243_2017_cases.tsv");
    for (const validation::Row& r : table.rows) {
        SCOPED_TRACE(testing::Message() << table.source << " case " << r.text("case") << " line " << r.line);
        std::map<std::string, bool> exceeds;
        const auto values = computed(r.text("check"), r.text("inputs"), exceeds);
        for (const auto& [name, expected] : pairsOf(r.text("expected"))) {
            if (expected == "below" || expected == "exceeds") continue;
            ASSERT_TRUE(values.count(name)) << name;
            EXPECT_NEAR(values.at(name), std::stod(expected), r.number("tol")) << name;
        }
        // A verdict follows the worker it is written after.
        std::istringstream words(r.text("expected"));
        std::string worker;
        for (std::string word; words >> word;) {
            if (word == "below" || word == "exceeds")
                EXPECT_EQ(exceeds.at(worker), word == "exceeds") << worker;
            else
                worker = word.substr(0, word.find('='));
        }
    }
}
