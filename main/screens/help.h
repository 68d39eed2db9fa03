#pragma once
#include <string>

struct App;

// Help screens: a help file is base name + "." + language suffix (AIDE1.EN),
// plain text whose first two lines (three for "AIDE5") head every page;
// the body follows, an empty line ending a page.

// Shows the help file page by page; Esc at a pause leaves at once. Does not
// repaint the caller's screen. FileError when the file is missing or shorter
// than its header lines.
void showHelpFile(App& app, const std::string& base);

// The introduction screen (labels 61 to 71), a key, then the help file "AIDEINTR".
void showIntroduction(App& app);
