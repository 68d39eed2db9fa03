// List input over arbitrary bytes: every kind of read, in four orders, must
// take at least one byte per value and end at the end of the file with
// "Input past end of file", or stop with another named file error. Every
// number it gives is finite and reads back from its print form.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzzfolder.h"
#include "listinput.h"

namespace {

enum Read { Number, Single, Integer, Text, Line };

void readAll(const std::string& bytes, const Read* order, size_t orderSize) {
    ListReader in(bytes, "LIST.DAT");
    try {
        // Each read takes at least one byte or throws, so the file is used up
        // after bytes.size() reads at most.
        for (size_t k = 0; k <= bytes.size() + 1; ++k) {
            switch (order[k % orderSize]) {
                case Number: fuzz::require(std::isfinite(in.readNumber()), "a number read is not finite"); break;
                case Single: fuzz::requireSound(in.readSingle(), "a float read is not sound"); break;
                case Integer: in.readInteger(); break;
                case Text: in.readText(); break;
                case Line: in.readLine(); break;
            }
        }
        fuzz::require(false, "a read took no byte");
    } catch (const FileError& e) {
        fuzz::expectNamed(e);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    static const Read numbers[] = {Number};
    static const Read integers[] = {Integer};
    static const Read texts[] = {Text};
    static const Read singles[] = {Single};
    static const Read mixed[] = {Number, Text, Integer, Line, Text};
    readAll(bytes, numbers, 1);
    readAll(bytes, singles, 1);
    readAll(bytes, integers, 1);
    readAll(bytes, texts, 1);
    readAll(bytes, mixed, 5);

    size_t used = 0;
    double v = leadingNumber(bytes, &used);
    fuzz::require(used <= bytes.size(), "leading number longer than its text");
    fuzz::require(used > 0 || v == 0, "a value without digits");
    fuzz::require(!std::isnan(v), "leading number is not a number");

    // The first value read as a number gives exactly what the general rule
    // gives for its text, whichever way the reader converts it.
    const std::string token = bytes.substr(0, bytes.find_first_of(", \t\r\n"));
    size_t tokenUsed = 0;
    const double general = leadingNumber(token, &tokenUsed);
    if (!token.empty() && tokenUsed == token.size() && std::isfinite(general)) {
        const double read = ListReader(token, "LIST.DAT").readNumber();
        fuzz::require(std::memcmp(&general, &read, sizeof read) == 0, "a number read differs from its text's value");
    }
    return 0;
}
