#pragma once
// What every fuzz target shares: one private working folder for the whole
// process (the programs read and write their files in the current folder),
// writing an input as a file there, and the rule for a damaged file.
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "fileerror.h"

namespace fuzz {

inline std::string& workFolder() {
    static std::string folder;
    return folder;
}

// The folder and the files the programs left in it, at the end of the run.
inline void removeWorkFolder() {
    const std::string& folder = workFolder();
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.') unlink((folder + "/" + e->d_name).c_str());
        closedir(d);
    }
    rmdir(folder.c_str());
}

// Moves into a fresh temporary folder once; later calls do nothing.
inline void enterWorkFolder() {
    if (!workFolder().empty()) return;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zelfuzzXXXXXX";
    if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
        std::perror("zel fuzz: no working folder");
        std::abort();
    }
    workFolder() = pattern;
    std::atexit(removeWorkFolder);
}

inline void writeFile(const std::string& name, const uint8_t* data, size_t size) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) std::abort();
}

inline void writeFile(const std::string& name, const std::string& bytes) {
    writeFile(name, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// A damaged file must end in a FileError that names the file; anything else
// escaping a reader (another exception, a crash) is a fault the fuzzer reports.
inline void expectNamed(const FileError& e) {
    if (e.file().empty() || e.message().empty()) {
        std::fprintf(stderr, "file error without a file name: %s\n", e.what());
        std::abort();
    }
}

// Stops the run with a message when an invariant does not hold.
inline void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
