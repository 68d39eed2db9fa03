/*
 * Carries an import from file names to a finished situation and words its results in the user's
 * language. importLogFiles reads and cuts but writes nothing; writeImportedSituation is a separate
 * step so that the caller can first look at the file name in LogImportDone. The parsing code
 * refuses with LogRefused, which knows no file, and it leaves here as LogFileRefused with the
 * file's name added. Problems and notes travel as codes with details, and the two tables turn them
 * into messages.
 */
#include "import/logImport.h"

#include "files.h"
#include "model/situationFiles.h"

namespace {

constexpr const char* kImportedDaySuffix = "-DAY";

// The message of each problem, in the order of LogProblem.
constexpr Message kProblemTexts[] = {
    &LanguageTexts::logNotANumber,
    &LanguageTexts::logMissingValue,
    &LanguageTexts::logOutOfRange,
    &LanguageTexts::logBadTime,
    &LanguageTexts::logTimeNotAfter,
    &LanguageTexts::logOtherDay,
    &LanguageTexts::logEmpty,
    &LanguageTexts::logNoTimeColumn,
    &LanguageTexts::logColumnMissing,
    &LanguageTexts::logNoHumidityColumn,
    &LanguageTexts::logColumnNotInHeader,
    &LanguageTexts::logTooManyRejected,
    &LanguageTexts::logTooFewReadings,
    &LanguageTexts::logStepOutOfRange,
    &LanguageTexts::logTooManySequences,
    &LanguageTexts::logSequenceWithoutReadings,
    &LanguageTexts::activityFields,
    &LanguageTexts::activityTime,
    &LanguageTexts::activityNotAfter,
    &LanguageTexts::activityOutsideLog,
    &LanguageTexts::activityValue,
    &LanguageTexts::tooManyActivities,
    &LanguageTexts::noActivities,
};
// Checks the length only, not the order: a new problem needs its message at the same position, and
// if it becomes the last value, it must be named here.
static_assert(std::size(kProblemTexts) == static_cast<size_t>(LogProblem::kNoActivities) + 1);

// The message of each note, in the order of LogNoteKind.
constexpr Message kNoteTexts[] = {
    &LanguageTexts::logNoteGap,
    &LanguageTexts::logNoteDefaultVa,
    &LanguageTexts::logNoteDefaultActivity,
    &LanguageTexts::logNoteBeforeActivities,
    &LanguageTexts::logNoteLongerThanRuns,
};
static_assert(std::size(kNoteTexts) == static_cast<size_t>(LogNoteKind::kLongerThanRuns) + 1);

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Removes only the last extension, "a.b.csv" giving "a.b". A name whose only dot comes first, such
// as ".csv", is kept whole, so the result is not empty for it.
std::string withoutExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string textOf(const LanguageTexts& language, Message message, const std::vector<std::string>& details,
                   TextFor use) {
    return use == TextFor::kTerminal ? terminalText(language, message, details) : messageText(language, message, details);
}

// Runs a reader that sees only bytes and adds the name of the file to its refusal, keeping the
// readings rejected up to then.
template <typename Read>
auto readOrRefuse(const std::string& file, Read read) {
    try {
        return read();
    } catch (const LogRefused& refused) {
        throw LogFileRefused{file, refused.issue(), refused.rejected()};
    }
}

}  // namespace

LogImportDone importLogFiles(const LogImportRequest& request, const LanguageTexts& language, const Situation& base) {
    LogImportDone done;
    const std::string logBytes = readWholeFile(request.log);
    // The log has to be read before the activities, whose start times are placed against its date
    // and its end.
    done.log = readOrRefuse(request.log, [&] { return readMonitorLog(logBytes, request.options); });
    LogCut cut;
    cut.blockMinutes = request.blockMinutes;
    if (!request.activities.empty()) {
        const std::string activityBytes = readWholeFile(request.activities);
        cut.activities = readOrRefuse(request.activities, [&] { return readActivities(activityBytes, done.log); });
    }
    const std::string day = baseName(request.log) + (done.log.date.empty() ? "" : " " + done.log.date);
    // Worked out for the title alone: cut keeps the 0 that asks for the default.
    const int block = cut.blockMinutes > 0 ? cut.blockMinutes : defaultBlockMinutes(done.log);
    const std::string title = cut.activities.empty()
                                  ? messageText(language, &LanguageTexts::logTitleBlocks, {day, std::to_string(block)})
                                  : messageText(language, &LanguageTexts::logTitleActivities, {day, baseName(request.activities)});
    try {
        done.imported = importLog(done.log, cut, title, base);
    } catch (const LogRefused& refused) {
        // A refusal while cutting is put down to the activity file when there is one, since its
        // starts set the sequences, and otherwise to the log. It lists no rejected readings.
        throw LogFileRefused{request.activities.empty() ? request.log : request.activities, refused.issue(), {}};
    }
    // The folder is dropped, so "site/FORGE.CSV" leads to a file in the current folder and not
    // beside the log.
    done.situationFile = withoutExtension(baseName(request.log)) + kImportedDaySuffix + kSituationExtension;
    return done;
}

void writeImportedSituation(const LogImportDone& done) {
    writeWholeFile(done.situationFile, situationFileText(done.imported.situation, kUnitsSI));
}

std::string logIssueText(const LanguageTexts& language, const LogIssue& issue, TextFor use) {
    // The enum value is the index into the table, so the table's order is what pairs a problem
    // with its text.
    const std::string text = textOf(language, kProblemTexts[static_cast<size_t>(issue.problem)], issue.details, use);
    if (issue.line == 0) return text;
    return textOf(language, &LanguageTexts::logLine, {std::to_string(issue.line), text}, use);
}

std::vector<std::string> logNoteLines(const LanguageTexts& language, const LogImportDone& done, TextFor use) {
    std::vector<std::string> lines;
    // Rejected readings come before the notes, and each list keeps its own order.
    for (const LogIssue& rejected : done.log.rejected) lines.push_back(logIssueText(language, rejected, use));
    for (const LogNote& note : done.imported.notes)
        lines.push_back(textOf(language, kNoteTexts[static_cast<size_t>(note.kind)], note.details, use));
    return lines;
}

std::string logWrittenText(const LanguageTexts& language, const LogImportDone& done, TextFor use) {
    return textOf(language, &LanguageTexts::logWritten,
                  {done.situationFile, std::to_string(done.imported.situation.sequenceCount)}, use);
}
