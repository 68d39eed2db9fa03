#pragma once
#include <string>

#include "languages.h"

struct App;

// Yes/no questions of the main program: a console question at the cursor,
// answered "Y" or the yes letter of the setup's language, in either case.
// The label questions end in "? "; the program's own questions hold their
// question mark and end in a space.
bool askYesNo(App& app, const std::string& question, const std::string& ending = "? ");

// Whether the situation in memory may be given up for F10 or F8: at once
// when it is as last loaded or saved, otherwise when the user answers yes
// to `question` on status line 1 of the data-entry screen. The status lines
// are shown again after the answer.
bool mayDiscardSituation(App& app, Message question);
