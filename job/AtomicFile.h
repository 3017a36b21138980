// Writing a file whole or not at all.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

// A file's identity and state, to tell whether another program has changed it:
// kept when a job is opened or saved, asked again before the next save.
struct FileState {
  bool exists = false;  // false: there was no file (or it could not be looked at)
  std::uint64_t device = 0, inode = 0;
  std::int64_t size = 0;
  std::int64_t mtimeSeconds = 0, mtimeNanoseconds = 0;
  bool operator==(const FileState&) const = default;
};

// The state of the file at `path` now (a symbolic link followed).
FileState FileStateOf(const std::string& path);
// The state of an open file.
FileState FileStateOf(int fd);
// True when the file at `path` is no longer the one `kept` describes: another
// file in its place, or the same one written since (size or modification
// time), or gone. False when `kept` is of no file and there is none still.
bool FileChangedSince(const std::string& path, const FileState& kept);

struct FileWriteResult {
  bool ok = false;
  std::string error;  // why not, as the system says it ("No space left on device"), no full stop
  FileState state;    // when ok: the new file's
};

// Why a save may not replace the file at `path`, in the words of the error
// above (translated, no full stop): "it is read-only", "it belongs to another
// user", "it is a symbolic link to "X", which does not exist"; empty when it may
// (or there is no file, so a new one is made). WriteFileAtomically refuses by
// the same rules; the window asks first to offer Save as.
std::string ReplaceProblem(const std::string& path);

// Writes `bytes` to a new temporary file beside `path`, syncs it, renames it
// over `path` and syncs the folder. The temporary is made unnamed (O_TMPFILE)
// where the file system allows and named only just before the rename, so a
// killed process leaves nothing; elsewhere it is named (O_EXCL), and the stale
// temporaries of earlier saves of the same file (".NAME.XXXXXXXX", the
// saver's own, locked by no save still running) are removed first. A file
// ReplaceProblem speaks against is not replaced. An existing file's
// permission bits (and owner and group, as far as the system allows) carry over;
// a new file gets `newFileMode` less the umask. A symbolic link at `path` is
// followed, so the file it points to is replaced and the link stays. A failure
// up to the rename removes the temporary file and leaves the old file as it
// was; after it, only the folder's sync can fail (the new file is in place, but
// may not outlast a crash), and that is told as a failure too.
FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                    mode_t newFileMode = 0666);
