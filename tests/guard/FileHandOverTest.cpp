// The file a later start hands over: the checks where it is sent and where it arrives,
// and that a path of the longest length travels whole.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "guard/FileHandOver.h"
#include "platform/station/Wire.h"

namespace {

using namespace vantrel;

// Gives each test a fresh folder with one entry of each kind the checks must tell apart: a regular
// file, a link to it, a named pipe and a directory.
class FileHandOver : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/vantrel-handover-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    folder_ = folder;
    file_ = folder_ + "/roof.vantrel";
    // The stream is a temporary, so the file is written and closed at the end of this statement.
    std::ofstream(file_) << "{}\n";
    ASSERT_EQ(symlink(file_.c_str(), (folder_ + "/link.vantrel").c_str()), 0);
    ASSERT_EQ(mkfifo((folder_ + "/pipe.vantrel").c_str(), 0600), 0);
    ASSERT_EQ(mkdir((folder_ + "/folder.vantrel").c_str(), 0700), 0);
  }
  void TearDown() override {
    for (const char* name : {"/roof.vantrel", "/link.vantrel", "/pipe.vantrel"})
      unlink((folder_ + name).c_str());
    // The folders are removed last, because rmdir refuses a directory that still has entries.
    rmdir((folder_ + "/folder.vantrel").c_str());
    rmdir(folder_.c_str());
  }
  std::string folder_, file_;
};

// A file the start may not read is told by the start, which then ends with 1,
// not taken by the running copy only to fail there.
TEST_F(FileHandOver, AFileThatCannotBeReadIsNotHandedOver) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
  ASSERT_EQ(chmod(folder_.c_str(), 0711), 0);
  ASSERT_EQ(chmod(file_.c_str(), 0600), 0);
  const pid_t child = fork();
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
    _exit(guard::HandedFileProblem(file_) == "it cannot be read: Permission denied" ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  chmod(folder_.c_str(), 0700);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(guard::HandedFileProblem(file_), "");  // its owner reads it
}

TEST_F(FileHandOver, OnlyAnAbsolutePathOfAnExistingRegularFileIsTaken) {
  struct Row {
    std::string path;
    const char* problem;  // empty: taken
  };
  // substr(5) drops "/tmp/", so the missing file's path climbs out of the folder and back into it
  // by name. The last path is one slash and PATH_MAX - 1 letters: 4096 bytes where PATH_MAX is
  // 4096, one more than the limit.
  const Row rows[] = {
      {file_, ""},
      {folder_ + "/link.vantrel", ""},  // a link to a regular file
      {"", "the path is empty"},
      {"roof.vantrel", "the path is not absolute"},
      {folder_ + "/../" + folder_.substr(5) + "/missing.vantrel", "there is no such file"},
      {folder_ + "/folder.vantrel", "it is not a regular file"},
      {folder_ + "/pipe.vantrel", "it is not a regular file"},
      {file_ + std::string(1, '\0') + "x", "the path holds a zero byte"},
      {"/" + std::string(PATH_MAX - 1, 'a'), "the path is longer than 4095 bytes"},
  };
  for (const Row& row : rows) {
    // The sender's check and the receiver's are held to the same reason text. The path is cut to
    // 80 bytes in the failure message because one row is thousands of bytes long.
    EXPECT_EQ(guard::HandedFileProblem(row.path), row.problem) << row.path.substr(0, 80);
    std::vector<std::string> opened;
    testing::internal::CaptureStderr();
    // The callback stands for opening the file and records what it was given, so a refused path
    // can be shown never to have reached it.
    const auto reply = guard::TakeHandedFile(row.path.size(), row.path, [&](const std::string& path) {
      opened.push_back(path);
      return true;
    });
    const std::string err = testing::internal::GetCapturedStderr();
    if (*row.problem == '\0') {
      EXPECT_EQ(reply, 1);
      EXPECT_EQ(opened, std::vector<std::string>{row.path});
      EXPECT_EQ(err, "");
    } else {
      EXPECT_EQ(reply, 0);
      EXPECT_TRUE(opened.empty());
      // One line that says why.
      EXPECT_NE(err.find(row.problem), std::string::npos) << err;
      EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
  }
}

TEST_F(FileHandOver, ACutPathOrACopyThatCannotOpenRefuses) {
  bool called = false;
  // The assignment is also the return value, so this callback records the call and reports
  // success.
  auto open = [&](const std::string&) { return called = true; };
  testing::internal::CaptureStderr();
  // The length sent does not match what arrived: the path was cut on the way.
  EXPECT_EQ(guard::TakeHandedFile(file_.size() + 7, file_, open), 0);
  EXPECT_FALSE(called);
  // A copy without a way to open files, and one that is ending.
  EXPECT_EQ(guard::TakeHandedFile(file_.size(), file_, nullptr), 0);
  EXPECT_EQ(guard::TakeHandedFile(file_.size(), file_, [](const std::string&) { return false; }), 0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("did not arrive whole"), std::string::npos) << err;
  // Three refusals, one line each: the cut path, the null callback and the callback that returned
  // false.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 3) << err;
}

TEST(FileHandOverWire, TheLongestPathTravelsWhole) {
  // The slash counts too, so the path is exactly kMaxHandedPath bytes long.
  const std::string path = "/" + std::string(guard::kMaxHandedPath - 1, 'p');
  // The length travels in wParam beside the text; TakeHandedFile compares such a length with what
  // arrived.
  station::Request in{1, guard::WM_INSTANCE_OPENFILE, path.size(), 0, path};
  station::Request out;
  ASSERT_EQ(station::ParseRequest(station::EncodeRequest(in), out), station::ParseStatus::Ok);
  EXPECT_EQ(out.data, path);
  EXPECT_EQ(out.wParam, path.size());
}

}  // namespace
