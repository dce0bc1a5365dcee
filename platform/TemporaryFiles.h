#pragma once

#include <QByteArray>

namespace veridi {

// The temporary files of whole-file writes under way, so that a termination signal can remove
// them before the program ends: a killed run never leaves one behind.

// Remembers a temporary by its encoded path; the slot to forget it by, or -1 when none is free
// (the temporary is then left to the next start's clean-up).
int rememberTemporaryFile(const QByteArray& encodedPath);
void forgetTemporaryFile(int slot);

// Removes every temporary remembered. Only async-signal-safe calls: it may run in a handler.
void removeTemporaryFilesNow();

// For a program without a window: SIGTERM, SIGINT and SIGHUP remove the temporaries and then end
// the program as the signal would have. A signal ignored when the program started stays ignored.
void removeTemporaryFilesOnTerminationSignals();

} // namespace veridi
