/*
 * Keeps one recovery copy of a job on disk, with writing, removing and reading each working out
 * its path anew from the environment, so no state is held between calls. Writing puts the job's
 * own file name into a copy of the job as an extra kept key; reading takes that key out again and
 * hands the name back beside the job. Failures come back as message texts in the results.
 */
#include "job/Recovery.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "calc/Say.h"
#include "job/AtomicFile.h"
#include "job/JobText.h"

namespace {

// The key of the recovery copy that names the job's own file.
constexpr const char* kRecoveryOfKey = "recovery-of";

bool Absolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The home folder of the effective user, or "" when there is no entry, its folder is not absolute,
// or it needs more than the buffer holds. `pw_dir` points into `buffer`, so it is returned as a
// string of its own.
std::string PasswordHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      Absolute(found->pw_dir))
    return found->pw_dir;
  return {};
}

std::string Folder(const std::string& path) { return path.substr(0, path.rfind('/')); }

// Makes each missing folder of `folder`, private to the user.
int MakeFolders(const std::string& folder) {
  // Starts at 1 to pass over the leading slash: "/a/b" makes "/a" at 2 and "/a/b" at 4, parents
  // first.
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    const std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  // EEXIST is also what mkdir gives for a plain file of that name, so the end result is checked to
  // be a folder.
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

enum class Step { Write, Remove };

// In the language of the installed translator, as the job files' messages.
std::string RecoveryMessage(Step step, const std::string& path, const std::string& reason) {
  return say::Fill(step == Step::Write ? VANTREL_TR("Recovery", "Cannot write the recovery copy \"%1\": %2")
                                       : VANTREL_TR("Recovery", "Cannot remove the recovery copy \"%1\": %2"),
                   {path, reason});
}

}  // namespace

std::string RecoveryPathFor(const char* stateHome, const char* home) {
  std::string base;
  if (Absolute(stateHome))
    base = WithoutTrailingSlashes(stateHome);
  else if (Absolute(home))
    base = WithoutTrailingSlashes(home) + "/.local/state";
  else
    return {};
  // The root alone would give "//vantrel/..."; emptied, it gives "/vantrel/recovery.vantrel".
  if (base == "/") base.clear();
  return base + "/vantrel/" + kRecoveryFileName;
}

std::string RecoveryPath() {
  const char* home = std::getenv("HOME");
  if (Absolute(home)) return RecoveryPathFor(std::getenv("XDG_STATE_HOME"), home);
  const std::string fromPasswords = PasswordHome();
  return RecoveryPathFor(std::getenv("XDG_STATE_HOME"),
                         fromPasswords.empty() ? nullptr : fromPasswords.c_str());
}

JobSaveResult WriteRecovery(const Job& job, const std::string& jobPath) {
  JobSaveResult result;
  const std::string path = RecoveryPath();
  if (path.empty()) {
    result.message = VANTREL_TR("Recovery", "Cannot write the recovery copy: there is no home folder.");
    return result;
  }
  // Checked before anything on disk is touched, so a job with a problem leaves an earlier copy as
  // it was.
  if (std::string problem = JobProblem(job); !problem.empty()) {
    result.message = RecoveryMessage(Step::Write, path, problem);
    return result;
  }
  Job copy = job;
  // Leaves exactly one such key after the push below, since ReadRecovery takes the first it finds.
  std::erase_if(copy.kept, [](const KeptKey& k) { return k.key == kRecoveryOfKey; });
  std::string quoted;
  jobtext::AppendQuoted(quoted, jobPath);
  copy.kept.push_back({kRecoveryOfKey, quoted, ""});
  if (const int error = MakeFolders(Folder(path))) {
    result.message = RecoveryMessage(Step::Write, path, std::string(std::strerror(error)) + ".");
    return result;
  }
  const FileWriteResult written = WriteFileAtomically(path, JobToText(copy), 0600);
  if (!written.ok) {
    result.message = RecoveryMessage(Step::Write, path, written.error + ".");
    return result;
  }
  result.ok = true;
  return result;
}

JobSaveResult RemoveRecovery() {
  JobSaveResult result;
  const std::string path = RecoveryPath();
  if (path.empty() || unlink(path.c_str()) == 0 || errno == ENOENT) {
    result.ok = true;
    return result;
  }
  // Taken before the message is built, as later calls may change errno.
  const std::string reason = std::string(std::strerror(errno)) + ".";
  result.message = RecoveryMessage(Step::Remove, path, reason);
  return result;
}

RecoveredJob ReadRecovery() {
  RecoveredJob recovered;
  const std::string path = RecoveryPath();
  struct stat st {};
  // Only a missing file counts as no copy; with any other lstat error `found` is set and the read
  // gives the outcome.
  if (path.empty() || (lstat(path.c_str(), &st) != 0 && errno == ENOENT)) return recovered;
  recovered.found = true;
  recovered.read = ReadJobFile(path);
  if (!recovered.read.ok) return recovered;
  auto& kept = recovered.read.job.kept;
  for (auto it = kept.begin(); it != kept.end(); ++it) {
    if (it->key != kRecoveryOfKey) continue;
    // Kept values are written by the reader itself, so only its escapes occur.
    recovered.jobPath = jobtext::Unquoted(it->value);
    // Erasing invalidates `it`, so the loop must end here.
    kept.erase(it);
    break;
  }
  return recovered;
}
