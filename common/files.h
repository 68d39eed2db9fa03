#pragma once
#include <string>
#include <vector>

// File names match without regard to letter case. All names are relative to
// the current folder unless they hold a '/'.

// The name as it stands in the folder, whatever its case; "" when absent.
std::string findFileIgnoringCase(const std::string& name);

// The whole file; FileError "File not found" when there is none. Only
// regular files are read, written and appended to: anything else under the
// name (a named pipe, a device, a socket, a folder) is refused at once with
// what it is, never waited on.
std::string readWholeFile(const std::string& name);

// Read-only files (setup, labels, help): the current folder first, then the
// installed data folder. Returns the path to open; FileError when neither has it.
std::string findDataFile(const std::string& name);
std::string readDataFile(const std::string& name);

// The installed data folders searched after the current folder, those that
// exist, in the order of the search.
std::vector<std::string> dataFolders();

// The folder of the example situations: the installed one, or the build's;
// the folder they are installed in when neither exists.
std::string examplesFolder();

// A file written whole as a temporary in the folder of the file it
// replaces and flushed to disk; commit() renames it into place and flushes
// the folder. Destroyed before commit(), it leaves the earlier file as it
// was. The temporary is an anonymous file where the file system has them,
// invisible until commit(); elsewhere it is named after the machine and the
// process, and the first temporary a process makes in a folder removes
// those that dead processes of the machine left there. A replaced file keeps its permission bits; a symbolic link is
// followed and the file it names is replaced in its own folder; a new file
// gets the permissions of the umask. FileError when the file cannot be
// written ("Disk full" for a full disk, the system's message otherwise) and
// "File is read-only" for an existing file without write permission.
// Files that only pass from one program to the next, and that their reader
// checks, need not reach the disk before the next step: Flush::none leaves
// them to the system's own writing (a killed process still leaves the old
// file or the whole new one).
class ReplacementFile {
public:
    enum class Flush { toDisk, none };
    ReplacementFile(const std::string& name, const std::string& bytes, Flush flush = Flush::toDisk);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    // nameTemporary() and putInPlace() in turn, then the folder flushed.
    void commit();
    // The new file under a temporary name of its folder (the step that can
    // fail for want of room or rights); the earlier file is untouched.
    void nameTemporary();
    // The named temporary renamed into place (an earlier file of the name
    // in another case removed), without flushing the folder.
    void putInPlace();
    // The folder forced to the disk when this file asked for it.
    void flushIfAsked();

private:
    std::string name_;    // as the caller named it, for messages
    std::string target_;  // the path the new file takes
    std::string other_;   // an earlier file of the name in another case, removed on commit
    std::string temp_;    // the named temporary; "" once renamed
    int anonymous_ = -1;  // the anonymous file until commit()
    Flush flush_;
};

// The start of the names of this process's temporaries (files and scratch
// folders), ".zel-tmp-HOST-PID-": six letters or digits complete a name.
std::string temporaryPrefix();

// Removes the temporaries, files and folders with all they hold, that dead
// processes of this machine left in the folder (a process killed between
// writing a file and renaming it, or during a batch).
void removeDeadTemporaries(const std::string& folder);

// Creates or replaces the file (an existing one of any case) with bytes, as
// one ReplacementFile committed at once, so a failed write never destroys
// the earlier file.
void writeWholeFile(const std::string& name, const std::string& bytes);

// Files that belong together (a report and its minute series): each
// written whole as a ReplacementFile and given its temporary name, then all
// renamed into place one right after the other and only then flushed, so
// that a file that cannot be written leaves every earlier one as it was and
// a kill finds the pair half replaced only between two renames. The
// FileError names the file that failed.
struct NamedBytes {
    std::string name, bytes;
};
void writeFilesTogether(const std::vector<NamedBytes>& files);

// Appends bytes to the file (created when absent); an existing file without
// write permission is refused as "File is read-only", whoever runs. When the bytes cannot all
// be written the file is cut back to its earlier length (removed when it was
// new): it holds all of them or none. FileError as above.
void appendToFile(const std::string& name, const std::string& bytes);

// Folder of the running executable.
std::string executableDir();
