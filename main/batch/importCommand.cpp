/*
 * Turns the arguments after --import into a request, the request into a situation held in memory,
 * and that into a file in the current folder. parseImportArguments refuses by throwing
 * ProgramError, which runImportCommand answers with status 2; a refused log, a file error or an
 * existing situation file gives 1. The file is written only once the whole import has succeeded,
 * and the notes follow it. Standard output gets just the line on the written file, so notes and
 * refusals can be redirected apart from it.
 */
#include "batch/importCommand.h"

#include <cstdio>

#include "fileerror.h"
#include "files.h"
#include "font.h"
#include "model/setup.h"

namespace {

// A whole number of minutes from 1 to 1000.
bool takeMinutes(const std::string& text, int* minutes) {
    // Digits only and at most four of them, so std::stoi can neither throw nor overflow. Signs and
    // blanks are refused as well; "0020" passes as 20.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    *minutes = std::stoi(text);
    // The value is stored before its range is known, so *minutes counts only when the answer is
    // true. 0 is refused here although a blockMinutes of 0 elsewhere means the default block: that
    // is had by leaving the option out.
    return *minutes >= 1 && *minutes <= 1000;
}

// "time=Zeit,ta=T1": the header names of the columns given.
void takeColumns(LogOptions& options, const std::string& value) {
    size_t at = 0;
    // <= rather than < makes a trailing comma an error: in "ta=T1," the second round starts at 6,
    // the size, and finds an empty pair, which is refused. An empty value is refused the same way.
    while (at <= value.size()) {
        size_t end = value.find(',', at);
        if (end == std::string::npos) end = value.size();
        const std::string pair = value.substr(at, end - at);
        const size_t equals = pair.find('=');
        bool known = false;
        // The split is at the first '=', so a header name may itself hold '=', but not a comma. An
        // empty header name is refused.
        if (equals != std::string::npos && equals + 1 < pair.size()) {
            std::string key = pair.substr(0, equals);
            // Only the key is compared without regard to case; the header name is kept as typed.
            for (char& c : key)
                if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            for (int c = 0; c < kLogColumnCount; ++c) {
                if (key != kLogColumnKeys[static_cast<size_t>(c)]) continue;
                options.columns[static_cast<size_t>(c)] = pair.substr(equals + 1);
                known = true;
            }
        }
        // The message quotes the whole value, not the one bad pair. Columns already set don't
        // matter, since the exception abandons the request being built.
        if (!known) throw ProgramError(&LanguageTexts::columnsRefused, value);
        at = end + 1;
    }
}

// One line of text for the terminal (UTF-8).
void say(FILE* stream, const std::string& text) { std::fprintf(stream, "%s\n", text.c_str()); }

}  // namespace

ImportRequest parseImportArguments(const std::vector<std::string>& arguments) {
    ImportRequest request;
    std::vector<std::string> logs;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A single dash does not make an option: "-x" is taken as the name of a log.
        if (argument.rfind("--", 0) != 0) {
            logs.push_back(argument);
            continue;
        }
        if (argument == "--fahrenheit") {
            request.log.options.fahrenheit = true;
            continue;
        }
        if (argument == "--force") {
            request.force = true;
            continue;
        }
        // Tested before the value is looked for, so an unknown option at the end is reported as
        // unknown and not as lacking a value.
        if (argument != "--block" && argument != "--activities" && argument != "--columns")
            throw ProgramError(&LanguageTexts::unknownOption, argument);
        if (i + 1 == arguments.size()) throw ProgramError(&LanguageTexts::optionNeedsValue, argument);
        // The next argument is taken whatever it looks like: "--activities --force" names a file
        // "--force". When an option is repeated, the later value replaces the earlier one.
        const std::string& value = arguments[++i];
        if (argument == "--block" && !takeMinutes(value, &request.log.blockMinutes))
            throw ProgramError(&LanguageTexts::blockRefused, value);
        if (argument == "--activities") request.log.activities = value;
        if (argument == "--columns") takeColumns(request.log.options, value);
    }
    // Counted after the loop, so a bad option is reported before a missing or second log.
    if (logs.size() != 1) throw ProgramError(&LanguageTexts::importOneLog);
    request.log.log = logs[0];
    return request;
}

// Works on its own copy and appends, so the entries already in the usage keep their order and the
// import's come after them.
Usage withLogImport(Usage usage) {
    usage.synopses.push_back(std::string(kImportCommand) + " [OPTION ...] LOG.CSV");
    usage.options.push_back({std::string(kImportCommand) + " LOG.CSV", "a monitor's log made the situation LOG-DAY.SUR"});
    usage.options.push_back({"--block MIN", "blocks of MIN minutes (the shortest giving 20)"});
    usage.options.push_back({"--activities ACT.CSV", "cut the day at the activities' starts"});
    usage.options.push_back({"--columns NAME=HEADER,...", "columns time, ta, tg, tnw, rh, va by header"});
    usage.options.push_back({"--fahrenheit", "°F where the header names no unit"});
    usage.options.push_back({"--force", "replace an earlier LOG-DAY.SUR"});
    usage.paragraphs.push_back(
        {"With --import, the readings of a monitor's CSV log (a time column, ta, tg, RH",
         "or tnw, va; English or French headers; \",\" or \";\" with a decimal comma)",
         "are cut into at most 20 sequences, each the time-weighted mean of its",
         "readings, and written to LOG-DAY.SUR in the current folder. The readings",
         "rejected and the values taken for the user to check (M 300 W standing,",
         "Icl 0.6 without --activities, va 0.3 m/s without va) are said on standard",
         "error. Exit status: 0 when LOG-DAY.SUR is written; 1 when the log is refused",
         "(more than a tenth of its readings rejected, a column missing), a file",
         "cannot be read or written, or LOG-DAY.SUR exists without --force; 2 for",
         "arguments it does not take."});
    return usage;
}

int runImportCommand(const std::vector<std::string>& arguments) {
    const LanguageTexts& language = setupLanguage();
    ImportRequest request;
    try {
        request = parseImportArguments(arguments);
    } catch (const ProgramError& e) {
        std::fprintf(stderr, "%s\n%s\n", e.terminalIn(language).c_str(),
                     terminalText(language, &LanguageTexts::tryHelp, "zel").c_str());
        return 2;
    }
    const std::string& log = request.log.log;
    try {
        // Nothing is on disk yet after this call; done also carries the file name that the next
        // check needs.
        const LogImportDone done = importLogFiles(request.log, language, Situation{});
        // Case is ignored, so an existing "forge-day.sur" also stops the import of FORGE.CSV. As
        // this comes after the import, a log that is refused is reported for its own faults first.
        if (!request.force && !findFileIgnoringCase(done.situationFile).empty()) {
            say(stderr, terminalText(language, &LanguageTexts::logExists, done.situationFile));
            return 1;
        }
        // Must come before the notes and the success line: if the writing throws FileError,
        // neither is said.
        writeImportedSituation(done);
        for (const std::string& line : logNoteLines(language, done, TextFor::kTerminal)) say(stderr, log + ": " + line);
        say(stdout, logWrittenText(language, done, TextFor::kTerminal));
        return 0;
    } catch (const LogFileRefused& refused) {
        // The rejected readings come first and the reason for the refusal last, so that the reason
        // stands next to the closing line.
        for (const LogIssue& rejected : refused.rejected)
            say(stderr, refused.file + ": " + logIssueText(language, rejected, TextFor::kTerminal));
        say(stderr, refused.file + ": " + logIssueText(language, refused.issue, TextFor::kTerminal));
    } catch (const FileError& e) {
        say(stderr, e.what());
    }
    // Reached from both handlers, the success and existing-file paths having returned already.
    say(stderr, terminalText(language, &LanguageTexts::logNothingWritten));
    return 1;
}
