#include "files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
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

// Exact name first, then the first entry that matches without regard to
// case, whatever it is (file, folder, link, pipe, device); "" when none.
std::string findEntryInFolder(const std::string& dir, const std::string& base) {
    std::string exact = joinPath(dir, base);
    struct stat st;
    if (::lstat(exact.c_str(), &st) == 0) return exact;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return "";
    std::string found;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, base.c_str()) == 0) {
            found = joinPath(dir, e->d_name);
            break;
        }
    }
    ::closedir(d);
    return found;
}

// FileError unless the open file is a regular file.
void requireRegularFile(int fd, const std::string& file) {
    struct stat st;
    if (::fstat(fd, &st) != 0) throw fileErrorOf(errno, file);
    if (!S_ISREG(st.st_mode)) throw notRegularFileError(st.st_mode, file);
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
    // Without blocking: a pipe put in the file's place between the lookup
    // and the open is refused, not waited on.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) throw fileErrorOf(errno, name);
    try {
        requireRegularFile(fd, name);
    } catch (const FileError&) {
        ::close(fd);
        throw;
    }
    std::string bytes;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            bytes.append(buf, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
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

// What stands under a name that is about to be written or appended to: a
// regular file that may be written, or nothing (a link that leads nowhere
// counts as nothing); FileError for anything else.
void requireWritableFileOrNothing(const std::string& path, const std::string& name) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return;
        throw fileErrorOf(errno, name);
    }
    if (!S_ISREG(st.st_mode)) throw notRegularFileError(st.st_mode, name);
    if (isReadOnly(path, st)) throw FileError(kFileReadOnly, name);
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

// Temporaries are named ".zel-tmp-HOST-PID-XXXXXX": the machine and the
// process that made them, so that a later process on the same machine can
// tell the leftovers of a dead one from the files a live one is writing.
constexpr const char* kTemporaryPrefix = ".zel-tmp-";

// The host name with every character but letters, digits and points
// replaced by "_", so that "-" separates the parts of a temporary's name.
std::string hostTag() {
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) return "_";
    std::string tag;
    for (const char* p = host; *p; ++p)
        tag += std::isalnum(static_cast<unsigned char>(*p)) || *p == '.' ? *p : '_';
    return tag.empty() ? "_" : tag;
}

// The process that made a temporary of this machine, from its name; 0 for
// any other name.
pid_t ownerOfTemporary(const std::string& entry, const std::string& host) {
    const std::string prefix = kTemporaryPrefix + host + "-";
    if (entry.compare(0, prefix.size(), prefix) != 0) return 0;
    const size_t dash = entry.find('-', prefix.size());
    if (dash == std::string::npos || dash == prefix.size() || entry.size() - dash != 7) return 0;
    pid_t pid = 0;
    for (size_t i = prefix.size(); i < dash; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(entry[i])) || pid > 99999999) return 0;
        pid = pid * 10 + (entry[i] - '0');
    }
    return pid;
}

// Gone, or ended and not yet reaped (a zombie: the orphans of a killed
// command wait for the system's first process to reap them).
bool processIsDead(pid_t pid) {
    if (::kill(pid, 0) != 0) return errno == ESRCH;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const size_t close = line.rfind(')');  // the command name may hold blanks and parentheses
    return close != std::string::npos && close + 2 < line.size() && (line[close + 2] == 'Z' || line[close + 2] == 'X');
}

// Each folder a process writes to is cleared of dead processes' leftovers
// once, before its first temporary there.
void removeDeadTemporariesOnce(const std::string& dir) {
    static std::set<std::pair<pid_t, std::string>> cleared;
    char* real = ::realpath(dir.c_str(), nullptr);
    const std::string folder = real ? real : dir;
    std::free(real);
    if (cleared.insert({::getpid(), folder}).second) removeDeadTemporaries(folder);
}

// A name for a temporary of this process that is not taken yet.
std::string unusedTemporaryName(const std::string& dir) {
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    const std::string prefix = joinPath(dir, temporaryPrefix());
    for (;;) {
        std::string path = prefix;
        for (int i = 0; i < 6; ++i) path += kLetters[random() % (sizeof kLetters - 1)];
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) return path;
    }
}

// An anonymous file is linked by its name in /proc (linkat with
// AT_EMPTY_PATH needs a privilege): without /proc, named temporaries.
bool anonymousFilesCanBeLinked() {
    static const bool can = ::access("/proc/self/fd", F_OK) == 0;
    return can;
}

// Links an anonymous file (O_TMPFILE) into the folder under a new name.
bool linkAnonymousFile(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    return ::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0;
}

}  // namespace

FileError fileErrorOf(int error, const std::string& file) {
    if (error == ENOSPC || error == EDQUOT) return FileError(kDiskFull, file);
    if (error == ENOENT) return FileError(kFileNotFound, file);
    return FileError(std::strerror(error), file);
}

FileError notRegularFileError(mode_t mode, const std::string& file) {
    if (S_ISDIR(mode)) return FileError(std::strerror(EISDIR), file);
    if (S_ISFIFO(mode)) return FileError(kIsNamedPipe, file);
    if (S_ISSOCK(mode)) return FileError(kIsSocket, file);
    return FileError(kIsDevice, file);
}

std::string temporaryPrefix() { return kTemporaryPrefix + hostTag() + "-" + std::to_string(::getpid()) + "-"; }

void removeDeadTemporaries(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const std::string host = hostTag();
    std::vector<std::string> dead;
    while (dirent* e = ::readdir(d)) {
        const pid_t owner = ownerOfTemporary(e->d_name, host);
        if (owner > 0 && processIsDead(owner)) dead.push_back(joinPath(dir, e->d_name));
    }
    ::closedir(d);
    std::error_code ignored;
    for (const std::string& path : dead) std::filesystem::remove_all(path, ignored);
}

ReplacementFile::ReplacementFile(const std::string& name, const std::string& bytes, Flush flush)
    : name_(name), flush_(flush) {
    std::string dir, base;
    splitPath(name, dir, base);
    target_ = joinPath(dir, base);
    mode_t mode = newFileMode();
    const std::string existing = findEntryInFolder(dir, base);
    struct stat st;
    if (!existing.empty()) requireWritableFileOrNothing(existing, name);
    if (!existing.empty() && ::stat(existing.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
        struct stat link;
        if (::lstat(existing.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            char* resolved = ::realpath(existing.c_str(), nullptr);
            if (!resolved) throw fileErrorOf(errno, name);
            target_ = resolved;
            std::free(resolved);
        } else if (existing != target_) {
            other_ = existing;  // the new file takes the place of one that differed only in case
        }
    }
    const std::string folder = folderOf(target_);
    removeDeadTemporariesOnce(folder);
    // An anonymous file where the file system has them: nothing shows in
    // the folder until commit(). A named temporary otherwise.
    int fd = anonymousFilesCanBeLinked() ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode) : -1;
    if (fd < 0) {
        std::string tmpl = joinPath(folder, temporaryPrefix() + "XXXXXX");
        fd = ::mkstemp(tmpl.data());
        if (fd < 0) throw fileErrorOf(errno, name);
        temp_ = tmpl;
    }
    int error = 0;
    if (!writeAll(fd, bytes) || ::fchmod(fd, mode) != 0 || (flush_ == Flush::toDisk && ::fsync(fd) != 0)) error = errno;
    if (error == 0 && temp_.empty()) {
        anonymous_ = fd;  // kept open: commit() links it by its descriptor
        return;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) {
        if (!temp_.empty()) ::unlink(temp_.c_str());
        temp_.clear();
        throw fileErrorOf(error, name);
    }
}

ReplacementFile::~ReplacementFile() {
    if (anonymous_ >= 0) ::close(anonymous_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void ReplacementFile::nameTemporary() {
    if (anonymous_ < 0) return;
    // A link cannot replace a file: the anonymous file takes a temporary's
    // name first, and putInPlace's rename puts it in place.
    const std::string path = unusedTemporaryName(folderOf(target_));
    const bool linked = linkAnonymousFile(anonymous_, path);
    const int error = errno;
    ::close(anonymous_);
    anonymous_ = -1;
    if (!linked) throw fileErrorOf(error, name_);
    temp_ = path;
}

void ReplacementFile::putInPlace() {
    if (::rename(temp_.c_str(), target_.c_str()) != 0) throw fileErrorOf(errno, name_);
    temp_.clear();
    if (!other_.empty()) ::unlink(other_.c_str());
}

void ReplacementFile::flushIfAsked() {
    if (flush_ == Flush::toDisk) flushFolder(folderOf(target_));
}

void ReplacementFile::commit() {
    nameTemporary();
    putInPlace();
    flushIfAsked();
}

void writeWholeFile(const std::string& name, const std::string& bytes) { ReplacementFile(name, bytes).commit(); }

void writeFilesTogether(const std::vector<NamedBytes>& files) {
    std::deque<ReplacementFile> written;
    for (const NamedBytes& f : files) written.emplace_back(f.name, f.bytes);
    for (ReplacementFile& f : written) f.nameTemporary();
    for (ReplacementFile& f : written) f.putInPlace();
    for (ReplacementFile& f : written) f.flushIfAsked();
}

void appendToFile(const std::string& name, const std::string& bytes) {
    std::string dir, base;
    splitPath(name, dir, base);
    std::string path = findEntryInFolder(dir, base);
    const bool created = path.empty();
    if (created) path = name;
    requireWritableFileOrNothing(path, name);
    // Without blocking: a pipe put in the file's place after the check is
    // refused below, not waited on (a pipe without a reader fails at once).
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, newFileMode());
    if (fd < 0) {
        const int error = errno;
        requireWritableFileOrNothing(path, name);
        throw fileErrorOf(error, name);
    }
    struct stat st;
    int error = ::fstat(fd, &st) == 0 ? 0 : errno;
    if (error == 0 && !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw notRegularFileError(st.st_mode, name);
    }
    if (error == 0 && (!writeAll(fd, bytes) || ::fsync(fd) != 0)) {
        error = errno;
        if (created)
            ::unlink(path.c_str());
        else if (::ftruncate(fd, st.st_size) != 0)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) throw fileErrorOf(error, name);
}
