// zelcalc: the batch heat-strain engine. Reads "ZEL.ASC" in the current
// folder, writes "ZEL-" + flag + ".G57" and "ZEL-" + flag + ".ASC".
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <optional>

#include "commandline.h"
#include "run.h"

int main(int argc, char** argv) {
    if (std::optional<int> status = answerArguments(argc, argv, zelcalcUsage())) return *status;
    if (::isatty(STDOUT_FILENO)) std::fputs("\x1b[H\x1b[2J", stdout);
    std::fflush(stdout);
    try {
        runEngine();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelcalc: %s\n", e.what());
        return 1;
    }
    return 0;
}
