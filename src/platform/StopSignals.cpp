/*
 * The handler only sets an atomic flag that the message pump polls; a second signal restores the
 * default action and raises itself again, ending the program at once.
 */
#include "platform/StopSignals.h"

#include <atomic>
#include <csignal>

namespace {

std::atomic<bool> requested{false};

extern "C" void requestStop(int signal) {
    if (requested) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    requested = true;
}

}  // namespace

void catchStopSignals() {
    for (const int signal : {SIGHUP, SIGTERM, SIGINT}) std::signal(signal, requestStop);
}

bool stopRequested() { return requested; }
