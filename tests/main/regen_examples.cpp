// Rewrites each example situation file given with its derived values made
// anew (rig::regeneratedExample); scripts/regen-fixtures.sh runs it.
#include <cstdio>
#include <exception>

#include "exampleSituation.h"
#include "files.h"

int main(int argc, char** argv) {
    try {
        for (int i = 1; i < argc; ++i) writeWholeFile(argv[i], rig::regeneratedExample(readWholeFile(argv[i]), argv[i]));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "regen_examples: %s\n", e.what());
        return 1;
    }
    return 0;
}
