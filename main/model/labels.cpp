#include "model/labels.h"

#include "fileerror.h"
#include "files.h"
#include "listinput.h"

namespace {

// Width of the fixed copy of label n (1..35): direction names, captions,
// posture names, banner.
size_t fixedWidth(int n) {
    if (n < lbl::kFirstCaptionSI) return 7;
    if (n < lbl::kSeated) return 12;
    if (n < lbl::kBanner) return 8;
    return 50;
}

}  // namespace

std::string LabelTable::fixed(int n) const {
    std::string text = (*this)(n);
    text.resize(fixedWidth(n), ' ');
    return text;
}

LabelTable readLabels(const std::string& suffixWithDot) {
    const std::string name = "nom" + suffixWithDot;
    ListReader in(readDataFile(name), name);
    LabelTable labels;
    for (int i = 1; i <= lbl::kCount; ++i) {
        int16_t number = 0;
        try {
            number = in.readInteger();
        } catch (const FileError& e) {
            // A text where the number stands (a label whose unquoted comma
            // shifted the items) breaks the numbering like a wrong number.
            if (e.message() != kNotANumber) throw;
            throw LabelNumberingError(suffixWithDot);
        }
        labels.entries[static_cast<size_t>(i)] = in.readText();
        if (number != i) throw LabelNumberingError(suffixWithDot);
    }
    return labels;
}
