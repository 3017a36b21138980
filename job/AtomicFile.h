// Writing a file whole or not at all.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

struct FileWriteResult {
  bool ok = false;
  std::string error;  // why not, as the system says it ("No space left on device"), no full stop
};

// Writes `bytes` to a new temporary file beside `path` (made with O_EXCL),
// syncs it, renames it over `path` and syncs the folder. An existing file's
// permission bits (and owner and group, as far as the system allows) carry over;
// a new file gets `newFileMode` less the umask. A symbolic link at `path` is
// followed, so the file it points to is replaced and the link stays. A failure
// up to the rename removes the temporary file and leaves the old file as it
// was; after it, only the folder's sync can fail (the new file is in place, but
// may not outlast a crash), and that is told as a failure too.
FileWriteResult WriteFileAtomically(const std::string& path, std::string_view bytes,
                                    mode_t newFileMode = 0666);
