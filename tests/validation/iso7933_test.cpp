// Predicted heat strain test cases of ISO 7933, Annex F, read from the
// tables beside this file: the real zelcalc runs each case in a temporary
// folder (through the writers of the work-sequence and walking files, with
// the options of the edition) and must give the final rectal temperature,
// the total sweat loss and the three allowable durations within the bounds
// of the table.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/results.h"
#include "exchange/worksequence.h"
#include "scratchFolder.h"
#include "subject.h"
#include "table.h"

namespace {

// The results file of the case's run in a scratch folder, with zelcalc's
// options; false when zelcalc fails.
bool runCase(const validation::Row& c, const std::string& options, ResultValues& results) {
    rig::ScratchFolder folder("zel-iso7933-");
    const std::string flag = c.text("acclimatised");
    EngineState subject;
    setSubject(subject, false);
    auto in = [&](const char* column) { return c.has(column) ? static_cast<float>(c.number(column)) : 0.0f; };
    WorkSequence s{480, in("ta_C"), in("pa_kPa"), in("tr_C"), in("va_ms"), 0, 0, in("posture"), in("Icl_clo")};
    s.M = c.has("M_W") ? in("M_W") : static_cast<float>(in("M_Wm2") * subject.Adu);
    s.Fr = in("Fr");
    s.Ap = in("Ap");
    s.walking = c.has("walk_ms");
    s.walkSpeed = in("walk_ms");
    s.walkDirection = in("walk_deg");
    writeWorkSequenceFile(480, {s}, flag);
    std::string command = "\"" ZELCALC_PATH "\" " + options;
    if (s.walking) {
        rig::writeFile("WALK.TXT", walkingText({s}));
        command += " --walking WALK.TXT";
    }
    int status = std::system(command.c_str());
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

// The compared results of the case outside their bounds, named by column.
std::string misses(const validation::Row& c, const ResultValues& r) {
    std::string out;
    for (const Compared& k : kCompared) {
        const std::string column = k.column;
        const std::string tolerance = column.substr(0, column.find('_')) + "_tol";
        if (!(std::fabs(r[k.row] - c.number(column)) <= c.number(tolerance)))
            out += " " + column + " " + std::to_string(r[k.row]);
    }
    return out;
}

void expectTablePasses(const std::string& name, const std::string& options) {
    const validation::Table table = validation::readTable(name);
    for (const validation::Row& c : table.rows) {
        SCOPED_TRACE(testing::Message() << table.source << " case " << c.text("case"));
        ResultValues r{};
        ASSERT_TRUE(runCase(c, options, r));
        EXPECT_EQ(misses(c, r), "");
    }
}

}  // namespace

TEST(Iso7933AnnexF, PublishedCases2004) { expectTablePasses("iso7933_2004_annexF.tsv", ""); }

TEST(Iso7933AnnexF, WalkingCase2004) { expectTablePasses("iso7933_2004_annexF_walking.tsv", ""); }

TEST(Iso7933AnnexF, PublishedCases2023) { expectTablePasses("iso7933_2023_annexF.tsv", "--edition 2023"); }

// An edition switch that were ignored would pass the other edition's table:
// each edition's model misses the other's cases that tell them apart.
TEST(Iso7933AnnexF, EachEditionFailsTheOthersDistinctCases) {
    struct Crossed {
        const char* table;
        const char* options;
        std::vector<std::string> failing;
    };
    const Crossed crossed[] = {
        {"iso7933_2004_annexF.tsv", "--edition 2023", {"2", "3", "4", "8"}},
        {"iso7933_2023_annexF.tsv", "", {"2", "3", "5"}},
    };
    for (const Crossed& x : crossed) {
        const validation::Table table = validation::readTable(x.table);
        for (const validation::Row& c : table.rows) {
            const std::string id = c.text("case");
            if (std::find(x.failing.begin(), x.failing.end(), id) == x.failing.end()) continue;
            SCOPED_TRACE(testing::Message() << x.table << " case " << id << " with '" << x.options << "'");
            ResultValues r{};
            ASSERT_TRUE(runCase(c, x.options, r));
            EXPECT_NE(misses(c, r), "");
        }
    }
}
