/*
 * Decides from the environment whether Qt will find a display, and words the refusal when it will
 * not. The probe walks the platforms in Qt's order and stops at the first with nothing against it;
 * an X connection opened on the way stays in the probe until released. The start watch covers Qt's
 * own start: its handler ends the process on a fatal message and queues the others in a file-wide
 * list, which the watch's destructor replays. That queue and the saved handler are shared state,
 * so only one watch may live at a time.
 */
#include "platform/qt/DisplayProbe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include <xcb/xcb.h>

#include <QString>
#include <QtGlobal>

namespace {

// An unset variable and an empty one both come back empty, so the callers treat them alike.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The platforms Qt tries, in order: QT_QPA_PLATFORM's list ("wayland;xcb",
// each perhaps with ":options"), or without it the session's: in a Wayland
// session (except GNOME's, which Qt leaves to X11) Wayland, then X11; else X11.
std::vector<std::string> PlatformsQtTries() {
  std::vector<std::string> names;
  const std::string list = Env("QT_QPA_PLATFORM");
  if (list.empty()) {
    const bool gnome = Lower(Env("XDG_CURRENT_DESKTOP")).find("gnome") != std::string::npos ||
                       Lower(Env("XDG_SESSION_DESKTOP")).find("gnome") != std::string::npos;
    if (Env("XDG_SESSION_TYPE") == "wayland" && !gnome) names.push_back("wayland");
    names.push_back("xcb");
    return names;
  }
  std::size_t start = 0;
  // For "wayland;xcb:opt" (15 characters) the passes cover 0 to 7 and 8 to 15, then start is 16
  // and the loop ends. The clamp to the list's size stands in for npos at the last name; empty
  // names, as after a trailing semicolon, are skipped.
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    std::string name = list.substr(start, end - start);
    name = name.substr(0, name.find(':'));
    if (!name.empty()) names.push_back(name);
    start = end + 1;
  }
  return names;
}

// Whether a Wayland compositor accepts a client on the socket, named as the
// protocol names it: WAYLAND_DISPLAY (default "wayland-0"), absolute or under
// the runtime directory. A socket handed down in WAYLAND_SOCKET is taken as is.
std::string NoWaylandCompositor() {
  if (!Env("WAYLAND_SOCKET").empty()) return {};
  std::string name = Env("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  std::string path = name;
  if (path[0] != '/') {
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (runtime.empty()) return "no Wayland compositor: XDG_RUNTIME_DIR is not set";
    path = runtime + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A path that exactly fills sun_path is refused too, since the copy below needs one more byte
  // for the terminating null.
  if (path.size() >= sizeof address.sun_path) return "no Wayland compositor at " + name;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return "no Wayland compositor at " + name;
  const bool accepted = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return accepted ? std::string() : "no Wayland compositor at " + name;
}

}  // namespace

bool DisplayProbe::XServerAnswers(const std::string& display) {
  // A connection already held counts as the answer, so a list naming xcb twice opens only one.
  if (x_) return true;
  xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
  // xcb_connect returns an object even on failure, and that too has to be disconnected to be
  // freed.
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return false;
  }
  x_ = connection;
  return true;
}

std::string DisplayProbe::NoDisplayReason() {
  const bool named = !Env("QT_QPA_PLATFORM").empty();
  std::string why;
  for (const std::string& platform : PlatformsQtTries()) {
    std::string reason;
    if (platform == "xcb") {
      const std::string display = Env("DISPLAY");
      if (display.empty())
        reason = "DISPLAY is not set";
      else if (!XServerAnswers(display))
        reason = "no X server answers on display " + display;
    } else if (platform.rfind("wayland", 0) == 0) {
      reason = NoWaylandCompositor();
    }
    // No reason means either that the display answered or that the platform is one not checked
    // here, such as "offscreen"; both end the search.
    if (reason.empty()) return {};
    if (!why.empty()) why += "; ";
    why += named ? "platform " + platform + ": " + reason : reason;
  }
  if (!named && Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty())
    return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
  // Nothing was collected only when the list held no names, for example ";".
  return why.empty() ? "QT_QPA_PLATFORM names no platform" : why;
}

void DisplayProbe::Release() {
  if (x_) xcb_disconnect(x_);
  x_ = nullptr;
}

void ReportNoDisplay(const std::string& why) {
  std::fprintf(stderr, "vantrel: cannot open the window: %s; use --calc A b a1 a2 (see --help)\n",
               why.c_str());
}

namespace {

QtMessageHandler previousHandler = nullptr;

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};
std::vector<HeldMessage>& Held() {
  static std::vector<HeldMessage> held;
  return held;
}

void WatchStart(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    ReportNoDisplay(platform.isEmpty()
                        ? "no display platform of Qt could start"
                        : "the display platform \"" + platform.toStdString() + "\" could not start");
    // _Exit runs no destructors or exit handlers and need not flush streams, so the line is
    // flushed by hand.
    std::fflush(stderr);
    // Nothing of ours is held yet: Qt starts before the installer lock.
    std::_Exit(2);
  }
  // The context only points at its category, so the bytes are copied to last until the replay.
  Held().push_back({type, QByteArray(context.category ? context.category : ""), text});
}

}  // namespace

QtStartWatch::QtStartWatch() { previousHandler = qInstallMessageHandler(WatchStart); }

QtStartWatch::~QtStartWatch() {
  // The old handler goes back first: otherwise the replay would call WatchStart, which would
  // append to the very list being walked.
  qInstallMessageHandler(previousHandler);
  for (const HeldMessage& m : Held()) {
    const QMessageLogContext context(nullptr, 0, nullptr,
                                     m.category.isEmpty() ? nullptr : m.category.constData());
    qt_message_output(m.type, context, m.text);
  }
  Held().clear();
}
