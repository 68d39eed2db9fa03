#pragma once
// The import of a monitor's log as the user asks for it, from files to the
// situation file, and what it says in the user's language.
#include <string>
#include <vector>

#include "import/logSituation.h"
#include "import/monitorLog.h"
#include "languages.h"
#include "model/situation.h"

struct LogImportRequest {
    std::string log;         // the log file, as given
    std::string activities;  // the activity file, "" for none
    int blockMinutes = 0;    // 0: the default block
    LogOptions options;
};

// A log or an activity file refused: the file, why, and the readings
// rejected before the refusal.
struct LogFileRefused {
    std::string file;
    LogIssue issue;
    std::vector<LogIssue> rejected;
};

// The import and where it goes: the situation file of the log in the current
// folder, named after the log with "-DAY" ("FORGE-DAY.SUR" for
// "site/FORGE.CSV"), so that the reports of the situation, named after it
// (FORGE-DAY.PDF, FORGE-DAY.CSV), never replace the log.
struct LogImportDone {
    MonitorLog log;
    LogImport imported;
    std::string situationFile;
};

// Reads the files and imports the log into a situation on the data model of
// `base`, titled in the language with the log's name and day and the block
// length (or the activity file's name). Throws LogFileRefused, or FileError
// for a file that cannot be read.
LogImportDone importLogFiles(const LogImportRequest& request, const LanguageTexts& language, const Situation& base);

// Writes the situation file whole (in SI units), replacing an earlier one.
// FileError when it cannot be written; the earlier file is kept.
void writeImportedSituation(const LogImportDone& done);

// Where a text of the import goes: the screen (code page 437), or the
// terminal (UTF-8 texts, the details as the files hold them).
enum class TextFor { kScreen, kTerminal };

// "line 370: tg: not a number: ----" (no "line" for the whole file).
std::string logIssueText(const LanguageTexts& language, const LogIssue& issue, TextFor use = TextFor::kScreen);

// What the import says, one line each: every reading rejected, the gaps, the
// values it took for the user to check.
std::vector<std::string> logNoteLines(const LanguageTexts& language, const LogImportDone& done,
                                      TextFor use = TextFor::kScreen);

// "FORGE-DAY.SUR written: 20 sequences".
std::string logWrittenText(const LanguageTexts& language, const LogImportDone& done, TextFor use = TextFor::kScreen);
