#include "batch/batch.h"

#include <sched.h>
#include <stdlib.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "batch/comparisonRun.h"
#include "batch/importCommand.h"
#include "child.h"
#include "fileerror.h"
#include "files.h"
#include "folderlock.h"
#include "font.h"
#include "indices/checks.h"
#include "languages.h"
#include "model/setup.h"
#include "model/situationFiles.h"
#include "outputs/assessmentPdf.h"
#include "outputs/editionTexts.h"
#include "outputs/report.h"
#include "outputs/reportFiles.h"
#include "runs/engineRun.h"
#include "runs/session.h"
#include "termination.h"

namespace {

// An option of the command and the value it takes.
struct BatchOption {
    const char* name;
    const char* values;  // for the usage; nullptr for an option without a value
    const char* what;
    void (*take)(BatchRequest& request, const std::string& value);  // ProgramError when refused
    bool ofPlan;  // an option of the plans (--plan and its settings)
};

std::string lowerCased(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void takeQuiet(BatchRequest& request, const std::string&) { request.quiet = true; }

void takeUnits(BatchRequest& request, const std::string& value) {
    const std::string units = lowerCased(value);
    if (units != "si" && units != "imperial") throw ProgramError(&LanguageTexts::unitsRefused, value);
    request.units = units == "si" ? 0 : 1;
}

// A language is a code of letters, as the setup file holds it; its label
// file must be there.
void takeLanguage(BatchRequest& request, const std::string& value) {
    bool letters = !value.empty() && value.size() <= 8;
    for (char c : value) letters = letters && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    if (!letters) throw ProgramError(&LanguageTexts::languageRefused, value);
    request.languageCode = upperCase(value);
}

// A whole number from low to high, or nothing.
std::optional<int> wholeNumber(const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int n = std::stoi(text);
    if (n < low || n > high) return std::nullopt;
    return n;
}

void takePlan(BatchRequest& request, const std::string& value) {
    const size_t comma = value.find(',');
    const std::optional<int> work = wholeNumber(value.substr(0, comma), 1, kMaxSequences);
    const std::optional<int> rest =
        comma == std::string::npos ? std::nullopt : wholeNumber(value.substr(comma + 1), 1, kMaxSequences);
    if (!work || !rest) throw ProgramError(&LanguageTexts::planOptionRefused, value);
    request.plan = true;
    request.planRequest.workSequence = *work;
    request.planRequest.restSequence = *rest;
}

void notePlanSetting(BatchRequest& request, const char* option) {
    if (request.planSetting.empty()) request.planSetting = option;
}

void takeShift(BatchRequest& request, const std::string& value) {
    const std::optional<int> shift = wholeNumber(value, 1, kMaxShift);
    if (!shift) throw ProgramError(&LanguageTexts::shiftRefused, value);
    request.planRequest.shift = *shift;
    notePlanSetting(request, "--shift");
}

void takeCycle(BatchRequest& request, const std::string& value) {
    const std::optional<int> cycle = wholeNumber(value, 1, kMaxShift);
    if (!cycle) throw ProgramError(&LanguageTexts::cycleRefused, value);
    request.planRequest.cycle = *cycle;
    notePlanSetting(request, "--cycle");
}

void takeProtect(BatchRequest& request, const std::string& value) {
    const std::string workers = lowerCased(value);
    if (workers != "unacclimatised" && workers != "both") throw ProgramError(&LanguageTexts::protectRefused, value);
    request.planRequest.protect = workers == "both" ? Protect::Both : Protect::NonAcclimatised;
    notePlanSetting(request, "--protect");
}

// The editions of the standards of every file, in place of its own.
void takeEditions(BatchRequest& request, const std::string& value) {
    const std::optional<Editions> editions = editionsNamed(value);
    if (!editions) throw ProgramError(&LanguageTexts::editionsRefused, value);
    request.editions = *editions;
}

const BatchOption kOptions[] = {
    {"--units", "si|imperial", "units of the reports instead of the setup's", takeUnits, false},
    {"--language", "EN|FR", "language of the reports instead of the setup's", takeLanguage, false},
    {"--editions", "specified|current", "editions of the standards instead of each file's", takeEditions, false},
    {"--quiet", nullptr, "no progress line on the terminal", takeQuiet, false},
    {"--plan", "WORK,REST", "F11's plan of these sequences, not the reports", takePlan, true},
    {"--shift", "MIN", "the plan's shift (480, at most 1000)", takeShift, true},
    {"--cycle", "MIN", "the plan's cycle (60, at most the shift)", takeCycle, true},
    {"--protect", "unacclimatised|both", "the workers the plan protects (unacclimatised)", takeProtect, true},
};

// "--units si|imperial": the option as the usage writes it.
std::string optionForm(const BatchOption& option) {
    return option.values ? std::string(option.name) + " " + option.values : option.name;
}

// The files a job's private folder holds beside the working folder "run":
// the notes of the limit check, one a line, and the reason the file failed.
constexpr const char* kRunFolder = "/run";
constexpr const char* kNotes = "/notes";
constexpr const char* kFailure = "/failure";
constexpr const char* kPlan = "/plan";  // the plan's answer, one paragraph a line
constexpr const char* kTitleNote = "/title";  // the note of a title that lost bytes on loading

// Why a job failed, as its worker said it (terminalTextOf), or why it could not start.
struct WorkerFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One situation file of the command and its private folder.
struct Job {
    std::string file;    // as given
    std::string name;    // the situation's name, after which its assessment files are named
    std::string folder;  // private, absolute
    pid_t pid = 0;
    bool ended = false;
    int waitStatus = 0;
    std::string startFailure;  // why no worker could be started for it
    std::optional<PlanRequest> plan;  // its plan instead of its reports
    std::optional<Editions> editions;  // in place of the file's own
};

// A failure as the terminal shows it: the texts of the suite in UTF-8, the
// names in them (of files, of arguments) as their own bytes. A file error
// is the system's message and the name; a failure said by a worker comes
// in that form already.
std::string terminalTextOf(const std::exception& e, const LanguageTexts& language) {
    if (const auto* own = dynamic_cast<const ProgramError*>(&e)) return own->terminalIn(language);
    if (dynamic_cast<const FileError*>(&e) || dynamic_cast<const WorkerFailure*>(&e)) return e.what();
    return utf8OfCp437(e.what());
}

// The name F8 would list the file under: without its folder and ".SUR".
std::string situationNameOf(const std::string& file) {
    std::string name = file.substr(file.rfind('/') + 1);
    if (name.size() > 4 && ::strcasecmp(name.c_str() + name.size() - 4, ".SUR") == 0) name.resize(name.size() - 4);
    return name;
}

// A file of the job's private folder, written plainly: only this program reads it.
void writePrivateFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) throw FileError(std::strerror(errno), path);
}

// The notes of the limit check, one line per value it changed, each in the
// words of the window's note and naming its sequence.
std::string correctionLines(const Session& session, const std::vector<Correction>& corrections) {
    std::string lines;
    for (const Correction& c : keptCorrections(corrections, session.situation))
        lines += correctionNote({c}, 0, session.situation.units, languageOf(session.setup), std::string::npos) + "\n";
    return lines;
}

// What F6 does on the data-entry screen: every sequence checked and
// prepared (what the check changed said in the notes file), the total
// duration checked (refused with the words of the window's refusal screen),
// then the runs and the reports.
ReportWritten reportAsF6(Session& session, FieldEntry& entry, const std::string& notesFile) {
    writePrivateFile(notesFile, correctionLines(session, prepareEverySequence(session.situation, entry)));
    if (exceedsMaxMinutes(session.situation))
        throw std::runtime_error(session.labels(lbl::kTooLongFirst) + " " + session.labels(lbl::kTooLongSecond));
    refuseNegativeDurations(session.situation);
    // No one is there to cancel a run: it has its time limit only.
    session.results = runWorkers(session.situation, [](int, float) { return ChildWait{{}, kEngineTimeLimitSeconds}; });
    return writeReports(session, nullptr);
}

// What F11 answers on the situation: every sequence checked and prepared as
// before F6 (the notes as reportAsF6 writes them), then the plan of the
// sequences asked for, which must be among those checked.
std::vector<std::string> planAsF11(Session& session, FieldEntry& entry, const PlanRequest& r,
                                   const std::string& notesFile) {
    writePrivateFile(notesFile, correctionLines(session, prepareEverySequence(session.situation, entry)));
    for (int q : {r.workSequence, r.restSequence})
        if (q > lastSequenceOf(session.situation)) throw ProgramError(&LanguageTexts::planNoSequence, std::to_string(q));
    const LanguageTexts& language = languageOf(session.setup);
    return withHeatStrainNote(
        planText(session.situation, r, language, session.situation.units, ChildWait{{}, kEngineTimeLimitSeconds}),
        session.situation, {language, '.', session.situation.units});
}

// The worker process of one job: the situation loaded from the command's
// folder, then reported in the job's working folder; its assessment files
// join the command's folder at once, while its text report waits in the
// working folder for the parent, which delivers the text reports in order.
// Returns the worker's status: 0, or 1 with the reason it failed.
int reportInWorker(Session& session, const Job& job, const std::string& commandFolder) {
    std::string failure;
    try {
        const LoadedSituation loaded = situationOfFile(job.file, job.name, session.situation, session.labels);
        session.situation = loaded.situation;
        if (loaded.titleCleaned)
            writePrivateFile(job.folder + kTitleNote, terminalText(languageOf(session.setup), &LanguageTexts::titleCleaned));
        if (job.editions) session.situation.editions = *job.editions;
        session.lastSituationName = job.name;
        // The first sequence on the screen, as F8 leaves it.
        FieldEntry entry = entryOfSequence(session.situation, 1);
        const std::string run = job.folder + kRunFolder;
        if (::chdir(run.c_str()) != 0) throw FileError(std::strerror(errno), run);
        if (job.plan) {
            std::string lines;
            for (const std::string& paragraph : planAsF11(session, entry, *job.plan, job.folder + kNotes)) lines += paragraph + "\n";
            writePrivateFile(job.folder + kPlan, lines);
        } else {
            std::vector<NamedBytes> assessment;
            for (const std::string& name : reportAsF6(session, entry, job.folder + kNotes).assessment)
                assessment.push_back({name, readWholeFile(name)});
            // Put in place from the command's folder, so that a failure names
            // the file as the user sees it there ("Disk full: FOUNDRY.CSV").
            if (::chdir(commandFolder.c_str()) != 0) throw FileError(std::strerror(errno), commandFolder);
            writeFilesTogether(assessment);
        }
    } catch (const std::exception& e) {
        failure = terminalTextOf(e, languageOf(session.setup));
    } catch (const TerminationRequest& request) {
        return 128 + request.signal;
    }
    if (failure.empty()) return 0;
    try {
        writePrivateFile(job.folder + kFailure, failure);
    } catch (const std::exception&) {
    }
    return 1;
}

// Starts the job's worker; a job whose worker cannot start has ended at once.
void startWorker(Session& session, Job& job, const std::string& commandFolder) {
    std::error_code error;
    std::filesystem::create_directories(job.folder + kRunFolder, error);
    if (error) {
        job.startFailure = FileError(error.message(), job.folder).what();
        job.ended = true;
        return;
    }
    const pid_t pid = startWorkerProcess([&] { return reportInWorker(session, job, commandFolder); });
    if (pid < 0) {
        job.startFailure = std::strerror(errno);
        job.ended = true;
        return;
    }
    job.pid = pid;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

std::string endingOf(int waitStatus) {
    if (WIFSIGNALED(waitStatus)) return "signal " + std::to_string(WTERMSIG(waitStatus));
    return "status " + std::to_string(WEXITSTATUS(waitStatus));
}

// The text report of a job that ended, sent to the destination the setup
// asked for. Throws the reason the file failed.
void deliverReport(const Job& job, const Setup& asked) {
    if (!job.startFailure.empty()) throw WorkerFailure(job.startFailure);
    if (!WIFEXITED(job.waitStatus) || WEXITSTATUS(job.waitStatus) > 1)
        throw ProgramError(&LanguageTexts::reportEndedWith, endingOf(job.waitStatus));
    if (WEXITSTATUS(job.waitStatus) == 1) throw WorkerFailure(readWholeFile(job.folder + kFailure));
    if (job.plan) {
        for (const std::string& line : linesOf(readWholeFile(job.folder + kPlan)))
            std::printf("%s: %s\n", job.file.c_str(), utf8OfCp437(line).c_str());
        std::fflush(stdout);
        return;
    }
    // None when every duration is 0: there was nothing to report.
    const std::string report = job.folder + kRunFolder + "/" + kReportFile;
    if (std::filesystem::exists(report)) sendReport(readWholeFile(report), asked, kReportFile, nullptr);
}

// One line on standard error: the file as given, ": " and the text, both
// as the terminal shows them.
void sayAbout(const std::string& file, const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", file.c_str(), text.c_str());
}

// A failure of the file on standard error: after the file's name, as every
// line about it, but for a reason that begins with the file already, as a
// situation file's refused line does ("C.SUR, line 2: ...").
void sayFailure(const std::string& file, const std::string& text) {
    if (text.rfind(file + ", ", 0) == 0)
        std::fprintf(stderr, "%s\n", text.c_str());
    else
        sayAbout(file, text);
}

// What loading did to the job's title and what its limit check changed, one
// line each after the file's name.
void sayNotes(const Job& job) {
    if (std::filesystem::exists(job.folder + kTitleNote)) sayAbout(job.file, readWholeFile(job.folder + kTitleNote));
    const std::string notes = job.folder + kNotes;
    if (!std::filesystem::exists(notes)) return;
    for (const std::string& note : linesOf(readWholeFile(notes))) sayAbout(job.file, utf8OfCp437(note));
}

// The line on a terminal that counts the files done, written again in place
// as they end, and taken away before any other line is written.
struct Progress {
    bool shown = false;  // standard error is a terminal, and no --quiet
    const LanguageTexts* language = nullptr;
    Message counting = nullptr;
    size_t done = 0;
    size_t total = 0;
    bool drawn = false;
};

void drawProgress(Progress& progress) {
    if (!progress.shown) return;
    const std::string line = terminalText(*progress.language, progress.counting,
                                          {std::to_string(progress.done), std::to_string(progress.total)});
    std::fprintf(stderr, "\r%s\x1b[K", line.c_str());
    std::fflush(stderr);
    progress.drawn = true;
}

void clearProgress(Progress& progress) {
    if (!progress.drawn) return;
    std::fputs("\r\x1b[K", stderr);
    std::fflush(stderr);
    progress.drawn = false;
}

// The cores this process may run on.
size_t usableCores() {
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    const int n = CPU_COUNT(&set);
    return n > 0 ? static_cast<size_t>(n) : 1;
}

// Where the private folders go: TMPDIR when it is set, else the memory file
// system when there is one, since every file of a run is thrown away once
// its reports are delivered and the disk's flushes would be time lost.
std::string scratchPlace() {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp) return tmp;
    if (::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    return "/tmp";
}

// A folder of the command's own for the private folders of its files,
// named as the temporaries of this process are; the folders of commands
// that were killed before they could remove theirs go first.
std::string makeScratchFolder() {
    const std::string place = std::filesystem::absolute(scratchPlace());
    removeDeadTemporaries(place);
    std::string pattern = place + "/" + temporaryPrefix() + "XXXXXX";
    // A failure names the folder the user can act on (TMPDIR), not the
    // temporary name tried in it.
    if (!::mkdtemp(pattern.data())) throw FileError(std::strerror(errno), place);
    return pattern;
}

// Every worker still running ended and waited for.
void stopWorkers(const std::vector<Job>& jobs) {
    std::vector<pid_t> running;
    for (const Job& job : jobs)
        if (job.pid > 0 && !job.ended) running.push_back(job.pid);
    stopWorkerProcesses(running);
}

// True while an earlier job of a situation of the same name runs: its
// assessment files must be written first, as one F6 after the other would.
bool sameNameRuns(const std::vector<Job>& jobs, const Job& job) {
    for (const Job& other : jobs)
        if (other.pid > 0 && !other.ended && ::strcasecmp(other.name.c_str(), job.name.c_str()) == 0) return true;
    return false;
}

// Runs every job, at most `cores` at a time, and delivers their text
// reports in the order of the jobs as soon as all before them are
// delivered, the progress counting the jobs that ended. Returns the number
// of files that got their reports. A termination signal throws
// TerminationRequest.
size_t runAndDeliver(Session& session, std::vector<Job>& jobs, const Setup& asked, size_t cores, Progress& progress) {
    const LanguageTexts& language = languageOf(asked);
    const std::string commandFolder = std::filesystem::current_path();
    size_t reported = 0;
    size_t started = 0, delivered = 0, running = 0;
    drawProgress(progress);
    while (delivered < jobs.size()) {
        while (running < cores && started < jobs.size() && !sameNameRuns(jobs, jobs[started])) {
            Job& job = jobs[started++];
            startWorker(session, job, commandFolder);
            if (!job.ended) ++running;
        }
        EndedWorker ended{0, 0};
        if (running > 0)
            ended = waitForWorker();
        else
            stopIfTerminationRequested();
        for (Job& job : jobs) {
            if (ended.pid == 0 || job.pid != ended.pid) continue;
            job.ended = true;
            job.waitStatus = ended.waitStatus;
            --running;
        }
        progress.done = 0;
        for (const Job& job : jobs) progress.done += job.ended ? 1 : 0;
        clearProgress(progress);
        for (; delivered < jobs.size() && jobs[delivered].ended; ++delivered) {
            const Job& job = jobs[delivered];
            sayNotes(job);
            try {
                deliverReport(job, asked);
                ++reported;
            } catch (const std::exception& e) {
                sayFailure(job.file, terminalTextOf(e, language));
            }
            std::error_code ignored;
            std::filesystem::remove_all(job.folder, ignored);
        }
        drawProgress(progress);
    }
    clearProgress(progress);
    return reported;
}

// runAndDeliver, and whatever way it is left, no worker stays behind and no
// progress line stays on the terminal.
size_t runJobs(Session& session, std::vector<Job>& jobs, const Setup& asked, size_t cores, Progress& progress) {
    try {
        return runAndDeliver(session, jobs, asked, cores, progress);
    } catch (...) {
        clearProgress(progress);
        stopWorkers(jobs);
        throw;
    }
}

// The last line of a command on a terminal: how many files got their
// reports (or plans) and where these went.
std::string resultsLine(const BatchRequest& request, const Setup& asked, size_t reported, size_t total) {
    const LanguageTexts& language = languageOf(asked);
    const std::string counts[] = {std::to_string(reported), std::to_string(total)};
    if (request.plan) return terminalText(language, &LanguageTexts::plansOnOutput, {counts[0], counts[1]});
    const std::string folder = std::filesystem::current_path();
    if (asked.reportDestination == kReportToFile)
        return terminalText(language, &LanguageTexts::reportsInFolder, {counts[0], counts[1], kReportFile, folder});
    return terminalText(language, &LanguageTexts::reportsPrinted, {counts[0], counts[1], folder});
}

// The setup with the request's changes, the labels of its language and the
// situation of a fresh start.
void startWithoutWindow(Session& session, const BatchRequest& request) {
    Setup setup = readSetup();
    if (request.units) setup.units = *request.units;
    if (!request.languageCode.empty()) setup.languageSuffix = "." + request.languageCode;
    startSession(session, setup);
    // Once here rather than in every worker; a plan writes no PDF.
    if (!request.plan) loadAssessmentFonts();
}

}  // namespace

BatchRequest parseBatchArguments(const std::vector<std::string>& arguments) {
    BatchRequest request;
    std::vector<std::string> given;  // the options so far
    bool optionsEnded = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            request.files.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == kReportCommand || std::find(given.begin(), given.end(), argument) != given.end())
            throw ProgramError(&LanguageTexts::optionRepeated, argument);
        if (argument == kCompareOption || argument == kCompareEditionsOption) {
            given.push_back(argument);
            (argument == kCompareOption ? request.compare : request.compareEditions) = true;
            continue;
        }
        const BatchOption* option = nullptr;
        for (const BatchOption& o : kOptions)
            if (argument == o.name) option = &o;
        if (!option) throw ProgramError(&LanguageTexts::unknownOption, argument);
        given.push_back(argument);
        if (!option->values) {
            option->take(request, "");
            continue;
        }
        if (i + 1 == arguments.size()) throw ProgramError(&LanguageTexts::optionNeedsValue, argument);
        option->take(request, arguments[++i]);
    }
    if (!request.plan && !request.planSetting.empty())
        throw ProgramError(&LanguageTexts::planSettingAlone, request.planSetting);
    if (request.plan && request.planRequest.cycle > request.planRequest.shift)
        throw ProgramError(&LanguageTexts::cycleRefused, std::to_string(request.planRequest.cycle));
    if (request.compare && (request.files.size() != 2 || request.plan)) throw ProgramError(&LanguageTexts::compareTwoFiles);
    if (request.compareEditions && (request.files.size() != 1 || request.plan || request.compare || request.editions))
        throw ProgramError(&LanguageTexts::compareOneFile);
    if (request.files.empty()) throw ProgramError(&LanguageTexts::noFilesGiven);
    return request;
}

Usage withBatchReports(Usage usage) {
    std::string form = std::string(kReportCommand);
    for (const BatchOption& o : kOptions)
        if (!o.ofPlan) form += std::string(" [") + optionForm(o) + "]";
    usage.synopses.push_back(form + " FILE.SUR ...");
    usage.synopses.push_back(std::string(kReportCommand) + " --plan WORK,REST [OPTION ...] FILE.SUR ...");
    usage.synopses.push_back(std::string(kReportCommand) + " --compare [OPTION ...] BEFORE.SUR AFTER.SUR");
    usage.synopses.push_back(std::string(kReportCommand) + " --compare-editions [OPTION ...] FILE.SUR");
    usage.options.push_back({std::string(kReportCommand) + " FILE.SUR ...", "the reports of F6 for each file, without a window"});
    for (const BatchOption& o : kOptions) usage.options.push_back({optionForm(o), o.what});
    usage.options.push_back({std::string(kCompareOption) + " BEFORE AFTER", "the two files side by side, not their reports"});
    usage.options.push_back({std::string(kCompareEditionsOption) + " FILE", "the file under both sets of editions"});
    usage.paragraphs.push_back(
        {"With --report, for each situation file what F6 does, without a window or a",
         "display: the limit check (what it changed said on standard error), both runs,",
         "the report appended to OUTPUT.PRN of the current folder (or sent to lp) in",
         "the order of the files, name.PDF and name.CSV; each file runs in a private",
         "folder, the files in parallel on every core. On a terminal a line counts the",
         "files done and the last line says where the reports went (not with --quiet).",
         "Exit status: 0 when every file got its reports; 1 when one did not (a line on",
         "standard error names it and the reason); 2 for arguments it does not take."});
    usage.paragraphs.push_back(
        {"With --plan, the work-rest plan of F11 for each file instead of its reports:",
         "the same limit check, then the longest safe work period per cycle, found",
         "with zelcalc, printed on standard output in the order of the files, one line",
         "per paragraph of the answer after the file's name. A plan of more than 20",
         "sequences (a cycle under a tenth of the shift) is refused with status 2."});
    usage.paragraphs.push_back(
        {"With --compare, the two situation files, before and after a control, each",
         "through the same limit check and both runs, in one PDF and one CSV,",
         "BEFORE-VS-AFTER.PDF and .CSV: the sequences side by side, both workers'",
         "results with the difference, the charts of both, and the answer in words,",
         "also printed on standard output. Exit status: 0 when both are written; 1",
         "when a file cannot be loaded, checked or run (nothing is written). With",
         "--compare-editions, one file so under the specified and the current",
         "editions, in FILE-EDITIONS.PDF and .CSV."});
    return usage;
}

Usage zelUsageWithCommands() { return withLogImport(withBatchReports(zelUsage())); }

int runBatchReports(const std::vector<std::string>& arguments) {
    catchTerminationSignals();
    BatchRequest request;
    try {
        request = parseBatchArguments(arguments);
    } catch (const ProgramError& e) {
        const LanguageTexts& language = setupLanguage();
        std::fprintf(stderr, "%s\n%s\n", e.terminalIn(language).c_str(),
                     terminalText(language, &LanguageTexts::tryHelp, "zel").c_str());
        return 2;
    }
    if (const std::optional<PlanRefusal> refusal = request.plan ? refusalOf(request.planRequest) : std::nullopt) {
        const LanguageTexts& language =
            request.languageCode.empty() ? setupLanguage() : languageTexts(request.languageCode);
        std::fprintf(stderr, "%s\n", utf8OfCp437(refusalText(request.planRequest, *refusal, language)).c_str());
        return 2;
    }
    Session session;
    std::vector<Job> jobs;
    std::string scratch;
    // The reports are written here as a window's F6 writes them: not while one works in this folder.
    FolderLock lock;
    try {
        startWithoutWindow(session, request);
        if (!lock.take()) throw ProgramError(&LanguageTexts::folderBusy);
        scratch = makeScratchFolder();
        for (size_t i = 0; i < request.files.size(); ++i) {
            Job job;
            job.file = request.files[i];
            job.name = situationNameOf(job.file);
            job.folder = scratch + "/" + std::to_string(i + 1);
            if (request.plan) job.plan = request.planRequest;
            job.editions = request.editions;
            jobs.push_back(job);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", terminalTextOf(e, languageOf(session.setup)).c_str());
        return 1;
    }
    // Each job writes its report to a file of its own folder; the reports
    // reach the destination the setup asked for in the order of the files.
    const Setup asked = session.setup;
    session.setup.reportDestination = kReportToFile;
    Progress progress;
    progress.shown = !request.quiet && ::isatty(STDERR_FILENO);
    progress.language = &languageOf(asked);
    progress.counting = request.plan ? &LanguageTexts::planProgress : &LanguageTexts::reportProgress;
    progress.total = jobs.size();
    int status = 1;
    int signal = 0;
    try {
        if (request.compare) {
            status = runComparison(session, request.files[0], request.files[1], request.editions, scratch);
        } else if (request.compareEditions) {
            status = runEditionsComparison(session, request.files[0], scratch);
        } else {
            const size_t reported = runJobs(session, jobs, asked, usableCores(), progress);
            status = reported == jobs.size() ? 0 : 1;
            if (progress.shown) std::fprintf(stderr, "%s\n", resultsLine(request, asked, reported, jobs.size()).c_str());
        }
    } catch (const TerminationRequest& request) {
        signal = request.signal;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", terminalTextOf(e, languageOf(asked)).c_str());
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
    if (signal != 0) endBySignal(signal);
    return status;
}
