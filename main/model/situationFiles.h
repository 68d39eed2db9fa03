#pragma once
#include <string>
#include <vector>

#include "languages.h"
#include "model/labels.h"
#include "model/situation.h"

// Situation files name + ".SUR" in the current folder: line 1 the title;
// line 2 the number of sequences and the unit flag (" 3 , 0 "); then one
// line per sequence of its 13 field values in print form separated by ",".
// Flag 0: the SI values; flag 1: the values of the imperial field texts.
// After the sequences, only when one differs from its default, the lines of
// the situation's additions (model/additions.h), always in SI: a reader of
// the 13 fields stops before them.

inline constexpr const char* kSituationExtension = ".SUR";

// A situation file that cannot be taken: its reason is the message.
struct SituationFileError : ProgramError {
    using ProgramError::ProgramError;
};

// The base names of the situation files of the current folder (any case of
// ".SUR"), in name order.
std::vector<std::string> situationNames();

// The title a file's first line gives: its bytes without the control
// characters (0x00-0x1F, 0x7F) and the byte-order marks of UTF-8 (EF BB BF,
// which an editor may put before it), which no title shows.
inline constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
std::string titleOfLine(const std::string& line);
// Whether loading the file's bytes drops anything from its title.
bool titleIsCleaned(const std::string& bytes);

// The bytes of the file for the situation in the unit system `units`.
std::string situationFileText(const Situation& s, int16_t units);

// Drops trailing sequences of duration 0 (one sequence always stays).
void dropTrailingEmptySequences(Situation& s);

// The situation read from the bytes of a file, in the display unit system
// of `current`, which it otherwise leaves as it is: every sequence beyond
// the file's is 0, fileLabel is unchanged. FileError or SituationFileError
// when the bytes are not a complete situation file: the number of sequences
// must be a whole number from 1 to 20 and the unit flag 0 or 1 (refused with
// the file's name, the line and the value), and every value must be one a
// file holds (isHeldValue, printform.h).
Situation situationFromText(const std::string& bytes, const std::string& name, const Situation& current);

// A typed name is refused when it holds a path separator.
bool isAcceptableName(const std::string& name);

// The situation file `file` (a path) read as F8 reads it, under its base
// name `name`: situationFromText of its bytes, with its file label (label
// 50) naming it, and whether its title lost bytes (titleIsCleaned), which
// the user is told. FileError or SituationFileError when it cannot be taken.
struct LoadedSituation {
    Situation situation;
    bool titleCleaned = false;
};
LoadedSituation situationOfFile(const std::string& file, const std::string& name, const Situation& current,
                                const LabelTable& labels);
