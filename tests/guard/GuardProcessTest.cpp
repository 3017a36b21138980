// The guard between real processes: each copy is the test program GuardCopy, started apart.
#include "CopyProcess.h"
#include "guard/CtvWinFormInstanceControl.h"
#include "guard/UKtvWinAppInstallMutex.h"
#include "platform/station/Wire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace guardtest;
namespace fs = std::filesystem;

namespace {

// A uid other than the one running the tests. Giving a folder to it or starting a process as it
// needs root, so each use sits behind a geteuid() check. The prepare command for the station
// folder owned by another user, further down, spells the same number in its shell text.
constexpr uid_t kOtherUid = 65534;

// Gives each test its own runtime folder and home, so locks and sockets of one test never meet
// those of another. Copies are locals of the test body and are therefore destroyed before these
// two folders are removed.
class GuardProcess : public ::testing::Test {
 protected:
  TempDir runtime_;
  TempDir home_;  // the home of the private fallback
  // Points a copy at the test's folders and strips both activation variables, so a token of the
  // desktop session running the tests cannot leak into a copy's report. A nullopt in `extra`
  // unsets a variable: Env({{"XDG_RUNTIME_DIR", std::nullopt}}) is how tests force the fallback
  // below the home.
  EnvChanges Env(EnvChanges extra = {}) const {
    EnvChanges env{{"XDG_RUNTIME_DIR", runtime_.path()},
                   {"VANTREL_TEST_HOME", home_.path()},
                   {"XDG_ACTIVATION_TOKEN", std::nullopt},
                   {"DESKTOP_STARTUP_ID", std::nullopt}};
    // Applied last and by assignment, so an entry of the caller replaces the default of the same
    // name.
    for (auto& [k, v] : extra) env[k] = v;
    return env;
  }
  // Returns at once without waiting for any output; the caller has to wait for a line before it
  // relies on how far the copy has come. The pointer is needed because CopyProcess cannot be
  // copied, yet tests keep copies in vectors and return them.
  std::unique_ptr<CopyProcess> Start(const std::vector<std::string>& args = {}, EnvChanges extra = {}) {
    return std::make_unique<CopyProcess>(args, Env(std::move(extra)));
  }
  // A first copy that runs and listens.
  std::unique_ptr<CopyProcess> StartRunning(const std::vector<std::string>& args = {}) {
    // The wait for "ready" comes first because Saw() does not wait, it only looks at what has been
    // printed. The checks are EXPECTs, since ASSERT cannot be used in a function that returns a
    // value; after a failure the caller still gets the copy.
    auto copy = Start(args);
    EXPECT_TRUE(copy->WaitLine("ready"));
    EXPECT_TRUE(copy->Saw("check allowed=1"));
    return copy;
  }
  // The installer lock sits directly in the runtime folder, while the sockets are one level down
  // in vantrel-station.
  std::string LockFile() const { return runtime_.path() + "/" + vantrel::guard::kApplicationIdentifier; }
  // Tries for an exclusive lock without waiting, which fails while even one copy holds the file,
  // however many hold it together. On success the lock is held only while `true` runs. The flock
  // tool creates a missing file, so "free" does not prove that a copy ever made it.
  bool LockIsFree() const { return Shell("flock --nonblock '" + LockFile() + "' true") == 0; }
  // Builds the socket path from the copy's report: "control 12" loses its first 8 characters and
  // gives w12.sock. The substitute "control 0" keeps substr in range when the line never came.
  std::string SocketOf(CopyProcess& copy) {
    auto line = copy.WaitLine("control ");
    return runtime_.path() + "/vantrel-station/w" + line.value_or("control 0").substr(8) + ".sock";
  }
};

// Measured on the steady clock, so a change of the system time during a test cannot bend a bound.
// Fractions are cut off: 1499.9 ms counts as 1499.
long long MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
      .count();
}

// Returns a connected descriptor that the caller must close, or -1. The address starts zeroed and
// at most size - 1 bytes are copied, so the path stays terminated; a path too long for sun_path
// would be cut and name another file.
int Connect(const std::string& path) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Whether the peer closed `fd` within `ms`.
bool ClosedWithin(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  // Silence until the time is up means still open, and so does a failed poll. A close wakes poll
  // as well, even though only POLLIN is asked for.
  if (poll(&p, 1, ms) <= 0) return false;
  char c;
  // Tells an end of stream (0) from data (1). A byte that did arrive is consumed and the
  // connection counts as open. MSG_DONTWAIT keeps the call from blocking after poll has spent the
  // allowed time.
  ssize_t n = recv(fd, &c, 1, MSG_DONTWAIT);
  // A peer that closes with our bytes unread resets the connection.
  return n == 0 || (n < 0 && errno == ECONNRESET);
}

// Follows one complete meeting of two copies: the second finds the first, sends it three requests,
// and ends with 0. The first must then have come forward with the second's activation token, and
// must still hold its lock.
TEST_F(GuardProcess, FirstCopyRunsAloneAndASecondRaisesItAndEnds) {
  auto first = StartRunning();
  EXPECT_TRUE(first->Saw("mutex held"));
  EXPECT_FALSE(LockIsFree());

  auto second = Start({}, {{"XDG_ACTIVATION_TOKEN", "tok-42"}});
  // Waiting for the end first means that everything the second copy printed is there for the Saw()
  // checks below.
  ASSERT_EQ(second->WaitExit(), 0);
  EXPECT_TRUE(second->Saw("mutex held"));  // every living copy holds it
  EXPECT_TRUE(second->Saw("runlock none"));
  EXPECT_EQ(second->ErrorText(), "");
  EXPECT_TRUE(second->Saw("check allowed=0"));
  EXPECT_TRUE(second->Saw("terminate"));

  // "top" is the last step of raising the window, so once it came the list taken next is complete.
  ASSERT_TRUE(first->WaitLine("top"));
  auto seen = first->Lines({"recv", "restore", "foreground", "top"});
  // The count fixes the whole sequence, so an extra request or a repeated step fails here. Entries
  // 4 and 6 are covered by the count alone; the others are checked by text, with rfind(text, 0) ==
  // 0 meaning "starts with".
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[0].rfind("recv handshake", 0), 0u);
  EXPECT_EQ(seen[1].rfind("recv getmainwindow", 0), 0u);
  EXPECT_EQ(seen[2].rfind("recv showwindow", 0), 0u);
  EXPECT_EQ(seen[3], "restore");
  EXPECT_EQ(seen[5], "foreground XDG_ACTIVATION_TOKEN=tok-42");
  EXPECT_EQ(seen[7], "top");

  // The second copy's end leaves the first copy's lock in place until it ends.
  EXPECT_FALSE(LockIsFree());
  first->Quit();
  ASSERT_EQ(first->WaitExit(), 0);
  EXPECT_TRUE(LockIsFree());
}

TEST_F(GuardProcess, ASenderAnswersItsOwnWindowsWhileItWaits) {
  // A asks B; B's answer needs A's answer first, which A gives from inside its own send.
  auto a = Start({"--relay"});
  auto b = Start({"--relay"});
  ASSERT_TRUE(a->WaitLine("ready"));
  ASSERT_TRUE(b->WaitLine("ready"));
  // The handle is what follows "raw ": "raw 37" gives "37", which `a` is then told to send to.
  const std::string bHandle = b->WaitLine("raw ").value_or("raw 0").substr(4);
  const auto start = std::chrono::steady_clock::now();
  a->Tell("send " + bHandle);
  EXPECT_EQ(a->WaitLine("reply ", 10000).value_or(""), "reply 8");
  // The bound lies well below the default send timeout of 3 s. If `a` did not serve its own
  // windows while sending, both sides would wait on each other until that timeout and overshoot
  // 1500 ms.
  EXPECT_LT(MsSince(start), 1500);  // answered, not timed out
}

// A copy is recognised by window class and caption together, compared exactly. Each decoy misses
// in one respect: the class, the letter case of the caption, or one trailing space. StartRunning()
// expects allowed=1 beside it, and the decoy must not have received a single message.
TEST_F(GuardProcess, WindowsThatOnlyLookLikeACopyAreNotOne) {
  std::string lower = vantrel::guard::kApplicationIdentifier;
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"TOther", vantrel::guard::kApplicationIdentifier},
      {"TtvWinFormInstanceControl", lower},
      {"TtvWinFormInstanceControl", std::string(vantrel::guard::kApplicationIdentifier) + " "},
  };
  for (const auto& [cls, caption] : rows) {
    SCOPED_TRACE(cls + " / " + caption);
    CopyProcess decoy({"--raw", cls, caption}, Env());
    ASSERT_TRUE(decoy.WaitLine("raw"));
    auto copy = StartRunning();
    // All rows share the fixture's runtime folder, so this copy has to be gone before the next row
    // starts its own, which would otherwise find it and end.
    copy->Quit();
    EXPECT_EQ(copy->WaitExit(), 0);
    EXPECT_FALSE(decoy.Saw("recv"));
  }
}

// One run of a second copy against a first one. Rows are filled by position, so the order of the
// fields matters. The last expectations about requests and raising are read from the first copy's
// output and go unchecked when `alone` is set.
struct SettingsRow {
  const char* name;
  std::vector<std::string> first;  // empty: no first copy... see `alone`
  bool alone;
  std::vector<std::string> second;
  bool allowed;
  // Kept apart from `allowed` because a refusal does not always end the copy: with --on-done the
  // verdict is allowed=0 and the copy keeps running.
  bool terminates;
  // Separate from `raises`, since --no-activate still sends the request for the main window but
  // leaves that window alone.
  bool asksMainWindow;
  bool raises;
  const char* extraLine;  // a line the second copy must print, or nullptr
};

TEST_F(GuardProcess, SettingsAndEventsDecideAsDocumented) {
  const std::vector<SettingsRow> rows = {
      {"MaxInstances 2 and AllowHandshakeMatch keep this copy and still raise the other",
       {"--handshake", "hs"},
       false,
       {"--max", "2", "--allow-match", "--handshake", "hs"},
       true,
       false,
       true,
       true,
       nullptr},
      {"a handshake match without AllowHandshakeMatch ends this copy whatever MaxInstances",
       {"--handshake", "hs"},
       false,
       {"--max", "5", "--handshake", "hs"},
       false,
       true,
       true,
       true,
       nullptr},
      {"different handshake texts with room left keep this copy",
       {"--handshake", "one"},
       false,
       {"--max", "2", "--handshake", "two"},
       true,
       false,
       true,
       true,
       nullptr},
      {"ActivateFound false still asks for the main window but raises nothing",
       {},
       false,
       {"--no-activate"},
       false,
       true,
       true,
       false,
       nullptr},
      {"OnInstancesFound replaces the activation and the count rule",
       {},
       false,
       {"--on-found", "keep"},
       true,
       false,
       false,
       false,
       "found-event 1"},
      {"OnInstancesFound decides the verdict",
       {},
       false,
       {"--on-found", "deny"},
       false,
       true,
       false,
       false,
       "found-event 1"},
      {"OnCheckDone replaces ending the application",
       {},
       false,
       {"--on-done"},
       false,
       false,
       true,
       true,
       "done allowed=0"},
      {"OnCheckDone runs also when nothing was found",
       {},
       true,
       {"--on-done"},
       true,
       false,
       false,
       false,
       "done allowed=1"},
  };
  for (const SettingsRow& row : rows) {
    SCOPED_TRACE(row.name);
    // A folder per row keeps a row's copies out of sight of the next, even when an ASSERT has left
    // one running.
    TempDir runtime;
    EnvChanges env = Env({{"XDG_RUNTIME_DIR", runtime.path()}});
    std::unique_ptr<CopyProcess> first;
    if (!row.alone) {
      first = std::make_unique<CopyProcess>(row.first, env);
      ASSERT_TRUE(first->WaitLine("ready"));
    }
    CopyProcess second(row.second, env);
    ASSERT_TRUE(second.WaitLine("check allowed="));
    EXPECT_TRUE(second.Saw(row.allowed ? "check allowed=1" : "check allowed=0"));
    if (row.extraLine) {
      EXPECT_TRUE(second.Saw(row.extraLine));
    }
    if (row.terminates) {
      EXPECT_EQ(second.WaitExit(), 0);
      EXPECT_TRUE(second.Saw("terminate"));
    } else {
      // Reaching "ready" proves that the copy got past the check into its normal run, so the
      // missing "terminate" is a decision and not merely a line that has yet to come.
      ASSERT_TRUE(second.WaitLine("ready"));
      EXPECT_FALSE(second.Saw("terminate"));
      second.Quit();
      EXPECT_EQ(second.WaitExit(), 0);
    }
    if (first) {
      // The first copy is ended before its output is judged. Only then is the absence of a line
      // such as "restore" meaningful, as nothing more can arrive.
      first->Quit();
      EXPECT_EQ(first->WaitExit(), 0);
      // The handshake is expected in every row with a first copy, also where OnInstancesFound
      // takes over; only the steps after it depend on the settings.
      EXPECT_TRUE(first->Saw("recv handshake"));
      EXPECT_EQ(first->Saw("recv getmainwindow"), row.asksMainWindow);
      EXPECT_EQ(first->Saw("restore"), row.raises);
      EXPECT_EQ(first->Saw("top"), row.raises);
    }
  }
}

TEST_F(GuardProcess, WithSeveralCopiesRunningOnlyTheFirstListedIsContacted) {
  auto first = StartRunning();
  auto second = StartRunning({"--max", "2", "--allow-match"});
  auto third = Start();
  EXPECT_EQ(third->WaitExit(), 0);
  EXPECT_TRUE(third->Saw("check allowed=0"));
  first->Quit();
  second->Quit();
  EXPECT_EQ(first->WaitExit(), 0);
  EXPECT_EQ(second->WaitExit(), 0);
  // Two handshakes: one from the second copy's start and one from the third's. Had the third also
  // contacted the second copy, the next line would catch it.
  EXPECT_EQ(first->Lines({"recv handshake"}).size(), 2u);
  EXPECT_FALSE(second->Saw("recv"));
}

// Ten starts race with nothing to order them. Which one wins is left open; the test requires one
// winner, nine clean ends, and a run lock that was held by the winner alone.
TEST_F(GuardProcess, TenCopiesStartedAtOnceLeaveExactlyOneRunning) {
  std::vector<std::unique_ptr<CopyProcess>> copies;
  for (int i = 0; i < 10; ++i) copies.push_back(Start());
  int running = 0, ended = 0, heldMutex = 0, heldRunLock = 0;
  // Points into `copies`, which owns the process; the vector no longer grows once this is set.
  CopyProcess* runner = nullptr;
  for (auto& copy : copies) {
    // Copies are asked in the order they were started, not the order they decide in. The long
    // limit leaves room for a copy that has to wait while the others take their turns.
    auto verdict = copy->WaitLine("check allowed=", 20000);
    ASSERT_TRUE(verdict);
    if (*verdict == "check allowed=1") {
      ++running;
      runner = copy.get();
      ASSERT_TRUE(copy->WaitLine("ready"));
    } else {
      EXPECT_EQ(copy->WaitExit(20000), 0);
      ++ended;
    }
  }
  EXPECT_EQ(running, 1);
  EXPECT_EQ(ended, 9);
  ASSERT_NE(runner, nullptr);
  for (auto& copy : copies) {
    heldMutex += copy->Saw("mutex held") ? 1 : 0;
    heldRunLock += copy->Saw("runlock held") ? 1 : 0;
  }
  EXPECT_EQ(heldMutex, 10);  // each held the installer lock for its whole life
  EXPECT_EQ(heldRunLock, 1);
  EXPECT_TRUE(runner->Saw("runlock held"));
  EXPECT_FALSE(LockIsFree());
  // Every other copy raised the one that runs.
  runner->Quit();
  EXPECT_EQ(runner->WaitExit(), 0);
  // Nine losers each raise the winner once, giving nine "restore" lines. The winner has ended by
  // now, so none can be missing merely because it is late.
  EXPECT_EQ(runner->Lines({"restore"}).size(), 9u);
}

// Kills a copy with SIGKILL, which gives it no chance to clean up, at three points of its life.
// The locks must go with the process, and the next start must neither wait for the dead copy nor
// leave its files lying about.
TEST_F(GuardProcess, AKilledCopyLeavesNothingBehind) {
  struct Row {
    const char* name;
    std::vector<std::string> args;
    const char* killAfter;
  };
  const std::vector<Row> rows = {
      {"killed while it holds the start-up turn", {"--hang-in-start"}, "check allowed=1"},
      {"killed before its loop answers", {"--hang-before-loop"}, "main "},
      {"killed while it answers", {}, "ready"},
  };
  for (const auto& [name, args, killAfter] : rows) {
    SCOPED_TRACE(name);
    TempDir runtime;
    EnvChanges env = Env({{"XDG_RUNTIME_DIR", runtime.path()}});
    CopyProcess first(args, env);
    ASSERT_TRUE(first.WaitLine(killAfter));
    first.Signal(SIGKILL);
    // The kernel drops a flock lock when the last descriptor for it closes, so the process must be
    // gone before the lock is probed. The status is ignored, as a killed process has no exit code
    // to compare.
    first.WaitExit();
    EXPECT_EQ(Shell("flock --nonblock '" + runtime.path() + "/" + vantrel::guard::kApplicationIdentifier +
                    "' true"),
              0);
    const auto start = std::chrono::steady_clock::now();
    CopyProcess next({}, env);
    ASSERT_TRUE(next.WaitLine("ready"));
    // At once: no wait on the dead copy at all.
    EXPECT_LT(MsSince(start), 1500);
    EXPECT_TRUE(next.Saw("check allowed=1"));
    EXPECT_TRUE(next.Saw("mutex held"));
    next.Quit();
    EXPECT_EQ(next.WaitExit(), 0);
    // Only the copies' leftovers were there; the listing and the exit cleared them all.
    int left = 0;
    for (const auto& entry : fs::directory_iterator(runtime.path() + "/vantrel-station")) {
      std::string file = entry.path().filename();
      // Counts files beginning with "w", the sockets, or with "tmp-". Other files in the folder
      // may stay and are not counted.
      left += file.rfind("w", 0) == 0 || file.rfind("tmp-", 0) == 0;
    }
    EXPECT_EQ(left, 0);
  }
}

// A stopped process keeps its locks and sockets but answers nothing. A new start must then give up
// within a bound, exit with 1 rather than the 0 of a normal hand-over, explain itself on standard
// error, and never run as well.
TEST_F(GuardProcess, AStoppedCopyMakesANewStartEndWithAMessageNeverASecondCopy) {
  struct Row {
    const char* name;
    std::vector<std::string> firstArgs;
    const char* stoppedAfter;  // the line after which the first copy is stopped
    EnvChanges secondEnv;
    // The sum of the waits the start goes through plus 1500 ms for starting and ending. With the
    // short waits that is 400 for the turn and 600 for the holder, so 2500 ms in all.
    long long boundMs;
  };
  const EnvChanges shortWaits{{"VANTREL_TEST_START_WAIT_MS", "400"},
                              {"VANTREL_TEST_SEND_TIMEOUT_MS", "400"},
                              {"VANTREL_TEST_HOLDER_WAIT_MS", "600"}};
  const std::vector<Row> rows = {
      // Default waits: one send of 3 s, after which the stopped copy counts as hung, and the
      // run lock tried until the holder's bound.
      {"stopped in its loop", {}, "ready", {}, vantrel::guard::kHolderWaitMs + 1500},
      // Short waits: the turn, then the holder's bound, which holds the send.
      {"stopped while it holds the start-up turn",
       {"--hang-in-start"},
       "check allowed=1",
       shortWaits,
       1000 + 1500},
      {"stopped mid start-up, holding its run lock before it can answer",
       {"--stop-at", "run-lock"},
       "stop run-lock",
       shortWaits,
       1000 + 1500},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir runtime;
    EnvChanges env = Env({{"XDG_RUNTIME_DIR", runtime.path()}});
    const std::string lock = runtime.path() + "/" + vantrel::guard::kApplicationIdentifier;
    CopyProcess first(row.firstArgs, env);
    ASSERT_TRUE(first.WaitLine(row.stoppedAfter));
    // A copy given --stop-at stops itself at the named point, so the test only waits for it. The
    // others are stopped from here once their line has come.
    const bool stopsItself = !row.firstArgs.empty() && row.firstArgs[0] == "--stop-at";
    if (!stopsItself) first.Signal(SIGSTOP);
    ASSERT_TRUE(first.WaitStopped());
    // Changed only after the first copy was started, so the shortened waits reach the second copy
    // alone.
    for (auto& [k, v] : row.secondEnv) env[k] = v;
    const auto start = std::chrono::steady_clock::now();
    CopyProcess second({}, env);
    // Waits 5 s beyond the bound, so a start that is merely too slow fails on the time check below
    // with its real duration instead of as a missing exit.
    EXPECT_EQ(second.WaitExit(row.boundMs + 5000), 1);
    EXPECT_LT(MsSince(start), row.boundMs);
    // It found a copy that did not answer: it says so, ends, and never runs beside it.
    EXPECT_TRUE(second.Saw("check allowed=0"));
    EXPECT_TRUE(second.Saw("runlock none"));
    EXPECT_NE(second.ErrorText().find("does not answer"), std::string::npos) << second.ErrorText();
    EXPECT_NE(Shell("flock --nonblock '" + lock + "' true"), 0);  // the stopped copy still lives
    first.Signal(SIGCONT);
    // These two kinds of first copy go on to a normal run after SIGCONT and must come through
    // unharmed. The one started with --hang-in-start is not expected to reach "ready", so it is
    // not waited for.
    if (row.firstArgs.empty() || stopsItself) {
      ASSERT_TRUE(first.WaitLine("ready"));
      EXPECT_TRUE(first.Saw("check allowed=1"));
      first.Quit();
      EXPECT_EQ(first.WaitExit(), 0);
    }
  }
}

// Opens connections that send malformed, incomplete or no data, adds 40 idle ones, and requires
// that a real second copy is still served promptly. Only afterwards does it check that the running
// copy dropped the bad connections and lives on.
TEST_F(GuardProcess, HostilePeersNeitherBlockNorStopTheRunningCopy) {
  auto first = StartRunning();
  const std::string socketPath = SocketOf(*first);
  // Builds a frame by hand so that the announced length can disagree with the body: one byte
  // version, one byte kind, four bytes length with the lowest first, then filler. A length of 100
  // goes out as 64 00 00 00 in hex, followed by however many bytes the caller asks for.
  auto frame = [](std::uint8_t version, std::uint32_t length, std::size_t bodyBytes) {
    std::string out{static_cast<char>(version), static_cast<char>(vantrel::station::kKindRequest)};
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    out.append(bodyBytes, 'x');
    return out;
  };
  struct Peer {
    const char* name;
    std::string bytes;
    // True where the six header bytes alone show the frame to be unacceptable. An incomplete or
    // silent peer looks like a slow one, so only the receive timeout can remove it.
    bool droppedAtOnce;
  };
  const std::vector<Peer> peers = {
      {"bad version", frame(7, 24, 24), true},
      {"huge length prefix", frame(1, 0xFFFFFFFFu, 0), true},
      {"truncated frame", frame(1, 100, 10), false},
      {"silent client", "", false},
  };
  // Holds pointers into `peers`, which is const and outlives this list.
  std::vector<std::pair<const Peer*, int>> open;
  for (const Peer& peer : peers) {
    int fd = Connect(socketPath);
    ASSERT_GE(fd, 0) << peer.name;
    if (!peer.bytes.empty()) {
      // MSG_NOSIGNAL turns a connection already closed by the other side into an error return;
      // without it SIGPIPE would end the whole test program.
      ASSERT_EQ(send(fd, peer.bytes.data(), peer.bytes.size(), MSG_NOSIGNAL),
                static_cast<ssize_t>(peer.bytes.size()));
    }
    open.emplace_back(&peer, fd);
  }
  std::vector<int> idle;
  for (int i = 0; i < 40; ++i) {
    int fd = Connect(socketPath);
    // A failed connection is simply left out: these serve as load, and no particular number of
    // them is required.
    if (fd >= 0) idle.push_back(fd);
  }
  // A well-formed copy is still answered at once.
  const auto start = std::chrono::steady_clock::now();
  auto second = Start();
  EXPECT_EQ(second->WaitExit(), 0);
  EXPECT_LT(MsSince(start), 2500);
  EXPECT_TRUE(second->Saw("check allowed=0"));
  EXPECT_TRUE(first->WaitLine("top", 3000));
  for (auto& [peer, fd] : open) {
    // Malformed frames go at once; slow ones after the receive timeout.
    EXPECT_TRUE(ClosedWithin(fd, peer->droppedAtOnce ? 500 : 2500)) << peer->name;
    close(fd);
  }
  for (int fd : idle) close(fd);
  // -1 means that the process did not end within the 100 ms.
  EXPECT_EQ(first->WaitExit(100), -1);  // still running
}

TEST_F(GuardProcess, AnotherUserNeitherBlocksNorIsBlockedAndCannotConnect) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run a copy as another user";
  auto first = StartRunning();
  const std::string socketPath = SocketOf(*first);

  TempDir theirs;
  // The copy started below as this user has to create its lock and its station folder in here.
  ASSERT_EQ(chown(theirs.path().c_str(), kOtherUid, kOtherUid), 0);
  EnvChanges theirEnv = Env({{"XDG_RUNTIME_DIR", theirs.path()}});
  // Their own copy of the program, in case the build tree is closed to them.
  TempDir bin;
  const std::string program = bin.path() + "/guard_copy";
  fs::copy_file(GUARD_COPY, program);
  ASSERT_EQ(chmod(bin.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(program.c_str(), 0755), 0);
  CopyProcess other({}, theirEnv, kOtherUid, program);
  ASSERT_TRUE(other.WaitLine("ready"));
  EXPECT_TRUE(other.Saw("check allowed=1"));
  EXPECT_TRUE(other.Saw("mutex held"));

  // Our folder keeps them out...
  CopyProcess probe({"--probe", socketPath}, theirEnv, kOtherUid, program);
  EXPECT_TRUE(probe.WaitLine("probe refused"));
  // ...and with the folder opened up, the socket itself refuses them by their uid.
  const std::string folder = runtime_.path() + "/vantrel-station";
  // Each barrier of the file system is lifted in turn: the runtime folder, the station folder, the
  // socket file. The probe can now connect, so getting no reply can only come from the check of
  // the peer's uid.
  ASSERT_EQ(chmod(runtime_.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  ASSERT_EQ(chmod(socketPath.c_str(), 0777), 0);
  CopyProcess probe2({"--probe", socketPath}, theirEnv, kOtherUid, program);
  EXPECT_TRUE(probe2.WaitLine("probe noreply"));
  // Closed again before our next copy starts, so that it meets private folders as in normal use.
  ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
  ASSERT_EQ(chmod(runtime_.path().c_str(), 0700), 0);

  // Our own next copy still finds ours, not theirs.
  auto second = Start();
  EXPECT_EQ(second->WaitExit(), 0);
  EXPECT_TRUE(second->Saw("check allowed=0"));
  EXPECT_TRUE(first->WaitLine("top", 3000));
  // The other user's copy ran in its own runtime folder the whole time, so our second start must
  // not have sent it anything.
  EXPECT_FALSE(other.Saw("recv"));
  other.Quit();
  EXPECT_EQ(other.WaitExit(), 0);
}

// Where a copy puts its locks and station when it has no usable runtime folder.
std::string FallbackOf(const TempDir& home) { return home.path() + "/.cache/vantrel/run"; }

// A listing of everything below `dir`, to tell that nothing was left behind.
std::string TreeOf(const std::string& dir) {
  // Lists paths only, one per line, and is meant for comparing one tree before and after a start.
  // Links are not followed, so a link shows up as a single entry.
  std::string out;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) out += entry.path().string() + "\n";
  return out;
}

TEST_F(GuardProcess, WithoutARuntimeDirectoryTheFallbackBelowTheHomeIsUsedWhateverTmpdirSays) {
  TempDir tmpA, tmpB;
  CopyProcess first({}, Env({{"XDG_RUNTIME_DIR", std::nullopt}, {"TMPDIR", tmpA.path()}}));
  ASSERT_TRUE(first.WaitLine("ready"));
  EXPECT_TRUE(first.Saw("mutex held"));
  struct stat st {};
  // lstat does not follow links, so a link in this place would fail the directory check instead of
  // being judged by its target.
  ASSERT_EQ(lstat(FallbackOf(home_).c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  const std::string lock = FallbackOf(home_) + "/" + vantrel::guard::kApplicationIdentifier;
  EXPECT_NE(Shell("flock --nonblock '" + lock + "' true"), 0);
  // Another temporary folder is the same place: the second start finds the first.
  CopyProcess second({}, Env({{"XDG_RUNTIME_DIR", std::nullopt}, {"TMPDIR", tmpB.path()}}));
  EXPECT_EQ(second.WaitExit(), 0);
  EXPECT_TRUE(second.Saw("check allowed=0"));
  EXPECT_TRUE(first.WaitLine("top", 3000));
  EXPECT_TRUE(fs::is_empty(tmpA.path()));
  EXPECT_TRUE(fs::is_empty(tmpB.path()));
}

// Without XDG_RUNTIME_DIR the fallback follows $HOME, as the README and the
// recovery copy have it: for this user with a HOME of the test's choosing, and
// for a user whose home in the password database does not exist (nobody's is
// /nonexistent). Either way the second start finds the first by its lock.
TEST_F(GuardProcess, TheFallbackFollowsHomeNotThePasswordDatabase) {
  struct Row {
    const char* name;
    std::optional<uid_t> uid;
  };
  for (const Row& row :
       {Row{"this user", std::nullopt}, Row{"a user whose database home is missing", kOtherUid}}) {
    SCOPED_TRACE(row.name);
    // Continues instead of skipping the test, so without root the row for the current user still
    // counts.
    if (row.uid && geteuid() != 0) continue;
    TempDir home;
    if (row.uid) ASSERT_EQ(chown(home.path().c_str(), *row.uid, *row.uid), 0);
    // VANTREL_TEST_HOME has to be removed here, as the fixture sets it and this test is about HOME
    // deciding the place.
    const EnvChanges env =
        Env({{"XDG_RUNTIME_DIR", std::nullopt}, {"VANTREL_TEST_HOME", std::nullopt}, {"HOME", home.path()}});
    CopyProcess first({}, env, row.uid);
    ASSERT_TRUE(first.WaitLine("ready")) << first.ErrorText();
    EXPECT_TRUE(first.Saw("mutex held"));
    struct stat st {};
    ASSERT_EQ(lstat(FallbackOf(home).c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The folder must belong to the user the copy ran as, which is the test's own user when the
    // row names none.
    EXPECT_EQ(st.st_uid, row.uid.value_or(geteuid()));
    const std::string lock = FallbackOf(home) + "/" + vantrel::guard::kApplicationIdentifier;
    EXPECT_NE(Shell("flock --nonblock '" + lock + "' true"), 0);
    CopyProcess second({}, env, row.uid);
    EXPECT_EQ(second.WaitExit(), 0);
    EXPECT_TRUE(second.Saw("check allowed=0"));
    EXPECT_TRUE(first.WaitLine("top", 3000));
    first.Quit();
    EXPECT_EQ(first.WaitExit(), 0);
  }
}

TEST_F(GuardProcess, WhatAnotherUserPlantsInTheTemporaryFolderChangesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to plant as another user";
  TempDir tmp;
  // The mode /tmp usually has: anyone may create entries, and the sticky bit keeps users from
  // removing each other's.
  ASSERT_EQ(chmod(tmp.path().c_str(), 01777), 0);
  const std::string uid = std::to_string(geteuid());
  // A per-user name in the temporary folder. The test gets here only as root, so it is
  // "vantrel-0".
  const std::string planted = tmp.path() + "/vantrel-" + uid;
  ASSERT_EQ(mkdir(planted.c_str(), 0777), 0);
  ASSERT_EQ(chown(planted.c_str(), kOtherUid, kOtherUid), 0);
  // mkdir applies the umask, so 0777 has to be set again for the planted folder to be open to all.
  ASSERT_EQ(chmod(planted.c_str(), 0777), 0);
  const EnvChanges env = Env({{"XDG_RUNTIME_DIR", std::nullopt}, {"TMPDIR", tmp.path()}});
  CopyProcess first({}, env);
  ASSERT_TRUE(first.WaitLine("ready"));
  EXPECT_TRUE(first.Saw("mutex held"));
  CopyProcess second({}, env);
  EXPECT_EQ(second.WaitExit(), 0);
  EXPECT_TRUE(second.Saw("check allowed=0"));
  EXPECT_TRUE(first.WaitLine("top", 3000));
  // Both copies met below the fixture's home; had either used the planted folder, a lock or a
  // socket would show here.
  EXPECT_TRUE(fs::is_empty(planted));
}

TEST_F(GuardProcess, WithNoUsablePlaceAStartSaysWhyEndsWithOneAndLeavesNothing) {
  struct Row {
    const char* name;
    bool needsRoot;
    bool link;  // else: a directory of another user
  };
  for (const Row& row :
       {Row{"the fallback a link", false, true}, Row{"the fallback another user's", true, false}}) {
    SCOPED_TRACE(row.name);
    if (row.needsRoot && geteuid() != 0) continue;
    TempDir home;
    const std::string target = home.path() + "/target";
    // Creates the parent of the fallback but not the fallback itself, whose name is then taken by
    // a link or by a folder of another user. The link's target also lies below the home, so
    // anything written through the link would appear in the tree comparison.
    ASSERT_EQ(Shell("mkdir -p '" + home.path() + "/.cache/vantrel' '" + target + "'"), 0);
    if (row.link) {
      ASSERT_EQ(symlink(target.c_str(), FallbackOf(home).c_str()), 0);
    } else {
      ASSERT_EQ(mkdir(FallbackOf(home).c_str(), 0700), 0);
      ASSERT_EQ(chown(FallbackOf(home).c_str(), kOtherUid, kOtherUid), 0);
    }
    // Taken after the obstacle is in place and before the start, so any difference comes from the
    // copy.
    const std::string before = TreeOf(home.path());
    CopyProcess copy({}, Env({{"XDG_RUNTIME_DIR", std::nullopt}, {"VANTREL_TEST_HOME", home.path()}}));
    // It cannot tell whether another copy runs: it says why and ends with 1,
    // never running beside another with no lock.
    EXPECT_EQ(copy.WaitExit(), 1);
    EXPECT_TRUE(copy.Saw("station none"));
    EXPECT_TRUE(copy.Saw("mutex none"));
    EXPECT_TRUE(copy.Saw("check allowed=0"));
    EXPECT_NE(copy.ErrorText().find("cannot check for other copies"), std::string::npos) << copy.ErrorText();
    EXPECT_NE(copy.ErrorText().find("not starting"), std::string::npos) << copy.ErrorText();
    EXPECT_EQ(TreeOf(home.path()), before);
  }
}

// A tmpfs of its own, mounted for the test (root only) and unmounted after it.
class Tmpfs {
 public:
  explicit Tmpfs(const std::string& options) {
    // A refused mount is no failure: mount's own message is dropped and mounted() reports false,
    // which lets the caller pass over the row.
    mounted_ =
        Shell("mount -t tmpfs -o mode=0700," + options + " tmpfs '" + dir_.path() + "' 2>/dev/null") == 0;
  }
  ~Tmpfs() {
    // Runs before dir_ is destroyed, as members go after the destructor's body. The folder could
    // not be removed while something is mounted on it.
    if (mounted_) Shell("umount '" + dir_.path() + "'");
  }
  bool mounted() const { return mounted_; }
  const std::string& path() const { return dir_.path(); }

 private:
  TempDir dir_;
  bool mounted_ = false;
};

// Here XDG_RUNTIME_DIR is set but its folder cannot serve. Both copies must come to the same
// conclusion and meet in the fallback below the home; if only one fell back, they would not see
// each other and both would run.
TEST_F(GuardProcess, AnUnusableRuntimeFolderFallsBackAndTheGuardStillHolds) {
  struct Row {
    const char* name;
    const char* options;  // a tmpfs of its own with these options, or nullptr
    // Has to exit with 0. The commands that fill the folder run until writing fails, which is
    // their purpose, so they end in "true".
    const char* prepare;  // run in the folder
  };
  const std::vector<Row> rows = {
      {"read-only", "ro", "true"},
      {"full", "size=64k", "dd if=/dev/zero of=fill bs=4k 2>/dev/null; true"},
      {"out of inodes", "nr_inodes=8", "for i in 1 2 3 4 5 6 7 8 9 10; do touch f$i 2>/dev/null; done; true"},
      {"its station folder a regular file", nullptr, "touch vantrel-station"},
      {"its station folder a link", nullptr, "mkdir elsewhere && ln -s elsewhere vantrel-station"},
      {"its station folder another user's", nullptr,
       "mkdir -m 0700 vantrel-station && chown 65534 vantrel-station"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Mounting needs root, and so does giving a folder to another user, which is recognised by
    // "chown" in the command.
    const bool needsRoot = row.options || std::string(row.prepare).find("chown") != std::string::npos;
    if (needsRoot && geteuid() != 0) continue;
    // Declared before the copies, so it is destroyed after them and the folder is not unmounted
    // under a copy that is still alive.
    std::unique_ptr<Tmpfs> mount;
    TempDir plain;
    std::string folder = plain.path();
    if (row.options) {
      mount = std::make_unique<Tmpfs>(std::string(row.options) == "ro" ? "ro" : row.options);
      if (!mount->mounted()) continue;  // no mounts in this sandbox
      folder = mount->path();
    }
    ASSERT_EQ(Shell("cd '" + folder + "' && " + row.prepare), 0);
    TempDir home;
    const EnvChanges env = Env({{"XDG_RUNTIME_DIR", folder}, {"VANTREL_TEST_HOME", home.path()}});
    CopyProcess first({}, env);
    ASSERT_TRUE(first.WaitLine("ready"));
    EXPECT_TRUE(first.Saw("mutex held"));
    EXPECT_TRUE(first.Saw("runlock held"));
    // The lock is looked for below the home, not in the folder the environment names: this is the
    // proof that the fallback was taken.
    const std::string lock = FallbackOf(home) + "/" + vantrel::guard::kApplicationIdentifier;
    EXPECT_NE(Shell("flock --nonblock '" + lock + "' true"), 0);
    CopyProcess second({}, env);
    EXPECT_EQ(second.WaitExit(), 0);
    EXPECT_TRUE(second.Saw("check allowed=0"));
    EXPECT_TRUE(first.WaitLine("top", 3000));
    first.Quit();
    EXPECT_EQ(first.WaitExit(), 0);
    EXPECT_EQ(Shell("flock --nonblock '" + lock + "' true"), 0);
  }
}

// Two starts queue behind a copy that does not answer, and that copy dies while they wait. The
// first in the queue must take over, and the second must then find it and end, instead of both
// concluding that the place is free.
TEST_F(GuardProcess, AHungCopyKilledWhileTwoStartsWaitLeavesExactlyOneRunning) {
  auto hung = StartRunning();
  hung->Signal(SIGSTOP);
  ASSERT_TRUE(hung->WaitStopped());
  auto b = Start();  // waits for the hung copy's answer
  ASSERT_TRUE(b->WaitLine("mutex held"));
  // "mutex held" is printed before the waiting begins, so this gives `b` time to reach its send.
  // Together with the 200 ms below it stays far under the 3 s send timeout, so `b` is still
  // waiting when the hung copy is killed.
  usleep(300000);
  auto c = Start();  // waits for b's turn
  ASSERT_TRUE(c->WaitLine("mutex held"));
  usleep(200000);
  hung->Signal(SIGKILL);
  hung->WaitExit();
  ASSERT_TRUE(b->WaitLine("ready", 6000));
  EXPECT_TRUE(b->Saw("check allowed=1"));
  EXPECT_TRUE(b->Saw("runlock held"));
  EXPECT_EQ(c->WaitExit(8000), 0);
  EXPECT_TRUE(c->Saw("check allowed=0"));
  EXPECT_TRUE(b->WaitLine("restore", 3000));  // c raised b
  EXPECT_FALSE(LockIsFree());
  b->Quit();
  EXPECT_EQ(b->WaitExit(), 0);
  EXPECT_TRUE(LockIsFree());
}

// Covers starts that meet a copy on its way out. In each case the start must end up running with
// the installer lock and the run lock, and neither refuse because of a copy that is leaving nor
// run without a lock.
TEST_F(GuardProcess, StartsAtTheRunningCopysEdgesRunWithBothLocks) {
  struct Row {
    const char* name;
    std::vector<std::string> runningArgs;
    std::vector<std::string> startArgs;
    // Chooses between two courses. When null, the running copy is told to quit and pauses in its
    // end. Otherwise the start is the one that pauses, and the running copy is killed in the
    // meantime.
    const char* startStopsAt;  // the start's own pause point, or nullptr
    EnvChanges startEnv;
    // In the second row the copy stays stopped for 1200 ms: longer than the 200 ms send timeout,
    // so the message fails, but shorter than the 3000 ms holder wait, so the start is still trying
    // when the run lock comes free.
    int stoppedMs;  // how long the running copy stays stopped in its end
  };
  const std::vector<Row> rows = {
      // The running copy's windows go while the start waits for its answer.
      {"a start during the running copy's end", {"--stop-at", "exit"}, {}, nullptr, {}, 300},
      // Stopped there for longer than the start waits for an answer: the start does not give
      // up on a copy that is going; it takes the run lock once the copy has let go of it.
      {"a start whose message to the ending copy times out",
       {"--stop-at", "exit"},
       {},
       nullptr,
       {{"VANTREL_TEST_SEND_TIMEOUT_MS", "200"}, {"VANTREL_TEST_HOLDER_WAIT_MS", "3000"}},
       1200},
      // The running copy dies between the start's try for the run lock and its listing.
      {"the running copy killed during the start's check",
       {},
       {"--stop-at", "run-lock"},
       "stop run-lock",
       {},
       0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempDir runtime;
    const EnvChanges env = Env({{"XDG_RUNTIME_DIR", runtime.path()}});
    EnvChanges startEnv = env;
    for (const auto& [k, v] : row.startEnv) startEnv[k] = v;
    const std::string lock = runtime.path() + "/" + vantrel::guard::kApplicationIdentifier;
    CopyProcess running(row.runningArgs, env);
    ASSERT_TRUE(running.WaitLine("ready"));
    if (!row.startStopsAt) {
      running.Quit();
      ASSERT_TRUE(running.WaitLine("stop exit"));
      ASSERT_TRUE(running.WaitStopped());
    }
    CopyProcess start(row.startArgs, startEnv);
    if (row.startStopsAt) {
      ASSERT_TRUE(start.WaitLine(row.startStopsAt));
      ASSERT_TRUE(start.WaitStopped());
      // The start stands still after its try for the run lock, which the living copy still held.
      // When it goes on, that copy is gone, so it has to try again rather than trust the earlier
      // result.
      running.Signal(SIGKILL);
      running.WaitExit();
      start.Signal(SIGCONT);
    } else {
      // Makes sure the start is under way before the pause is counted. "mutex held" also shows
      // that it shares the installer lock with the copy that is ending.
      ASSERT_TRUE(start.WaitLine("mutex held"));
      usleep(static_cast<useconds_t>(row.stoppedMs) * 1000);
      running.Signal(SIGCONT);
      EXPECT_EQ(running.WaitExit(), 0);
    }
    ASSERT_TRUE(start.WaitLine("ready", 6000)) << start.ErrorText();
    EXPECT_TRUE(start.Saw("check allowed=1"));
    EXPECT_TRUE(start.Saw("runlock held"));
    EXPECT_NE(Shell("flock --nonblock '" + lock + "' true"), 0);
    start.Quit();
    EXPECT_EQ(start.WaitExit(), 0);
    EXPECT_EQ(Shell("flock --nonblock '" + lock + "' true"), 0);
  }
}

// Takes the installer lock exclusively before the copy starts. A short hold is waited out and the
// copy runs with the lock; a long one makes it end with 1 and name the installer, never run
// without the lock.
TEST_F(GuardProcess, AnInstallerProbeAsACopyStartsNeverLeavesItWithoutTheLock) {
  struct Row {
    const char* name;
    // Text for the shell's sleep. Against the install wait of 1000 ms set below, 0.3 s fits and 3
    // s does not.
    const char* holdSeconds;
    bool runs;
  };
  for (const Row& row :
       {Row{"a probe for an instant", "0.3", true}, Row{"an installer at work", "3", false}}) {
    SCOPED_TRACE(row.name);
    TempDir runtime;
    const std::string lock = runtime.path() + "/" + vantrel::guard::kApplicationIdentifier;
    const std::string ready = runtime.path() + "/held";
    // The marker file is touched by the command that flock runs, so it appears only once the lock
    // is held. The trailing & lets Shell() return while the holder sleeps.
    ASSERT_EQ(Shell("flock --exclusive '" + lock + "' sh -c 'touch " + ready + "; sleep " + row.holdSeconds +
                    "' &"),
              0);
    // Looks every 2 ms, up to 500 times, so for about a second at least.
    for (int i = 0; i < 500 && access(ready.c_str(), F_OK) != 0; ++i) usleep(2000);
    ASSERT_EQ(access(ready.c_str(), F_OK), 0);
    CopyProcess copy({},
                     Env({{"XDG_RUNTIME_DIR", runtime.path()}, {"VANTREL_TEST_INSTALL_WAIT_MS", "1000"}}));
    if (row.runs) {
      ASSERT_TRUE(copy.WaitLine("ready"));
      EXPECT_TRUE(copy.Saw("mutex held"));
      EXPECT_NE(Shell("flock --nonblock '" + lock + "' true"), 0);
      copy.Quit();
      EXPECT_EQ(copy.WaitExit(), 0);
    } else {
      EXPECT_EQ(copy.WaitExit(3000), 1);
      EXPECT_TRUE(copy.Saw("check allowed=0"));
      EXPECT_NE(copy.ErrorText().find("installer"), std::string::npos) << copy.ErrorText();
    }
    // Blocks until the holder lets go, so no background process still uses the folder when it is
    // removed.
    Shell("flock '" + lock + "' true");  // the holder is done
  }
}

TEST_F(GuardProcess, AConnectCloseFloodDropsNoRealStart) {
  auto first = StartRunning();
  const std::string socketPath = SocketOf(*first);
  std::atomic<bool> stop{false};
  std::thread flood([&] {
    // A limit of its own, so the flood ends even if one of the starts below hangs.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!stop && std::chrono::steady_clock::now() < end) {
      int fd = Connect(socketPath);
      if (fd >= 0) close(fd);
    }
  });
  constexpr int kStarts = 5;
  for (int i = 0; i < kStarts; ++i) {
    // Inside the loop there are only EXPECTs. An ASSERT would return before join(), and destroying
    // a thread that was not joined ends the program.
    auto second = Start();
    EXPECT_EQ(second->WaitExit(), 0);
    EXPECT_TRUE(second->Saw("check allowed=0"));
  }
  stop = true;
  flood.join();
  first->Quit();
  EXPECT_EQ(first->WaitExit(), 0);
  // Each of the five starts must have got through to raise the first copy; one lost among the
  // flood would leave fewer lines.
  EXPECT_EQ(first->Lines({"restore"}).size(), static_cast<std::size_t>(kStarts));
}

// A request that has arrived whole must be answered, even when far more connections are open than
// may wait, and even when the sender has already closed its sending side.
TEST_F(GuardProcess, ArrivedRequestsAreAnsweredPastThePendingLimitAndAfterAHalfClose) {
  auto first = StartRunning();
  const std::string socketPath = SocketOf(*first);
  const auto control =
      static_cast<std::uint32_t>(std::stoul(first->WaitLine("control ").value_or("control 0").substr(8)));
  // The handle the first copy printed for its main window, "main " being 5 characters long. It is
  // what every reply must carry.
  const std::int64_t mainHandle = std::stoll(first->WaitLine("main ").value_or("main 0").substr(5));
  const std::string frame =
      vantrel::station::EncodeRequest({control, vantrel::guard::WM_INSTANCE_GETMAINWINDOW, 0, 0, ""});
  // Three times as many as may wait, each with its whole request, every other one closing
  // its sending side; none reads before all have sent.
  std::vector<int> fds;
  for (std::size_t i = 0; i < 3 * vantrel::station::kMaxPendingConnections; ++i) {
    int fd = Connect(socketPath);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(send(fd, frame.data(), frame.size(), MSG_NOSIGNAL), static_cast<ssize_t>(frame.size()));
    // The odd connections signal end of stream right after the request. The server must take that
    // as "no more requests", not as a peer that has gone, since the reading side is still open.
    if (i % 2 == 1) shutdown(fd, SHUT_WR);
    fds.push_back(fd);
  }
  for (std::size_t i = 0; i < fds.size(); ++i) {
    std::string reply;
    pollfd p{fds[i], POLLIN, 0};
    char buf[64];
    // Gathers the reply until the server closes the connection, or until 3 s pass without anything
    // new. A reply may come in pieces, so it is parsed only afterwards.
    while (poll(&p, 1, 3000) > 0) {
      ssize_t n = recv(fds[i], buf, sizeof buf, 0);
      if (n <= 0) break;
      reply.append(buf, static_cast<std::size_t>(n));
    }
    std::int64_t result = 0;
    EXPECT_EQ(vantrel::station::ParseReply(reply, result), vantrel::station::ParseStatus::Ok)
        << "connection " << i;
    EXPECT_EQ(result, mainHandle) << "connection " << i;
    close(fds[i]);
  }
}

// Timing-bound (labelled timing): run by bench/guard/repeat.sh, not by test.sh. A start at a random
// moment around the running copy's end either raised the copy before it went, or runs
// with both locks; never a copy without the installer lock, never a start that gives up.
TEST_F(GuardProcess, StartsOverlappingTheRunningCopysEnd) {
  // Seeded with the process id, so repeated runs try different moments.
  std::srand(static_cast<unsigned>(getpid()));
  for (int trial = 0; trial < 10; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    TempDir runtime;
    const EnvChanges env = Env({{"XDG_RUNTIME_DIR", runtime.path()}});
    const std::string lock = runtime.path() + "/" + vantrel::guard::kApplicationIdentifier;
    CopyProcess running({}, env);
    ASSERT_TRUE(running.WaitLine("ready"));
    running.Quit();
    // Between 0 and 2999 microseconds, so the start may fall before, during or after the running
    // copy's end.
    usleep(static_cast<useconds_t>(std::rand() % 3000));
    CopyProcess start({}, env);
    EXPECT_EQ(running.WaitExit(), 0);
    ASSERT_TRUE(start.WaitLine("check allowed=", 8000));
    if (start.Saw("check allowed=1")) {
      ASSERT_TRUE(start.WaitLine("ready"));
      EXPECT_TRUE(start.Saw("runlock held"));
      EXPECT_NE(Shell("flock --nonblock '" + lock + "' true"), 0);
      start.Quit();
    } else {
      // A refused start must have raised the copy it found. That copy has already ended at this
      // point, so its output is complete.
      EXPECT_TRUE(running.Saw("restore"));
    }
    // Zero in both outcomes. A start that gave up on the ending copy would exit with 1.
    EXPECT_EQ(start.WaitExit(), 0) << start.ErrorText();
    EXPECT_EQ(Shell("flock --nonblock '" + lock + "' true"), 0);
  }
}

}  // namespace
