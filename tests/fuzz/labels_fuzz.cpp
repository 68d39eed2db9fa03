// A damaged label file "nom.XX": 108 numbered texts, or a named file error,
// or the numbering error; every fixed-width copy keeps its width.
#include <cstdint>
#include <string>

#include "fuzzfolder.h"
#include "model/labels.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::enterWorkFolder();
    fuzz::writeFile("nom.XX", data, size);
    try {
        LabelTable labels = readLabels(".XX");
        for (int n = 1; n <= 35; ++n) labels.fixed(n);
        fuzz::require(labels.fixed(35).size() == 50, "banner copy not 50 wide");
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    } catch (const LabelNumberingError&) {
    }
    return 0;
}
