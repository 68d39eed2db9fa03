#pragma once
// What every fuzz target shares: one private working folder for the whole
// process (the programs read and write their files in the current folder),
// writing an input as a file there, and the rule for a damaged file.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "fileerror.h"
#include "listinput.h"
#include "printform.h"
#include "scratchFolder.h"

namespace fuzz {

// Moves into a fresh temporary folder once, removed with its files at the
// end of the run; later calls do nothing.
inline void enterWorkFolder() { static rig::ScratchFolder folder("zelfuzz"); }

inline void writeFile(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

inline void writeFile(const std::string& name, const std::string& bytes) {
    writeFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// A damaged file must end in a FileError that names the file; anything else
// escaping a reader (another exception, a crash) is a fault the fuzzer reports.
inline void expectNamed(const FileError& e) {
    if (e.file().empty() || e.message().empty()) {
        std::fprintf(stderr, "file error without a file name: %s\n", e.what());
        std::abort();
    }
}

// Stops the run with a message when an invariant does not hold.
inline void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

// A number a reader accepted: finite, and its print form (what a writer
// writes of it) reads back as a value of the same print form. That is what
// the 7-digit form guarantees, with exactly four exceptions over all floats
// (bench/printform_roundtrip runs over every one): the floats that print as
// 1E+28 and 1E-38, either sign, read back as ones that print 9.999999E+27 and
// 9.999999E-39, because 7 digits are too few there to tell the floats apart.
inline void requireSound(float v, const char* what) {
    require(std::isfinite(v), what);
    const std::string printed = printForm(v);
    float back = 0;
    try {
        back = ListReader(printed, "PRINTED").readSingle();
    } catch (const FileError&) {
        require(false, what);
    }
    const bool drifts = printed.substr(1) == "1E+28 " || printed.substr(1) == "1E-38 ";
    require(printForm(back) == printed || drifts, what);
}

}  // namespace fuzz
