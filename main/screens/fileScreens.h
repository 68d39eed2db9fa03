#pragma once
#include <optional>
#include <string>

struct App;

// F8 and F9 on the screen: the list of situation files, loading and saving.

// Loading the situation file `file` (a path) under its base name `name`, as
// F8 loads it: the situation replaced (situationFromText), its file label
// (label 50) naming it, and counted as saved. A failure leaves the situation
// as it was. True when its title lost control characters or a byte-order
// mark on the way (the caller says so).
bool loadSituationFile(App& app, const std::string& file, const std::string& name);

// The base name of a situation file of the current folder, chosen from the
// list as F8 chooses one, under the heading given; nothing when the folder
// has none or the user chose none (0, an empty name). SituationFileError for
// a typed name that holds a path.
std::optional<std::string> chooseSituationFile(App& app, const std::string& heading);

// F8 and F9: the list of files, then loading by number or name, or saving
// under a typed name; F8 in a folder without situation files says where the
// example situations are. Either ends on the repainted data-entry screen. A
// failure leaves the situation as it was and throws with its message.
void loadSituation(App& app);
void saveSituation(App& app);
