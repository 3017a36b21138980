// One copy's guard, run as its own process by the guard tests: the start-up order of the
// program with a plain poll loop in place of the toolkit's. It reports on stdout, a line per
// event, and ends when told to end, on "quit" or at the end of its input.
//
//   --max N  --allow-match  --handshake TEXT  --no-activate  --caption TEXT
//   --on-found keep|deny|allow   assign OnInstancesFound, leaving / setting Allowed
//   --on-done                    assign OnCheckDone
//   --no-main                    never set MainWindow
//   --raw CLASS CAPTION          no guard: one plain window of that class and caption
//   --hang-in-start              stop for good after the check, before the main window
//   --hang-before-loop           stop for good before the loop
//   --stop-at POINT              stop itself (SIGSTOP) at a point of the check ("run-lock",
//                                "verdict") or of the end ("exit": the main window gone,
//                                the control not yet), after saying "stop POINT"
//   --token-raw HANDLE TEXT      send window HANDLE an activation request carrying TEXT as is
//   --probe SOCKET               connect to SOCKET, send a handshake, report what came back
//   --raise HANDLE               describe window HANDLE, then restore, activate and raise it
//   --relay                      no guard: a window that, asked with 0x9000 and a peer's handle
//                                in wParam, asks that peer with 0x9001 (answered with 7) and
//                                replies with the peer's answer + 1; "send H" on the input
//                                starts such a round at window H
// It ends with the guard's StartExitCode. Test-only settings: VANTREL_TEST_SEND_TIMEOUT_MS,
// VANTREL_TEST_START_WAIT_MS, VANTREL_TEST_HOLDER_WAIT_MS, VANTREL_TEST_INSTALL_WAIT_MS and
// VANTREL_TEST_HOME (the home directory of the private fallback).
#include "guard/CtvWinFormInstanceControl.h"
#include "guard/UKtvWinAppInstallMutex.h"
#include "platform/station/RuntimeDir.h"
#include "platform/station/Station.h"
#include "platform/station/Wire.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace vantrel;
using namespace vantrel::guard;

namespace {

void Report(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

std::string MessageName(std::uint32_t message) {
  switch (message) {
    case WM_INSTANCE_HANDSHAKE:
      return "handshake";
    case WM_INSTANCE_GETMAINWINDOW:
      return "getmainwindow";
    case station::WM_STATION_SHOWWINDOW:
      return "showwindow";
    case station::WM_STATION_SETFOREGROUND:
      return "setforeground";
    case station::WM_STATION_BRINGTOTOP:
      return "bringtotop";
    default:
      return "message" + std::to_string(message);
  }
}

[[noreturn]] void HangForever() {
  for (;;) pause();
}

int Probe(const char* path) {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path, sizeof addr.sun_path - 1);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    Report(std::string("probe refused ") + std::strerror(errno));
    return 0;
  }
  station::Request request;
  request.message = WM_INSTANCE_HANDSHAKE;
  std::string frame = station::EncodeRequest(request);
  [[maybe_unused]] ssize_t sent = send(fd, frame.data(), frame.size(), MSG_NOSIGNAL);
  pollfd p{fd, POLLIN, 0};
  char buf[64];
  ssize_t n = poll(&p, 1, 2000) > 0 ? recv(fd, buf, sizeof buf, 0) : -1;
  Report(n > 0 ? "probe reply" : "probe noreply");
  return 0;
}

int Raise(station::Handle window) {
  char cls[255], text[255];
  station::EnumWindows([](station::Handle, void*) { return true; }, nullptr);
  station::GetClassName(window, cls, sizeof cls);
  station::GetWindowText(window, text, sizeof text);
  Report(std::string("describe ") + cls + "|" + text);
  bool restored = station::ShowWindow(window, station::SW_RESTORE);
  bool activated = station::SetForegroundWindow(window);
  bool raised = station::BringWindowToTop(window);
  Report(std::string("raised ") + (restored ? "1" : "0") + " " + (activated ? "1" : "0") + " " +
         (raised ? "1" : "0"));
  return 0;
}

bool quitRequested = false;
std::string stopAt;

// Stops once, at the first time the point is reached.
void StopIfAt(const char* point) {
  if (stopAt != point) return;
  stopAt.clear();
  Report(std::string("stop ") + point);
  raise(SIGSTOP);
}

}  // namespace

int main(int argc, char** argv) {
  int maxInstances = 1;
  bool allowMatch = false, noActivate = false, onDone = false, noMain = false;
  bool hangInStart = false, hangBeforeLoop = false;
  std::string handshake, onFound, caption = kApplicationIdentifier, rawClass, rawCaption;
  bool raw = false, relay = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    if (arg == "--max")
      maxInstances = std::atoi(next().c_str());
    else if (arg == "--allow-match")
      allowMatch = true;
    else if (arg == "--handshake")
      handshake = next();
    else if (arg == "--no-activate")
      noActivate = true;
    else if (arg == "--caption")
      caption = next();
    else if (arg == "--on-found")
      onFound = next();
    else if (arg == "--on-done")
      onDone = true;
    else if (arg == "--no-main")
      noMain = true;
    else if (arg == "--hang-in-start")
      hangInStart = true;
    else if (arg == "--hang-before-loop")
      hangBeforeLoop = true;
    else if (arg == "--raw") {
      raw = true;
      rawClass = next();
      rawCaption = next();
    } else if (arg == "--relay") {
      raw = true;
      relay = true;
      rawClass = "TRelay";
    } else if (arg == "--probe")
      return Probe(next().c_str());
    else if (arg == "--raise")
      return Raise(static_cast<station::Handle>(std::strtoul(next().c_str(), nullptr, 10)));
    else if (arg == "--stop-at")
      stopAt = next();
    else if (arg == "--token-raw") {
      const auto window = static_cast<station::Handle>(std::strtoul(next().c_str(), nullptr, 10));
      const std::string token = next();
      Report("sent " +
             std::to_string(station::SendMessage(window, station::WM_STATION_SETFOREGROUND, 0, 0, token)));
      return 0;
    } else {
      std::fprintf(stderr, "unknown option %s\n", arg.c_str());
      return 2;
    }
  }

  if (const char* home = std::getenv("VANTREL_TEST_HOME")) station::SetHomeForTests(home);
  if (const char* ms = std::getenv("VANTREL_TEST_HOLDER_WAIT_MS"))
    TtvWinFormInstanceControl::SetHolderWaitMs(std::atoi(ms));
  if (const char* ms = std::getenv("VANTREL_TEST_INSTALL_WAIT_MS")) SetInstallLockWaitMs(std::atoi(ms));
  TtvWinFormInstanceControl::SetPausePoint(StopIfAt);
  station::Station* st = station::DefaultStation();
  if (!st) Report("station none");
  if (st) {
    if (const char* ms = std::getenv("VANTREL_TEST_SEND_TIMEOUT_MS")) st->SetSendTimeoutMs(std::atoi(ms));
    st->SetReceiveObserver([](const station::Message& m) {
      Report("recv " + MessageName(m.message) + " " + std::to_string(m.window));
    });
  }
  if (const char* ms = std::getenv("VANTREL_TEST_START_WAIT_MS"))
    TtvWinFormInstanceControl::SetStartLockWaitMs(std::atoi(ms));

  std::unique_ptr<station::Window> rawWindow;
  std::unique_ptr<TtvWinFormInstanceControl> control;
  if (raw) {
    rawWindow = std::make_unique<station::Window>(rawClass, rawCaption, [relay](const station::Message& m) {
      if (relay && m.message == 0x9000)
        return station::SendMessage(static_cast<station::Handle>(m.wParam), 0x9001, 0, 0) + 1;
      if (relay && m.message == 0x9001) return station::LRESULT{7};
      return station::LRESULT{0};
    });
    Report("raw " + std::to_string(rawWindow->handle()));
  } else {
    CreateAppInstallMutex(kApplicationIdentifier);
    Report(AppInstallMutex ? "mutex held" : "mutex none");
    TApplicationHooks app{[] {
      quitRequested = true;
      Report("terminate");
    }};
    // The settings that the program keeps at their defaults are set here between an
    // unchecked construction and the check, as a user of the control would.
    const bool defaults = maxInstances == 1 && !allowMatch && handshake.empty() && !noActivate &&
                          onFound.empty() && !onDone && caption == kApplicationIdentifier;
    if (defaults) {
      // What the program does: construct with the check at once.
      control = std::make_unique<TtvWinFormInstanceControl>(app, nullptr, caption, true);
      Report("control " + std::to_string(control->Handle()));
      Report(std::string("check allowed=") + (control->Allowed ? "1" : "0"));
      Report(control->HoldsRunLock() ? "runlock held" : "runlock none");
      if (hangInStart) HangForever();
    } else {
      control = std::make_unique<TtvWinFormInstanceControl>(app, nullptr, caption, false);
      control->MaxInstances = maxInstances;
      control->AllowHandshakeMatch = allowMatch;
      control->HandshakeText = handshake;
      control->ActivateFound = !noActivate;
      if (!onFound.empty()) {
        control->OnInstancesFound = [onFound](TtvWinFormInstanceControl&, TtvDynCardinalArray& handles,
                                              bool& allowed) {
          Report("found-event " + std::to_string(handles.Length()));
          if (onFound == "deny") allowed = false;
          if (onFound == "allow") allowed = true;
        };
      }
      if (onDone) {
        control->OnCheckDone = [](TtvWinFormInstanceControl&, bool allowed) {
          Report(std::string("done allowed=") + (allowed ? "1" : "0"));
        };
      }
      Report("control " + std::to_string(control->Handle()));
      control->CheckInstances();
      Report(std::string("check allowed=") + (control->Allowed ? "1" : "0"));
      Report(control->HoldsRunLock() ? "runlock held" : "runlock none");
      if (hangInStart) HangForever();
    }
  }

  std::unique_ptr<station::Window> mainWindow;
  if (!raw) {
    mainWindow =
        std::make_unique<station::Window>("TVantrelCalc", ApplicationTitle, [](const station::Message& m) {
          if (m.message == station::WM_STATION_SHOWWINDOW && m.wParam == station::SW_RESTORE)
            Report("restore");
          else if (m.message == station::WM_STATION_SETFOREGROUND)
            Report("foreground " + std::string(m.data));
          else if (m.message == station::WM_STATION_BRINGTOTOP)
            Report("top");
          return station::LRESULT{1};
        });
    if (!noMain) control->SetMainWindow(mainWindow.get());
    Report("main " + std::to_string(mainWindow->handle()));
  }
  if (hangBeforeLoop) HangForever();

  Report("ready");
  std::string input;
  while (!quitRequested) {
    pollfd fds[2] = {{0, POLLIN, 0}, {st ? st->Fd() : -1, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno != EINTR) break;
    if (fds[1].revents & POLLIN) st->Dispatch();
    if (fds[0].revents) {
      char buf[256];
      ssize_t n = read(0, buf, sizeof buf);
      if (n <= 0) break;
      input.append(buf, static_cast<std::size_t>(n));
      if (input.find("quit") != std::string::npos) break;
      std::size_t eol;
      while ((eol = input.find('\n')) != std::string::npos) {
        std::string line = input.substr(0, eol);
        input.erase(0, eol + 1);
        if (line.rfind("send ", 0) == 0 && rawWindow) {
          auto peer = static_cast<station::Handle>(std::strtoul(line.c_str() + 5, nullptr, 10));
          Report("reply " + std::to_string(station::SendMessage(peer, 0x9000, rawWindow->handle(), 0)));
        }
      }
    }
  }
  // The program's order: the main window, then the instance control, then the lock.
  mainWindow.reset();
  StopIfAt("exit");
  control.reset();
  rawWindow.reset();
  ReleaseAppInstallMutex();
  Report("exit");
  return StartExitCode;
}
