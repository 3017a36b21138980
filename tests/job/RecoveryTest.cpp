// The recovery copy: where it lives, its private folders, and that what is
// written comes back with the job's own file.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "job/Recovery.h"
#include "tests/job/JobTestFiles.h"

using jobtest::ReadBytes;
using jobtest::ScratchFolder;
using jobtest::WriteBytes;

namespace {

// Each row gives the two folders and the path expected from them. An absolute state folder wins,
// even with no home; a null, empty or relative one falls back to .local/state under an absolute
// home. With "state" and "home/kim" neither is absolute, and the path is empty. A slash at the end
// is not doubled: "/" gives "/vantrel/recovery.vantrel".
TEST(RecoveryPath, Rules) {
  const struct {
    const char* stateHome;
    const char* home;
    const char* path;
  } rows[] = {
      {"/srv/state", "/home/kim", "/srv/state/vantrel/recovery.vantrel"},
      {"/srv/state/", "/home/kim", "/srv/state/vantrel/recovery.vantrel"},
      {nullptr, "/home/kim", "/home/kim/.local/state/vantrel/recovery.vantrel"},
      {"", "/home/kim", "/home/kim/.local/state/vantrel/recovery.vantrel"},
      {"state", "/home/kim", "/home/kim/.local/state/vantrel/recovery.vantrel"},  // relative: not used
      {"~/state", "/home/kim/", "/home/kim/.local/state/vantrel/recovery.vantrel"},
      {"/", "/home/kim", "/vantrel/recovery.vantrel"},
      {"/srv/state", nullptr, "/srv/state/vantrel/recovery.vantrel"},
      {nullptr, nullptr, ""},
      {"state", "home/kim", ""},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(RecoveryPathFor(row.stateHome, row.home), row.path)
        << (row.stateHome ? row.stateHome : "(unset)") << " " << (row.home ? row.home : "(unset)");
  }
}

// Sets an environment variable for the test's length.
class Environment {
 public:
  Environment(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
    if (const char* old = getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~Environment() {
    // An optional tells a variable that was unset from one set to empty, so each is put back as it
    // was.
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Not copied: the name must outlive this object, as the string literals passed here do.
  const char* name_;
  std::optional<std::string> old_;
};

mode_t ModeOf(const std::string& path) {
  // Zeroed, so that after a failed stat the mode returned is 0, not a stray value.
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  // Drops the file type bits and keeps the permissions with setuid, setgid and sticky, so a stray
  // special bit fails the comparison too.
  return st.st_mode & 07777;
}

TEST(Recovery, WrittenReadAndRemoved) {
  ScratchFolder folder;
  // Neither level exists yet, so the write has to make "state", "deeper" and "vantrel" itself.
  const std::string state = folder / "state/deeper";
  // Declared after the folder and so destroyed before it: the variable is put back before the
  // folder it names is removed.
  Environment stateHome("XDG_STATE_HOME", state.c_str());
  const std::string path = state + "/vantrel/recovery.vantrel";
  ASSERT_EQ(RecoveryPath(), path);

  EXPECT_FALSE(ReadRecovery().found);
  EXPECT_TRUE(RemoveRecovery().ok);  // nothing to remove is no failure

  Job job;
  job.title = "Garage roof";
  job.joints.push_back({"Hip NE", "90", "30", "12' 6\"", "150", "edited", {{"id", "7", ""}}});
  // The quotes and the non-ASCII letter must come back unchanged from the copy's text.
  const std::string jobPath = "/home/kim/Jobs \"2026\"/garage \u00e6.vantrel";
  const JobSaveResult written = WriteRecovery(job, jobPath);
  ASSERT_TRUE(written.ok) << written.message;
  // Every folder it made is private; so is the copy.
  EXPECT_EQ(ModeOf(folder / "state"), 0700u);
  EXPECT_EQ(ModeOf(state), 0700u);
  EXPECT_EQ(ModeOf(state + "/vantrel"), 0700u);
  EXPECT_EQ(ModeOf(path), 0600u);
  // Nothing else may stay beside the copy, such as a temporary file from the writing.
  EXPECT_EQ(jobtest::Names(state + "/vantrel"), std::vector<std::string>{"recovery.vantrel"});

  RecoveredJob recovered = ReadRecovery();
  EXPECT_TRUE(recovered.found);
  ASSERT_TRUE(recovered.read.ok) << recovered.read.message;
  EXPECT_EQ(recovered.read.job, job);
  EXPECT_EQ(recovered.jobPath, jobPath);

  // Written again after the next change: the newest job, and a job never saved.
  job.joints.push_back({"Hip SW", "90", "30", "150", "150", "", {}});
  // The second write must replace the first copy, its job path included: an empty path has to come
  // back empty, not as the earlier one.
  ASSERT_TRUE(WriteRecovery(job, "").ok);
  recovered = ReadRecovery();
  ASSERT_TRUE(recovered.read.ok) << recovered.read.message;
  EXPECT_EQ(recovered.read.job, job);
  EXPECT_EQ(recovered.jobPath, "");

  ASSERT_TRUE(RemoveRecovery().ok);
  EXPECT_FALSE(ReadRecovery().found);
}

TEST(Recovery, UnderHomeWhenTheStateFolderIsRelative) {
  ScratchFolder folder;
  Environment stateHome("XDG_STATE_HOME", "relative/state");
  // HOME points into the scratch folder, so the fallback path cannot touch the real user's
  // recovery copy.
  Environment home("HOME", folder.path().c_str());
  ASSERT_TRUE(WriteRecovery(Job{}, "").ok);
  const std::string path = folder / ".local/state/vantrel/recovery.vantrel";
  // Shows that the copy really is at the fallback path: a missing file would read as "" and fail
  // here.
  EXPECT_EQ(ReadBytes(path).substr(0, 1), "{");
  EXPECT_EQ(ModeOf(folder / ".local"), 0700u);
  EXPECT_TRUE(ReadRecovery().found);
}

TEST(Recovery, DamagedCopyIsFoundButNotRead) {
  ScratchFolder folder;
  Environment stateHome("XDG_STATE_HOME", folder.path().c_str());
  // Made by hand, because WriteBytes creates the file but not its folder.
  ASSERT_EQ(mkdir((folder / "vantrel").c_str(), 0700), 0);
  const std::string path = folder / "vantrel/recovery.vantrel";
  // The text stops inside the joint's name, so the reader has begun a joint when the file ends.
  WriteBytes(path, R"({"format": "vantrel-job", "version": 1, "joints": [{"name": "Hip)");
  const RecoveredJob recovered = ReadRecovery();
  EXPECT_TRUE(recovered.found);
  EXPECT_FALSE(recovered.read.ok);
  EXPECT_EQ(recovered.read.message,
            "Cannot open job \"" + path + "\": the file ends before the job does (it may be cut short).");
  // A failed read hands back an empty job, not the part read before the break.
  EXPECT_EQ(recovered.read.job, Job{});
}

TEST(Recovery, WriteFailsWhereTheStateFolderIsAFile) {
  ScratchFolder folder;
  // A plain file where a folder is needed makes the system refuse any path below it with "Not a
  // directory", whatever rights the test runs with.
  WriteBytes(folder / "state", "a file");
  Environment stateHome("XDG_STATE_HOME", (folder / "state").c_str());
  const JobSaveResult written = WriteRecovery(Job{}, "");
  EXPECT_FALSE(written.ok);
  // The message names the whole path of the copy, not the part of it that is in the way.
  EXPECT_EQ(written.message, "Cannot write the recovery copy \"" + folder.path() +
                                 "/state/vantrel/recovery.vantrel\": Not a directory.");
}

}  // namespace
