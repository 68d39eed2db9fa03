// The grapher on a damaged minute series "ZEL-N.G57": start-up, the chart of
// each of the three plotted columns (PgDn), end (F12), or a named file error.
// The hand-off file announces as many minutes as the series has lines after
// its header, so that a file of whole rows draws.
#include <algorithm>
#include <cstdint>
#include <string>

#include "display.h"
#include "fuzzfolder.h"
#include "keyboard.h"
#include "keyloop.h"
#include "keys.h"
#include "scripted.h"

namespace {

struct GrapherRig {
    ScriptedBackend backend;
    Display display{backend, Mode::Text};
    Keyboard keyboard{backend, display};
};

size_t announcedRows(const std::string& bytes) {
    size_t lines = static_cast<size_t>(std::max(std::count(bytes.begin(), bytes.end(), '\n'),
                                                std::count(bytes.begin(), bytes.end(), '\r')));
    return lines == 0 ? 0 : std::min<size_t>(lines - 1, 1000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    static GrapherRig rig;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::writeFile("SETUP.DAT", "3,0,0,177,0,EN\r\n");
    fuzz::writeFile("QQ.TMP", "\"ZEL-N.G57\"," + std::to_string(announcedRows(bytes)) + "\r\n");
    fuzz::writeFile("ZEL-N.G57", bytes);
    // Each PgDn closes the chart at a key prompt, as F12 does at the end.
    for (int k = 0; k < 3; ++k) {
        rig.backend.press(scan::PgDn);
        rig.backend.type(" ");
    }
    rig.backend.press(scan::F12);
    rig.backend.type(" ");
    try {
        runGrapher(rig.display, rig.keyboard);
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    // A file error leaves keys unread.
    while (rig.backend.pendingKeys() > 0) rig.backend.nextKey(0);
    return 0;
}
