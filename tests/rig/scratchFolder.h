#pragma once
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rig {

// A fresh folder under $TMPDIR (or /tmp), the current folder for the life of
// the object (the programs read and write their files there), removed with
// its files (and empty folders) afterwards.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "zelrig") {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "XXXXXX";
        char* cwd = getcwd(nullptr, 0);
        previous_ = cwd ? cwd : "/";
        std::free(cwd);
        if (!mkdtemp(pattern.data()) || chdir(pattern.c_str()) != 0) {
            std::perror("no scratch folder");
            std::abort();
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        if (chdir(previous_.c_str()) != 0) return;
        if (DIR* d = opendir(path_.c_str())) {
            while (dirent* e = readdir(d)) {
                const std::string name = e->d_name;
                const std::string file = path_ + "/" + name;
                if (name != "." && name != ".." && unlink(file.c_str()) != 0) rmdir(file.c_str());
            }
            closedir(d);
        }
        rmdir(path_.c_str());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_, previous_;
};

}  // namespace rig
