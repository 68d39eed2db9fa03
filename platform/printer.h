#pragma once
#include <stdexcept>
#include <string>

#include "child.h"

// The print spooler refused the job: what() is what it said (its first line
// of error output), or its exit status when it said nothing.
struct PrinterError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The printer port "lpt1:" as a text stream: what is written is collected
// and handed to the system print spooler (lp, found on PATH) when the stream
// is closed, waiting for it as `wait` says (ChildStopped when the wait
// stops it). FileError "Device timeout" naming "lpt1:" when there is no
// spooler or it cannot be started; PrinterError when it refuses the job.
class Printer {
public:
    void write(const std::string& bytes) { text_ += bytes; }
    // Sends what was written (nothing when nothing was) and empties the stream.
    void close(const ChildWait& wait = {});
    ~Printer() = default;

private:
    std::string text_;
};
