#pragma once
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

// The languages of the suite and the texts of the programs that are not in
// the label and help files. Both are data, read where the label files are
// read (the current folder, then the installed texts):
// - "LANGUAGE.DAT", the language list: one row per language, by list input:
//   its code (the setup file's language suffix), its name, the letter that
//   answers yes besides "Y", and its decimal separator ("." or ",");
// - "TEXTS." + code, the language's named texts: one text a line, its name,
//   blanks, and the text in double quotes; "#" starts a comment line.
// A language whose code the list lacks reads its own label and help files
// all the same, and takes the first row of the list for everything here.

// The names of the texts, each once. "{}" in a text stands for a detail the
// program fills in (the English file says which, text by text).
#define ZEL_LANGUAGE_TEXTS(X)                                                                             \
    /* Grapher: chart words, a hardcopy's worker, the model under the chart, the hardcopy's messages. */  \
    X(waterLossLabel) X(timeLabel) X(nonAcclimatisedWorker) X(acclimatisedWorker) X(treBeyondRange)       \
    X(grapherModel)                                                                                       \
    X(hardcopyAllTaken) X(hardcopyNotWritten) X(hardcopyWritten) X(hardcopyPrinted) X(hardcopyNotPrinted)  \
    /* Main program: its messages. */                                                                     \
    X(globeDiameterNotPositive) X(globeWithoutMeanRadiant) X(globeBelowAir) X(engineFailed)               \
    X(engineEndedWith)                                                                                    \
    X(engineOutputFailed) X(grapherFailed) X(grapherEndedWith) X(negativeDuration) X(nameRefused)         \
    X(tooManySequences) X(notASituationFile) X(sequenceCountRefused) X(unitFlagRefused) X(additionRefused)    \
    X(titleCleaned) X(saveFailed) X(saveFailedNoEarlier) X(noSituationFiles)     \
    /* The window programs: their start, their runs of other programs and their end. */                  \
    X(noDisplay) X(displayNotOpened) X(folderBusy) X(pressKeyToEnd) X(simulating) X(escCancelsRun) X(runCancelled)            \
    X(engineTimedOut) X(printingCancelled) X(printerTimedOut) X(recoveryWritten) X(recoveryFailed)        \
    X(engineNotFound) X(grapherNotFound) X(reportNotWritten) X(printerFailed)                              \
    /* The notes of the limit check and the fields 0..12 as they name them. */                           \
    X(correctionInSequence) X(correctionRaised) X(correctionLimited) X(correctionSetTo)                   \
    X(correctionRounded) X(correctionLimits) X(correctionsMore)                                           \
    X(fieldSeqNo) X(fieldDuration) X(fieldTa) X(fieldTg) X(fieldRH) X(fieldVa) X(fieldM) X(fieldW)         \
    X(fieldPosture) X(fieldIcl) X(fieldTr) X(fieldTw) X(fieldPa)                                          \
    /* F6, the questions, the batch reports. */                                                           \
    X(assessmentWritten) X(quitUnsaved) X(loadUnsaved) X(replaceFile)                                     \
    X(unknownOption) X(optionNeedsValue) X(unitsRefused) X(languageRefused) X(noFilesGiven)               \
    X(reportEndedWith) X(optionRepeated) X(tryHelp) X(reportProgress) X(planProgress)                     \
    X(reportsInFolder) X(reportsPrinted) X(plansOnOutput)                                                 \
    X(pressKeyToGoBack) X(reportAppended) X(reportPrinted)                                                \
    /* The work-rest planner (F11) and its batch command. */                                              \
    X(planHeading) X(planWorkPrompt) X(planRestPrompt) X(planShiftPrompt) X(planCyclePrompt)              \
    X(planProtectPrompt) X(planSearching) X(planRefused) X(planWork) X(planNoWork) X(planWholeShift)      \
    X(planOneWorker) X(planBothWorkers) X(workerNonAcclimatised) X(workerAcclimatised) X(planMargins)     \
    X(planContinuous) X(planTakeQuestion) X(planTakeUnsaved) X(planTitle) X(planTitleNoRest)              \
    X(planOptionRefused) X(shiftRefused) X(cycleRefused) X(protectRefused) X(planSettingAlone)            \
    X(planNoSequence) X(planAnswerRange) X(editionsRefused)                                               \
    /* The validity marks. */                                                                             \
    X(markOutsidePrefix) X(markShortPrefix) X(markShortHint) X(markAfterStandard)                         \
    /* The PDF assessment report. */                                                                      \
    X(pdfDocumentTitle) X(pdfDate) X(pdfSituation) X(pdfFile) X(pdfNoFile) X(pdfUnits) X(pdfUnitsSI)      \
    X(pdfUnitsImperial) X(pdfMethod) X(pdfMethodText) X(pdfSequencesHeading) X(pdfSymbols)                \
    X(pdfSymbolsSeparator) X(pdfIndicesHeading) X(pdfSequenceColumn) X(pdfWithin) X(pdfOutside)           \
    X(pdfAllWithin) X(pdfStrainHeading)                                                                   \
    X(pdfRectalTemperature) X(pdfTreLimitReached) X(pdfAllowableRule)                                     \
    X(pdfChartsHeading) X(pdfChartTre) X(pdfChartSweat) X(pdfChartLoss) X(pdfTime)                        \
    X(pdfNonAcclimatisedWorker) X(pdfAcclimatisedWorker) X(pdfTreLimit) X(pdfLossLimit95)                 \
    X(pdfLossLimit50) X(pdfSequenceMarks) X(pdfPage) X(pdfTreBeyondRange)                                \
    /* The editions of the standards and the worker, where the outputs name them. */                    \
    X(editionsStandards) X(editionsWorker) X(editionsDrinking) X(editionsNoDrinking) X(editionsLimitsOne)  \
    X(editionsLimitsTwo) X(editionsOneLossHeading) X(editionsOneLossCaption) X(editionsAllowableRule)      \
    X(editionsWbgt) X(editionsWbgtSolar) X(editionsReferences) X(editionsExtrapolated) X(editionsHour)     \
    X(editionsHourWorker) X(editionsBelow) X(editionsExceeded) X(editionsNote) X(editionsCaption)          \
    X(editionsReferenceAcclimatised) X(editionsReferenceUnacclimatised) X(editionsLossLimit)               \
    X(editionsShortWorker) X(editionsShortNoDrinking) X(editionsIndexLine) X(editionsPrediction)                               \
    /* The worker screen (F12). */                                                                        \
    X(workerHeading) X(workerHelp) X(workerEditions) X(workerBodyMass) X(workerHeight) X(workerDrinking)   \
    X(workerSequence) X(workerWalkingSpeed) X(workerWalkingDirection) X(workerAp) X(workerFr)              \
    X(workerSolarLoad) X(workerEnsembles) X(workerEnsemble) X(workerHood) X(workerRange)                                        \
    /* The import of a monitor's log (zel --import, Shift+F8). */                                               \
    X(logLine) X(logNotANumber) X(logMissingValue) X(logOutOfRange) X(logBadTime) X(logTimeNotAfter)     \
    X(logOtherDay) X(logEmpty) X(logNoTimeColumn) X(logColumnMissing) X(logNoHumidityColumn)             \
    X(logColumnNotInHeader) X(logTooManyRejected) X(logTooFewReadings) X(logStepOutOfRange)              \
    X(logTooManySequences) X(logSequenceWithoutReadings) X(activityFields) X(activityTime)               \
    X(activityNotAfter) X(activityOutsideLog) X(activityValue) X(tooManyActivities) X(noActivities)      \
    X(logNoteGap) X(logNoteDefaultVa) X(logNoteDefaultActivity) X(logNoteBeforeActivities)               \
    X(logNoteLongerThanRuns) X(logTitleBlocks) X(logTitleActivities) X(logWritten) X(logNothingWritten)  \
    X(logExists) X(columnsRefused) X(blockRefused) X(importOneLog) X(importHeading) X(importLogPrompt)   \
    X(importActivitiesPrompt) X(importBlockPrompt) X(importMore)                                          \
    /* The comparison of two situations (zel --report --compare) and its PDF. */                         \
    X(compareWorkerNonAcclimatised) X(compareWorkerAcclimatised) X(compareRises) X(compareFalls)         \
    X(compareStays) X(compareNoLimitAfter) X(compareLimitAfter) X(compareNoLimit) X(compareTreBelow)     \
    X(compareTreReached) X(compareSentence) X(compareTwoFiles) X(compareOneFile) X(compareWritten) X(compareHeading) X(pdfCompareTitle) X(pdfCompareBefore)     \
    X(pdfCompareAfter) X(pdfCompareAnswerHeading) X(pdfCompareSequencesHeading)                           \
    X(pdfCompareStrainHeading) X(pdfCompareDifference) X(pdfCompareAllowable) X(pdfCompareTreReached)    \
    X(pdfCompareLossReached) X(pdfCompareLossesReached) X(pdfCompareFinalTre) X(pdfCompareHighestTre)    \
    X(pdfCompareWaterLoss)                                                                                \
    X(pdfCompareChartsHeading)

// One language: its row of the list and its texts, as code-page-437 bytes.
struct LanguageTexts {
    std::string code;       // upper case ("FR")
    std::string name;       // "Français"
    std::string yesLetter;  // besides "Y"
    char decimalSeparator = '.';
#define ZEL_TEXT_MEMBER(name) std::string name;
    ZEL_LANGUAGE_TEXTS(ZEL_TEXT_MEMBER)
#undef ZEL_TEXT_MEMBER
};

using Message = std::string LanguageTexts::*;

// A text's name as its file writes it, and its place in LanguageTexts.
struct TextName {
    const char* name;
    Message text;
};
extern const std::vector<TextName> kTextNames;

inline constexpr const char* kLanguageList = "LANGUAGE.DAT";
std::string textsFileName(const std::string& code);  // "TEXTS.FR"

// The rows of a language list read from its bytes; FileError (naming the
// file) when a row is damaged or the list is empty.
std::vector<LanguageTexts> parseLanguageList(const std::string& bytes, const std::string& fileName);
// The texts of a texts file read from its bytes into `language`; FileError
// naming the file and the text for a missing, unknown or repeated name, and
// the line for a line that is no named text.
void parseLanguageTexts(const std::string& bytes, const std::string& fileName, LanguageTexts& language);

// The codes of the language list, in its order.
std::vector<std::string> languageCodes();
// The language of a code (letters a-z taken in upper case), read once from
// the list and its texts file; the first row for a code the list lacks.
// FileError when the list or the texts file is missing or damaged.
const LanguageTexts& languageTexts(const std::string& code);
const LanguageTexts& firstLanguage();

// The text of a field 0..12 as the notes name it.
const std::string& fieldName(const LanguageTexts& language, int field);

// A message of the texts above: "{}" in it replaced by the detail, or each
// "{}" in turn by the details.
std::string messageText(const LanguageTexts& language, Message message, const std::string& detail = "");
std::string messageText(const LanguageTexts& language, Message message, std::initializer_list<std::string> details);
std::string messageText(const LanguageTexts& language, Message message, const std::vector<std::string>& details);
// The same for a text taken from the language earlier.
std::string withDetails(std::string text, std::initializer_list<std::string> details);

// The same message for the terminal: its text in UTF-8, the details (file
// names, arguments as typed) as their own bytes, so that UTF-8 names pass
// through as they are.
std::string terminalText(const LanguageTexts& language, Message message, const std::string& detail = "");
std::string terminalText(const LanguageTexts& language, Message message, std::initializer_list<std::string> details);
std::string terminalText(const LanguageTexts& language, Message message, const std::vector<std::string>& details);

// Whether a typed answer to a yes/no question is yes: "Y" or the language's
// yes letter, in either case.
bool isYes(const LanguageTexts& language, const std::string& answer);

// The text with its ASCII letters in upper case, as answers and language
// codes are compared ("fr" is FR); other bytes as they are.
std::string upperCase(std::string text);

// A failure the user is told of in his language: what() holds the message
// in the first language of the list (its name and detail when the texts
// cannot be read); in() gives it in another one.
class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(Message message, const std::string& detail = "");
    ProgramError(Message message, std::vector<std::string> details);
    std::string in(const LanguageTexts& language) const;
    std::string terminalIn(const LanguageTexts& language) const;

private:
    Message message_;
    std::vector<std::string> details_;
};
