#pragma once
#include <string>
#include <vector>

#include "app.h"
#include "languages.h"

// Situation files name + ".SUR" in the current folder: line 1 the title;
// line 2 the number of sequences and the unit flag (" 3 , 0 "); then one
// line per sequence of its 13 field values in print form separated by ",".
// Flag 0: the SI values; flag 1: the values of the imperial field texts.

inline constexpr const char* kSituationExtension = ".SUR";

// A situation file that cannot be taken: its reason is the message.
struct SituationFileError : ProgramError {
    using ProgramError::ProgramError;
};

// The base names of the situation files of the current folder (any case of
// ".SUR"), in name order.
std::vector<std::string> situationNames();

// The bytes of the file for the situation in the unit system `units`.
std::string situationFileText(const Situation& s, int16_t units);

// Drops trailing sequences of duration 0 (one sequence always stays).
void dropTrailingEmptySequences(Situation& s);

// The situation read from the bytes of a file, in the display unit system
// of `current`, which it otherwise leaves as it is: every sequence beyond
// the file's is 0, sequence 1 is current, fileLabel is unchanged. FileError
// or SituationFileError when the bytes are not a complete situation file.
Situation situationFromText(const std::string& bytes, const std::string& name, const Situation& current);

// Sequence 1 becomes current, its values the field texts in the display
// unit system.
void showFirstSequence(Situation& s);

// A typed name is refused when it holds a path separator.
bool isAcceptableName(const std::string& name);

// Loading the situation file `file` (a path) under its base name `name`, as
// F8 loads it: the situation replaced (situationFromText), its file label
// (label 50) naming it, and counted as saved. A failure leaves the situation
// as it was.
void loadSituationFile(App& app, const std::string& file, const std::string& name);

// F8 and F9: the list of files, then loading by number or name, or saving
// under a typed name; F8 in a folder without situation files says where the
// example situations are. Either ends on the repainted data-entry screen. A
// failure leaves the situation as it was and throws with its message.
void loadSituation(App& app);
void saveSituation(App& app);
