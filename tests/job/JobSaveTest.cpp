// Saving jobs: whole or not at all. A save that fails (a full file system, a
// write cut short, a folder that is gone) says why and leaves the old file as it
// was, with no temporary file left behind; a save that succeeds keeps the old
// file's permission bits.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "job/JobFile.h"
#include "tests/job/JobTestFiles.h"

using jobtest::Data;
using jobtest::Names;
using jobtest::ReadBytes;
using jobtest::ScratchFolder;
using jobtest::WriteBytes;

namespace {

Job SmallJob() {
  Job job;
  job.title = "Shed";
  // The texts are in the order name, A, b, a1, a2, note; the last braces leave the joint without
  // kept keys.
  job.joints.push_back({"Hip NE", "90", "30", "150", "150", "", {}});
  return job;
}

// About 1.3 MB.
Job BigJob() {
  Job job;
  job.title = "Barn";
  // Joints are named from 1, so index 4,999 is "Joint 5000", the same number that messages use.
  for (int i = 0; i < 10'000; ++i)
    job.joints.push_back(
        {"Joint " + std::to_string(i + 1), "135", "6 1/2", "12' 6\"", "150.25", "a note", {}});
  return job;
}

// Masks off the file type and leaves the permission, set-id and sticky bits. It follows symbolic
// links. The check is an EXPECT because gtest's ASSERT cannot be used in a function that returns a
// value; if stat fails, the result is 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

TEST(JobSave, SavedFileIsTheLiteralLayout) {
  ScratchFolder folder;
  const JobReadResult read = ReadJobFile(Data("garage-roof.vantrel"));
  ASSERT_TRUE(read.ok) << read.message;
  const std::string path = folder / "roof.vantrel";
  const JobSaveResult saved = SaveJobFile(path, read.job);
  ASSERT_TRUE(saved.ok) << saved.message;
  EXPECT_EQ(ReadBytes(path), ReadBytes(Data("garage-roof.vantrel")));
  // The saved file is alone in its folder, so no temporary file was left beside it.
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"roof.vantrel"});
}

// Mounts a 64 KiB tmpfs where the test may (root with CAP_SYS_ADMIN) and fills it.
TEST(JobSave, FullFileSystemLeavesTheOldFile) {
  ScratchFolder folder;
  const std::string small = folder / "small";
  ASSERT_EQ(mkdir(small.c_str(), 0700), 0);
  // Needs a privilege that many machines do not give, so a failed mount skips the test.
  if (mount("tmpfs", small.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=0700") != 0)
    GTEST_SKIP() << "cannot mount a 64 KiB tmpfs here (" << std::strerror(errno)
                 << "); WriteCutShortLeavesTheOldFile covers the failure path on every machine";
  // Declared after the folder and so destroyed before it: the file system is gone when the folder
  // is cleaned up, also when an assertion ends the test early.
  struct Unmount {
    std::string at;
    // A detached unmount succeeds even while something still uses the file system.
    ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
  } unmount{small};

  const std::string path = small + "/roof.vantrel";
  ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);
  const std::string before = ReadBytes(path);
  // About 1.3 MB cannot fit into 64 KiB, so the save runs out of space partway.
  const JobSaveResult saved = SaveJobFile(path, BigJob());
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.message, "Cannot save job \"" + path + "\": No space left on device.");
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(Names(small), std::vector<std::string>{"roof.vantrel"});
  // The space the attempt took is given back: the small job saves again.
  EXPECT_TRUE(SaveJobFile(path, SmallJob()).ok);
}

// A write cut short by the file size limit (SIGXFSZ ignored, so write gives
// EFBIG): the same failure path as a full disk, on every machine.
TEST(JobSave, WriteCutShortLeavesTheOldFile) {
  ScratchFolder folder;
  const std::string path = folder / "roof.vantrel";
  ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);
  const std::string before = ReadBytes(path);
  // The small job must lie below the limit and the big one far above it, so that only the second
  // save is cut.
  ASSERT_LT(before.size(), 8192u);

  // By default SIGXFSZ ends the process, which would take the whole test program with it.
  struct sigaction ignore {
  }, previousAction{};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previousAction), 0);
  rlimit previousLimit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previousLimit), 0);
  // Lowers the soft limit only. With the hard limit unchanged, the old value can be set again
  // without privileges.
  const rlimit limit{8192, previousLimit.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  const JobSaveResult saved = SaveJobFile(path, BigJob());
  // Both settings hold for the whole process, so they are put back before the checks, whose output
  // might itself go to a file. The limit goes first: with the signal restored but the limit still
  // low, a long write would end the process.
  setrlimit(RLIMIT_FSIZE, &previousLimit);
  sigaction(SIGXFSZ, &previousAction, nullptr);

  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.message, "Cannot save job \"" + path + "\": File too large.");
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"roof.vantrel"});
}

TEST(JobSave, FailingSaveLeavesTheOldFile) {
  ScratchFolder folder;
  // Made and removed again, so the path surely does not exist.
  const std::string gone = folder / "gone";
  ASSERT_EQ(mkdir(gone.c_str(), 0700), 0);
  ASSERT_EQ(rmdir(gone.c_str()), 0);
  const std::string plainFile = folder / "plain";
  WriteBytes(plainFile, "not a folder");
  const std::string aFolder = folder / "folder.vantrel";
  ASSERT_EQ(mkdir(aFolder.c_str(), 0700), 0);
  const std::string existing = folder / "roof.vantrel";
  ASSERT_TRUE(SaveJobFile(existing, SmallJob()).ok);
  const std::string before = ReadBytes(existing);

  struct Row {
    std::string path;
    std::string reason;
  };
  std::vector<Row> rows = {
      {gone + "/roof.vantrel", "No such file or directory."},
      {plainFile + "/roof.vantrel", "Not a directory."},
      {aFolder, "Is a directory."},
  };
  Job unsaveable = BigJob();
  // Index 4,999 is told as joint 5000. A bad joint in the middle shows that the job is checked
  // beyond its start.
  unsaveable.joints[4'999].name = "Hip\nNE";
  // A job that would not read back is not written at all.
  const JobSaveResult refused = SaveJobFile(existing, unsaveable);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.message,
            "Cannot save job \"" + existing +
                "\": joint 5000 (\"Hip\\nNE\"): the name holds a control character (line break).");
  for (const auto& row : rows) {
    const JobSaveResult saved = SaveJobFile(row.path, BigJob());
    EXPECT_FALSE(saved.ok) << row.path;
    EXPECT_EQ(saved.message, "Cannot save job \"" + row.path + "\": " + row.reason);
  }
  EXPECT_EQ(ReadBytes(existing), before);
  // The three things the test made and nothing else: no temporary file, and the missing folder was
  // not created.
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"folder.vantrel", "plain", "roof.vantrel"}));
  // A save onto a folder must not leave anything inside it.
  EXPECT_TRUE(Names(aFolder).empty());
}

TEST(JobSave, ReadOnlyFolder) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ScratchFolder folder;
  const std::string path = folder / "roof.vantrel";
  ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);
  const std::string before = ReadBytes(path);
  // The folder can be listed and entered but takes no new entries. The file itself stays writable,
  // so the refusal comes from the folder.
  ASSERT_EQ(chmod(folder.path().c_str(), 0500), 0);
  const JobSaveResult saved = SaveJobFile(path, BigJob());
  // Put back before the checks, so that the scratch folder can be emptied afterwards.
  chmod(folder.path().c_str(), 0700);
  EXPECT_EQ(saved.message, "Cannot save job \"" + path + "\": Permission denied.");
  EXPECT_EQ(ReadBytes(path), before);
}

TEST(JobSave, PermissionBitsAreKept) {
  ScratchFolder folder;
  for (const mode_t mode : {0600, 0640, 0644, 0664, 0604, 0755}) {  // a read-only file is not replaced
    const std::string path = folder / ("roof-" + std::to_string(mode) + ".vantrel");
    ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    Job changed = SmallJob();
    changed.joints.push_back({"Hip SW", "90", "30", "150", "150", "", {}});
    const JobSaveResult saved = SaveJobFile(path, changed);
    ASSERT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
    EXPECT_EQ(ReadBytes(path), JobToText(changed));
  }
}

TEST(JobSave, NewFilesGetTheUmask) {
  ScratchFolder folder;
  // umask returns the old value only when a new one is set, so this call is there to fetch it.
  const mode_t previous = umask(0);
  // Each mode is 0666 without the bits of the umask: 0666 without 027 is 0640.
  const struct {
    mode_t umask;
    mode_t mode;
  } rows[] = {{022, 0644}, {077, 0600}, {002, 0664}, {027, 0640}};
  for (const auto& row : rows) {
    umask(row.umask);
    const std::string path = folder / ("new-" + std::to_string(row.umask) + ".vantrel");
    const JobSaveResult saved = SaveJobFile(path, SmallJob());
    // Not an ASSERT, which would leave the test before the old umask is restored below.
    EXPECT_TRUE(saved.ok) << saved.message;
    EXPECT_EQ(ModeOf(path), row.mode) << std::oct << row.umask;
  }
  umask(previous);
}

TEST(JobSave, OwnerIsKept) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  ScratchFolder folder;
  const std::string path = folder / "roof.vantrel";
  ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);
  // Plain numbers; no such user or group has to exist.
  ASSERT_EQ(chown(path.c_str(), 1234, 5678), 0);
  // A file newly made by root belongs to root, so a save that replaces the file has to hand over
  // the owner and group.
  ASSERT_TRUE(SaveJobFile(path, BigJob()).ok);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 1234u);
  EXPECT_EQ(st.st_gid, 5678u);
}

// Saving through a symbolic link replaces the file it points to; the link stays.
TEST(JobSave, SymbolicLinkIsFollowed) {
  ScratchFolder folder;
  const std::string real = folder / "real.vantrel";
  const std::string link = folder / "link.vantrel";
  ASSERT_TRUE(SaveJobFile(real, SmallJob()).ok);
  // The target is relative and counts from the link's own folder, not from the working directory,
  // so the save has to resolve it there.
  ASSERT_EQ(symlink("real.vantrel", link.c_str()), 0);
  const JobSaveResult saved = SaveJobFile(link, BigJob());
  ASSERT_TRUE(saved.ok) << saved.message;
  struct stat st {};
  // lstat looks at the link itself, where stat would report the file behind it.
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(ReadBytes(real), JobToText(BigJob()));
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{"link.vantrel", "real.vantrel"}));
}

TEST(JobSave, WhatIsSavedReadsBack) {
  ScratchFolder folder;
  const std::string path = folder / "barn.vantrel";
  Job job = BigJob();
  // Not the default, so a save or read that dropped the setting would show in the comparison.
  job.lengths = LengthFormat::Inch32;
  job.joints[7].note = "two\nlines\tand a tab";
  ASSERT_TRUE(SaveJobFile(path, job).ok);
  const JobReadResult read = ReadJobFile(path);
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(read.job, job);
}

// A read-only file and another user's file are not replaced, with why; the
// window can ask the same first. A dangling link is told as what it is.
TEST(JobSave, ReadOnlyForeignAndDanglingAreRefused) {
  ScratchFolder folder;
  for (const mode_t mode : {0400, 0444, 0555}) {
    const std::string path = folder / ("ro-" + std::to_string(mode) + ".vantrel");
    ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    const std::string before = ReadBytes(path);
    EXPECT_EQ(ReplaceProblem(path), "it is read-only");
    EXPECT_EQ(SaveJobFile(path, BigJob()).message, "Cannot save job \"" + path + "\": it is read-only.");
    EXPECT_EQ(ReadBytes(path), before);
  }
  const std::string link = folder / "dangling.vantrel";
  ASSERT_EQ(symlink("gone/roof.vantrel", link.c_str()), 0);
  const std::string dangling = "it is a symbolic link to \"gone/roof.vantrel\", which does not exist";
  EXPECT_EQ(ReplaceProblem(link), dangling);
  EXPECT_EQ(SaveJobFile(link, SmallJob()).message, "Cannot save job \"" + link + "\": " + dangling + ".");
  EXPECT_EQ(ReplaceProblem(folder / "new.vantrel"), "");
  EXPECT_EQ(ReplaceProblem(folder / "ro-256.vantrel"), "it is read-only");

  // Another user's file in a folder all may write: a process of a user other
  // than the file's (root can give the file back, so it saves as before).
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run a process as another user";
  ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
  const std::string foreign = folder / "foreign.vantrel";
  ASSERT_TRUE(SaveJobFile(foreign, SmallJob()).ok);
  ASSERT_EQ(chmod(foreign.c_str(), 0666), 0);
  const std::string before = ReadBytes(foreign);
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    const std::string message = ReplaceProblem(foreign) + "|" + SaveJobFile(foreign, BigJob()).message;
    (void)!write(fds[1], message.data(), message.size());
    _exit(0);
  }
  close(fds[1]);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  chmod(folder.path().c_str(), 0700);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(said,
            "it belongs to another user|Cannot save job \"" + foreign + "\": it belongs to another user.");
  EXPECT_EQ(ReadBytes(foreign), before);
  struct stat st {};
  ASSERT_EQ(stat(foreign.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
}

// The file's state when opened or saved tells whether another program has
// changed it since: written again (even to the same size), replaced, gone.
TEST(JobSave, ChangesSinceOpenedOrSavedAreSeen) {
  ScratchFolder folder;
  const std::string path = folder / "roof.vantrel";
  const JobSaveResult saved = SaveJobFile(path, SmallJob());
  ASSERT_TRUE(saved.ok);
  EXPECT_TRUE(saved.state.exists);
  EXPECT_EQ(saved.state, FileStateOf(path));
  EXPECT_FALSE(FileChangedSince(path, saved.state));
  const JobReadResult opened = ReadJobFile(path);
  ASSERT_TRUE(opened.ok);
  EXPECT_EQ(opened.state, saved.state);

  // The same bytes written again by another program: the time has changed.
  const std::string bytes = ReadBytes(path);
  timespec times[2] = {{0, UTIME_OMIT}, {saved.state.mtimeSeconds, saved.state.mtimeNanoseconds + 1}};
  if (times[1].tv_nsec >= 1'000'000'000) times[1] = {saved.state.mtimeSeconds + 1, 0};
  { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  EXPECT_TRUE(FileChangedSince(path, saved.state));
  // Another file put in its place with the old time and size.
  const JobReadResult again = ReadJobFile(path);
  const std::string other = folder / "other";
  { std::ofstream(other, std::ios::binary) << bytes; }
  const timespec same[2] = {{0, UTIME_OMIT}, {again.state.mtimeSeconds, again.state.mtimeNanoseconds}};
  ASSERT_EQ(utimensat(AT_FDCWD, other.c_str(), same, 0), 0);
  ASSERT_EQ(rename(other.c_str(), path.c_str()), 0);
  EXPECT_TRUE(FileChangedSince(path, again.state));
  // Our own save is no change; a removed file is.
  const JobSaveResult ours = SaveJobFile(path, BigJob());
  EXPECT_FALSE(FileChangedSince(path, ours.state));
  ASSERT_EQ(unlink(path.c_str()), 0);
  EXPECT_TRUE(FileChangedSince(path, ours.state));
  EXPECT_FALSE(FileChangedSince(path, FileState{}));  // never saved, and still no file
}

// A save leaves no temporary, and removes the stale temporaries of earlier
// saves of the same file that are no longer being written (a lock tells).
TEST(JobSave, StaleTemporariesAreRemoved) {
  ScratchFolder folder;
  const std::string path = folder / "roof.vantrel";
  ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);
  for (const char* name : {".roof.vantrel.aB3dE5gH", ".roof.vantrel.Zz9yY8xX", ".roof.vantrel.locked1A",
                           ".roof.vantrel.short", ".other.vantrel.aB3dE5gH", "roof.vantrel.aB3dE5gH"}) {
    std::ofstream(folder / name) << "partial";
  }
  const int held = open((folder / ".roof.vantrel.locked1A").c_str(), O_RDONLY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);  // a save still running
  ASSERT_TRUE(SaveJobFile(path, BigJob()).ok);
  close(held);
  EXPECT_EQ(Names(folder.path()),
            (std::vector<std::string>{".other.vantrel.aB3dE5gH", ".roof.vantrel.locked1A",
                                      ".roof.vantrel.short", "roof.vantrel", "roof.vantrel.aB3dE5gH"}));
  ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);  // its lock gone: stale now
  EXPECT_EQ(Names(folder.path()), (std::vector<std::string>{".other.vantrel.aB3dE5gH", ".roof.vantrel.short",
                                                            "roof.vantrel", "roof.vantrel.aB3dE5gH"}));
}

// A real process killed at random moments of 200 saves: the file is always a
// whole job, and no temporary outlives it (the next save finds none to remove
// but the one a kill between naming and renaming may leave, and removes it).
TEST(JobSave, KilledDuringSavesLeavesNoTemporary) {
  ScratchFolder folder;
  const std::string path = folder / "roof.vantrel";
  ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);
  std::mt19937 random(29);
  std::size_t leftBefore = 0;
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t child = fork();
    if (child == 0) {
      Job job = BigJob();
      for (unsigned i = 0;; ++i) {
        job.title = "save " + std::to_string(i);
        SaveJobFile(path, job);
      }
    }
    ASSERT_GT(child, 0);
    usleep(std::uniform_int_distribution<useconds_t>(200, 20'000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    leftBefore += Names(folder.path()).size() - 1;
    const JobReadResult read = ReadJobFile(path);
    ASSERT_TRUE(read.ok) << read.message;
  }
  std::cout << "names beside the file after the kills, before the next save: " << leftBefore << "\n";
  ASSERT_TRUE(SaveJobFile(path, SmallJob()).ok);
  EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"roof.vantrel"});
}

}  // namespace
