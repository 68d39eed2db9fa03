#pragma once

struct App;

// Shift+F6 on the data-entry screen, after the limit check of every sequence:
// the situation on screen (before) compared with a situation file chosen
// from the list as F8 chooses one (after), as zel --report --compare
// compares them. The file goes through the same limit check, both
// situations through both runs (the runs' screen as F6 shows it, Esc
// cancels); then the comparison's PDF and CSV are written and its answer,
// the files and what the limit check changed in the file are shown until a
// key. The situation on screen and its last results stay as they were. The
// caller repaints the data-entry screen.
void compareWithSituationFile(App& app);
