#include "guard/UKtvWinAppInstallMutex.h"

namespace vantrel::guard {

station::LockHandle AppInstallMutex = 0;

void CreateAppInstallMutex(const std::string& name) {
  // Copies that start together claim the lock in the same turns in which they check for
  // each other (the instance control window goes on with this turn), so the copy that runs
  // is the one that holds it, not one that finds another copy and ends.
  station::BeginTurn(name);
  // Opening and creating the lock file and taking the lock are one step, so two copies
  // starting together cannot both hold it.
  AppInstallMutex = station::CreateNamedLock(name);
}

void ReleaseAppInstallMutex() {
  if (AppInstallMutex == 0) return;
  station::ReleaseNamedLock(AppInstallMutex);
  station::CloseNamedLock(AppInstallMutex);
  AppInstallMutex = 0;
}

namespace {
// The unit's finalisation: the lock goes last, after everything else of the program.
struct Finalization {
  ~Finalization() { ReleaseAppInstallMutex(); }
} finalization;
}  // namespace

}  // namespace vantrel::guard
