// A damaged help file shown page by page, as "AIDE1" (two header lines) and
// as "AIDE5" (three): every page waits for one key, so a key per line always
// suffices; a file shorter than its header is "Input past end of file".
#include <algorithm>
#include <cstdint>
#include <string>

#include "fileerror.h"
#include "fuzzfolder.h"
#include "screenrig.h"
#include "screens/help.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    fuzz::ScreenRig& rig = fuzz::screenRig();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const size_t lineEnds = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                                std::count(bytes.begin(), bytes.end(), '\r'));
    for (const char* base : {"AIDE1", "AIDE5"}) {
        fuzz::writeFile(std::string(base) + ".XX", bytes);
        rig.backend.type(std::string(lineEnds + 2, ' '));
        try {
            showHelpFile(rig.app, base);
        } catch (const FileError& e) {
            fuzz::expectNamed(e);
            fuzz::require(e.message() == kInputPastEnd, "help file error other than a short file");
        }
        // Drop the keys the pages did not take.
        while (rig.backend.pendingKeys() > 0) rig.backend.nextKey(0);
    }
    return 0;
}
