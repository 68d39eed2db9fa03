/*
 * Scans kEditionSets in order: "CURRENT" gives Editions::current, an unlisted word nullopt.
 */
#include "model/editions.h"

#include <strings.h>

std::optional<Editions> editionsNamed(const std::string& keyword) {
    for (const EditionSet& set : kEditionSets)
        if (::strcasecmp(keyword.c_str(), set.keyword) == 0) return set.editions;
    return std::nullopt;
}
