#include "platform/station/RuntimeDir.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vantrel::station {
namespace {

constexpr const char* kStationFolder = "vantrel-station";
// What a window entry needs at most (two texts of kMaxTextLength and the record around them),
// rounded up to a block.
constexpr std::size_t kProbeBytes = 4096;

std::string& HomeForTests() {
  static std::string home;
  return home;
}

void SetWhy(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

// $HOME when it is an absolute path, as the README and the recovery copy have
// it; the user database only without one.
std::string HomeDirectory() {
  if (!HomeForTests().empty()) return HomeForTests();
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/')
    return found->pw_dir;
  return {};
}

// Makes a file in `dir`, writes `bytes` bytes to it and removes it again: read-only, full
// and out-of-inode file systems all fail here.
bool CanWriteIn(const std::string& dir, std::size_t bytes, std::string* why) {
  unsigned nonce = 0;
  if (getrandom(&nonce, sizeof nonce, 0) != static_cast<ssize_t>(sizeof nonce)) nonce = 0;
  const std::string path = dir + "/.probe-" + std::to_string(getpid()) + "-" + std::to_string(nonce);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    SetWhy(why, "cannot make a file in " + dir + ": " + std::strerror(errno));
    return false;
  }
  bool ok = true;
  if (bytes > 0) {
    const std::string block(bytes, '\0');
    ok = write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size());
    if (!ok) SetWhy(why, "cannot write in " + dir + ": " + std::strerror(errno));
  }
  close(fd);
  unlink(path.c_str());
  return ok;
}

// Whether `dir`, already known to be a private directory of ours, can hold the lock files and
// the station. Removes the station folder again when it was made here and the place fails.
bool CanHoldEntries(const std::string& dir, std::string* why) {
  if (!CanWriteIn(dir, 0, why)) return false;
  const std::string station = dir + "/" + kStationFolder;
  bool created = false;
  if (!EnsurePrivateDirectory(station, why, &created)) return false;
  if (CanWriteIn(station, kProbeBytes, why)) return true;
  if (created) rmdir(station.c_str());
  return false;
}

// A directory we may keep entries in: real directory, ours, nobody else may enter it.
bool PrivateAndShort(const char* path) {
  if (!path || path[0] != '/' || std::strlen(path) > kMaxRuntimeDirLength) return false;
  struct stat st {};
  return lstat(path, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

void SetHomeForTests(const std::string& home) { HomeForTests() = home; }

bool EnsurePrivateDirectory(const std::string& path, std::string* why, bool* created) {
  if (created) *created = false;
  if (path.empty() || path[0] != '/') {
    SetWhy(why, "not an absolute path");
    return false;
  }
  if (mkdir(path.c_str(), 0700) == 0) {
    if (created) *created = true;
  } else if (errno != EEXIST) {
    SetWhy(why, std::string("cannot create ") + path + ": " + std::strerror(errno));
    return false;
  }
  // Check the directory we actually opened, never through a link.
  const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    SetWhy(why, path + " is not a real directory");
    return false;
  }
  struct stat st {};
  bool ok = fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  if (ok && st.st_uid != geteuid()) {
    SetWhy(why, path + " is owned by another user");
    ok = false;
  }
  if (ok && (st.st_mode & 077) != 0 && fchmod(fd, 0700) != 0) {
    SetWhy(why, path + " is open to other users");
    ok = false;
  }
  close(fd);
  return ok;
}

std::string FallbackRuntimeDirectory() {
  const std::string home = HomeDirectory();
  if (home.empty()) return {};
  std::string base = home;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return (base == "/" ? "" : base) + "/" + kFallbackBelowHome;
}

std::string RuntimeDirectory(std::string* why) {
  std::string xdgWhy;
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg) {
    if (PrivateAndShort(xdg) && CanHoldEntries(xdg, &xdgWhy)) return xdg;
    if (xdgWhy.empty()) xdgWhy = std::string(xdg) + " is not a short private directory of this user";
  } else {
    xdgWhy = "XDG_RUNTIME_DIR is not set";
  }
  const std::string fallback = FallbackRuntimeDirectory();
  if (fallback.empty()) {
    SetWhy(why, xdgWhy + "; and this user has no home directory");
    return {};
  }
  if (fallback.size() > kMaxRuntimeDirLength) {
    SetWhy(why, xdgWhy + "; and " + fallback + " is too long");
    return {};
  }
  // Made one level at a time below the home, each level private; what is made here is
  // removed again when the place turns out unusable.
  std::vector<std::string> made;
  std::string level = fallback.substr(0, fallback.size() - std::strlen(kFallbackBelowHome) - 1);
  std::string fallbackWhy;
  bool ok = true;
  for (const char* part : {"/.cache", "/vantrel"}) {
    level += part;
    // The levels above the place itself are kept as they are (the cache may be the user's
    // own link to another disk) when they are ours and closed to writers; missing ones are
    // made private.
    struct stat st {};
    if (stat(level.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 022) != 0) {
        fallbackWhy = level + " is not a directory of this user closed to others";
        ok = false;
        break;
      }
    } else if (mkdir(level.c_str(), 0700) == 0) {
      made.push_back(level);
    } else {
      fallbackWhy = "cannot create " + level + ": " + std::strerror(errno);
      ok = false;
      break;
    }
  }
  bool created = false;
  if (ok && !EnsurePrivateDirectory(fallback, &fallbackWhy, &created)) ok = false;
  if (created) made.push_back(fallback);
  if (ok && CanHoldEntries(fallback, &fallbackWhy)) return fallback;
  for (auto it = made.rbegin(); it != made.rend(); ++it) rmdir(it->c_str());
  SetWhy(why, xdgWhy + "; and " + fallbackWhy);
  return {};
}

}  // namespace vantrel::station
