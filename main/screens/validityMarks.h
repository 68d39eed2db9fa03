#pragma once
#include <string>

#include "indices/pmv.h"
#include "outputs/validity.h"

struct App;

// Where the screen says that a sequence lies outside a validated range:
// texts in the language and unit system of the installation, as
// code-page-437 bytes that fit where they are drawn.

ValidityWording wordingOf(const App& app);

// The index display (F3) of the sequence on screen, whose indices are
// `comfort`: the short mark for the row between the status lines; "" when
// the sequence lies inside every range.
std::string indexMark(const App& app, const Comfort& comfort);

// Help mode: the reasons that concern the selected field, for the sequence
// on screen as the index display would take it; "" when none does.
std::string selectedFieldReasons(const App& app);

// The results page of sequence q: the line on the heat-strain model, within
// the page's frame from column 10; "" inside its range.
std::string resultsPageMark(const App& app, int q);
