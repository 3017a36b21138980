// Lock files: a file held with flock. The kernel drops a flock when its holder ends in any
// way, SIGKILL included, so a lock is never left behind by a dead process. Outside tools can
// test one with `flock --nonblock FILE true`, which takes it exclusively for an instant.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vantrel::station {

// Opens (creating it with mode 0600 when missing) the lock file at `path`, never through a
// link, close-on-exec. A regular file of this user that others may read or write is narrowed
// to 0600; a link, anything but a regular file, or another user's file is refused. Returns
// the descriptor, or -1 with the reason in *why.
int OpenLockFile(const std::string& path, std::string* why = nullptr);

// A lock handle of this process; 0 is none.
using LockHandle = std::uintptr_t;

enum class LockMode { Exclusive, Shared };

struct LockAttempt {
  enum class Outcome {
    Held,     // `handle` holds the lock
    Busy,     // another holder kept it for the whole wait
    Refused,  // the file is not one we may use (see `why`)
    NoPlace,  // no usable runtime directory, or not a plain file name (see `why`)
  };
  Outcome outcome = Outcome::NoPlace;
  LockHandle handle = 0;
  std::string why;  // for Refused: "<path>: <reason>"
};

// Takes the lock at `path` in `mode`, trying again for up to `waitMs` while another holder
// keeps it (0: one try). `idle`, when set, is called between tries with the pause it may
// take, so the caller can keep answering its own windows. Locks of one process exclude each
// other like those of two processes.
LockAttempt LockAt(const std::string& path, LockMode mode, int waitMs,
                   const std::function<void(int)>& idle = nullptr);
// The same for a lock file named `name` in the runtime directory.
LockAttempt LockNamed(const std::string& name, LockMode mode, int waitMs,
                      const std::function<void(int)>& idle = nullptr);

// Gives up the lock but keeps the handle.
void ReleaseNamedLock(LockHandle handle);
// Closes the handle (and gives up the lock if still held). Unknown handles are ignored.
void CloseNamedLock(LockHandle handle);

}  // namespace vantrel::station
