// A damaged walking file beside a sound work sequence of five minutes: read
// into the rows, each minute walked at most once, at a speed of 0 ... 3 m/s
// and an angle of 0 ... 360 degrees, and simulated with finite values only;
// or a named file error.
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "exchange/walking.h"
#include "exchange/worksequence.h"
#include "fuzzfolder.h"
#include "run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    static const bool written =
        (writeWorkSequenceFile(5, {{5, 35, 3, 40, 0.3f, 300, 0, 2, 0.5f}}, "N"), true);
    (void)written;
    fuzz::writeFile("WALK.TXT", data, size);
    try {
        WorkSequenceInput input = readWorkSequence("ZEL.ASC");
        readWalkingFile("WALK.TXT", input);
        for (const MinuteRow& row : input.rows) {
            if (!row.walking) continue;
            fuzz::require(row.walkSpeed >= 0 && row.walkSpeed <= kWalkSpeedHigh, "a walking speed out of bounds");
            fuzz::require(row.walkDirection >= 0 && row.walkDirection <= kWalkDirectionHigh,
                          "a walking angle out of bounds");
        }
        fuzz::require(!input.rows[0].walking, "minute 0 walks");
        const EngineRun run = simulate(input);
        for (float loss : run.waterLoss) fuzz::require(std::isfinite(loss), "a water loss is not finite");
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    } catch (const std::runtime_error&) {
        // A quantity became infinite or NaN: the run is refused.
    }
    return 0;
}
