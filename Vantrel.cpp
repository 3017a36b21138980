// The program block. The command line is answered without a window; everything
// else starts the desktop program.
#include <cstdio>

#include "cli/CalcCli.h"

#ifndef VANTREL_NO_GUI
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>

#include "VantrelMain.h"
#include "platform/qt/Application.h"

namespace {

// Whether a local X display named like ":0" or "unix:0.0" has a server. Other
// forms (remote hosts) are left to Qt.
bool LocalXServerAnswers(const char* display) {
  std::string d = display;
  if (d.rfind("unix:", 0) == 0) d.erase(0, 4);
  if (d.empty() || d[0] != ':') return true;
  const std::string number = d.substr(1, d.find('.') == std::string::npos ? std::string::npos
                                                                          : d.find('.') - 1);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return true;
  const std::string path = "/tmp/.X11-unix/X" + number;
  // The abstract socket first, as Xlib does, then the file.
  for (int abstract = 1; abstract >= 0; --abstract) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::size_t offset = abstract ? 1 : 0;
    if (path.size() + offset >= sizeof addr.sun_path) return true;
    std::memcpy(addr.sun_path + offset, path.data(), path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size());
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), len) == 0;
    ::close(fd);
    if (ok) return true;
  }
  return false;
}

// Whether the Wayland compositor's socket is there (by absolute path, or under
// the runtime directory as the protocol names it).
bool WaylandSocketExists(const char* name) {
  std::string path = name;
  if (path[0] != '/') {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    path = std::string(runtime) + "/" + path;
  }
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

// Why the window cannot open here, or empty when it can. Qt would abort with a
// platform-plugin message instead.
std::string NoDisplayReason() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform) return {};
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (wayland && *wayland && WaylandSocketExists(wayland)) return {};
  const char* x = std::getenv("DISPLAY");
  if (!x || !*x) {
    if (wayland && *wayland)
      return std::string("no Wayland compositor at ") + wayland + " and DISPLAY is not set";
    return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
  }
  if (!LocalXServerAnswers(x)) return std::string("no X server answers on display ") + x;
  return {};
}

}  // namespace
#endif

int main(int argc, char** argv) {
  const CommandLine cl = ParseCommandLine(argc, argv);
  if (cl.mode != CommandLine::Mode::Gui) return RunCommandLine(cl);
#ifdef VANTREL_NO_GUI
  std::fprintf(stderr, "vantrel: built without the window; use --calc (see --help)\n");
  return 2;
#else
  if (const std::string why = NoDisplayReason(); !why.empty()) {
    std::fprintf(stderr, "vantrel: cannot open the window: %s; use --calc A b a1 a2 (see --help)\n",
                 why.c_str());
    return 2;
  }
  QApplication qt(argc, argv);
  TApplication app;
  Application->Title = QStringLiteral("Tervalo Vantrel");
  Application->CreateForm(VantrelCalc);
  Application->HelpFile = QStringLiteral("Vantrel.hlp");
  return Application->Run(cl.minimized);
#endif
}
