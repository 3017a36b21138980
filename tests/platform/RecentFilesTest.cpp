// The desktop's recent files: a job added to a real recently-used.xbel, read
// back with GLib as another desktop program reads it; other programs' entries
// kept; a file that is no bookmark file left alone.
#include <gtest/gtest.h>

#include <glib.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/desktop/RecentFiles.h"
#include "tests/job/JobTestFiles.h"

namespace {

using vantrel::desktop::AddRecentJob;
using vantrel::desktop::RecentFilesPath;

// What a GTK program and a KDE one leave: applications with their counts,
// groups, a private entry and icon metadata.
constexpr const char* kOthers = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/u/Documents/plan.ods" added="2026-12-01T10:00:00.000000Z" modified="2026-12-02T11:00:00.000000Z" visited="2026-12-01T10:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="application/vnd.oasis.opendocument.spreadsheet"/>
        <bookmark:groups>
          <bookmark:group>Office</bookmark:group>
        </bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="LibreOffice" exec="&apos;soffice&apos; %u" modified="2026-12-02T11:00:00.000000Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
  <bookmark href="file:///home/u/Pictures/roof%20plan.png" added="2026-12-03T09:00:00.000000Z" modified="2026-12-03T09:00:00.000000Z" visited="2026-12-03T09:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="image/png"/>
        <bookmark:applications>
          <bookmark:application name="gwenview" exec="gwenview %u" modified="2026-12-03T09:00:00.000000Z" count="1"/>
        </bookmark:applications>
        <bookmark:private/>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

struct Bookmarks {
  GBookmarkFile* file = g_bookmark_file_new();
  bool loaded = false;
  explicit Bookmarks(const std::string& path) {
    GError* error = nullptr;
    loaded = g_bookmark_file_load_from_file(file, path.c_str(), &error);
    if (error) ADD_FAILURE() << path << ": " << error->message;
    g_clear_error(&error);
  }
  ~Bookmarks() { g_bookmark_file_free(file); }
  std::string Mime(const std::string& uri) {
    char* mime = g_bookmark_file_get_mime_type(file, uri.c_str(), nullptr);
    std::string out = mime ? mime : "";
    g_free(mime);
    return out;
  }
  // The application's stored exec line (with the file put in, as GLib gives
  // it) and its count; count 0 when the entry has no such application.
  std::pair<std::string, unsigned> App(const std::string& uri, const char* name) {
    char* exec = nullptr;
    unsigned count = 0;
    if (!g_bookmark_file_get_application_info(file, uri.c_str(), name, &exec, &count, nullptr, nullptr))
      return {"", 0};
    std::string out = exec ? exec : "";
    g_free(exec);
    return {out, count};
  }
  int Size() { return g_bookmark_file_get_size(file); }
};

std::string Uri(const std::string& path) {
  char* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  std::string out = uri;
  g_free(uri);
  return out;
}

TEST(RecentFiles, ANewFileNamesTheJobItsTypeAndVantrel) {
  jobtest::ScratchFolder folder;
  // A folder that is not there yet, a path relative to the current folder
  // and a name that needs escaping in a URI.
  const std::string xbel = folder / "data/deeper/recently-used.xbel";
  ASSERT_EQ(::chdir(folder.path().c_str()), 0);
  const std::string job = folder / "Hip #2 Süd.vantrel";
  jobtest::WriteBytes(job, "{}");
  const auto added = AddRecentJob("./Hip #2 Süd.vantrel", xbel);
  ASSERT_TRUE(added.ok) << added.error;
  Bookmarks read(xbel);
  ASSERT_TRUE(read.loaded);
  const std::string uri = Uri(job);
  EXPECT_EQ(read.Size(), 1);
  ASSERT_TRUE(g_bookmark_file_has_item(read.file, uri.c_str())) << uri;
  EXPECT_EQ(read.Mime(uri), "application/x-vantrel-job");
  EXPECT_EQ(read.App(uri, "Vantrel"), std::make_pair("vantrel " + job, 1u));
  EXPECT_FALSE(g_bookmark_file_get_is_private(read.file, uri.c_str(), nullptr));
  // Added again: one entry, used twice.
  ASSERT_TRUE(AddRecentJob(job, xbel).ok);
  Bookmarks again(xbel);
  EXPECT_EQ(again.Size(), 1);
  EXPECT_EQ(again.App(uri, "Vantrel").second, 2u);
  // Written whole: no temporary file is left beside it.
  EXPECT_EQ(jobtest::ReadBytes(xbel).empty(), false);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "data/deeper")) {
    (void)entry;
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(RecentFiles, OtherProgramsEntriesStay) {
  jobtest::ScratchFolder folder;
  const std::string xbel = folder / "recently-used.xbel";
  jobtest::WriteBytes(xbel, kOthers);
  const std::string job = folder / "roof.vantrel";
  ASSERT_TRUE(AddRecentJob(job, xbel).ok);
  Bookmarks read(xbel);
  ASSERT_TRUE(read.loaded);
  EXPECT_EQ(read.Size(), 3);
  const std::string ods = "file:///home/u/Documents/plan.ods";
  const std::string png = "file:///home/u/Pictures/roof%20plan.png";
  EXPECT_EQ(read.Mime(ods), "application/vnd.oasis.opendocument.spreadsheet");
  EXPECT_EQ(read.App(ods, "LibreOffice"), std::make_pair("soffice " + ods, 3u));
  // Its exec line as that program wrote it, quotes and all.
  EXPECT_NE(jobtest::ReadBytes(xbel).find("exec=\"&apos;soffice&apos; %u\""), std::string::npos)
      << jobtest::ReadBytes(xbel);
  EXPECT_TRUE(g_bookmark_file_has_group(read.file, ods.c_str(), "Office", nullptr));
  EXPECT_EQ(read.Mime(png), "image/png");
  EXPECT_EQ(read.App(png, "gwenview").second, 1u);
  EXPECT_TRUE(g_bookmark_file_get_is_private(read.file, png.c_str(), nullptr));
  GDateTime* modified = g_bookmark_file_get_modified_date_time(read.file, ods.c_str(), nullptr);
  ASSERT_NE(modified, nullptr);
  EXPECT_EQ(g_date_time_to_unix(modified), 1796209200);  // 2026-12-02T11:00:00Z

  // No one else's application on our entry, ours on no one else's.
  EXPECT_EQ(read.App(Uri(job), "LibreOffice").second, 0u);
  EXPECT_EQ(read.App(ods, "Vantrel").second, 0u);
  EXPECT_EQ(read.Mime(Uri(job)), "application/x-vantrel-job");
}

TEST(RecentFiles, AFileThatIsNoBookmarkFileIsLeftAlone) {
  jobtest::ScratchFolder folder;
  struct Case {
    const char* what;
    std::string bytes;
  };
  for (const Case& c : {Case{"cut short", std::string(kOthers).substr(0, 400)},
                        Case{"not XML", "recently used: roof.vantrel\n"}}) {
    SCOPED_TRACE(c.what);
    const std::string xbel = folder / "recently-used.xbel";
    jobtest::WriteBytes(xbel, c.bytes);
    const auto added = AddRecentJob(folder / "roof.vantrel", xbel);
    EXPECT_FALSE(added.ok);
    EXPECT_NE(added.error.find("cannot be read"), std::string::npos) << added.error;
    EXPECT_EQ(jobtest::ReadBytes(xbel), c.bytes);
  }
  // A folder where the file would go: an error, nothing made.
  ASSERT_EQ(::mkdir((folder / "dir.xbel").c_str(), 0700), 0);
  EXPECT_FALSE(AddRecentJob(folder / "roof.vantrel", folder / "dir.xbel").ok);
}

TEST(RecentFiles, ThePathFollowsXdgDataHome) {
  const char* oldData = getenv("XDG_DATA_HOME");
  const char* oldHome = getenv("HOME");
  const std::string keepData = oldData ? oldData : "", keepHome = oldHome ? oldHome : "";
  setenv("HOME", "/home/tester", 1);
  setenv("XDG_DATA_HOME", "/data/x", 1);
  EXPECT_EQ(RecentFilesPath(), "/data/x/recently-used.xbel");
  setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: not used
  EXPECT_EQ(RecentFilesPath(), "/home/tester/.local/share/recently-used.xbel");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(RecentFilesPath(), "/home/tester/.local/share/recently-used.xbel");
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(RecentFilesPath(), "/home/tester/.local/share/recently-used.xbel");
  oldData ? setenv("XDG_DATA_HOME", keepData.c_str(), 1) : unsetenv("XDG_DATA_HOME");
  oldHome ? setenv("HOME", keepHome.c_str(), 1) : unsetenv("HOME");
}

}  // namespace
