#pragma once
// The editions of the standards that a situation's results follow. Two sets:
// the one the suite has always computed (ISO 7933:2004 and ISO 7243:1989,
// the default of every setup and situation file without a choice), and the
// current one (ISO 7933:2023 and ISO 7243:2017). ISO 7730:2005 and ISO
// 7726:1998 are current in both.
#include <optional>
#include <string>

enum class Editions { previous, current };

struct EditionSet {
    Editions editions;
    const char* keyword;    // in SETUP.DAT, situation files and --editions
    int iso7933Year;        // the heat-strain model
    int iso7243Year;        // WBGT and its reference values
    const char* citations;  // the four standards, as a report cites them
};

inline constexpr EditionSet kEditionSets[] = {
    {Editions::previous, "specified", 2004, 1989, "ISO 7933:2004, ISO 7243:1989, ISO 7730:2005, ISO 7726:1998"},
    {Editions::current, "current", 2023, 2017, "ISO 7933:2023, ISO 7243:2017, ISO 7730:2005, ISO 7726:1998"},
};

inline const EditionSet& editionSet(Editions e) {
    for (const EditionSet& set : kEditionSets)
        if (set.editions == e) return set;
    return kEditionSets[0];
}

// The set a keyword names, in any letter case; none for another word.
std::optional<Editions> editionsNamed(const std::string& keyword);
