#pragma once
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

// The languages of the suite and the texts of the programs that are not in
// the label and help files: one row of kLanguages per language, shared by
// the main program (its own messages) and the grapher (its axis labels).
// A language whose texts are not in the list reads its label and help files
// all the same, and these texts in the first language of the list.
struct LanguageTexts {
    const char* code;  // the setup file's language code, upper case ("FR")

    // Grapher: title of the water-loss chart and label of the time axis.
    const char* waterLossLabel;
    const char* timeLabel;
    // Grapher: the worker of a hardcopy, in its footer.
    const char* nonAcclimatisedWorker;
    const char* acclimatisedWorker;
    // Grapher: the note under the rectal-temperature chart of a worker whose
    // tre passes the range of the model's results; detail: the minute.
    const char* treBeyondRange;

    // Messages of the main program; "{}" stands for the detail given.
    const char* globeDiameterNotPositive;
    const char* globeWithoutMeanRadiant;
    const char* engineFailed;        // detail: what the engine or the system said
    const char* engineEndedWith;     // detail: the engine's exit status
    const char* engineOutputFailed;  // detail: the file error
    const char* grapherFailed;       // detail: what the grapher or the system said
    const char* grapherEndedWith;    // detail: the grapher's exit status
    const char* negativeDuration;    // detail: the sequence number
    const char* nameRefused;         // detail: the typed name
    const char* tooManySequences;    // detail: the file name
    const char* notASituationFile;   // detail: the file name
    const char* sequenceCountRefused;  // the file name, its line, the value read
    const char* unitFlagRefused;       // the file name, its line, the value read
    const char* titleCleaned;          // a loaded title lost control characters or a byte-order mark
    const char* saveFailed;          // detail: the file error; an earlier file of the name is kept
    const char* saveFailedNoEarlier;  // detail: the file error; there was no file of the name
    const char* noSituationFiles;    // detail: the folder of the examples

    // Messages of the window programs about their start, their runs of
    // other programs and their end.
    const char* noDisplay;          // detail: the program's name; said on standard error
    const char* displayNotOpened;   // detail: the display named ("DISPLAY=:99"); said on standard error
    const char* folderBusy;         // another main program works in the folder
    const char* pressKeyToEnd;      // under a message that ends the program
    const char* simulating;         // detail: the minutes simulated
    const char* escCancelsRun;
    const char* runCancelled;
    const char* engineTimedOut;
    const char* printingCancelled;
    const char* printerTimedOut;
    const char* recoveryWritten;    // said on standard error
    const char* recoveryFailed;     // detail: the file error; said on standard error

    // Messages about files, runs and reports.
    const char* engineNotFound;      // no zelcalc in the folder of zel
    const char* grapherNotFound;     // no grafzel in the folder of zel
    const char* reportNotWritten;    // detail: the file error; the report file is as it was
    const char* printerFailed;       // detail: what the print spooler said

    // Notes of the main program on the values its limit check changed; the
    // "{}" stand for the details given, in order.
    const char* correctionInSequence;  // the sequence number, before a note on another sequence
    const char* correctionRaised;      // field, value before, value after: up to the lower limit
    const char* correctionLimited;     // the same, down to the upper limit
    const char* correctionSetTo;       // the same, replaced (external work above M becomes 0)
    const char* correctionRounded;     // the same, rounded to a whole number
    const char* correctionLimits;      // the lower and the upper limit
    const char* correctionsMore;       // the number of the other values changed
    const char* fieldNames[13];        // the fields 0..12 as the notes name them

    // The assessment files of F6.
    const char* assessmentWritten;  // detail: the names of the PDF and the CSV

    // Yes/no questions of the main program: the letter that answers yes
    // besides "Y", and the questions before work could be lost.
    const char* yesLetter;
    const char* quitUnsaved;  // F10 on a situation changed since it was loaded or saved
    const char* loadUnsaved;  // F8 on such a situation
    const char* replaceFile;  // F9 onto the file of another situation; detail: the file name

    // Messages of the batch reports (zel --report), on standard error.
    const char* unknownOption;      // detail: the argument
    const char* optionNeedsValue;   // detail: the option
    const char* unitsRefused;       // detail: the value given to --units
    const char* languageRefused;    // detail: the value given to --language
    const char* noFilesGiven;
    const char* reportEndedWith;    // detail: how the report's process ended

    // Under a note that a key leaves: F8 in a folder without situation
    // files, the planner's refusal and its answer when no work is safe.
    const char* pressKeyToGoBack;

    // Where F6 sent the text report.
    const char* reportAppended;  // detail: the report file
    const char* reportPrinted;

    // The work-rest planner (F11). Each "{}" takes the next of the values
    // the comment names, in that order.
    const char* planHeading;
    const char* planWorkPrompt;       // the last sequence
    const char* planRestPrompt;       // the last sequence
    const char* planShiftPrompt;
    const char* planCyclePrompt;
    const char* planProtectPrompt;
    const char* planSearching;
    const char* planRefused;          // shift, cycle, sequences needed, shortest cycle that fits
    const char* planWork;             // work, rest, cycle, the workers, 38 °C, Dmax95, shift
    const char* planNoWork;           // cycle, the workers, shift
    const char* planWholeShift;       // shift, the workers, 38 °C, Dmax95
    const char* planOneWorker;        // the workers of a plan for the non-acclimatised worker
    const char* planBothWorkers;      // and of a plan for both
    const char* workerNonAcclimatised;
    const char* workerAcclimatised;
    const char* planMargins;          // worker, highest rectal temperature, final water loss
    const char* planContinuous;       // worker, allowable continuous exposure
    const char* planTakeQuestion;
    const char* planTakeUnsaved;      // the same question when the situation is not saved
    const char* planTitle;            // work, rest, cycle; it ends before the file name (column 52)
    const char* planTitleNoRest;      // shift

    // The plans of the batch command (zel --report --plan), on standard error.
    const char* planOptionRefused;    // detail: the value given to --plan
    const char* shiftRefused;         // detail: the value given to --shift
    const char* cycleRefused;         // detail: the value given to --cycle
    const char* protectRefused;       // detail: the value given to --protect
    const char* planSettingAlone;     // detail: --shift, --cycle or --protect given without --plan
    const char* planNoSequence;       // detail: the sequence number the situation lacks

    // Under a planner question whose answer lies outside its range.
    const char* planAnswerRange;      // the lowest and the highest answer
};

extern const LanguageTexts kLanguages[];
extern const size_t kLanguageCount;

// The row of a language code (letters a-z taken in upper case); the first
// row for a code the list does not hold.
const LanguageTexts& languageTexts(const std::string& code);

// A message of the texts above: "{}" in it replaced by the detail, or each
// "{}" in turn by the details.
using Message = const char* LanguageTexts::*;
std::string messageText(const LanguageTexts& language, Message message, const std::string& detail = "");
std::string messageText(const LanguageTexts& language, Message message, std::initializer_list<std::string> details);
// The same for a text taken from the list earlier.
std::string withDetails(std::string text, std::initializer_list<std::string> details);

// The same message for the terminal: its text in UTF-8, the details (file
// names, arguments as typed) as their own bytes, so that UTF-8 names pass
// through as they are.
std::string terminalText(const LanguageTexts& language, Message message, const std::string& detail = "");
std::string terminalText(const LanguageTexts& language, Message message, std::initializer_list<std::string> details);

// Whether a typed answer to a yes/no question is yes: "Y" or the language's
// yes letter, in either case.
bool isYes(const LanguageTexts& language, const std::string& answer);

// A failure the user is told of in his language: what() holds the message
// in the first language of the list; in() gives it in another one.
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
