// Listing the station folder: every live window of this user, oldest first, and the
// clean-up of what owners that died left behind.
#include "platform/station/StationImpl.h"
#include "platform/station/StationRecord.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

namespace vantrel::station {
namespace {

constexpr int kLeftoverAgeSeconds = 5;  // half-made entries of a creator that died

}  // namespace

std::optional<Station::Impl::Listed> Station::Impl::ReadEntry(Handle handle, const std::string& name) {
  const int fd = openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    close(fd);
    return std::nullopt;
  }
  if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
    // Nobody holds it: its owner is gone. Clear the leftovers.
    UnlinkIfSame(name, st);
    unlinkat(dirFd, SockName(handle).c_str(), 0);
    close(fd);
    return std::nullopt;
  }
  std::optional<Listed> result;
  for (int attempt = 0; attempt < 4 && !result; ++attempt) {
    char buffer[2 * kMaxTextLength + 64];
    const ssize_t n = pread(fd, buffer, sizeof buffer, 0);
    Listed listed;
    listed.info.handle = handle;
    if (n > 0 && DecodeRecord(std::string_view(buffer, static_cast<std::size_t>(n)), listed.created,
                              listed.info.className, listed.info.text))
      result = std::move(listed);
    else
      sched_yield();  // the owner may be rewriting its caption
  }
  close(fd);
  return result;
}

std::vector<WindowInfo> Station::Impl::List() {
  std::vector<Listed> found;
  std::vector<std::pair<Handle, std::string>> sockets;
  std::vector<Handle> lockHandles;
  const int dupFd = dup(dirFd);
  DIR* dir = dupFd >= 0 ? fdopendir(dupFd) : nullptr;
  if (!dir) {
    if (dupFd >= 0) close(dupFd);
    return {};
  }
  rewinddir(dir);
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) names.emplace_back(entry->d_name);
  closedir(dir);
  const time_t now = time(nullptr);
  for (const std::string& name : names) {
    if (auto handle = ParseEntryName(name, ".lock")) {
      lockHandles.push_back(*handle);
      if (auto it = own.find(*handle); it != own.end()) {
        found.push_back({it->second.created, {*handle, it->second.className, it->second.text}});
      } else if (auto listed = ReadEntry(*handle, name)) {
        found.push_back(std::move(*listed));
      }
    } else if (auto socketHandle = ParseEntryName(name, ".sock")) {
      sockets.emplace_back(*socketHandle, name);
    } else if (name.rfind(".probe-", 0) == 0) {
      // A runtime folder check's file whose maker died before removing it.
      struct stat st {};
      if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          now - st.st_ctime > kLeftoverAgeSeconds)
        UnlinkIfSame(name, st);
    } else if (name.rfind("tmp-", 0) == 0) {
      // An entry whose creator died before linking it in place.
      struct stat st {};
      if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          now - st.st_ctime > kLeftoverAgeSeconds) {
        const int fd = openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
          if (flock(fd, LOCK_SH | LOCK_NB) == 0) UnlinkIfSame(name, st);
          close(fd);
        }
      }
    }
  }
  // Sockets without an entry, left by a creator that died between bind and link.
  for (const auto& [handle, name] : sockets) {
    if (own.count(handle) || std::find(lockHandles.begin(), lockHandles.end(), handle) != lockHandles.end())
      continue;
    struct stat st {};
    if (fstatat(dirFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        now - st.st_ctime > kLeftoverAgeSeconds)
      UnlinkIfSame(name, st);
  }
  std::sort(found.begin(), found.end(), [](const Listed& a, const Listed& b) {
    return a.created != b.created ? a.created < b.created : a.info.handle < b.info.handle;
  });
  lastListing.clear();
  std::vector<WindowInfo> result;
  result.reserve(found.size());
  for (Listed& listed : found) {
    lastListing[listed.info.handle] = listed.info;
    result.push_back(std::move(listed.info));
  }
  return result;
}

std::optional<WindowInfo> Station::Impl::Describe(Handle handle) {
  if (auto it = own.find(handle); it != own.end())
    return WindowInfo{handle, it->second.className, it->second.text};
  if (auto it = lastListing.find(handle); it != lastListing.end()) return it->second;
  if (auto listed = ReadEntry(handle, LockName(handle))) return listed->info;
  return std::nullopt;
}

}  // namespace vantrel::station
