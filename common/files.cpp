#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "fileerror.h"

#ifndef ZEL_DATADIR
#define ZEL_DATADIR ""
#endif
#ifndef ZEL_BUILD_DATADIR
#define ZEL_BUILD_DATADIR ""
#endif
#ifndef ZEL_BUILD_EXAMPLESDIR
#define ZEL_BUILD_EXAMPLESDIR ""
#endif

namespace {

void splitPath(const std::string& name, std::string& dir, std::string& base) {
    size_t slash = name.rfind('/');
    if (slash == std::string::npos) {
        dir = ".";
        base = name;
    } else {
        dir = slash == 0 ? "/" : name.substr(0, slash);
        base = name.substr(slash + 1);
    }
}

std::string joinPath(const std::string& dir, const std::string& base) {
    if (dir == ".") return base;
    if (!dir.empty() && dir.back() == '/') return dir + base;
    return dir + "/" + base;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Exact name first, then the first entry that matches without regard to case.
std::string findInFolder(const std::string& dir, const std::string& base) {
    std::string exact = joinPath(dir, base);
    if (isRegularFile(exact)) return exact;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return "";
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, base.c_str()) == 0 && isRegularFile(joinPath(dir, e->d_name))) {
            found = joinPath(dir, e->d_name);
            break;
        }
    }
    ::closedir(d);
    return found;
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

std::string findFileIgnoringCase(const std::string& name) {
    std::string dir, base;
    splitPath(name, dir, base);
    return findInFolder(dir, base);
}

std::string readWholeFile(const std::string& name) {
    std::string path = findFileIgnoringCase(name);
    if (path.empty()) throw FileError(kFileNotFound, name);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(kFileNotFound, name);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::string executableDir() {
    std::vector<char> buf(4096);
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    std::string path(buf.data(), static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

namespace {

bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The folders of the list that exist, each once, as absolute paths.
std::vector<std::string> existingFolders(const std::vector<std::string>& candidates) {
    std::vector<std::string> found;
    for (const std::string& dir : candidates) {
        if (dir.empty() || !isFolder(dir)) continue;
        char* real = ::realpath(dir.c_str(), nullptr);
        std::string path = real ? real : dir;
        std::free(real);
        bool seen = false;
        for (const std::string& f : found) seen = seen || f == path;
        if (!seen) found.push_back(path);
    }
    return found;
}

}  // namespace

// An installed suite keeps its texts in share/zel beside bin/; a build tree
// keeps them in its data folder.
std::vector<std::string> dataFolders() {
    return existingFolders({executableDir() + "/../share/zel", ZEL_BUILD_DATADIR, ZEL_DATADIR});
}

std::string examplesFolder() {
    std::vector<std::string> found =
        existingFolders({executableDir() + "/../share/zel/examples", ZEL_BUILD_EXAMPLESDIR, ZEL_DATADIR "/examples"});
    return found.empty() ? ZEL_DATADIR "/examples" : found.front();
}

std::string findDataFile(const std::string& name) {
    std::string local = findFileIgnoringCase(name);
    if (!local.empty()) return local;
    for (const std::string& dir : dataFolders()) {
        std::string path = findInFolder(dir, name);
        if (!path.empty()) return path;
    }
    throw FileError(kFileNotFound, name);
}

std::string readDataFile(const std::string& name) { return readWholeFile(findDataFile(name)); }

void writeWholeFile(const std::string& name, const std::string& bytes) {
    std::string dir, base;
    splitPath(name, dir, base);
    std::string existing = findInFolder(dir, base);
    std::string temp = joinPath(dir, "." + base + ".tmpXXXXXX");
    std::vector<char> tmpl(temp.begin(), temp.end());
    tmpl.push_back('\0');
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) throw FileError(kDiskFull, name);
    bool ok = writeAll(fd, bytes);
    ok = (::fchmod(fd, 0644) == 0) && ok;
    ok = (::close(fd) == 0) && ok;
    std::string target = joinPath(dir, base);
    if (!ok || ::rename(tmpl.data(), target.c_str()) != 0) {
        ::unlink(tmpl.data());
        throw FileError(kDiskFull, name);
    }
    // The new file takes the place of one that differed only in case.
    if (!existing.empty() && existing != target) ::unlink(existing.c_str());
}

void appendToFile(const std::string& name, const std::string& bytes) {
    std::string path = findFileIgnoringCase(name);
    if (path.empty()) path = name;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) throw FileError(kDiskFull, name);
    bool ok = writeAll(fd, bytes);
    ok = (::close(fd) == 0) && ok;
    if (!ok) throw FileError(kDiskFull, name);
}
