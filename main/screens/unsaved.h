#pragma once
#include <string>

struct App;

// Whether the situation changed since it was last loaded or saved (or since
// the start), and what keeps it when the program must end all the same.
// The situation counts as it would be saved: the texts on the screen taken
// in as F9 takes them, trailing empty sequences dropped, in the display unit
// system. So moving between sequences or showing the indices changes
// nothing, while a typed field, a new sequence or a new title does.

// The bytes of a situation file of the situation as it stands.
std::string situationSnapshot(const App& app);

// The situation as it stands counts as loaded or saved.
void markSituationSaved(App& app);

// True when the situation differs from the one last loaded or saved.
bool hasUnsavedChanges(const App& app);

// The file that keeps unsaved work when the program is ended by a signal.
inline constexpr const char* kRecoveryFile = "RECOVER.SUR";

// When the situation has unsaved changes: writes it to "RECOVER.SUR" in the
// working folder (whole or not at all) and says so on standard error, or
// says why it could not.
void keepUnsavedWork(const App& app);
