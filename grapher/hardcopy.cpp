/*
 * Turns the open charts into a numbered PDF in the current folder and passes it to the print
 * spooler. writeHardcopy picks the name, writes the file, finds the spooler and runs it; the first
 * step that cannot go on decides the message returned. A FileError on the way becomes a message
 * instead of leaving the function, and a written PDF stays in the folder whether or not it is
 * printed.
 */
#include "hardcopy.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "chartdraw.h"
#include "child.h"
#include "fileerror.h"
#include "files.h"

std::string nextHardcopyName() {
    for (int number = 1; number <= 9999; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, "GRAF%04d.PDF", number);
        if (findFileIgnoringCase(name).empty()) return name;
    }
    return "";
}

std::string findSpooler() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    // The last piece ends at the string's size, so start then goes one past it and the loop ends:
    // "/usr/bin:/bin" has pieces at 0 and 9, then start is 14 and the size 13.
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        // An empty piece would make the candidate "/lp" in the root folder.
        if (!dir.empty()) {
            std::string candidate = dir + "/lp";
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return "";
}

namespace {

// Runs the spooler on the file, its output dropped; true when it took the job.
bool spool(const std::string& spooler, const std::string& file, const std::function<void()>& whileWaiting) {
    ChildWait wait{[&whileWaiting] {
        if (whileWaiting) whileWaiting();
        return false;
    }};
    try {
        return runProgram(spooler, {file}, "", wait).status == 0;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace

std::string writeHardcopy(const ChartKit& kit, const std::string& footer, const LanguageTexts& language,
                          const std::function<void()>& whileWaiting) {
    std::string name = nextHardcopyName();
    if (name.empty()) return messageText(language, &LanguageTexts::hardcopyAllTaken);
    try {
        writeWholeFile(name, chartPdf(kit, footer));
    } catch (const FileError& e) {
        return messageText(language, &LanguageTexts::hardcopyNotWritten, {e.message(), name});
    }
    std::string spooler = findSpooler();
    if (spooler.empty()) return messageText(language, &LanguageTexts::hardcopyWritten, name);
    if (spool(spooler, name, whileWaiting)) return messageText(language, &LanguageTexts::hardcopyPrinted, name);
    return messageText(language, &LanguageTexts::hardcopyNotPrinted, name);
}
