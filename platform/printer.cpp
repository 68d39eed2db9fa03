/*
 * Hands the collected text to lp and turns a missing spooler, a failed start or a refusal into an
 * error.
 */
#include "printer.h"

#include "child.h"
#include "fileerror.h"

namespace {
const char* const kPort = "lpt1:";
}

void Printer::close(const ChildWait& wait) {
    std::string text;
    // Emptied before anything can throw, so a later close does not send a failed job again.
    text.swap(text_);
    if (text.empty()) return;
    std::string lp = findOnPath("lp");
    if (lp.empty()) throw FileError(kDeviceTimeout, kPort);
    ChildResult result;
    try {
        result = runProgram(lp, {}, text, wait);
    } catch (const FileError&) {
        throw FileError(kDeviceTimeout, kPort);
    }
    if (result.status != 0) {
        const std::string said = result.errorOutput.substr(0, result.errorOutput.find_first_of("\r\n"));
        throw PrinterError(said.empty() ? "lp ended with status " + std::to_string(result.status) : said);
    }
}
