#include "screens/launch.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "exchange/handoff.h"
#include "uiRig.h"

using namespace uirig;

namespace {

// Runs launchGrapher with the typed answer; the grapher's error, or "".
std::string launch(Rig& rig, const std::string& typed) {
    rig.queue(typed);
    try {
        launchGrapher(rig.app);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(HandOffLine, NamesTheRunAndThePrintFormOfTheTotal) {
    EXPECT_EQ(handOffLine("Y", 480), "ZEL-Y.G57, 480 \r\n");
    EXPECT_EQ(handOffLine("N", 60), "ZEL-N.G57, 60 \r\n");
    EXPECT_EQ(handOffLine("N", 1500), "ZEL-N.G57, 1500 \r\n");  // a refused run's total
    EXPECT_EQ(handOffLine("N", 12.5f), "ZEL-N.G57, 12.5 \r\n");
}

// The grapher started here finds no minute series in the fresh folder and
// stops at once with its file error, which the main program passes on. The
// dummy video driver keeps it from opening a real window.
TEST(LaunchGrapher, OnlyYOrNWritesTheHandOffFileAndStartsTheGrapher) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    struct Case {
        const char* typed;
        const char* handOff;  // nullptr: nothing written, nothing started
    } cases[] = {
        {"n\r", "ZEL-N.G57, 480 \r\n"}, {"Y\r", "ZEL-Y.G57, 480 \r\n"}, {" y\r", "ZEL-Y.G57, 480 \r\n"},
        {"yes\r", nullptr},             {"0\r", nullptr},               {"\r", nullptr},
        {"N,Y\rn\r", "ZEL-N.G57, 480 \r\n"},  // a second value: asked again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        rig.start();
        rig.backend.seen.clear();
        rig.app.results.totalDuration = 480;
        std::string failure = launch(rig, c.typed);
        // The question at row 10, column 1, as the answer was typed.
        ASSERT_FALSE(rig.backend.seen.empty());
        EXPECT_EQ(rig.backend.seen.front().at(9).substr(0, 6), "L104? ");
        if (c.handOff) {
            // The two items, then the lines of the situation's title and file.
            EXPECT_EQ(readFile("QQ.TMP"), std::string(c.handOff) + "First title\r\n\r\n");
            // The grapher ran and its failure is reported, not passed over.
            EXPECT_EQ(failure.rfind("Grapher: ", 0), 0u) << failure;
            EXPECT_NE(failure.find("File not found"), std::string::npos) << failure;
        } else {
            EXPECT_FALSE(std::filesystem::exists("QQ.TMP"));
            EXPECT_EQ(failure, "");
        }
        // The graphics screen of the profile is back, cleared or to be repainted.
        EXPECT_EQ(rig.display.mode(), Mode::VGA);
    }
}

TEST(LaunchGrapher, TheLastLaunchNamesItsRun) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Rig rig;
    rig.start();
    rig.app.results.totalDuration = 90;
    launch(rig, "N\r");
    rig.app.situation.situationTitle = "Foundry";
    rig.app.lastSituationName = "FOUNDRY";
    launch(rig, "Y\r");
    EXPECT_EQ(readFile("QQ.TMP"), "ZEL-Y.G57, 90 \r\nFoundry\r\nFOUNDRY.SUR\r\n");
    // Another answer leaves the file of the last launch alone.
    launch(rig, "\r");
    EXPECT_EQ(readFile("QQ.TMP"), "ZEL-Y.G57, 90 \r\nFoundry\r\nFOUNDRY.SUR\r\n");
}
