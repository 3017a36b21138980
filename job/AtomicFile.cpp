#include "job/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "calc/Say.h"

namespace {

FileWriteResult Failed(int error) { return {false, std::strerror(error), {}}; }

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

constexpr std::size_t kTailLength = 8;

// The temporaries' names: hidden, after the file (its first 200 bytes), a dot
// and a random tail of letters and digits.
std::string TemporaryPrefix(const std::string& base) { return "." + base.substr(0, 200) + "."; }

bool IsTemporaryOf(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + kTailLength || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// Removes the temporaries an earlier save of the same file left when it was
// killed: ours, regular, and locked by no save still running (each save holds
// a lock on its temporary from the start).
void RemoveStaleTemporaries(int dirFd, const std::string& base) {
  const int scan = openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (scan < 0) return;
  DIR* dir = fdopendir(scan);
  if (!dir) {
    close(scan);
    return;
  }
  const std::string prefix = TemporaryPrefix(base);
  std::vector<std::string> stale;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryOf(name, prefix)) continue;
    const int fd = openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
        flock(fd, LOCK_EX | LOCK_NB) == 0)
      unlinkat(dirFd, name.c_str(), 0);
    close(fd);
  }
  closedir(dir);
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
  std::string name = TemporaryPrefix(base);
  for (unsigned char r : random) name += kLetters[r % (sizeof kLetters - 1)];
  return name;
}

// Why the file `old` (found at `base` in the folder) may not be replaced.
std::string ProblemOf(int dirFd, const std::string& base, const struct stat& old) {
  // Root keeps the owner (fchown); anyone else would take the file over.
  if (old.st_uid != geteuid() && geteuid() != 0)
    return VANTREL_TR("AtomicFile", "it belongs to another user");
  if (!(old.st_mode & S_IWUSR) || (faccessat(dirFd, base.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES))
    return VANTREL_TR("AtomicFile", "it is read-only");
  return {};
}

// The message for a symbolic link at `path` whose file does not exist; empty
// when `path` is no such link.
std::string DanglingLink(const std::string& path) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
  if (stat(path.c_str(), &st) == 0 || errno != ENOENT) return {};
  std::string to(PATH_MAX, '\0');
  const ssize_t n = readlink(path.c_str(), to.data(), to.size());
  to.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  return say::Fill(VANTREL_TR("AtomicFile", "it is a symbolic link to \"%1\", which does not exist"), {to});
}

// Links the unnamed file `fd` into the folder as `name`.
bool LinkUnnamed(int fd, int dirFd, const std::string& name) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, proc.c_str(), dirFd, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
  return errno != EEXIST && linkat(fd, "", dirFd, name.c_str(), AT_EMPTY_PATH) == 0;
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

FileState FileStateOf(int fd) {
  struct stat st {};
  if (fstat(fd, &st) != 0) return {};
  return {true,
          static_cast<std::uint64_t>(st.st_dev),
          static_cast<std::uint64_t>(st.st_ino),
          static_cast<std::int64_t>(st.st_size),
          static_cast<std::int64_t>(st.st_mtim.tv_sec),
          static_cast<std::int64_t>(st.st_mtim.tv_nsec)};
}

FileState FileStateOf(const std::string& path) {
  const int fd = open(path.c_str(), O_PATH | O_CLOEXEC);
  if (fd < 0) return {};
  const FileState state = FileStateOf(fd);
  close(fd);
  return state;
}

bool FileChangedSince(const std::string& path, const FileState& kept) { return FileStateOf(path) != kept; }

std::string ReplaceProblem(const std::string& path) {
  if (std::string dangling = DanglingLink(path); !dangling.empty()) return dangling;
  const std::string target = Destination(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return {};
  struct stat old {};
  std::string problem;
  if (!base.empty() && fstatat(dir, base.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode))
    problem = ProblemOf(dir, base, old);
  close(dir);
  return problem;
}

FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes, mode_t newFileMode) {
  if (std::string dangling = DanglingLink(path); !dangling.empty()) return {false, dangling, {}};
  const std::string target = Destination(path);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  if (base.empty()) return Failed(EISDIR);

  Descriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) return Failed(errno);
  RemoveStaleTemporaries(dir.get(), base);

  struct stat old {};
  const bool replacing = fstatat(dir.get(), base.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (replacing && S_ISDIR(old.st_mode)) return Failed(EISDIR);
  if (replacing && !S_ISREG(old.st_mode))
    return {false, VANTREL_TR("AtomicFile", "it is not a regular file"), {}};
  if (!replacing && errno != ENOENT) return Failed(errno);
  if (replacing) {
    if (std::string problem = ProblemOf(dir.get(), base, old); !problem.empty()) return {false, problem, {}};
  }

  // Private until whole when it replaces a file (whose bits may be narrower);
  // a new file is made with its final bits, the umask taken off by the system.
  // Unnamed where the file system allows: nothing is left if the process dies.
  const mode_t mode = replacing ? 0600 : newFileMode;
  std::string temporary;
  int fd = openat(dir.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
  const bool unnamed = fd >= 0;
  if (!unnamed) {
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
      temporary = TemporaryName(base);
      fd = openat(dir.get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
      if (fd < 0 && errno != EEXIST) return Failed(errno);
    }
    if (fd < 0) return Failed(EEXIST);
  }
  Descriptor file(fd);
  // Held until the end: a later save removes no temporary still being written.
  flock(file.get(), LOCK_EX | LOCK_NB);

  bool named = !unnamed;
  auto fail = [&](int error) {
    if (named) unlinkat(dir.get(), temporary.c_str(), 0);
    if (file.get() >= 0) file.Close();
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
  // Named only now, for the rename (a link cannot replace a file); the lock
  // keeps a later save from taking it for stale.
  if (unnamed) {
    for (int attempt = 0; attempt < 100 && !named; ++attempt) {
      temporary = TemporaryName(base);
      if (LinkUnnamed(file.get(), dir.get(), temporary)) {
        named = true;
      } else if (errno != EEXIST) {
        return fail(errno);
      }
    }
    if (!named) return fail(EEXIST);
  }
  const FileState state = FileStateOf(file.get());
  if (renameat(dir.get(), temporary.c_str(), dir.get(), base.c_str()) != 0) return fail(errno);
  named = false;
  if (const int error = file.Close()) return Failed(error);
  // The rename itself lasts only once the folder is synced. Some file systems
  // cannot sync a folder at all (EINVAL); that costs nothing the file had.
  if (fsync(dir.get()) != 0 && errno != EINVAL) return Failed(errno);
  return {true, {}, state};
}
