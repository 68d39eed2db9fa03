#pragma once

// One main program works in a folder at a time: it holds an exclusive flock
// on its working folder itself for as long as it runs. The system releases
// the lock when the program ends, however it ends; no lock file is left
// behind, and a read-only folder can be locked as well.
class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock of the current folder: false when another program holds
    // it. On a file system that keeps no locks there is none to take, and
    // the program goes on without.
    bool take();

private:
    int fd_ = -1;
};
