/*
 * The handler stores the signal number in one shared variable, which ordinary code polls and turns
 * into an exception, because throwing inside a handler is not allowed.
 */
#include "termination.h"

#include <signal.h>
#include <unistd.h>

#include <initializer_list>

namespace {

volatile sig_atomic_t noted = 0;

void noteSignal(int signal) { noted = signal; }

}  // namespace

void catchTerminationSignals() {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

void forgetTerminationSignal() { noted = 0; }

void stopIfTerminationRequested() {
    if (noted != 0) throw TerminationRequest{noted};
}

// Default action and unblocking must precede raise; otherwise the noting handler would run again
// or the signal stay pending.
void endBySignal(int signal) {
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}
