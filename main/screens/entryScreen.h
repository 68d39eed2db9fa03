#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "indices/checks.h"
#include "screens/layout.h"

struct App;
struct DisplayProfile;
struct Situation;

// The data-entry screen: 13 framed fields of the sequence on screen with
// their captions, under the banner, with the situation title, the file name
// and two status lines. Positions come from the display profile in force.

// Switches to the profile's graphics canvas and chooses the drawing colour
// (palette attribute 3 with the colour option on a colour canvas, else the
// standard foreground).
void openGraphicsScreen(App& app);

// The banner (label 35) at its row and column 15, with its frame.
void drawBanner(App& app);

// Draws the whole screen except the highlight; captions and status lines
// (labels 38 and 39) when asked. The previous field becomes the selected one.
void paint(App& app, bool captions, bool statusLines);

// Erases the previous field's highlight and highlights the selected field.
void highlight(App& app);

// Rewrites the selected field's value after an edit.
void redrawField(App& app);
// Rewrites the values of fields 1..12, after a recompute changed them.
void redrawFieldValues(App& app);

// The text shown in field i's frame: the posture name for field 8, else two
// spaces and the field text, padded to 8 columns.
std::string fieldValueText(const App& app, int field);

// Status lines 1 and 2 blanked (74 columns from column 5).
void blankStatusLines(App& app);
// The frame around the status lines.
void drawStatusFrame(App& app);
// Labels 38 and 39 on the status lines, with the frame.
void showNormalStatusLines(App& app);

// The two help lines of the selected field from "AIDE" + suffix on the
// status lines. FileError when the file is missing or too short.
void showFieldHelp(App& app);

// prepare and prepareEverySequence (indices/checks.h) on the situation of
// the program, their corrections joining app.screen.corrections.
void prepare(App& app);
void prepareEverySequence(App& app);

// The note of app.screen.corrections on the extra status line, between the
// two status lines; nothing when there are none.
void showCorrectionNote(App& app);
// The extra status line blanked when a note stands there.
void clearCorrectionNote(App& app);

// F3: PMV, PPD, WBGT and its reference value on the status lines until a key
// other than F1 (help on PMV) or F2 (help on WBGT).
void showIndices(App& app);

// F7: asks for a new situation title (at most 40 characters kept).
void editTitle(App& app);

// PgDn and PgUp: prepare the sequence on screen, store it, and show the next
// (a new one, posture 1, after the last) or the previous one.
void nextSequence(App& app);
void previousSequence(App& app);

// The message on status line 1, in place of label 38.
void showStatusMessage(App& app, const std::string& message);

// After F6: where the text report went on status line 1, and the files of
// the assessment between the status lines, or on status line 2 (in place of
// label 39) when the note of a limit check is to stand there.
void showReportWritten(App& app, const std::string& report, const std::string& assessment);

// After an operation failed: the data-entry screen repainted whole, with the
// message on status line 1. The situation is left as it was.
void showOperationError(App& app, const std::string& message);
