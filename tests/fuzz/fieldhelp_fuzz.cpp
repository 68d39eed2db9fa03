// A damaged field help file "AIDE.XX": the two help lines of the first and
// of the last field on the status lines, or a named file error.
#include <cstdint>

#include "fuzzfolder.h"
#include "screenrig.h"
#include "screens/entryScreen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    fuzz::ScreenRig& rig = fuzz::screenRig();
    fuzz::writeFile("AIDE.XX", data, size);
    for (int field : {1, 12}) {
        rig.app.screen.selectedField = field;
        try {
            showFieldHelp(rig.app);
        } catch (const FileError& e) {
            fuzz::expectNamed(e);
        }
    }
    return 0;
}
