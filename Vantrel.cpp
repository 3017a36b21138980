// The program block of the window program, loaded by the command-line front
// (front/Front.cpp) when a start asks for the window, so that the command line
// never loads Qt.
#include <cstdio>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <memory>

#include <fcntl.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>

#include "VantrelIdentity.h"
#include "ui/MinAbout.h"
#include "ui/VantrelMain.h"
#include "guard/CtvWinFormInstanceControl.h"
#include "guard/UKtvWinAppInstallMutex.h"
#include "platform/qt/Application.h"
#include "platform/qt/HelpEngine.h"
#include "platform/qt/StationNotifier.h"

namespace {

// The probe's connection to the X server. It stays open until Qt has
// connected: an X server whose only client hangs up resets, and refuses new
// clients while it does.
xcb_connection_t* displayProbe = nullptr;

// Whether an X server answers on the display, with the handshake Qt will make.
bool XServerAnswers(const char* display) {
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    return false;
  }
  displayProbe = connection;
  return true;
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
  struct stat st {};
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
  if (!XServerAnswers(x)) return std::string("no X server answers on display ") + x;
  return {};
}

// SIGTERM, SIGINT and SIGHUP (a desktop logging out) close the main window as
// Exit does. The handler only writes a byte; the loop does the rest.
int signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
  errno = saved;
}

void CatchEndSignals(QObject* parent) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, parent);
  QObject::connect(notifier, &QSocketNotifier::activated, parent, [] {
    char buffer[16];
    while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
    }
    // Taken once the loop runs, however early the signal came.
    if (Application && Application->MainForm())
      Application->MainForm()->close();
    else if (Application)
      Application->Terminate();
  });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

// Waits until the display has carried out every request sent so far, so that
// the windows are off the screen before the installer lock says "not running".
void SyncWithDisplay() {
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    xcb_connection_t* connection = x11->connection();
    if (connection)
      std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }
}

// The program block: the fixed start-up order, the loop, the fixed shut-down
// order. A copy that finds another one running still goes through every step;
// its loop then takes the quit request at once.
int Vantrel(int argc, char** argv, bool minimized) {
  using namespace vantrel::guard;

  QApplication qt(argc, argv);  // the platform's initialisation
  if (displayProbe) xcb_disconnect(displayProbe);
  TApplication app;
  CatchEndSignals(&app);
  StationNotifier station(&app);  // answers other copies from the loop

  CreateAppInstallMutex(kApplicationIdentifier);
  auto* control = app.Own(std::make_unique<TtvWinFormInstanceControl>(
      TApplicationHooks{[] { Application->Terminate(); }}, nullptr, kApplicationIdentifier, true));
  app.Title = QString::fromLatin1(vantrel::ApplicationTitle);
  app.CreateForm(VantrelCalc);
  app.CreateForm(DodOrBox);
  app.HelpFile = QString::fromLatin1(vantrel::HelpFileName);
  control->SetMainWindow(station.RegisterTopLevel(VantrelCalc, QStringLiteral("TVantrelCalc")));
  ConnectHelpEngine();

  app.Run(minimized);

  // The start-up About box, the main window, then the instance control window;
  // then the help engine; only then the installer lock.
  app.DestroyComponents();
  HelpEngine::Quit(app.HelpFile);
  SyncWithDisplay();
  ReleaseAppInstallMutex();
  return StartExitCode;  // 1 when the guard had to end this start (it said why)
}

}  // namespace

// The front's way in: the arguments as given, with --minimized already read.
extern "C" __attribute__((visibility("default"))) int VantrelWindowMain(int argc, char** argv,
                                                                        int minimized) {
  if (const std::string why = NoDisplayReason(); !why.empty()) {
    std::fprintf(stderr, "vantrel: cannot open the window: %s; use --calc A b a1 a2 (see --help)\n",
                 why.c_str());
    return 2;
  }
  try {
    return Vantrel(argc, argv, minimized != 0);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel: cannot start: %s\n", e.what());
    return 1;
  }
}
