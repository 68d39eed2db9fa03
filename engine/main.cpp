// zelcalc: the batch heat-strain engine. Reads "ZEL.ASC" in the current
// folder, writes "ZEL-" + flag + ".G57" and "ZEL-" + flag + ".ASC"; its
// options choose the edition of ISO 7933, the worker and a walking file.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "commandline.h"
#include "options.h"
#include "run.h"

namespace {

bool isStandardOption(const std::string& arg) { return arg == "--help" || arg == "--version"; }

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const Usage usage = zelcalcUsage();
    if (!args.empty() && isStandardOption(args[0])) return *answerArguments(argc, argv, usage);
    EngineOptions options;
    try {
        options = parseEngineOptions(args);
    } catch (const UnknownArgument& e) {
        // Said as for any program of the suite (--help and --version are
        // refused beside other arguments too).
        return refuseCommandLine(usage.program, std::string("unknown argument: ") + e.what());
    } catch (const BadOptionValue& e) {
        return refuseCommandLine(usage.program, e.what());
    }
    if (::isatty(STDOUT_FILENO)) std::fputs("\x1b[H\x1b[2J", stdout);
    std::fflush(stdout);
    try {
        runEngine(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelcalc: %s\n", e.what());
        return 1;
    }
    return 0;
}
