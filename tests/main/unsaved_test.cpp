// Unsaved work: what counts as changed since the last load or save, and the
// recovery file written when a signal ends the program.
#include "screens/unsaved.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "files.h"
#include "model/situationFiles.h"
#include "termination.h"
#include "uiRig.h"

using namespace uirig;

namespace {

TEST(Unsaved, ChangedMeansChangedSinceTheLastLoadOrSave) {
    Rig rig;
    rig.start();
    EXPECT_FALSE(hasUnsavedChanges(rig.app)) << "the situation of the start";
    struct Step {
        const char* what;
        std::vector<Key> keys;
        const char* typed;
        bool unsaved;
    } steps[] = {
        {"indices shown", {F(3), ch(27)}, "", false},
        {"a field typed, not yet entered", {ch('3'), ch('0')}, "", true},
        {"saved", {F(9)}, "ONE\r", false},
        {"a new title", {F(7)}, "Bakery, oven side\r", true},
        {"the title saved", {F(9)}, "TWO\r", false},
        {"the first file loaded", {F(8)}, "1\r", false},
        {"loaded, then a field typed", {ch('4'), ch('5'), F(2)}, "", true},
        // Leaving a new sequence clamps its duration to 1 minute: it is kept.
        {"a new sequence", {scanKey(scan::PgDn), scanKey(scan::PgUp)}, "", true},
        {"both sequences saved", {F(9)}, "THREE\r", false},
        {"to the second sequence and back", {scanKey(scan::PgDn), scanKey(scan::PgUp)}, "", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        for (const Key& k : step.keys) rig.backend.add(k);
        rig.queue(step.typed);
        rig.run();
        EXPECT_EQ(hasUnsavedChanges(rig.app), step.unsaved);
    }
}

// Once its keys are used up, the user sends SIGTERM.
class SignalAfterScript : public ScriptedBackend {
public:
    Key nextKey(int timeoutMs) override {
        if (pendingKeys() == 0) {
            std::raise(SIGTERM);
            return Key{};
        }
        return ScriptedBackend::nextKey(timeoutMs);
    }
};

struct SignalRig {
    rig::ScratchFolder folder;
    SignalAfterScript backend;
    Display display{backend};
    Keyboard keyboard{backend, display};
    App app;
    SignalRig() {
        app.display = &display;
        app.keyboard = &keyboard;
        writeTexts();
    }
};

// SIGTERM ends the run; a situation with unsaved changes is first written
// to RECOVER.SUR, which loads back as the same situation.
TEST(Unsaved, ASignalKeepsUnsavedWorkInTheRecoveryFile) {
    catchTerminationSignals();
    const std::pair<const char*, bool> cases[] = {{"  ", false}, {"  30\t", true}};
    for (const auto& [typed, changed] : cases) {
        SCOPED_TRACE(typed);
        SignalRig rig;
        rig.backend.type(typed);  // the introduction's two keys, then a duration typed
        testing::internal::CaptureStderr();
        try {
            runProgram(rig.app);
            ADD_FAILURE() << "the run went on";
        } catch (const TerminationRequest& request) {
            EXPECT_EQ(request.signal, SIGTERM);
        }
        forgetTerminationSignal();
        const std::string said = testing::internal::GetCapturedStderr();
        if (!changed) {
            EXPECT_EQ(said, "");
            EXPECT_FALSE(std::filesystem::exists(kRecoveryFile));
            continue;
        }
        EXPECT_EQ(said, "Unsaved changes written to RECOVER.SUR\n");
        const std::string kept = readWholeFile(kRecoveryFile);
        EXPECT_EQ(kept, situationSnapshot(rig.app));

        Rig again;  // in a folder of its own: the file taken along
        writeFile(kRecoveryFile, kept);
        again.start();
        again.backend.add(F(8));
        again.queue("1\r");
        again.run();
        EXPECT_EQ(again.shownValue(kDuration), "  30    ");
        EXPECT_EQ(situationSnapshot(again.app), kept);
        EXPECT_FALSE(hasUnsavedChanges(again.app));
    }
}

}  // namespace
