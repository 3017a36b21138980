// The recovery copy of a job with unsaved changes: one file under the user's
// state folder, written whole after every change, removed when the job is saved
// or discarded, offered again at the next start.
#pragma once

#include <string>

#include "job/JobFile.h"

inline constexpr const char* kRecoveryFileName = "recovery.vantrel";

// `$XDG_STATE_HOME/vantrel/recovery.vantrel` when XDG_STATE_HOME is an absolute
// path, else `HOME/.local/state/vantrel/recovery.vantrel`; "" when `home` is
// not absolute either. Either may be null.
std::string RecoveryPathFor(const char* stateHome, const char* home);

// The same from the environment; HOME that is not absolute gives way to the
// user's home folder from the password database.
std::string RecoveryPath();

// Writes the job as the recovery copy, the folders made (0700) where missing.
// `jobPath` is the job's own file ("" for a job never saved), given back by
// ReadRecovery.
JobSaveResult WriteRecovery(const Job& job, const std::string& jobPath);

// Removes the recovery copy; no copy is no failure.
JobSaveResult RemoveRecovery();

struct RecoveredJob {
  bool found = false;   // a recovery copy exists
  JobReadResult read;   // the job in it, or why it cannot be read
  std::string jobPath;  // the job's own file, "" for one never saved
};

RecoveredJob ReadRecovery();
