// The engine on a damaged work-sequence file "ZEL.ASC": read, refuse inputs
// outside its bounds, simulate and write its two outputs, or stop with a
// named file error before writing. A run that is not refused gives finite
// values only; a quantity that would not be finite refuses the run.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "exchange/worksequence.h"
#include "files.h"
#include "fuzzfolder.h"
#include "inputbounds.h"
#include "outputs.h"
#include "run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    fuzz::writeFile("ZEL.ASC", data, size);
    try {
        WorkSequenceInput input = readWorkSequence("ZEL.ASC");
        fuzz::require(input.N >= 0 && input.N <= kMaxMinutes, "minute count outside the table");
        fuzz::require(input.rows.size() == static_cast<size_t>(input.N) + 1, "rows do not match the minute count");
        checkInputBounds(input, "ZEL.ASC");
        const EngineRun run = simulate(input);
        for (size_t m = 0; m < run.waterLoss.size(); ++m) {
            fuzz::require(std::isfinite(run.sweatOutput[m]), "a sweat output is not finite");
            fuzz::require(std::isfinite(run.waterLoss[m]), "a water loss is not finite");
        }
        for (float v : resultValues(run.state, run.waterLoss.back().v))
            fuzz::require(std::isfinite(v), "a result is not finite");
        runEngine();
        fuzz::require(!findFileIgnoringCase(resultsName(input.flag)).empty(), "no results file");
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    } catch (const std::runtime_error&) {
        // A quantity became infinite or NaN: the run is refused.
    }
    return 0;
}
