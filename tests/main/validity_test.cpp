#include "outputs/validity.h"

#include <gtest/gtest.h>

#include "indices/pmv.h"

namespace {

// A sequence well inside both standards' ranges (M 180 W is 100 W/m²).
ValidityInputs inside() {
    ValidityInputs in;
    in.ta = 25;
    in.tr = 30;
    in.Pa = 1.5f;
    in.Va = 0.5f;
    in.Marea = 150;
    in.Icl = 0.6f;
    in.PMV = 0.5f;
    in.M = 270;
    return in;
}

std::vector<Quantity> quantitiesOf(const std::vector<OutOfRange>& out) {
    std::vector<Quantity> q;
    for (const OutOfRange& o : out) q.push_back(o.range->quantity);
    return q;
}

float& field(ValidityInputs& in, Quantity q) {
    switch (q) {
        case Quantity::ta: return in.ta;
        case Quantity::tr: return in.tr;
        case Quantity::Pa: return in.Pa;
        case Quantity::Va: return in.Va;
        case Quantity::Marea: return in.Marea;
        case Quantity::Icl: return in.Icl;
        case Quantity::PMV: return in.PMV;
        case Quantity::M: return in.M;
        case Quantity::trMinusTa: break;
    }
    return in.tr;  // tr − ta is moved through tr
}

}  // namespace

// Every bound of both tables: on the bound inside, 0.1 beyond outside (1 W
// for the whole body's M), and only that quantity of only that standard
// flagged, under the editions of the table.
TEST(Validity, EachBoundIsInsideAndOneStepBeyondIsOutside) {
    std::vector<std::pair<ValidityRange, Editions>> ranges;
    for (Editions editions : {Editions::previous, Editions::current})
        for (const ValidityRange& r : validityRanges(editions)) ranges.push_back({r, editions});
    for (const auto& [r, editions] : ranges) {
        const float step = r.quantity == Quantity::M ? 1 : 0.1f;  // beyond every rounding of the reasons
        for (int side = 0; side < 2; ++side) {
            const float bound = side == 0 ? r.low : r.high;
            const float beyond = side == 0 ? bound - step : bound + step;
            for (float value : {bound, beyond}) {
                ValidityInputs in = inside();
                // Quantities the other standard bounds more tightly are set
                // where only this range can be left.
                if (r.quantity == Quantity::trMinusTa) {
                    in.ta = 20;
                    in.tr = in.ta + value;
                } else {
                    field(in, r.quantity) = value;
                    if (r.quantity == Quantity::ta) in.tr = value + 5;
                }
                const std::vector<OutOfRange> out = outOfRange(in, r.standard, editions);
                const bool flagged = !out.empty() && quantitiesOf(out) == std::vector<Quantity>{r.quantity};
                if (value == bound)
                    EXPECT_TRUE(out.empty()) << standardName(r.standard) << " quantity " << int(r.quantity) << " at " << value;
                else
                    EXPECT_TRUE(flagged) << standardName(r.standard) << " quantity " << int(r.quantity) << " at " << value;
            }
        }
    }
}

// The rates are per m² of the 1.8 m² standard surface: M 180 W is 100 W/m²,
// the lower end of the heat-strain model; 810 W its upper end. Rates are
// judged to 0.1 W/m²: 417.6 W, 232.000015 W/m², lies inside ISO 7730.
TEST(Validity, MetabolicRateIsTakenPerSquareMetreOfTheStandardSurface) {
    Situation s;
    s.sequences[1] = {1, 60, 30, 30, 40, .3f, 180, 0, 2, .6f, 30, 20, 1.7f};
    struct Case {
        float M;
        bool outside7933, outside7730;
    } cases[] = {{180, false, false}, {179.8f, true, false}, {417.6f, false, false}, {418, false, true},
                 {810, false, true},  {810.2f, true, true},  {82.8f, true, false},  {82.6f, true, true}};
    for (const Case& c : cases) {
        s.value(kM, 1) = c.M;
        const Comfort comfort = computeComfort(s, 1);
        const ValidityInputs in = validityInputs(s, 1, comfort);
        auto hasM = [](const std::vector<OutOfRange>& out) {
            for (const OutOfRange& o : out)
                if (o.range->quantity == Quantity::Marea) return true;
            return false;
        };
        EXPECT_EQ(hasM(outOfRange(in, Standard::ISO7933)), c.outside7933) << c.M << " W";
        EXPECT_EQ(hasM(outOfRange(in, Standard::ISO7730)), c.outside7730) << c.M << " W";
    }
}

TEST(Validity, ReasonsInBothLanguagesAndBothUnitSystems) {
    ValidityInputs in = inside();
    in.ta = 35;
    in.tr = 100;  // tr − ta 65
    in.Va = 3.5f;
    const std::vector<OutOfRange> out = outOfRange(in, Standard::ISO7933);
    ASSERT_EQ(out.size(), 2u);
    const ValidityWording english{"EN", kUnitsSI}, french{"FR", kUnitsSI}, imperial{"EN", kUnitsImperial};
    EXPECT_EQ(reasonText(out[0], english), "tr − ta 65 °C (0 … 60)");
    EXPECT_EQ(outsideLine(Standard::ISO7933, out, english),
              "Outside the validated range of ISO 7933: tr − ta 65 °C (0 … 60), Va 3.5 m/s (0 … 3)");
    EXPECT_EQ(outsideLine(Standard::ISO7933, out, french),
              "Hors du domaine validé de l'ISO 7933 : tr − ta 65 °C (0 … 60), Va 3.5 m/s (0 … 3)");
    // A difference of 65 K is 117 °F; 3.5 m/s is 689 fpm.
    EXPECT_EQ(outsideLine(Standard::ISO7933, out, imperial),
              "Outside the validated range of ISO 7933: tr − ta 117 °F (0 … 108), Va 689 fpm (0 … 590)");
    // PMV with its signed range; M per area in Btu/h·ft² in imperial.
    in = inside();
    in.PMV = -2.35f;
    in.Marea = 250;
    const std::vector<OutOfRange> comfort = outOfRange(in, Standard::ISO7730);
    ASSERT_EQ(comfort.size(), 2u);
    EXPECT_EQ(reasonText(comfort[0], english), "M 250 W/m² (46 … 232)");
    in.Marea = 232.04f;  // 232.0 as shown
    EXPECT_EQ(outOfRange(in, Standard::ISO7730).size(), 1u);
    EXPECT_EQ(reasonText(comfort[0], imperial), "M 79 Btu/h·ft² (14.5 … 73.3)");
    EXPECT_EQ(reasonText(comfort[1], english), "PMV −2.35 (−2 … +2)");
    // Absolute temperatures in °F as the screen converts them.
    in = inside();
    in.ta = 35;
    EXPECT_EQ(reasonText(outOfRange(in, Standard::ISO7730).at(0), imperial), "ta 95 °F (50 … 86)");
    // Numbers below one: the screen's form, and the report's with a zero
    // before the language's separator, as its tables write them.
    in = inside();
    in.Icl = 0.05f;
    const OutOfRange bare = outOfRange(in, Standard::ISO7933).at(0);
    EXPECT_EQ(reasonText(bare, english), "Icl .05 clo (.1 … 1)");
    EXPECT_EQ(reasonText(bare, ValidityWording{"EN", kUnitsSI, NumberForm::report}), "Icl 0.05 clo (0.1 … 1)");
    EXPECT_EQ(reasonText(bare, ValidityWording{"FR", kUnitsSI, NumberForm::report}), "Icl 0,05 clo (0,1 … 1)");
    in = inside();
    in.PMV = -2.35f;
    EXPECT_EQ(reasonText(outOfRange(in, Standard::ISO7730).at(0), ValidityWording{"FR", kUnitsSI, NumberForm::report}),
              "PMV −2,35 (−2 … +2)");
}

TEST(Validity, ScreenTextsAreCodePage437AndFitTheirPlace) {
    EXPECT_EQ(screenBytes("tr − ta 65 °C (0 … 60) é W/m² Btu/h·ft²"),
              "tr - ta 65 \xF8" "C (0 ... 60) \x82 W/m\xFD Btu/h\xFA" "ft\xFD");
    ValidityInputs in = inside();
    in.ta = 14;
    in.tr = 80;
    in.Va = 3.5f;
    in.Icl = 1.2f;
    const std::vector<OutOfRange> out = outOfRange(in, Standard::ISO7933);
    ASSERT_EQ(out.size(), 4u);
    const ValidityWording w{"EN", kUnitsSI};
    // The whole line, then without the ranges, then the names only.
    EXPECT_EQ(screenOutsideLine(Standard::ISO7933, out, w, 200),
              screenBytes(outsideLine(Standard::ISO7933, out, w)));
    EXPECT_EQ(screenOutsideLine(Standard::ISO7933, out, w, 90),
              "Outside the validated range of ISO 7933: ta 14 \xF8" "C, tr - ta 66 \xF8" "C, Va 3.5 m/s, Icl 1.2 clo");
    EXPECT_EQ(screenOutsideLine(Standard::ISO7933, out, w, 68),
              "Outside the validated range of ISO 7933: ta, tr - ta, Va, Icl");
    EXPECT_EQ(screenOutsideLine(Standard::ISO7933, {}, w, 68), "");
}

TEST(Validity, MarkOfTheIndexLineAndReasonsOfAField) {
    ValidityInputs in = inside();
    in.ta = 38;
    in.tr = 70;
    in.Marea = 90;
    const auto iso7730 = outOfRange(in, Standard::ISO7730), iso7933 = outOfRange(in, Standard::ISO7933);
    const ValidityWording english{"EN", kUnitsSI}, french{"FR", kUnitsSI};
    EXPECT_EQ(screenShortMark(iso7730, iso7933, english, 74),
              "Outside validated range: ISO 7730 ta, tr; ISO 7933 M (F1 on the field)");
    EXPECT_EQ(screenShortMark(iso7730, {}, french, 74), "Hors domaine valid\x82 : ISO 7730 ta, tr (F1 sur le champ)");
    EXPECT_EQ(screenShortMark({}, {}, english, 74), "");
    // Where the room is short (Hercules) the hint goes first, then the end.
    EXPECT_EQ(screenShortMark(iso7730, iso7933, english, 60), "Outside validated range: ISO 7730 ta, tr; ISO 7933 M");
    EXPECT_EQ(screenShortMark(iso7730, iso7933, english, 30), "Outside validated range: ISO 7");
    // The globe temperature sets the radiant temperature: its reasons are tr's.
    EXPECT_EQ(fieldReasons(kTg, iso7730, iso7933, english), "ISO 7730: tr 70 °C (10 … 40)");
    EXPECT_EQ(fieldReasons(kM, iso7730, iso7933, english), "ISO 7933: M 90 W/m² (100 … 450)");
    EXPECT_EQ(fieldReasons(kTa, iso7730, iso7933, french), "ISO 7730 : ta 38 °C (10 … 30)");
    EXPECT_EQ(fieldReasons(kIcl, iso7730, iso7933, english), "");
}

// The current editions: ISO 7933:2023 takes the lighter work the 2004
// model left out but not the driest air; ISO 7243:2017 marks M outside its
// reference equations' 115 … 520 W.
TEST(Validity, CurrentEditionsMarkTheirOwnRanges) {
    Situation s;
    s.sequences[1] = {1, 60, 30, 30, 40, .3f, 110, 0, 2, .6f, 30, 20, .4f};  // 61.1 W/m², Pa 0.4 kPa
    const Comfort comfort = computeComfort(s, 1);
    const SequenceValidity before = validityOf(s, 1, comfort);
    EXPECT_EQ(quantitiesOf(before.iso7933), std::vector<Quantity>{Quantity::Marea});
    EXPECT_TRUE(before.iso7243.empty());
    s.editions = Editions::current;
    const SequenceValidity now = validityOf(s, 1, comfort);
    EXPECT_EQ(quantitiesOf(now.iso7933), std::vector<Quantity>{Quantity::Pa});
    EXPECT_EQ(quantitiesOf(now.iso7243), std::vector<Quantity>{Quantity::M});
    const ValidityWording english{"EN", kUnitsSI};
    EXPECT_EQ(outsideLine(Standard::ISO7243, now.iso7243, english),
              "Outside the validated range of ISO 7243: M 110 W (115 … 520)");
    EXPECT_EQ(screenShortMark(now, english, 80),
              "Outside validated range: ISO 7933 Pa; ISO 7243 M (F1 on the field)");
    EXPECT_EQ(fieldReasons(kM, now, english), "ISO 7243: M 110 W (115 … 520)");
}
