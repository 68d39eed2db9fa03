#pragma once

// SIGINT, SIGTERM and SIGHUP end the window programs promptly: the handler
// only notes the signal, and every wait of the programs (for a key, for a
// child program) looks at the note at least every 100 ms and throws a
// TerminationRequest, which unwinds to main; there the main program keeps
// unsaved work and the program ends by the signal.

// Installs the handlers (once, at the start of main).
void catchTerminationSignals();

// Forgets a signal noted: for tests that raise a signal in process.
void forgetTerminationSignal();

// Thrown from a wait once a termination signal came. Not a std::exception, so
// that no operation's error handler takes it for a failure of its own.
struct TerminationRequest {
    int signal;
};

// Throws TerminationRequest when a termination signal came.
void stopIfTerminationRequested();

// Ends the program by the signal with its default action, as if no handler
// had been installed (the parent sees the signal).
[[noreturn]] void endBySignal(int signal);
