#pragma once
#include <array>
#include <stdexcept>
#include <string>

// The 108 numbered screen and report texts of one language ("nom" + suffix).
struct LabelTable {
    std::array<std::string, 109> entries;  // 1..108; entry 0 unused

    // label n as read
    const std::string& operator()(int n) const { return entries.at(static_cast<size_t>(n)); }
    // fixed-width copy of labels 1..35: padded with spaces or cut to its width
    std::string fixed(int n) const;
};

// Reads "nom" + suffixWithDot. FileError for a missing or short file;
// LabelNumberingError when entry i is not numbered i.
LabelTable readLabels(const std::string& suffixWithDot);

struct LabelNumberingError : std::runtime_error {
    // what(): "ERROR in file NOM" followed directly by the suffix (NOM.FR)
    explicit LabelNumberingError(const std::string& suffixWithDot)
        : std::runtime_error("ERROR in file NOM" + suffixWithDot) {}
};
