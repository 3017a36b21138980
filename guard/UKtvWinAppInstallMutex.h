// The installer-detection lock: every copy holds the lock file named by the application
// identifier, in shared mode, from its first step to its last, so an installer can tell by
// that name alone whether the program runs:
//   flock --nonblock "$XDG_RUNTIME_DIR/<identifier>" true
// fails while any copy lives and succeeds once the last one's windows are gone (also after a
// copy was killed: the kernel drops the lock with its holder). Without a usable
// $XDG_RUNTIME_DIR the file is in the private fallback "~/.cache/vantrel/run/" (see
// RuntimeDir.h). The lock says nothing about which copy runs; the run locks of the instance
// control window decide that.
#pragma once

#include "platform/station/NamedLock.h"

#include <string>

#include "VantrelIdentity.h"

namespace vantrel::guard {

// The identifier of the program: the lock's name and the instance control window's caption.
inline constexpr const char* kApplicationIdentifier = vantrel::ApplicationIdentifier;

// How long a start waits for the lock while another process holds it exclusively. An
// installer's probe holds it for an instant; one that holds it longer is at work, and the
// start then ends with StartExitCode 1.
inline constexpr int kInstallLockWaitMs = 2000;

// The lock held by this copy, or none (0).
extern station::LockHandle AppInstallMutex;

// Takes the lock under `name`, shared, waiting up to kInstallLockWaitMs. Held: the copy
// goes on. Otherwise it says on standard error why: without a usable place for its files
// the copy runs unguarded; a lock file that is a link or another user's is not used; a lock
// kept by another process for the whole wait sets StartExitCode to 1. Call once, at start-up.
void CreateAppInstallMutex(const std::string& name);
// Gives up and closes the held lock, if any. Runs at the program's final clean-up; when the
// program does not call it, the unit's finalisation does.
void ReleaseAppInstallMutex();

// For test programs only: a shorter wait.
void SetInstallLockWaitMs(int ms);

}  // namespace vantrel::guard
