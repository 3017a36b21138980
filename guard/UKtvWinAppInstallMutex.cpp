#include "guard/UKtvWinAppInstallMutex.h"

namespace vantrel::guard {

station::LockHandle AppInstallMutex = 0;

void CreateAppInstallMutex(const std::string& name) {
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
