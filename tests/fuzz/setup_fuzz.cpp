// A damaged "SETUP.DAT" as both readers take it: the main program's six
// items with the display profile they choose, and the grapher's language code.
#include <cstdint>
#include <string>

#include "fuzzfolder.h"
#include "model/setup.h"
#include "screens/profile.h"
#include "series.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    fuzz::writeFile("SETUP.DAT", data, size);
    try {
        Setup s = readSetup();
        fuzz::require(s.units == 0 || s.units == 1, "unit system other than SI or imperial");
        fuzz::require(s.languageSuffix.size() >= 1 && s.languageSuffix[0] == '.', "suffix without its dot");
        const DisplayProfile& p = profileFor(s.displayCode);
        fuzz::require(p.canvas.width > 0 && p.canvas.height > 0, "profile without a canvas");
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    try {
        labelsFor(readLanguageCode());
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    return 0;
}
