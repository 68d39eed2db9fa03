// The engine on a damaged work-sequence file "ZEL.ASC": read, simulate and
// write its two outputs, or stop with a named file error before writing.
#include <cstdint>
#include <string>

#include "exchange/worksequence.h"
#include "files.h"
#include "fuzzfolder.h"
#include "run.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    fuzz::writeFile("ZEL.ASC", data, size);
    try {
        WorkSequenceInput input = readWorkSequence("ZEL.ASC");
        fuzz::require(input.N >= 0 && input.N <= kMaxMinutes, "minute count outside the table");
        fuzz::require(input.rows.size() == static_cast<size_t>(input.N) + 1, "rows do not match the minute count");
        runEngine();
        fuzz::require(!findFileIgnoringCase(resultsName(input.flag)).empty(), "no results file");
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    return 0;
}
