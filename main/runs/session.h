#pragma once
#include <string>

#include "model/labels.h"
#include "model/setup.h"
#include "model/situation.h"
#include "runs/engineRun.h"

// A situation at work: the setup and labels it is shown and reported with,
// the situation itself, the results of its last run pair and the file it
// was last loaded or saved under. The window's App and the batch's workers
// each hold one.
struct Session {
    Setup setup;
    LabelTable labels;
    Situation situation;
    RunResults results;
    std::string lastSituationName;  // the situation's own file: the name it was last loaded or saved under
};

// The start of a session, in the window and in a batch alike: the setup
// given (as read from SETUP.DAT, with what a command changes), the labels of
// its language, and the situation of a fresh start. FileError for a missing
// or short label file and for damaged texts of the language (TEXTS.<code>);
// LabelNumberingError when the label file is wrongly numbered.
void startSession(Session& session, const Setup& setup);
