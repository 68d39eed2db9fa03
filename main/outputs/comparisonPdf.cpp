#include "outputs/comparisonPdf.h"

#include <algorithm>
#include <cstdio>

#include "exchange/minuteseries.h"
#include "font.h"
#include "model/units.h"
#include "outputs/pdfKit.h"
#include "outputs/report.h"
#include "printform.h"
#include "runs/engineRun.h"

namespace {

using namespace pdf;

// The comparison's own texts, one column per language.
struct ComparisonTexts {
    const char* language;  // code of the suite's language list
    const char* documentTitle;
    const char* before;
    const char* after;
    const char* date;
    const char* units;
    const char* unitsSI;
    const char* unitsImperial;
    const char* method;
    const char* answerHeading;
    const char* sequencesHeading;
    const char* sequenceColumn;
    const char* strainHeading;
    const char* quantity;
    const char* difference;
    const char* quantities[6];  // allowable, Dlimtre, Dlimloss95, final tre, highest tre, water loss
    const char* workers[2];
    const char* chartsHeading;
    const char* chartTre;
    const char* chartSweat;
    const char* chartLoss;
    const char* time;
    const char* treLimit;
    const char* lossLimit95;  // printf: grams
    const char* lossLimit50;
    const char* page;  // printf: page, pages
};

constexpr ComparisonTexts kEnglish = {
    "EN",
    "Comparison of two situations",
    "Before",
    "After",
    "Date",
    "Units",
    "SI (°C, m/s, kPa, W)",
    "imperial (°F, fpm, psi, Btu/h·ft²)",
    "Standards and model",
    "1. What changes",
    "2. Work sequences side by side",
    "Seq.",
    "3. Predicted heat strain (ISO 7933), both workers",
    "Result",
    "Difference",
    {"Allowable exposure (min)", "Rectal temperature 38 °C reached (min)", "Water loss 5 % reached (min)",
     "Final rectal temperature (°C)", "Highest rectal temperature (°C)", "Water loss (g)"},
    {"Non-acclimatised worker", "Acclimatised worker"},
    "4. Both situations, minute by minute",
    "Rectal temperature tre (°C)",
    "Predicted sweat rate SWp (W/m²)",
    "Cumulated water loss (g)",
    "Time (min)",
    "limit 38 °C",
    "5 %% of body mass (%s g)",
    "7.5 %% of body mass (%s g)",
    "Page %d of %d",
};

constexpr ComparisonTexts kFrench = {
    "FR",
    "Comparaison de deux situations",
    "Avant",
    "Après",
    "Date",
    "Unités",
    "SI (°C, m/s, kPa, W)",
    "impériales (°F, fpm, psi, Btu/h·ft²)",
    "Normes et modèle",
    "1. Ce qui change",
    "2. Séquences de travail côte à côte",
    "Séq.",
    "3. Astreinte thermique prévue (ISO 7933), deux sujets",
    "Résultat",
    "Différence",
    {"Exposition admissible (min)", "Température rectale 38 °C atteinte (min)", "Perte hydrique 5 % atteinte (min)",
     "Température rectale finale (°C)", "Température rectale la plus haute (°C)", "Perte hydrique (g)"},
    {"Sujet non acclimaté", "Sujet acclimaté"},
    "4. Les deux situations, minute par minute",
    "Température rectale tre (°C)",
    "Débit sudoral prévu SWp (W/m²)",
    "Perte hydrique cumulée (g)",
    "Temps (min)",
    "limite 38 °C",
    "5 %% de la masse corporelle (%s g)",
    "7,5 %% de la masse corporelle (%s g)",
    "Page %d sur %d",
};

constexpr const ComparisonTexts* kLanguages[] = {&kEnglish, &kFrench};
const ComparisonTexts& textsOf(const std::string& language) {
    for (const ComparisonTexts* t : kLanguages)
        if (language == t->language) return *t;
    return kEnglish;
}

const Assessment& ofSide(const Compared& c, int side) { return side == 0 ? c.before : c.after; }

void headingBlock(Document& doc, const Compared& c, const LabelTable& label, const ComparisonTexts& t) {
    cairo_t* cr = doc.cr();
    useFont(cr, kSmall);
    setColour(cr, kGrey);
    show(cr, utf8(trimmed(label(lbl::kIntroTitle))), kLeft, doc.y);
    doc.y += kTitle * 1.6;
    useFont(cr, kTitle, true);
    setColour(cr, kInk);
    show(cr, t.documentTitle, kLeft, doc.y);
    doc.y += 8;
    line(cr, kLeft, doc.y, kRight, doc.y, kInk, 1.2);
    doc.y += 4;
    const std::vector<Column> columns = {{kLeft, Anchor::Left}, {kLeft + 120, Anchor::Left}};
    for (int side = 0; side < 2; ++side) {
        const Assessment& a = ofSide(c, side);
        tableRow(doc, columns, {side == 0 ? t.before : t.after, a.situationFile + " — " + utf8(a.situation.situationTitle)},
                 kBody, true, kSituationColours[side]);
    }
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", c.before.date.year, c.before.date.month, c.before.date.day);
    tableRow(doc, columns, {t.date, date}, kBody);
    tableRow(doc, columns, {t.units, isImperial(c.before.situation.units) ? t.unitsImperial : t.unitsSI}, kBody);
    tableRow(doc, columns, {t.method, ""}, kBody);
    doc.y -= kBody * 1.55;
    methodLines(doc, label);
}

void sequencesTable(Document& doc, const Compared& c, const LabelTable& label, const ComparisonTexts& t) {
    doc.heading(t.sequencesHeading);
    const int16_t u = c.before.situation.units;
    // Seq., situation, duration, ta, tg, tr, RH, Pa, Va, M, posture, Icl.
    const std::vector<Column> columns = {
        {kLeft + 18, Anchor::Right},  {kLeft + 26, Anchor::Left},   {kLeft + 120, Anchor::Right},
        {kLeft + 158, Anchor::Right}, {kLeft + 196, Anchor::Right}, {kLeft + 234, Anchor::Right},
        {kLeft + 268, Anchor::Right}, {kLeft + 306, Anchor::Right}, {kLeft + 342, Anchor::Right},
        {kLeft + 386, Anchor::Right}, {kLeft + 396, Anchor::Left},  {kRight, Anchor::Right},
    };
    tableRow(doc, columns,
             {t.sequenceColumn, "", utf8(trimmed(label(lbl::kDuration))), "ta", "tg", "tr", "RH", "Pa", "Va", "M",
              utf8(trimmed(label(lbl::kPosture))), "Icl"},
             kSmall, true);
    tableRow(doc, columns,
             {"", "", unitName(1, u), unitName(2, u), unitName(2, u), unitName(2, u), unitName(5, u), unitName(4, u),
              unitName(3, u), unitName(6, u), "", unitName(7, u)},
             kSmall, false, kGrey);
    line(doc.cr(), kLeft, doc.y + 3, kRight, doc.y + 3, kRule, 0.5);
    doc.y += 2;
    const int sequences = std::max(c.before.lastSequence, c.after.lastSequence);
    for (int q = 1; q <= sequences; ++q) {
        for (int side = 0; side < 2; ++side) {
            const Assessment& a = ofSide(c, side);
            const std::string name = side == 0 ? t.before : t.after;
            if (q > a.lastSequence) {
                tableRow(doc, columns, {side == 0 ? std::to_string(q) : "", name, "–"}, kSmall, false, kSituationColours[side]);
                continue;
            }
            const Situation& s = a.situation;
            const Comfort& comfort = a.sequences[static_cast<size_t>(q - 1)].indices.comfort;
            auto v = [&](int field) { return number(reportedValue(s, q, field, comfort)); };
            const float posture = s.value(kPosture, q);
            const std::string postureName = posture == 1 ? utf8(trimmed(label(lbl::kSeated)))
                                            : posture == 2 ? utf8(trimmed(label(lbl::kStanding)))
                                                           : "";
            tableRow(doc, columns,
                     {side == 0 ? std::to_string(q) : "", name, v(kDuration), v(kTa), v(kTg), v(kTr), v(kRH), v(kPa),
                      v(kVa), v(kM), postureName, v(kIcl)},
                     kSmall, false, kSituationColours[side]);
        }
        line(doc.cr(), kLeft, doc.y + 3, kRight, doc.y + 3, 0xE3E3E3, 0.4);
        doc.y += 1;
    }
}

// A result of one worker in one situation, as the results pages show it.
float resultOf(const Assessment& a, int worker, int quantity) {
    const ResultValues& r = a.results.runResults[static_cast<size_t>(worker)];
    const WorkerOutcome o = workerOutcome(a, worker);
    switch (quantity) {
        case 0: return o.allowable;
        case 1: return round0(r[kDlimtre]);
        case 2: return round0(r[kDlimloss95]);
        case 3: return round1(r[kFinalTre]);
        case 4: return round1(o.highestTre);
        default: return round0(r[kTotalSweatLoss]);
    }
}

bool isTemperature(int quantity) { return quantity == 3 || quantity == 4; }

void strainTable(Document& doc, const Compared& c, const ComparisonTexts& t) {
    doc.heading(t.strainHeading, kSmall * 1.55 * 14);
    const bool imperial = isImperial(c.before.situation.units);
    const std::vector<Column> columns = {
        {kLeft, Anchor::Left}, {kLeft + 300, Anchor::Right}, {kLeft + 380, Anchor::Right}, {kRight, Anchor::Right}};
    for (int worker = 0; worker < 2; ++worker) {
        doc.y += 4;
        tableRow(doc, columns, {t.workers[worker], t.before, t.after, t.difference}, kBody, true);
        line(doc.cr(), kLeft, doc.y + 3, kRight, doc.y + 3, kRule, 0.5);
        doc.y += 2;
        for (int quantity = 0; quantity < 6; ++quantity) {
            const bool fahrenheit = isTemperature(quantity) && imperial;
            auto shown = [&](float x) { return fahrenheit ? round1(cToF(x)) : x; };
            const float b = shown(resultOf(c.before, worker, quantity)), a = shown(resultOf(c.after, worker, quantity));
            const float difference = static_cast<float>(static_cast<double>(a) - b);
            std::string name = t.quantities[quantity];
            if (fahrenheit) name.replace(name.find("°C"), std::char_traits<char>::length("°C"), "°F");
            tableRow(doc, columns,
                     {name, number(b), number(a),
                      (difference > 0 ? "+" : "") + number(isTemperature(quantity) ? round1(difference) : difference)},
                     kSmall, quantity == 0);
        }
    }
}

void charts(Document& doc, const Compared& c, const ComparisonTexts& t) {
    doc.newPage();
    doc.y -= kHeading * 2.5;
    doc.heading(t.chartsHeading);
    const float dmax50 = c.before.results.runResults[0][kDmax50], dmax95 = c.before.results.runResults[0][kDmax95];
    auto grams = [](float g) { return trimmed(printForm(round0(g))); };
    const std::vector<ChartSpec> plots = {
        {t.chartTre, kColumnTre, false, {{kTreLimit, t.treLimit}}},
        {t.chartSweat, kColumnSweatOutput, true, {}},
        {t.chartLoss, kColumnWaterLoss, true,
         {{dmax95, formatted(t.lossLimit95, grams(dmax95))}, {dmax50, formatted(t.lossLimit50, grams(dmax50))}}},
    };
    std::vector<Curve> curves;
    for (int side = 0; side < 2; ++side)
        for (int worker = 0; worker < 2; ++worker)
            curves.push_back({&ofSide(c, side).series[static_cast<size_t>(worker)], kSituationColours[side], worker == 1});
    // The legend once, above the charts: a colour per situation, a line
    // style per worker.
    doc.y += kSmall * 2;
    drawLegend(doc.cr(), kRight, doc.y,
               {{c.beforeName, kSituationColours[0], false}, {c.afterName, kSituationColours[1], false},
                {t.workers[0], kGrey, false}, {t.workers[1], kGrey, true}});
    doc.y += 4;
    const int minutes = static_cast<int>(std::max(c.before.sequenceOfMinute.size(), c.after.sequenceOfMinute.size()));
    // The sequence boundaries only where both situations share them.
    const std::vector<int> marks =
        c.before.sequenceOfMinute == c.after.sequenceOfMinute ? c.before.sequenceOfMinute : std::vector<int>{};
    const double height = (kBottom - doc.y - 8) / 3;
    for (const ChartSpec& plotted : plots) {
        drawChart(doc.cr(), kLeft, doc.y + 4, kRight - kLeft, height - 4, plotted, curves, {}, minutes, marks, t.time);
        doc.y += height;
    }
}

}  // namespace

std::string comparisonPdf(const Compared& c, const LabelTable& labels, const std::string& answer) {
    const ComparisonTexts& t = textsOf(c.before.language);
    const std::string title = c.beforeName + " / " + c.afterName;
    Document doc("ZEL — " + std::string(t.documentTitle) + " — " + title);
    headingBlock(doc, c, labels, t);
    doc.heading(t.answerHeading);
    doc.paragraph(utf8(answer), kBody + 0.5);
    sequencesTable(doc, c, labels, t);
    strainTable(doc, c, t);
    charts(doc, c, t);
    return doc.finish(title, t.page);
}
