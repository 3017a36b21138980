#include "platform/station/NamedLock.h"

#include "platform/station/RuntimeDir.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vantrel::station {
namespace {

std::map<LockHandle, int>& Handles() {
  // Never destroyed: unit finalisations may still release their locks at exit.
  static auto* handles = new std::map<LockHandle, int>;
  return *handles;
}

LockHandle Remember(int fd) {
  static LockHandle next = 0;
  LockHandle handle = ++next;
  Handles()[handle] = fd;
  return handle;
}

bool PlainFileName(const std::string& name) {
  return !name.empty() && name.size() <= 200 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

int OpenLockFile(const std::string& path) {
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) return -1;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

LockHandle CreateLockAt(const std::string& path) {
  int fd = OpenLockFile(path);
  if (fd < 0) return 0;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return 0;
  }
  return Remember(fd);
}

LockHandle WaitLockAt(const std::string& path, int waitMs, const std::function<void(int)>& idle) {
  int fd = OpenLockFile(path);
  if (fd < 0) return 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  int pauseMs = 1;
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
      close(fd);
      return 0;
    }
    if (idle) {
      idle(pauseMs);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    pauseMs = std::min(pauseMs * 2, 20);
  }
  return Remember(fd);
}

LockHandle CreateNamedLock(const std::string& name) {
  if (!PlainFileName(name)) return 0;
  std::string dir = RuntimeDirectory();
  if (dir.empty()) return 0;
  return CreateLockAt(dir + "/" + name);
}

void ReleaseNamedLock(LockHandle handle) {
  auto it = Handles().find(handle);
  if (it != Handles().end()) flock(it->second, LOCK_UN);
}

void CloseNamedLock(LockHandle handle) {
  auto it = Handles().find(handle);
  if (it == Handles().end()) return;
  close(it->second);
  Handles().erase(it);
}

}  // namespace vantrel::station
