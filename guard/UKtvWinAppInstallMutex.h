// The installer-detection lock: while a copy runs it holds the named lock whose name is the
// application identifier, so an installer can tell by that name alone that the program
// runs: `flock --nonblock "$XDG_RUNTIME_DIR/D586A4F1-F3F3-47F3-88DE-D32C8EFA0578" true`
// fails while a copy holds it, and succeeds once none does (also after a copy was killed:
// the kernel drops the lock with its holder). Without a usable $XDG_RUNTIME_DIR the file is
// in the private fallback, "${TMPDIR:-/tmp}/vantrel-<uid>/" (see RuntimeDir.h). The lock is
// a signal to the outside only; the program never waits on it.
#pragma once

#include "platform/station/NamedLock.h"
#include "platform/station/StartupTurn.h"

#include <string>

#include "VantrelIdentity.h"

namespace vantrel::guard {

// The identifier of the program: the lock's name and the instance control window's caption.
inline constexpr const char* kApplicationIdentifier = vantrel::ApplicationIdentifier;

// The lock held by this copy, or none (0).
extern station::LockHandle AppInstallMutex;

// Claims the lock under `name`. The copy that finds it free holds it; one that finds it held
// holds nothing. Failures are silent. Call once, at start-up.
void CreateAppInstallMutex(const std::string& name);
// Gives up and closes the held lock, if any. Runs at the program's final clean-up; when the
// program does not call it, the unit's finalisation does.
void ReleaseAppInstallMutex();

}  // namespace vantrel::guard
