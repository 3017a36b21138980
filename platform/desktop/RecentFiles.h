// The desktop's recent files (recently-used.xbel, shared with GTK and KDE
// programs): a job opened or saved is added there, through GLib's
// GBookmarkFile. No Qt.
#pragma once

#include <string>

namespace vantrel::desktop {

inline constexpr const char* kJobMimeType = "application/x-vantrel-job";
// How the desktop names and starts Vantrel for an entry (%f: the file's path).
inline constexpr const char* kRecentApplicationName = "Vantrel";
inline constexpr const char* kRecentApplicationExec = "vantrel %f";

struct RecentResult {
  bool ok = false;
  std::string error;  // why not, no full stop
};

// $XDG_DATA_HOME/recently-used.xbel when XDG_DATA_HOME is an absolute path,
// else ~/.local/share/recently-used.xbel ($HOME, else the user database's home
// folder); "" when there is no home folder.
std::string RecentFilesPath();

// Adds the job file at `jobPath` (made absolute against the current folder)
// to the recent files at `xbelPath`, with the job MIME type and Vantrel as
// its application, or marks it used again when it is there. The file's other
// entries stay as they are; a file that cannot be read as bookmarks is left
// alone (an error, never replaced). The folder is made where it is missing;
// the file is written whole (GLib writes a temporary file and renames it).
RecentResult AddRecentJob(const std::string& jobPath, const std::string& xbelPath = RecentFilesPath());

}  // namespace vantrel::desktop
