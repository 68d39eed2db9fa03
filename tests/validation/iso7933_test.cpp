// Predicted heat strain test cases of ISO 7933:2004, Annex F (standard
// subject 75 kg / 1.80 m, 480 min, drinking allowed, walking speed not
// defined; case 10 defines a walking speed, which a work-sequence file cannot
// express). Inputs in W/m² are written as watts, M × Adu, as the main program
// writes them. The real zelcalc runs each case in a temporary folder and must
// give the final rectal temperature to 0.1 °C, the total sweat loss to 1 g
// and the three allowable durations exactly as the standard prints them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/worksequence.h"
#include "listinput.h"
#include "subject.h"

namespace {

struct AnnexCase {
    int number;
    const char* flag;
    float posture, ta, Pa, tr, Va, M, Icl;  // M in W/m²
    double Tre, sweatLoss, Dlimtre, Dlimloss50, Dlimloss95;
};

const AnnexCase kCases[] = {
    {1, "Y", 2, 40, 2.5f, 40, 0.3f, 150, 0.5f, 37.5, 6168, 480, 439, 298},
    {2, "Y", 2, 35, 4, 35, 0.3f, 150, 0.5f, 39.8, 6935, 74, 385, 256},
    {3, "Y", 2, 30, 3, 50, 0.3f, 150, 0.5f, 37.7, 7166, 480, 380, 258},
    {4, "N", 2, 28, 3, 58, 0.3f, 150, 0.5f, 41.2, 5807, 57, 466, 314},
    {5, "N", 1, 35, 3, 35, 1.0f, 150, 0.5f, 37.6, 3892, 480, 480, 463},
    {6, "Y", 1, 43, 3, 43, 0.3f, 103, 0.5f, 37.3, 6763, 480, 401, 271},
    {7, "N", 2, 35, 3, 35, 0.3f, 206, 0.5f, 39.2, 7236, 70, 372, 247},
    {8, "N", 2, 34, 3, 34, 0.3f, 150, 1.0f, 41.0, 5548, 67, 480, 318},
    {9, "Y", 2, 40, 3, 40, 0.3f, 150, 0.4f, 37.5, 6684, 480, 407, 276},
};

// The seven numbers of the results file.
std::vector<double> runCase(const AnnexCase& c) {
    char folder[] = "/tmp/zel-iso7933-XXXXXX";
    if (!::mkdtemp(folder)) return {};
    char* previous = ::getcwd(nullptr, 0);
    std::vector<double> values;
    if (::chdir(folder) == 0) {
        EngineState subject;
        setSubject(subject, false);
        float watts = static_cast<float>(c.M * subject.Adu);
        writeWorkSequenceFile(480, {{480, c.ta, c.Pa, c.tr, c.Va, watts, 0, c.posture, c.Icl}}, c.flag);
        int status = std::system("\"" ZELCALC_PATH "\"");
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            ListReader results = ListReader::open(std::string("ZEL-") + c.flag + ".ASC");
            for (int i = 0; i < 7; ++i) {
                results.readText();
                values.push_back(results.readNumber());
            }
        }
        for (const char* name : {"ZEL.ASC", "ZEL-N.ASC", "ZEL-N.G57", "ZEL-Y.ASC", "ZEL-Y.G57"}) ::unlink(name);
        if (::chdir(previous) != 0) values.clear();
    }
    std::free(previous);
    ::rmdir(folder);
    return values;
}

}  // namespace

TEST(Iso7933AnnexF, PublishedCases) {
    for (const AnnexCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "case " << c.number);
        std::vector<double> r = runCase(c);
        ASSERT_EQ(r.size(), 7u);
        EXPECT_LE(std::fabs(r[0] - c.Tre), 0.1) << "final Tre " << r[0];
        EXPECT_LE(std::fabs(r[1] - c.sweatLoss), 1) << "total sweat loss " << r[1];
        EXPECT_EQ(r[2], c.Dlimtre);
        EXPECT_EQ(r[3], c.Dlimloss50);
        EXPECT_EQ(r[4], c.Dlimloss95);
    }
}
