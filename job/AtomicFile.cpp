#include "job/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "calc/Say.h"

namespace {

FileWriteResult Failed(int error) { return {false, std::strerror(error)}; }

// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now, giving close's own error (delayed write errors show there).
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// The file a save replaces: a symbolic link is followed to the file it names.
std::string Destination(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return path;
  return resolved;
}

// A name for the temporary file: hidden, after the file, with a random tail.
std::string TemporaryName(const std::string& base) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static unsigned long counter = 0;
  unsigned char random[8] = {};
  if (getrandom(random, sizeof random, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof random)) {
    // Names only need to differ; O_EXCL keeps them from clashing.
    const unsigned long fallback =
        (static_cast<unsigned long>(getpid()) << 32) ^ ++counter ^ static_cast<unsigned long>(time(nullptr));
    std::memcpy(random, &fallback, sizeof random);
  }
  // Short enough for any file system's name length with the tail.
  std::string name = "." + base.substr(0, 200) + ".";
  for (unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

}  // namespace

FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode) {
  const std::string target = Destination(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base.empty()) return Failed(EISDIR);

  Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return Failed(errno);

  struct stat old {};
  const bool replacing = fstatat(dir.get(), base.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return Failed(EISDIR);
  if (replacing && !S_ISREG(old.st_mode))
    return {false, VANTREL_TR("AtomicFile", "it is not a regular file")};
  if (!replacing && errno != ENOENT) return Failed(errno);

  // Private until whole when it replaces a file (whose bits may be narrower);
  // a new file is made with its final bits, the umask taken off by the system.
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(base);
    fd = openat(dir.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                replacing ? 0600 : newFileMode);
    if (fd < 0 && errno != EEXIST) return Failed(errno);
  }
  if (fd < 0) return Failed(EEXIST);
  Descriptor file(fd);

  auto fail = [&](int error) {
    if (file.get() >= 0) file.Close();
    unlinkat(dir.get(), temporary.c_str(), 0);
    return Failed(error);
  };

  if (replacing) {
    // Owner and group first: changing them may clear the set-id bits.
    struct stat now {};
    if (fstat(file.get(), &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid)) {
      if (fchown(file.get(), old.st_uid, old.st_gid) != 0) {
        // Not allowed to give the file away: keep at least the group if we may.
        (void)!fchown(file.get(), static_cast<uid_t>(-1), old.st_gid);
      }
    }
    if (fchmod(file.get(), old.st_mode & 07777) != 0) return fail(errno);
  }
  if (const int error = WriteAll(file.get(), bytes)) return fail(error);
  if (fsync(file.get()) != 0) return fail(errno);
  if (const int error = file.Close()) return fail(error);
  if (renameat(dir.get(), temporary.c_str(), dir.get(), base.c_str()) != 0) return fail(errno);
  // The rename itself lasts only once the folder is synced. Some file systems
  // cannot sync a folder at all (EINVAL); that costs nothing the file had.
  if (fsync(dir.get()) != 0 && errno != EINVAL) return Failed(errno);
  return {true, {}};
}
