#pragma once

struct App;

// Shift+F8 on the data-entry screen: a heat-stress monitor's log imported as
// zel --import does it. After the question before a changed situation is
// given up, the screen asks for the log, an activity file (or the block
// length), imports, asks before replacing an earlier situation file of the
// log's name, writes it and loads it as F8 loads it; then it shows what the
// import says (the readings rejected, the gaps, the values to check), or why
// the log was refused with nothing written, until a key. The caller repaints
// the data-entry screen.
void importLogScreen(App& app);
