#include "guard/UKtvWinAppInstallMutex.h"

#include "guard/UtvSysDeclars.h"

#include <algorithm>
#include <cstdio>

namespace vantrel::guard {
namespace {

int installLockWaitMs = kInstallLockWaitMs;

}  // namespace

station::LockHandle AppInstallMutex = 0;

// Must run before CreateAppInstallMutex to have an effect; a negative wait becomes 0.
void SetInstallLockWaitMs(int ms) { installLockWaitMs = std::max(0, ms); }

void CreateAppInstallMutex(const std::string& name) {
  using Outcome = station::LockAttempt::Outcome;
  const station::LockAttempt attempt = station::LockNamed(name, station::LockMode::Shared, installLockWaitMs);
  AppInstallMutex = attempt.handle;
  switch (attempt.outcome) {
    case Outcome::Held:
      break;
    case Outcome::NoPlace:
      // Without a place for the locks a second copy could not be told from the
      // first: this start ends rather than run unguarded beside another.
      std::fprintf(stderr,
                   "vantrel: cannot check for other copies: %s; not starting. Set XDG_RUNTIME_DIR to a "
                   "private folder of yours, or make ~/.cache/vantrel/run one, then start again\n",
                   attempt.why.c_str());
      StartExitCode = 1;
      break;
    case Outcome::Refused:
      std::fprintf(stderr, "vantrel: the installer lock is not used: %s\n", attempt.why.c_str());
      break;
    case Outcome::Busy:
      std::fprintf(stderr,
                   "vantrel: another process (an installer?) holds the lock file %s; start again once "
                   "it has finished\n",
                   name.c_str());
      StartExitCode = 1;
      break;
  }
}

void ReleaseAppInstallMutex() {
  if (AppInstallMutex == 0) return;
  station::ReleaseNamedLock(AppInstallMutex);
  station::CloseNamedLock(AppInstallMutex);
  // Zero makes a second release, such as the finalisation's, do nothing.
  AppInstallMutex = 0;
}

namespace {
// The unit's finalisation: the lock goes last, after everything else of the program.
struct Finalization {
  ~Finalization() { ReleaseAppInstallMutex(); }
} finalization;
}  // namespace

}  // namespace vantrel::guard
