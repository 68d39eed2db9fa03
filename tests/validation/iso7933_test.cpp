// Predicted heat strain test cases of ISO 7933:2004, Annex F, read from
// iso7933_2004_annexF.tsv: the real zelcalc runs each case in a temporary
// folder and must give the final rectal temperature, the total sweat loss and
// the three allowable durations within the bounds of the table.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "exchange/results.h"
#include "exchange/worksequence.h"
#include "scratchFolder.h"
#include "subject.h"
#include "table.h"

namespace {

// The results file of the case's run in a scratch folder; false when
// zelcalc fails.
bool runCase(const validation::Row& c, ResultValues& results) {
    rig::ScratchFolder folder("zel-iso7933-");
    const std::string flag = c.text("acclimatised");
    EngineState subject;
    setSubject(subject, false);
    auto in = [&](const char* column) { return static_cast<float>(c.number(column)); };
    float watts = static_cast<float>(in("M_Wm2") * subject.Adu);
    writeWorkSequenceFile(
        480, {{480, in("ta_C"), in("pa_kPa"), in("tr_C"), in("va_ms"), watts, 0, in("posture"), in("Icl_clo")}}, flag);
    int status = std::system("\"" ZELCALC_PATH "\"");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    results = readResultsFile(flag);
    return true;
}

// The results compared, with the table's column of each; its bound is in
// the column of the same stem ending "_tol".
struct Compared {
    ResultRow row;
    const char* column;
};
const Compared kCompared[] = {
    {kFinalTre, "Tre_C"},         {kTotalSweatLoss, "SWtot_g"},       {kDlimtre, "Dlimtre_min"},
    {kDlimloss50, "Dlimloss50_min"}, {kDlimloss95, "Dlimloss95_min"},
};

}  // namespace

TEST(Iso7933AnnexF, PublishedCases) {
    const validation::Table table = validation::readTable("iso7933_2004_annexF.tsv");
    for (const validation::Row& c : table.rows) {
        SCOPED_TRACE(testing::Message() << table.source << " case " << c.text("case"));
        ResultValues r{};
        ASSERT_TRUE(runCase(c, r));
        for (const Compared& k : kCompared) {
            const std::string column = k.column;
            const std::string tolerance = column.substr(0, column.find('_')) + "_tol";
            EXPECT_LE(std::fabs(r[k.row] - c.number(column)), c.number(tolerance)) << column << " " << r[k.row];
        }
    }
}
