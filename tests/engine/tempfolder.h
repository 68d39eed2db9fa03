#pragma once
// A fresh folder under the system's temporary folder, made the current folder
// for the life of the object, removed with its files afterwards.
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/zelcalc-test-XXXXXX";
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        path_ = ::mkdtemp(buf.data());
        char* cwd = ::getcwd(nullptr, 0);
        previous_ = cwd;
        std::free(cwd);
        if (::chdir(path_.c_str()) != 0) std::abort();
    }
    ~TempFolder() {
        if (::chdir(previous_.c_str()) != 0) return;
        if (DIR* d = ::opendir(path_.c_str())) {
            while (dirent* e = ::readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..") ::unlink((path_ + "/" + n).c_str());
            }
            ::closedir(d);
        }
        ::rmdir(path_.c_str());
    }
    const std::string& path() const { return path_; }

private:
    std::string path_, previous_;
};

inline void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool fileExists(const std::string& name) { return ::access(name.c_str(), F_OK) == 0; }

// Runs the real zelcalc in the current folder; its exit status, and its
// standard error in *errors.
inline int runZelcalc(std::string* errors = nullptr) {
    int status = std::system("\"" ZELCALC_PATH "\" 2> zelcalc.err > zelcalc.out");
    if (errors) *errors = readFile("zelcalc.err");
    ::unlink("zelcalc.err");
    ::unlink("zelcalc.out");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
