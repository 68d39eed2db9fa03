// A damaged hand-off file "QQ.TMP": the name of a minute series in this
// folder and a minute count the arrays can hold (0 ... 1000), or a named
// file error.
#include <cstdint>

#include "chartstate.h"
#include "fuzzfolder.h"
#include "series.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    fuzz::writeFile("QQ.TMP", data, size);
    Grapher g;
    try {
        readHandOff(g);
        fuzz::require(g.n >= 0 && g.n <= kMaxMinutes, "minute count outside the arrays");
        fuzz::require(g.seriesFile.size() > 8 && g.seriesFile.find_first_of("/\\") == std::string::npos,
                      "a series name that is not a file of this folder");
        fillTimeArray(g);
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    return 0;
}
