// A damaged language list or texts file: the first byte chooses which; the
// list gives rows with a code, a one-letter yes and "." or ",", the texts
// file every text by name, or either stops with a named file error.
#include <cstdint>
#include <string>

#include "fileerror.h"
#include "fuzzfolder.h"
#include "languages.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        if (data[0] % 2 == 0) {
            for (const LanguageTexts& row : parseLanguageList(bytes, kLanguageList)) {
                fuzz::require(!row.code.empty() && row.yesLetter.size() == 1, "row without code or yes letter");
                fuzz::require(row.decimalSeparator == '.' || row.decimalSeparator == ',', "separator");
            }
        } else {
            LanguageTexts language;
            parseLanguageTexts(bytes, "TEXTS.XX", language);
            for (const TextName& t : kTextNames)
                fuzz::require((language.*t.text).find('\n') == std::string::npos, "a text across lines");
        }
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
    return 0;
}
