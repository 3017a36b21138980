/*
 * Records a job in the desktop's list of recently used files through GLib. RecentFilesPath finds
 * the list, and AddRecentJob loads it, changes the job's entry and writes the whole list back, so
 * that other entries are kept.
 */
#include "platform/desktop/RecentFiles.h"

#include <glib.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace vantrel::desktop {
namespace {

bool Absolute(const char* path) { return path && path[0] == '/'; }

// Strings from GLib must go back through g_free, not delete.
struct GFree {
  void operator()(void* p) const { g_free(p); }
};
using GString_ = std::unique_ptr<char, GFree>;

struct BookmarksFree {
  void operator()(GBookmarkFile* b) const { g_bookmark_file_free(b); }
};

// Takes over `error` and frees it, so callers must not use it afterwards. With null the message is
// `what` alone.
RecentResult Failed(GError* error, const char* what) {
  RecentResult result;
  result.error = std::string(what) + (error ? std::string(": ") + error->message : std::string());
  if (error) g_error_free(error);
  return result;
}

}  // namespace

std::string RecentFilesPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (Absolute(data)) return std::string(data) + "/recently-used.xbel";
  std::string home;
  if (const char* env = std::getenv("HOME"); Absolute(env)) {
    home = env;
  } else {
    // The entry's strings live in this buffer, so the folder is copied to `home` before the block
    // ends.
    std::vector<char> buffer(16384);
    passwd entry{}, *found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        Absolute(found->pw_dir))
      home = found->pw_dir;
  }
  return home.empty() ? std::string() : home + "/.local/share/recently-used.xbel";
}

RecentResult AddRecentJob(const std::string& jobPath, const std::string& xbelPath) {
  if (xbelPath.empty()) return Failed(nullptr, "there is no home folder for the recent files");
  // A relative job path is resolved against the current folder, because g_filename_to_uri takes
  // only absolute paths.
  const GString_ absolute(g_canonicalize_filename(jobPath.c_str(), nullptr));
  GError* error = nullptr;
  const GString_ uri(g_filename_to_uri(absolute.get(), nullptr, &error));
  if (!uri) return Failed(error, "the job's path is no file address");

  const std::unique_ptr<GBookmarkFile, BookmarksFree> bookmarks(g_bookmark_file_new());
  if (!g_bookmark_file_load_from_file(bookmarks.get(), xbelPath.c_str(), &error)) {
    // Only a file that is not there yet may be started afresh.
    if (!g_error_matches(error, G_FILE_ERROR, G_FILE_ERROR_NOENT))
      return Failed(error, "the recent files cannot be read");
    // GLib wants the error null again before it is passed to another call.
    g_clear_error(&error);
  }
  // Creates the entry when the list has none for this address yet.
  g_bookmark_file_set_mime_type(bookmarks.get(), uri.get(), kJobMimeType);
  // Adds the application or, when it is there, counts one more use; sets the
  // entry's times.
  g_bookmark_file_add_application(bookmarks.get(), uri.get(), kRecentApplicationName, kRecentApplicationExec);

  const GString_ folder(g_path_get_dirname(xbelPath.c_str()));
  // Folders that already exist count as success and keep their permissions; 0700 applies only to
  // those made here.
  if (g_mkdir_with_parents(folder.get(), 0700) != 0)
    return Failed(nullptr, ("cannot make the folder " + std::string(folder.get())).c_str());
  if (!g_bookmark_file_to_file(bookmarks.get(), xbelPath.c_str(), &error))
    return Failed(error, "the recent files cannot be written");
  RecentResult result;
  result.ok = true;
  return result;
}

}  // namespace vantrel::desktop
