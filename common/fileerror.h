#pragma once
#include <sys/types.h>

#include <stdexcept>
#include <string>

// The system's file and device messages.
inline constexpr const char* kFileNotFound = "File not found";
inline constexpr const char* kInputPastEnd = "Input past end of file";
inline constexpr const char* kDiskFull = "Disk full";
inline constexpr const char* kDeviceTimeout = "Device timeout";
inline constexpr const char* kNotANumber = "Text where a number belongs";
inline constexpr const char* kOverflow = "Overflow";
inline constexpr const char* kIllegalFunctionCall = "Illegal function call";
inline constexpr const char* kBadFileName = "Bad file name";
inline constexpr const char* kFileReadOnly = "File is read-only";
// An entry that is no regular file where a file is read, written or appended
// to (a folder says the system's "Is a directory").
inline constexpr const char* kIsNamedPipe = "Is a named pipe, not a file";
inline constexpr const char* kIsDevice = "Is a device, not a file";
inline constexpr const char* kIsSocket = "Is a socket, not a file";

// A file or device error: the system's message and the name of the file.
class FileError : public std::runtime_error {
public:
    FileError(const std::string& message, const std::string& file)
        : std::runtime_error(file.empty() ? message : message + ": " + file),
          message_(message), file_(file) {}
    const std::string& message() const { return message_; }
    const std::string& file() const { return file_; }

private:
    std::string message_;
    std::string file_;
};

// The error of a failed system call on a file: the programs' own messages for
// the cases they have always named (a full disk, a missing file), the
// system's message (strerror) for every other cause.
FileError fileErrorOf(int error, const std::string& file);

// The error of an entry that is no regular file (its st_mode): a folder,
// a named pipe, a device or a socket.
FileError notRegularFileError(mode_t mode, const std::string& file);
