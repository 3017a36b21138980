// The program block of the window program, loaded by the command-line front
// (front/Front.cpp) when a start asks for the window, so that the command line
// never loads Qt. It holds the order of start-up and shut-down; where a job
// named on the command line goes is ui/JobOpening's.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "VantrelIdentity.h"
#include "guard/CtvWinFormInstanceControl.h"
#include "guard/UKtvWinAppInstallMutex.h"
#include "platform/qt/Application.h"
#include "platform/qt/DisplayProbe.h"
#include "platform/qt/EndSignals.h"
#include "platform/qt/HelpEngine.h"
#include "platform/qt/Language.h"
#include "platform/qt/QtRuntimeDir.h"
#include "platform/qt/StationNotifier.h"
#include "ui/HelpWiring.h"
#include "ui/JobOpening.h"
#include "ui/JobDocument.h"
#include "ui/JobList.h"
#include "ui/MinAbout.h"
#include "ui/VantrelMain.h"

namespace {

// The program block: the fixed start-up order, the loop, the fixed shut-down
// order. A copy that finds another one running still goes through every step;
// its loop then takes the quit request at once.
int Vantrel(int argc, char** argv, bool minimized, const char* jobFile, DisplayProbe& probe) {
  using namespace vantrel::guard;

  ProvideRuntimeDirectory();
  std::unique_ptr<QApplication> qt;
  {
    QtStartWatch watch;
    qt = std::make_unique<QApplication>(argc, argv);  // the platform's initialisation
  }
  probe.Release();
  vantrel::InstallLanguage();  // before any window or text is made
  TApplication app;
  // An end signal closes the main window as Exit does.
  CatchEndSignals(&app, [] {
    if (!Application) return;
    JobDocument::EndSignalled();  // no question: the recovery copy keeps the job
    if (Application->MainForm())
      Application->MainForm()->close();
    else
      Application->Terminate();
  });
  StationNotifier station(&app);  // answers other copies from the loop

  CreateAppInstallMutex(kApplicationIdentifier);
  auto* control = app.Own(std::make_unique<TtvWinFormInstanceControl>(
      TApplicationHooks{[] { Application->Terminate(); }}, nullptr, kApplicationIdentifier, true));
  // A job named on the command line: opened here once the window is shown, or
  // handed to the copy that runs.
  if (control->Allowed) {
    control->OnFileHandedOver = &TakeJobHandedOver;
    if (jobFile) QueueJobOpening(QFileInfo(QFile::decodeName(jobFile)).absoluteFilePath());
  } else if (jobFile && StartExitCode == 0) {
    HandJobToRunningCopy(QFileInfo(QFile::decodeName(jobFile)).absoluteFilePath());
  }
  app.Title = QString::fromLatin1(vantrel::ApplicationTitle);
  app.CreateForm(VantrelCalc);
  // A start that hands over to the running copy ends before its first paint:
  // the job items are made only for a copy that stays, and the job list (its
  // window and model) on first use, since the first paint needs none of it.
  // The forms and the guard's steps keep their order.
  if (control->Allowed) AddJobItems(VantrelCalc);  // the File menu's job items
  app.CreateForm(DodOrBox);
  app.HelpFile = QString::fromLatin1(vantrel::HelpFileName);
  control->SetMainWindow(station.RegisterTopLevel(VantrelCalc, QStringLiteral("TVantrelCalc")));
  ConnectHelpEngine();

  app.Run(minimized);

  // The start-up About box, the main window, then the instance control window;
  // then the help engine; then whatever window is left (an About box from the
  // menu has no owner), gone from the display; only then the installer lock.
  app.DestroyComponents();
  HelpEngine::Quit(app.HelpFile);
  app.DestroyAllWindows();
  ReleaseAppInstallMutex();
  // Qt's Wayland client can hang for good tearing down its event thread (the
  // thread waits in wl_display_read_events for a read the main thread never
  // ends), and with the loop gone no end signal is taken any more. Nothing of
  // ours is left to end, so a Wayland copy leaves its connection to the system.
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    std::fflush(nullptr);
    std::_Exit(StartExitCode);
  }
  return StartExitCode;  // 1 when the guard had to end this start (it said why)
}

}  // namespace

// The front's way in: the arguments as given, with --minimized and the job file
// (nullptr when none) already read.
extern "C" __attribute__((visibility("default"))) int VantrelWindowMain(int argc, char** argv, int minimized,
                                                                        const char* jobFile) {
  // Before anything else: an end signal during start-up waits for the loop.
  HoldEndSignals();
  DisplayProbe probe;
  if (const std::string why = probe.NoDisplayReason(); !why.empty()) {
    ReportNoDisplay(why);
    return 2;
  }
  try {
    return Vantrel(argc, argv, minimized != 0, jobFile, probe);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel: cannot start: %s\n", e.what());
    return 1;
  }
}
