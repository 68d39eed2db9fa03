#pragma once
#include <string>

#include "child.h"

// The printer port "lpt1:" as a text stream: what is written is collected
// and handed to the system print spooler (lp, found on PATH) when the stream
// is closed, waiting for it as `wait` says (ChildStopped when the wait
// stops it). FileError "Device timeout" when there is no spooler or it
// refuses the job (no printer).
class Printer {
public:
    void write(const std::string& bytes) { text_ += bytes; }
    // Sends what was written (nothing when nothing was) and empties the stream.
    void close(const ChildWait& wait = {});
    ~Printer() = default;

private:
    std::string text_;
};
