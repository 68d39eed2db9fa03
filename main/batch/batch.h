#pragma once
// Batch: the headless zel --report, reporting situation files as F6 does.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "commandline.h"
#include "model/editions.h"
#include "runs/planner.h"

// zel --report FILE.SUR ...: for each situation file what F6 does once its
// question is answered, without a window or a display. Each file is loaded
// as F8 loads it and reported as F6 reports it (the same checks, both engine
// runs, every report file) in a private working folder of its own, so that
// the runs of several files never share "ZEL.ASC" or an output; the files
// are reported in parallel, one process each, on every core the program may
// use. The reports join the command's working folder, as F6 writes them
// into the window's: the assessment files (PDF, CSV) as soon as their file
// is done, replacing their earlier copies (two situations of one name are
// reported one after the other, so the later one's stay); the text reports
// appended to "OUTPUT.PRN" (or printed, as the setup says) in the order of
// the arguments. The setup and the labels are found
// as the window finds them (this folder first, then the installed texts);
// the situation files may lie anywhere. Like a window, the command holds
// the lock of its working folder while it runs.

inline constexpr const char* kReportCommand = "--report";
inline constexpr const char* kCompareOption = "--compare";
inline constexpr const char* kCompareEditionsOption = "--compare-editions";

// What the arguments after --report ask: the files, and what replaces the
// setup's choices for this command.
struct BatchRequest {
    std::vector<std::string> files;
    std::optional<int16_t> units;  // --units si|imperial: 0 SI, 1 imperial
    std::string languageCode;      // --language FR: "FR"; "" keeps the setup's
    bool quiet = false;            // --quiet: no progress line on a terminal
    std::optional<Editions> editions;  // --editions specified|current; none keeps each file's
    // --plan WORK,REST: the work-rest plan of each file (as F11 gives it),
    // printed on standard output, instead of its reports; --shift MIN,
    // --cycle MIN and --protect unacclimatised|both as F11 asks them.
    bool plan = false;
    PlanRequest planRequest;
    std::string planSetting;  // the first of --shift, --cycle, --protect given
    // --compare: the two files (before, after) assessed side by side in one
    // PDF and one CSV, instead of their reports; --compare-editions: the one
    // file under the specified and under the current editions.
    bool compare = false;
    bool compareEditions = false;
};

// Options and files in any order; an argument that begins with "-" (but
// "-" alone) is an option, and "--" ends the options: every argument after
// it is a file. An option but --quiet and --compare takes the argument after
// it as its value. ProgramError for an unknown option, an option given
// twice, a missing or refused value, a plan setting without --plan, no file
// at all, --compare without two files or with --plan, or --compare-editions
// without one file or with --plan, --compare or --editions. A plan that needs
// more than 20 sequences is not refused here (refusalOf).
BatchRequest parseBatchArguments(const std::vector<std::string>& arguments);

// The usage of zel with the batch reports added: their form, their options
// and a paragraph on what they do and their exit statuses.
Usage withBatchReports(Usage usage);

// The usage of zel with both its commands, --report and --import.
Usage zelUsageWithCommands();

// The whole command (the arguments after --report); returns its exit status.
// When standard error is a terminal (and without --quiet), a line there
// counts the files done while they run, and the last line says where the
// reports went (or that the plans are on standard output); otherwise a
// command that succeeds says nothing but the notes of the limit check.
// With --plan, each file's plan is printed on standard output, one line per
// paragraph of its answer after the file's name and ": ", in the order of
// the files; a plan of more than 20 sequences is refused with the cycle
// that fits (status 2) before any file is read.
// 0: every file got its reports (what the limit check changed is said on
// standard error, one line each: the file as given, ": " and the note).
// 1: a file failed (one line each, the same way, with the reason; the other
// files are reported all the same), or the setup or the labels cannot be
// read, or a window works in this folder. 2: arguments refused (the reason,
// then the line that points to zel --help). Messages are in the language of
// the reports.
int runBatchReports(const std::vector<std::string>& arguments);
