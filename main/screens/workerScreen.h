#pragma once
struct App;

// F12 on the data-entry screen: the worker and the editions of the
// situation, and what the sequence on screen adds to its 13 fields
// (walking, reflective clothing, solar load and clothing of the WBGT of ISO
// 7243:2017). Each is asked in turn with its value in brackets: Enter keeps
// it, a value outside its bounds is said under the question and asked
// again. The help above the questions says what each one changes.
void workerScreen(App& app);
