/*
 * Finds files without regard to the case of their names, reads them whole, and replaces or extends
 * them with care for what was there before. Every lookup splits the name and searches one folder,
 * so only the last part of a path is matched loosely. A replacement is written in full under a
 * temporary name beside its target and takes the target's place only in commit. Data files are
 * sought first under the name as given, then in the suite's own folders.
 */
#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "fileerror.h"

#ifndef ZEL_DATADIR
#define ZEL_DATADIR ""
#endif

namespace {

// "a/b.txt" gives "a" and "b.txt", "/b.txt" gives "/" and "b.txt", and a bare name gets the folder
// ".".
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
    // Dropping "." lets a bare name come back as it was given.
    if (dir == ".") return base;
    if (!dir.empty() && dir.back() == '/') return dir + base;
    return dir + "/" + base;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    // stat follows links, so a link to a regular file counts as one, while a folder or a dangling
    // link does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Exact name first, then the first entry that matches without regard to case.
std::string findInFolder(const std::string& dir, const std::string& base) {
    std::string exact = joinPath(dir, base);
    if (isRegularFile(exact)) return exact;
    DIR* d = ::opendir(dir.c_str());
    // A folder that cannot be opened counts as holding no match.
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

// One write may take fewer bytes than asked, so it goes on from the count done so far. On false,
// errno still holds the cause for the caller.
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal came before anything was written; the same bytes are tried again.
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
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw fileErrorOf(errno, name);
    std::string bytes;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            bytes.append(buf, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved first, because close may change errno.
            int error = errno;
            ::close(fd);
            throw fileErrorOf(error, name);
        }
    }
    ::close(fd);
    return bytes;
}

std::string executableDir() {
    std::vector<char> buf(4096);
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n <= 0) return ".";
    // readlink adds no terminator, so the length it returns bounds the path.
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
        // Resolving ".." and links makes two spellings of one folder compare equal, so it is
        // listed once. If that fails, the path stays as given.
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

// An installed suite, and a build tree alike, keeps its texts in share/zel
// beside bin/; the installation folder comes after, for programs moved away
// from their texts.
std::vector<std::string> dataFolders() {
    return existingFolders({executableDir() + "/../share/zel", ZEL_DATADIR});
}

std::string examplesFolder() {
    std::vector<std::string> found =
        existingFolders({executableDir() + "/../share/zel/examples", ZEL_DATADIR "/examples"});
    // When neither folder exists, the result names one that is not there.
    return found.empty() ? ZEL_DATADIR "/examples" : found.front();
}

std::string findDataFile(const std::string& name) {
    // A file found under the name as given wins over one of the same name in the data folders.
    std::string local = findFileIgnoringCase(name);
    if (!local.empty()) return local;
    for (const std::string& dir : dataFolders()) {
        std::string path = findInFolder(dir, name);
        if (!path.empty()) return path;
    }
    throw FileError(kFileNotFound, name);
}

std::string readDataFile(const std::string& name) { return readWholeFile(findDataFile(name)); }

namespace {

// The permission bits of a new file: those the umask leaves of rw-rw-rw-.
mode_t newFileMode() {
    // umask tells the old mask only while setting a new one, so the mask is put back at once. With
    // 022 the result is 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// An existing file no one may write to: neither the owner, group nor others
// have the write bit (even root keeps its hands off), or the system refuses
// this user.
bool isReadOnly(const std::string& path, const struct stat& st) {
    if ((st.st_mode & 0222) == 0) return true;
    // Only a refusal for lack of permission counts as read-only; other causes are left to the
    // later steps.
    return ::access(path.c_str(), W_OK) != 0 && errno == EACCES;
}

std::string folderOf(const std::string& path) {
    std::string dir, base;
    splitPath(path, dir, base);
    return dir;
}

// Syncing the folder makes a rename in it last through a crash. Failures are ignored, since the
// file is already in place.
void flushFolder(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileError fileErrorOf(int error, const std::string& file) {
    if (error == ENOSPC || error == EDQUOT) return FileError(kDiskFull, file);
    if (error == ENOENT) return FileError(kFileNotFound, file);
    return FileError(std::strerror(error), file);
}

// Does all the work short of the rename, so an error here leaves the existing file untouched.
// Afterwards either commit puts the new file in place or the destructor deletes it.
ReplacementFile::ReplacementFile(const std::string& name, const std::string& bytes) : name_(name) {
    std::string dir, base;
    splitPath(name, dir, base);
    target_ = joinPath(dir, base);
    mode_t mode = newFileMode();
    const std::string existing = findInFolder(dir, base);
    if (!existing.empty()) {
        struct stat st;
        if (::stat(existing.c_str(), &st) != 0) throw fileErrorOf(errno, name);
        if (isReadOnly(existing, st)) throw FileError(kFileReadOnly, name);
        // The new file keeps the permission bits of the one it replaces.
        mode = st.st_mode & 07777;
        struct stat link;
        if (::lstat(existing.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            // Renaming over a link would replace the link itself, so the target becomes the file
            // it leads to.
            char* resolved = ::realpath(existing.c_str(), nullptr);
            if (!resolved) throw fileErrorOf(errno, name);
            target_ = resolved;
            std::free(resolved);
        } else if (existing != target_) {
            other_ = existing;  // the new file takes the place of one that differed only in case
        }
    }
    // The temporary file must lie in the target's folder, because rename cannot cross file
    // systems.
    std::string tmpl = joinPath(folderOf(target_), ".zel.tmpXXXXXX");
    std::vector<char> path(tmpl.begin(), tmpl.end());
    path.push_back('\0');
    int fd = ::mkstemp(path.data());
    if (fd < 0) throw fileErrorOf(errno, name);
    temp_ = path.data();
    int error = 0;
    // mkstemp creates the file for its owner alone, hence fchmod. The sync comes before the rename
    // so that the final name does not point to unwritten data after a crash.
    if (!writeAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) error = errno;
    // close can report a late write error, but the first error is the one kept.
    if (::close(fd) != 0 && error == 0) error = errno;
    // No destructor runs for a constructor that throws, so the temporary file is deleted here.
    if (error != 0) {
        ::unlink(temp_.c_str());
        temp_.clear();
        throw fileErrorOf(error, name);
    }
}

ReplacementFile::~ReplacementFile() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void ReplacementFile::commit() {
    if (::rename(temp_.c_str(), target_.c_str()) != 0) throw fileErrorOf(errno, name_);
    // Cleared only after the rename succeeded: from here the destructor has nothing to delete,
    // while after a failed rename it still removes the temporary file.
    temp_.clear();
    // The old spelling goes last, so one of the two files exists at every moment.
    if (!other_.empty()) ::unlink(other_.c_str());
    flushFolder(folderOf(target_));
}

void writeWholeFile(const std::string& name, const std::string& bytes) { ReplacementFile(name, bytes).commit(); }

// Extends the file in place, without a temporary copy.
void appendToFile(const std::string& name, const std::string& bytes) {
    std::string path = findFileIgnoringCase(name);
    const bool created = path.empty();
    if (created) path = name;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, newFileMode());
    if (fd < 0) throw fileErrorOf(errno, name);
    struct stat st;
    // The size before the write is what a failed append is cut back to.
    int error = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (error == 0 && (!writeAll(fd, bytes) || ::fsync(fd) != 0)) {
        error = errno;
        // A file created by this call is removed again; an older one loses only the bytes just
        // added.
        if (created)
            ::unlink(path.c_str());
        else if (::ftruncate(fd, st.st_size) != 0)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) throw fileErrorOf(error, name);
}
