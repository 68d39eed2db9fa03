// Started by the child-program tests as a sibling: leaves a file in its
// current folder, writes on standard output and standard error and ends with
// status 7.
#include <cstdio>

int main() {
    if (std::FILE* f = std::fopen("probe.out", "w")) {
        std::fputs("ran\n", f);
        std::fclose(f);
    }
    std::fputs("probe output\n", stdout);
    std::fputs("probe complaint\n", stderr);
    return 7;
}
