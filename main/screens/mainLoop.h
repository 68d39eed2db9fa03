#pragma once

struct App;
struct Key;

// One key on the data-entry screen: posture toggle, editing of the selected
// field, or the dispatch of every other key followed by the highlight. An
// operation that fails shows its message on the status lines; the situation
// stays as it was.
void handleKey(App& app, const Key& key);

// Reads and handles keys until F10.
void runMainLoop(App& app);
