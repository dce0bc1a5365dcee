#include "TemporaryFiles.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <unistd.h>

namespace veridi {
namespace {

// A slot is free, being filled (not yet safe to read in a handler) or holds a path.
enum SlotState : int { Free, Filling, Held };

struct Slot {
    std::atomic<int> state{Free};
    char path[PATH_MAX];
};

// A few writes at a time at most: a program writes one file after another.
Slot heldFiles[8];

void removeAndEnd(int signal) {
    removeTemporaryFilesNow();
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    // Delivered when the handler returns, and then ends the program as the signal does.
    raise(signal);
}

} // namespace

int rememberTemporaryFile(const QByteArray& encodedPath) {
    if (encodedPath.size() >= PATH_MAX)
        return -1;
    for (int i = 0; i < int(std::size(heldFiles)); ++i) {
        int expected = Free;
        if (!heldFiles[i].state.compare_exchange_strong(expected, Filling))
            continue;
        std::memcpy(heldFiles[i].path, encodedPath.constData(), size_t(encodedPath.size()) + 1);
        heldFiles[i].state = Held;
        return i;
    }
    return -1;
}

void forgetTemporaryFile(int slot) {
    if (slot >= 0 && slot < int(std::size(heldFiles)))
        heldFiles[slot].state = Free;
}

void removeTemporaryFilesNow() {
    for (Slot& slot : heldFiles)
        if (slot.state == Held)
            ::unlink(slot.path);
}

void removeTemporaryFilesOnTerminationSignals() {
    struct sigaction action = {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal the program was started to ignore (nohup, a background job) stays ignored.
        struct sigaction current = {};
        if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN)
            sigaction(signal, &action, nullptr);
    }
}

} // namespace veridi
