#include "platform/station/RuntimeDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::station {
namespace {

void SetWhy(std::string* why, std::string text) {
  if (why) *why = std::move(text);
}

// A directory we may keep entries in: real directory, ours, nobody else may enter it.
bool UsableRuntimeDir(const char* path) {
  if (!path || path[0] != '/' || std::strlen(path) > kMaxRuntimeDirLength) return false;
  struct stat st {};
  return lstat(path, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

}  // namespace

bool EnsurePrivateDirectory(const std::string& path, std::string* why) {
  if (path.empty() || path[0] != '/') {
    SetWhy(why, "not an absolute path");
    return false;
  }
  if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    SetWhy(why, std::string("cannot create ") + path + ": " + std::strerror(errno));
    return false;
  }
  // Check the directory we actually opened, never through a link.
  int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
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
  std::string base = "/tmp";
  if (const char* tmp = std::getenv("TMPDIR"); tmp && tmp[0] == '/' && std::strlen(tmp) <= 40) {
    base = tmp;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
  }
  return base + "/vantrel-" + std::to_string(geteuid());
}

std::string RuntimeDirectory(std::string* why) {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg && UsableRuntimeDir(xdg)) return xdg;
  std::string fallback = FallbackRuntimeDirectory();
  if (EnsurePrivateDirectory(fallback, why)) return fallback;
  return {};
}

}  // namespace vantrel::station
