// PMV and PPD against ISO 7730:2005, Annex D, Table D.1, read from
// iso7730_2005_tableD1.tsv (its notes give the conversions and the bounds).
#include <gtest/gtest.h>

#include <cmath>

#include "firstSequence.h"
#include "indices/pmv.h"
#include "table.h"
#include "model/units.h"

namespace {

// Saturation vapour pressure of ISO 7730, kPa, at t in °C.
double saturationKPa(double t) { return std::exp(16.6536 - 4030.183 / (t + 235)); }

Comfort comfortOfRow(const validation::Row& r) {
    auto value = [](double v) { return static_cast<float>(v); };
    const Situation s = rig::firstSequence({
        {kTa, value(r.number("ta_C"))},
        {kTr, value(r.number("tr_C"))},
        {kVa, value(r.number("va_ms"))},
        {kPa, value(r.number("RH_pct") / 100 * saturationKPa(r.number("ta_C")))},
        {kM, value(r.number("M_met") * 58.15 * 1.8)},
        {kW, 0},
        {kIcl, value(r.number("Icl_clo"))},
    });
    return computeComfort(s, 1);
}

}  // namespace

TEST(ISO7730TableD1, PMVAndPPD) {
    const validation::Table table = validation::readTable("iso7730_2005_tableD1.tsv");
    int published = 0, exceptions = 0;
    for (const validation::Row& r : table.rows) {
        SCOPED_TRACE(testing::Message() << table.source << " row " << r.text("row"));
        const Comfort c = comfortOfRow(r);
        const bool pmvAgrees = std::fabs(c.PMV - r.number("PMV")) <= r.number("PMV_tol");
        if (r.text("status") == "exception") {
            ASSERT_FALSE(r.text("reason").empty());
            EXPECT_FALSE(pmvAgrees) << "PMV " << c.PMV << " now agrees with the printed value: review the row ("
                                    << r.text("reason") << ")";
            ++exceptions;
        } else {
            ASSERT_EQ(r.text("status"), "published");
            EXPECT_TRUE(pmvAgrees) << "PMV " << c.PMV << ", printed " << r.text("PMV");
            EXPECT_LE(std::fabs(round0(c.PPD) - r.number("PPD")), r.number("PPD_tol")) << "PPD " << c.PPD;
            ++published;
        }
    }
    EXPECT_EQ(published + exceptions, 13);  // every row of the table is read
}
