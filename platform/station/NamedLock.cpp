/*
 * Turns a path or name into a held flock and a handle for it. LockNamed finds the directory and
 * passes on to LockAt, which opens the file through OpenLockFile, polls for the lock and stores
 * the descriptor in a process-wide table. The lock lasts as long as that descriptor stays open and
 * locked, so the handle must be kept until it is released or closed.
 */
#include "platform/station/NamedLock.h"

#include "platform/station/RuntimeDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <thread>

namespace vantrel::station {
namespace {

std::map<LockHandle, int>& Handles() {
  // Never destroyed: unit finalisations may still release their locks at exit.
  static auto* handles = new std::map<LockHandle, int>;
  return *handles;
}

// Numbers count up and are not reused, so a stale handle cannot reach a later lock, as a recycled
// descriptor number could.
LockHandle Remember(int fd) {
  static LockHandle next = 0;
  const LockHandle handle = ++next;
  Handles()[handle] = fd;
  return handle;
}

// A slash would lead out of the runtime directory, and a null would cut the path short in open.
bool PlainFileName(const std::string& name) {
  return !name.empty() && name.size() <= 200 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

void SetWhy(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

}  // namespace

int OpenLockFile(const std::string& path, std::string* why) {
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) {
    // Saved because the lstat below may overwrite errno.
    const int err = errno;
    struct stat st {};
    if (err == ELOOP || (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)))
      SetWhy(why, "it is a symbolic link");
    else
      SetWhy(why, std::strerror(err));
    return -1;
  }
  // The checks use the descriptor, so they judge the file actually opened even if the path changes
  // meanwhile. Mask 07177 covers all but the owner's read and write: 0644 leaves 0044 and is
  // narrowed, 0600 leaves 0.
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    SetWhy(why, "it is not a regular file");
  } else if (st.st_uid != geteuid()) {
    SetWhy(why, "it belongs to another user");
  } else if ((st.st_mode & 07177) != 0 && fchmod(fd, 0600) != 0) {
    // Ours but open to others (or with odd bits): narrowed, as a file we made would be.
    SetWhy(why, std::string("cannot narrow its mode: ") + std::strerror(errno));
  } else {
    return fd;
  }
  close(fd);
  return -1;
}

LockAttempt LockAt(const std::string& path, LockMode mode, int waitMs, const std::function<void(int)>& idle) {
  LockAttempt attempt;
  const int fd = OpenLockFile(path, &attempt.why);
  if (fd < 0) {
    attempt.outcome = LockAttempt::Outcome::Refused;
    attempt.why = path + ": " + attempt.why;
    return attempt;
  }
  // Non-blocking, so that the loop below keeps control of the deadline and can call idle.
  const int operation = (mode == LockMode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, waitMs));
  int pauseMs = 1;
  while (flock(fd, operation) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
      attempt.outcome = errno == EWOULDBLOCK ? LockAttempt::Outcome::Busy : LockAttempt::Outcome::Refused;
      attempt.why = errno == EWOULDBLOCK ? "another process holds it" : std::strerror(errno);
      close(fd);
      return attempt;
    }
    if (idle)
      idle(pauseMs);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    // Pauses run 1, 2, 4, 8, 16, then 20 ms. They are not cut to the time left, so a last try may
    // come after the deadline.
    pauseMs = std::min(pauseMs * 2, 20);
  }
  attempt.outcome = LockAttempt::Outcome::Held;
  attempt.handle = Remember(fd);
  return attempt;
}

LockAttempt LockNamed(const std::string& name, LockMode mode, int waitMs,
                      const std::function<void(int)>& idle) {
  LockAttempt attempt;
  if (!PlainFileName(name)) {
    attempt.why = "not a plain file name";
    return attempt;
  }
  const std::string dir = RuntimeDirectory(&attempt.why);
  if (dir.empty()) return attempt;
  return LockAt(dir + "/" + name, mode, waitMs, idle);
}

void ReleaseNamedLock(LockHandle handle) {
  auto it = Handles().find(handle);
  // The descriptor stays in the table, so CloseNamedLock is still needed afterwards.
  if (it != Handles().end()) flock(it->second, LOCK_UN);
}

void CloseNamedLock(LockHandle handle) {
  auto it = Handles().find(handle);
  if (it == Handles().end()) return;
  // The file stays on disk: if it were unlinked, a process with the old file open and one creating
  // it anew could both hold a lock.
  close(it->second);
  Handles().erase(it);
}

}  // namespace vantrel::station
