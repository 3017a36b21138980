// The pieces of the guard that need no second process: the wire, the runtime directory,
// the installer lock and the handle array.
#include "CopyProcess.h"
#include "guard/UKtvWinAppInstallMutex.h"
#include "guard/UtvSysDeclars.h"
#include "platform/station/NamedLock.h"
#include "platform/station/Bytes.h"
#include "platform/station/RuntimeDir.h"
#include "platform/station/StationRecord.h"
#include "platform/station/Wire.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace vantrel;
using namespace guardtest;

namespace {

// Builds the six bytes that open a frame: version, kind, then the length with its low byte first,
// so 8 becomes 08 00 00 00. The length is written as given, so a row can announce a payload it
// never supplies.
std::string Header(std::uint8_t version, std::uint8_t kind, std::uint32_t length) {
  // The braces make a two-character string; with parentheses the two values would be taken as a
  // count and a fill character.
  std::string out{static_cast<char>(version), static_cast<char>(kind)};
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
  return out;
}

TEST(StationBytes, LittleEndianFieldsAndTheFnvHashMatchKnownValues) {
  std::string out;
  station::PutLe(out, 0x0102030405060708ULL, 8);
  station::PutLe(out, 0xA1B2u, 2);
  EXPECT_EQ(out, std::string("\x08\x07\x06\x05\x04\x03\x02\x01\xB2\xA1", 10));
  // The eight-byte field fills offsets 0 to 7, so the two-byte one starts at 8 and a successful
  // read must leave the offset at 10.
  std::size_t at = 8;
  std::uint64_t value = 0;
  ASSERT_TRUE(station::ReadLe(out, at, 2, value));
  EXPECT_EQ(value, 0xA1B2u);
  EXPECT_EQ(at, 10u);
  EXPECT_FALSE(station::ReadLe(out, at, 1, value));  // nothing left: neither moves
  EXPECT_EQ(at, 10u);
  EXPECT_EQ(value, 0xA1B2u);
  // The published FNV-1a 64-bit test vectors.
  EXPECT_EQ(station::Fnv1a(""), 0xcbf29ce484222325ULL);
  EXPECT_EQ(station::Fnv1a("a"), 0xaf63dc4c8601ec8cULL);
  EXPECT_EQ(station::Fnv1a("foobar"), 0x85944171f73967e8ULL);
}

// Each number has exactly one accepted spelling: 0 stands alone, leading zeros, signs, blanks and
// hex are refused, and 4294967295 is the last value that fits 32 bits.
TEST(StationBytes, HandleTextIsStrictUnsignedDecimal) {
  const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> rows = {
      {"0", 0u},          {"7", 7u},    {"4294967295", 0xFFFFFFFFu},
      {"4294967296", {}}, {"", {}},     {"007", {}},
      {"+7", {}},         {"-7", {}},   {" 7", {}},
      {"7 ", {}},         {"0x10", {}}, {"12345678901", {}},
  };
  for (const auto& [text, expected] : rows) EXPECT_EQ(station::ParseHandleText(text), expected) << text;
  // An entry name is a w, a handle text and the given suffix. Zero is refused here although
  // ParseHandleText accepts it, so no entry can stand for handle 0.
  EXPECT_EQ(station::ParseEntryName("w42.lock", ".lock"), 42u);
  for (const char* name : {"w0.lock", "w042.lock", "x42.lock", "w42.sock", "w.lock", "42.lock"})
    EXPECT_EQ(station::ParseEntryName(name, ".lock"), std::nullopt) << name;
}

TEST(StationRecord, ARecordReadsBackAndAnyDamageIsRefused) {
  const std::string record = station::EncodeRecord(0x1122334455667788ULL, "TClass", "Caption");
  std::uint64_t created = 0;
  std::string cls, text;
  ASSERT_TRUE(station::DecodeRecord(record, created, cls, text));
  EXPECT_EQ(created, 0x1122334455667788ULL);
  EXPECT_EQ(cls, "TClass");
  EXPECT_EQ(text, "Caption");
  EXPECT_EQ(record.substr(0, 5), std::string("VSTN") + static_cast<char>(station::kRecordVersion));
  // Flipping one bit in each position in turn covers every byte of the record. In a letter 0x20
  // only changes the case, T to t, so the damaged text still looks plausible and must be caught
  // all the same.
  for (std::size_t i = 0; i < record.size(); ++i) {
    std::string damaged = record;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x20);
    EXPECT_FALSE(station::DecodeRecord(damaged, created, cls, text)) << "byte " << i;
  }
  // Tries each proper prefix, from the empty string to one byte short; the full length is left out
  // because it decodes.
  for (std::size_t cut = 0; cut < record.size(); ++cut)
    EXPECT_FALSE(station::DecodeRecord(record.substr(0, cut), created, cls, text)) << "cut at " << cut;
}

TEST(StationWire, RequestsSurviveTheRoundTrip) {
  // The values are picked to expose narrowing and sign errors: the target has its top bit set,
  // wParam needs more than 32 bits and lParam is negative.
  station::Request in{0xFEDCBA98u, 0x0402, 0x0123456789ABCDEFull, -5, "hand\0shake"};
  // The literal above is converted as a C string and stops at its zero byte, giving only "hand".
  // Assigning ten bytes by count puts the zero inside the data, so the round trip proves that data
  // is carried by length.
  in.data.assign("hand\0shake", 10);
  station::Request out;
  ASSERT_EQ(station::ParseRequest(station::EncodeRequest(in), out), station::ParseStatus::Ok);
  EXPECT_EQ(out.target, in.target);
  EXPECT_EQ(out.message, in.message);
  EXPECT_EQ(out.wParam, in.wParam);
  EXPECT_EQ(out.lParam, in.lParam);
  EXPECT_EQ(out.data, in.data);
  std::int64_t result = 0;
  ASSERT_EQ(station::ParseReply(station::EncodeReply(-0x123456789LL), result), station::ParseStatus::Ok);
  EXPECT_EQ(result, -0x123456789LL);
}

// NeedMore means that further bytes could still complete the frame, Bad that none can. A reader
// that waits on NeedMore therefore depends on Bad coming as early as possible, even from a single
// wrong version byte.
TEST(StationWire, MalformedFramesAreRefusedEarly) {
  const std::string good = station::EncodeRequest({1, 2, 3, 4, "x"});
  struct Row {
    const char* name;
    std::string bytes;
    station::ParseStatus expected;
  };
  // The two oversized rows hold a header and no payload, so the announced length alone must
  // condemn them before anyone waits for the rest. The 23-byte payload arrives whole, so asking
  // for more would be the wrong answer there.
  const std::vector<Row> rows = {
      {"empty", "", station::ParseStatus::NeedMore},
      {"header only in part", good.substr(0, 3), station::ParseStatus::NeedMore},
      {"body in part", good.substr(0, good.size() - 1), station::ParseStatus::NeedMore},
      {"whole", good, station::ParseStatus::Ok},
      {"wrong version in the first byte", std::string(1, '\x02'), station::ParseStatus::Bad},
      {"a reply where a request belongs", Header(1, station::kKindReply, 8), station::ParseStatus::Bad},
      {"huge length", Header(1, station::kKindRequest, 0xFFFFFFFFu), station::ParseStatus::Bad},
      {"length just over the cap", Header(1, station::kKindRequest, station::kMaxPayload + 1),
       station::ParseStatus::Bad},
      {"too short for a request", Header(1, station::kKindRequest, 23) + std::string(23, 'x'),
       station::ParseStatus::Bad},
      {"bytes after the frame", good + "z", station::ParseStatus::Bad},
  };
  for (const Row& row : rows) {
    station::Request out;
    EXPECT_EQ(station::ParseRequest(row.bytes, out), row.expected) << row.name;
  }
  std::int64_t result = 0;
  EXPECT_EQ(station::ParseReply(Header(1, station::kKindReply, 9) + std::string(9, 'x'), result),
            station::ParseStatus::Bad);
}

// The 50 surplus bytes vanish while the status stays Ok, so a caller that needs the whole text has
// to compare its length with kMaxMessageData itself.
TEST(StationWire, DataBeyondTheCapIsCutOff) {
  station::Request in{1, 2, 0, 0, std::string(station::kMaxMessageData + 50, 'a')};
  station::Request out;
  ASSERT_EQ(station::ParseRequest(station::EncodeRequest(in), out), station::ParseStatus::Ok);
  EXPECT_EQ(out.data.size(), station::kMaxMessageData);
}

// Gives each test its own temporary directory with a home inside it, and points the process-wide
// home override and environment there. The googletest fixture is built anew for each test, so
// nothing planted on disk by one is met by the next.
class RuntimeDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = tmp_.path() + "/home";
    ASSERT_EQ(mkdir(home_.c_str(), 0755), 0);
    station::SetHomeForTests(home_);
    setenv("TMPDIR", tmp_.path().c_str(), 1);
    unsetenv("XDG_RUNTIME_DIR");
  }
  // The environment and the home override outlive the fixture, so they are cleared here; otherwise
  // later tests in this process would see the paths of a finished one.
  void TearDown() override {
    station::SetHomeForTests("");
    unsetenv("TMPDIR");
    unsetenv("XDG_RUNTIME_DIR");
  }
  // SetUp creates only the home, so .cache, vantrel and run must all be made by the code under
  // test unless a test plants them.
  std::string Fallback() const { return home_ + "/.cache/vantrel/run"; }
  TempDir tmp_;
  std::string home_;
};

TEST_F(RuntimeDirTest, AnUnusableXdgRuntimeDirFallsBackBelowTheHome) {
  const std::string good = tmp_.path() + "/good";
  const std::string open = tmp_.path() + "/open";
  const std::string link = tmp_.path() + "/link";
  const std::string stationFile = tmp_.path() + "/station-file";
  const std::string stationLink = tmp_.path() + "/station-link";
  for (const std::string& dir : {good, open, stationFile, stationLink})
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  // mkdir filters its mode through the umask and chmod does not, so this directory is certain to
  // be open to others.
  ASSERT_EQ(chmod(open.c_str(), 0755), 0);
  // The link leads to a directory that is accepted under its own name, so only its being a link
  // can cause the refusal.
  ASSERT_EQ(symlink(good.c_str(), link.c_str()), 0);
  ASSERT_EQ(Shell("touch '" + stationFile + "/vantrel-station'"), 0);
  ASSERT_EQ(symlink(good.c_str(), (stationLink + "/vantrel-station").c_str()), 0);
  struct Row {
    const char* name;
    std::optional<std::string> xdg;
    std::string expected;
  };
  const std::vector<Row> rows = {
      {"unset", std::nullopt, Fallback()},
      {"empty", "", Fallback()},
      {"relative", "run/user", Fallback()},
      {"missing", tmp_.path() + "/missing", Fallback()},
      {"open to others", open, Fallback()},
      {"a link", link, Fallback()},
      {"too long", "/" + std::string(station::kMaxRuntimeDirLength, 'r'), Fallback()},
      {"its station folder a regular file", stationFile, Fallback()},
      {"its station folder a link", stationLink, Fallback()},
      {"a private directory", good, good},
  };
  for (const Row& row : rows) {
    // An absent value and an empty one are separate cases: the first removes the variable, the
    // second sets it to nothing.
    if (row.xdg)
      setenv("XDG_RUNTIME_DIR", row.xdg->c_str(), 1);
    else
      unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(station::RuntimeDirectory(), row.expected) << row.name;
  }
  // lstat does not follow links, so a link standing at the fallback could not pass for a
  // directory.
  struct stat st {};
  ASSERT_EQ(lstat(Fallback().c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // The file and the link planted as station folders are left as they were.
  ASSERT_EQ(lstat((stationLink + "/vantrel-station").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // This check also fails if the folder is missing, so it shows that accepting the good directory
  // created its station folder.
  EXPECT_TRUE(std::filesystem::is_empty(good + "/vantrel-station"));
}

// Processes started with different TMPDIR values must arrive at one directory, or they would lock
// different files and not notice each other.
TEST_F(RuntimeDirTest, TheFallbackIsTheSameWhateverTmpdirSays) {
  const std::string first = station::RuntimeDirectory();
  setenv("TMPDIR", "/var/tmp", 1);
  EXPECT_EQ(station::RuntimeDirectory(), first);
  unsetenv("TMPDIR");
  EXPECT_EQ(station::RuntimeDirectory(), first);
  EXPECT_EQ(first, Fallback());
}

// An open fallback is narrowed to 0700 and used, whereas an open XDG_RUNTIME_DIR is passed over
// and left to its owner.
TEST_F(RuntimeDirTest, AFallbackOfOursThatIsOpenIsNarrowed) {
  ASSERT_EQ(Shell("mkdir -p '" + Fallback() + "' && chmod 0777 '" + Fallback() + "'"), 0);
  EXPECT_EQ(station::RuntimeDirectory(), Fallback());
  struct stat st {};
  ASSERT_EQ(lstat(Fallback().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(RuntimeDirTest, APlantedOrBlockedFallbackIsRefusedAndLeavesNothingBehind) {
  struct Row {
    const char* name;
    const char* plant;  // shell commands run in the home directory
  };
  // The planted link resolves from .cache/vantrel to the existing directory elsewhere in the home,
  // so following it would succeed. In the last row the open level is the parent, where others
  // could swap the run entry.
  const std::vector<Row> rows = {
      {"the place a link", "mkdir -p .cache/vantrel elsewhere && ln -s ../../elsewhere .cache/vantrel/run"},
      {"the place a regular file", "mkdir -p .cache/vantrel && touch .cache/vantrel/run"},
      {"the cache a regular file", "touch .cache"},
      {"a level open to writers", "mkdir -p .cache/vantrel && chmod 0777 .cache/vantrel"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(Shell("rm -rf '" + home_ + "' && mkdir '" + home_ + "' && cd '" + home_ + "' && " + row.plant),
              0);
    // Fingerprints the sorted names below the home, since find promises no order. The result is
    // stored outside the home so that it does not count itself; names are compared, not modes or
    // contents.
    ASSERT_EQ(Shell("cd '" + home_ + "' && find . | sort | cksum >../before"), 0);
    std::string why;
    EXPECT_EQ(station::RuntimeDirectory(&why), "");
    // The report must also say why the first choice was passed over, not only what is wrong with
    // the fallback.
    EXPECT_NE(why.find("XDG_RUNTIME_DIR is not set"), std::string::npos) << why;
    EXPECT_EQ(Shell("cd '" + home_ + "' && find . | sort | cksum | cmp -s - ../before"), 0);
  }
}

class InstallMutexTest : public RuntimeDirTest {
 protected:
  void SetUp() override {
    // The base must run first because it unsets XDG_RUNTIME_DIR. The directory is then narrowed to
    // 0700; if it were open, the lock would go to the fallback and LockPath would name the wrong
    // file.
    RuntimeDirTest::SetUp();
    setenv("XDG_RUNTIME_DIR", tmp_.path().c_str(), 1);
    chmod(tmp_.path().c_str(), 0700);
    guard::StartExitCode = 0;
  }
  void TearDown() override {
    // The held lock is a process-wide global, so it is let go before the base clears the directory
    // settings. This is harmless when a test has already released it.
    guard::ReleaseAppInstallMutex();
    guard::StartExitCode = 0;
    RuntimeDirTest::TearDown();
  }
  std::string LockPath() const { return tmp_.path() + "/" + guard::kApplicationIdentifier; }
  // The flock tool asks for an exclusive lock from another process and gives up at once if any
  // shared holder remains. It creates a missing file, and its own lock ends when the command
  // exits.
  bool FreeForInstaller() { return Shell("flock --nonblock '" + LockPath() + "' true") == 0; }
  // Claims the lock as a copy does; what the claim said on standard error.
  std::string Claim() {
    testing::internal::CaptureStderr();
    guard::CreateAppInstallMutex(guard::kApplicationIdentifier);
    return testing::internal::GetCapturedStderr();
  }
};

TEST_F(InstallMutexTest, EveryCopyHoldsItSharedAndTheInstallerSeesItFreeOnlyAfterTheLast) {
  EXPECT_EQ(Claim(), "");
  ASSERT_NE(guard::AppInstallMutex, 0u);
  EXPECT_FALSE(FreeForInstaller());
  struct stat st {};
  ASSERT_EQ(stat(LockPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // A second copy holds it too.
  const station::LockAttempt second =
      station::LockNamed(guard::kApplicationIdentifier, station::LockMode::Shared, 0);
  ASSERT_EQ(second.outcome, station::LockAttempt::Outcome::Held);
  // Releasing sets the global to zero, so the value is kept to try the stale handle later.
  const auto first = guard::AppInstallMutex;
  guard::ReleaseAppInstallMutex();
  EXPECT_EQ(guard::AppInstallMutex, 0u);
  EXPECT_FALSE(FreeForInstaller());  // the second copy still lives
  station::CloseNamedLock(second.handle);
  EXPECT_TRUE(FreeForInstaller());
  guard::ReleaseAppInstallMutex();   // a second release does nothing
  station::ReleaseNamedLock(first);  // nor does a stale handle
  station::CloseNamedLock(first);
  EXPECT_TRUE(FreeForInstaller());
  EXPECT_EQ(guard::StartExitCode, 0);
}

// A wrong mode on a file of our own is repaired silently; an entry that is not our own regular
// file is refused with a message. In both cases the exit code stays 0, so failing to get the lock
// does not stop the copy.
TEST_F(InstallMutexTest, AWrongModeIsRepairedALinkOrAnotherUsersFileIsRefusedAndReported) {
  struct Row {
    const char* name;
    const char* plant;  // run in the runtime directory, with $F the lock file's name
    bool needsRoot;
    const char* said;  // in the report, or nullptr for a silent claim that holds
  };
  const std::vector<Row> rows = {
      {"open to everyone", "touch \"$F\" && chmod 0666 \"$F\"", false, nullptr},
      {"executable", "touch \"$F\" && chmod 0700 \"$F\"", false, nullptr},
      {"a link", "ln -s target \"$F\"", false, "symbolic link"},
      {"another user's", "touch \"$F\" && chown 65534 \"$F\"", true, "another user"},
      {"a directory", "mkdir \"$F\"", false, "directory"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Giving a file to another user takes root, so an ordinary run skips this row.
    if (row.needsRoot && geteuid() != 0) continue;
    ASSERT_EQ(Shell("cd '" + tmp_.path() + "' && F='" + guard::kApplicationIdentifier +
                    "' && rm -rf \"$F\" target && " + row.plant),
              0);
    const std::string said = Claim();
    EXPECT_EQ(guard::AppInstallMutex != 0, row.said == nullptr);
    EXPECT_EQ(guard::StartExitCode, 0);  // the copy runs all the same
    if (row.said) {
      EXPECT_NE(said.find(row.said), std::string::npos) << said;
      // The planted link dangles, so opening it with creation would have made the target; its
      // absence shows that the link was not followed.
      EXPECT_FALSE(std::filesystem::exists(tmp_.path() + "/target"));
    } else {
      EXPECT_EQ(said, "");
      struct stat st {};
      ASSERT_EQ(stat(LockPath().c_str(), &st), 0);
      // The wider mask also covers the setuid, setgid and sticky bits.
      EXPECT_EQ(st.st_mode & 07777, 0600u);
      EXPECT_FALSE(FreeForInstaller());
    }
    // Each row must start with no lock held, or a refused claim could be mistaken for a successful
    // one.
    guard::ReleaseAppInstallMutex();
  }
}

// The name becomes a file name in the runtime directory, so anything that is empty, a dot entry or
// contains a slash is turned away. Nothing is claimed beforehand, so a zero handle here really
// means refusal.
TEST_F(InstallMutexTest, NamesThatAreNoPlainFileNameHoldNothing) {
  for (const char* name : {"", ".", "..", "../escape", "a/b"}) {
    testing::internal::CaptureStderr();
    guard::CreateAppInstallMutex(name);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(guard::AppInstallMutex, 0u) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(tmp_.path() + "/../escape"));
}

TEST(TtvDynCardinalArray, GrowsWithZeroesAndGivesBackItsStorage) {
  guard::TtvDynCardinalArray array;
  EXPECT_TRUE(array.Empty());
  array.SetLength(3);
  EXPECT_EQ(array.Length(), 3u);
  EXPECT_EQ(array[2], 0u);
  array[1] = 0xFFFFFFFFu;
  array.SetLength(2);
  EXPECT_EQ(array[1], 0xFFFFFFFFu);
  // Access is checked against the current length, so the slot that was valid before shrinking from
  // 3 to 2 now throws.
  EXPECT_THROW(array[2], std::out_of_range);
  array.SetLength(0);
  // Length zero frees the storage, unlike std::vector, which keeps its capacity when resized to
  // nothing.
  EXPECT_EQ(array.Capacity(), 0u);
}

}  // namespace
