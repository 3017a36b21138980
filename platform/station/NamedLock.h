// Named locks: a file in the runtime directory held with an exclusive flock.
//
// The kernel drops a flock when its holder ends in any way, SIGKILL included, so a lock is
// never left behind by a dead process. Outside tools can test one with
// `flock --nonblock FILE true`.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vantrel::station {

// Opens (creating it with mode 0600 when missing) the lock file at `path`, never through a
// link, close-on-exec. Refuses a file that is not a regular file of this user or that others
// may read or write. Returns the descriptor, or -1.
int OpenLockFile(const std::string& path);

// A lock handle of this process; 0 is none.
using LockHandle = std::uintptr_t;

// Open and create in one step, then try the exclusive lock once without waiting. Returns a
// handle holding the lock, or 0 when another holder has it, `name` is not a plain file name,
// or the runtime directory is unusable. Locks of one process also exclude each other.
LockHandle CreateNamedLock(const std::string& name);
// The same for a lock file given by its full path.
LockHandle CreateLockAt(const std::string& path);
// As CreateLockAt, but waits up to `waitMs` for the holder to let go, calling `idle` (when
// set) between tries so the caller can keep answering its own windows. Returns 0 when the
// wait ran out.
LockHandle WaitLockAt(const std::string& path, int waitMs, const std::function<void(int)>& idle);
// Gives up the lock but keeps the handle.
void ReleaseNamedLock(LockHandle handle);
// Closes the handle (and gives up the lock if still held). Unknown handles are ignored.
void CloseNamedLock(LockHandle handle);

}  // namespace vantrel::station
