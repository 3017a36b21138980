// Another copy restores, activates and raises this copy's main window through the station.
#include "CopyProcess.h"
#include "platform/qt/Application.h"
#include "platform/qt/StationNotifier.h"

#include "VantrelIdentity.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdlib>
#include <optional>

using namespace guardtest;
using namespace vantrel;

namespace {

// Points at the directory that lives in main. It is set before the tests run and stays valid until
// RUN_ALL_TESTS returns.
TempDir* runtime = nullptr;

// Runs the Qt loop while the other process works, as the program would.
std::unique_ptr<CopyProcess> RaiseFromAnotherProcess(station::Handle handle, const std::string& token) {
  // The startup id is removed so that the token passed in is the one activation hint the child
  // sees, whatever the surrounding session has set.
  EnvChanges env{{"XDG_RUNTIME_DIR", runtime->path()},
                 {"XDG_ACTIVATION_TOKEN", token},
                 {"DESKTOP_STARTUP_ID", std::nullopt}};
  auto copy = std::make_unique<CopyProcess>(std::vector<std::string>{"--raise", std::to_string(handle)}, env);
  QElapsedTimer timer;
  timer.start();
  // The child needs answers from this process, which come out of the Qt loop, so one long blocking
  // wait would leave both sides waiting. WaitExit(10) gives -1 while the child runs. After 10 s
  // the loop gives up, and the caller's own WaitExit decides the result.
  while (timer.elapsed() < 10000 && copy->WaitExit(10) == -1)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
  return copy;
}

TEST(StationNotifier, AnotherProcessRestoresActivatesAndRaisesTheWidget) {
  QWidget widget;
  widget.setWindowTitle(vantrel::ApplicationTitle);
  widget.resize(200, 100);
  // Minimized on top of maximized, so that both state bits are set. The check further down wants
  // both cleared: the window must come back at its normal size.
  widget.showMaximized();
  widget.showMinimized();
  StationNotifier notifier;
  const station::Window* window = notifier.RegisterTopLevel(&widget, "TVantrelCalc");
  ASSERT_NE(window, nullptr);
  // A second registration of the same widget must hand back the existing window and not make
  // another.
  EXPECT_EQ(notifier.RegisterTopLevel(&widget, "TVantrelCalc"), window);
  // Renamed after the registration, so the expected description shows that the other process gets
  // the current title and not the one from the time of registering.
  widget.setWindowTitle(QString(vantrel::ApplicationTitle) + " - renamed");

  auto copy = RaiseFromAnotherProcess(window->handle(), "tok-7");
  ASSERT_EQ(copy->WaitExit(), 0);
  EXPECT_TRUE(copy->Saw(std::string("describe TVantrelCalc|") + vantrel::ApplicationTitle + " - renamed"));
  EXPECT_TRUE(copy->Saw("raised 1 1 1"));
  EXPECT_FALSE(widget.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized));
  EXPECT_TRUE(widget.isVisible());
  // The token came from the child's environment, so finding it in this process shows that it
  // travelled with the request.
  EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("tok-7"));
}

TEST(StationNotifier, AWidgetThatIsGoneAnswersNothing) {
  StationNotifier notifier;
  auto* widget = new QWidget;
  // Only the numeric handle is kept, because the window it came from must not be used once the
  // widget is deleted.
  const station::Handle handle = notifier.RegisterTopLevel(widget, "TVantrelCalc")->handle();
  delete widget;
  auto copy = RaiseFromAnotherProcess(handle, "");
  ASSERT_EQ(copy->WaitExit(), 0);
  EXPECT_TRUE(copy->Saw("raised 0 0 0"));
}

TEST(StationNotifier, ACopyWhoseEndHasBegunBringsNothingBack) {
  TApplication app;
  QWidget widget;
  widget.setWindowTitle(vantrel::ApplicationTitle);
  widget.showMinimized();
  StationNotifier notifier;
  const station::Window* window = notifier.RegisterTopLevel(&widget, "TVantrelCalc");
  ASSERT_NE(window, nullptr);
  // The end begins before the other process starts, so its whole request meets a copy that is
  // already ending. The window must stay minimized and the token must not be taken over.
  app.Terminate();
  auto copy = RaiseFromAnotherProcess(window->handle(), "tok-8");
  ASSERT_EQ(copy->WaitExit(), 0);
  EXPECT_TRUE(copy->Saw("raised 0 0 0"));
  EXPECT_TRUE(widget.isMinimized());
  EXPECT_NE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("tok-8"));
}

TEST(StationNotifier, APeersTokenIsTakenOnlyAsABoundedRunOfPrintableAscii) {
  QWidget widget;
  StationNotifier notifier;
  const station::Window* window = notifier.RegisterTopLevel(&widget, "TVantrelCalc");
  ASSERT_NE(window, nullptr);
  // Exactly at the limit; the row with one more character is the nearest length that must be
  // refused.
  const std::string longest(station::kMaxTokenLength, 'a');
  struct Row {
    const char* name;
    std::string sent;
    std::optional<std::string> taken;  // the variable's value afterwards; nullopt: unchanged
  };
  const std::vector<Row> rows = {
      {"a plain token", "XDG_ACTIVATION_TOKEN=tok-9_x.y", "tok-9_x.y"},
      {"the longest token", "XDG_ACTIVATION_TOKEN=" + longest, longest},
      {"a startup id", "DESKTOP_STARTUP_ID=id+1", std::nullopt},  // goes to the other variable
      {"one character too long", "XDG_ACTIVATION_TOKEN=" + longest + "a", std::nullopt},
      {"a space", "XDG_ACTIVATION_TOKEN=two words", std::nullopt},
      {"a line break", "XDG_ACTIVATION_TOKEN=line\nLD_PRELOAD=x", std::nullopt},
      {"beyond ASCII", "XDG_ACTIVATION_TOKEN=caf\xc3\xa9", std::nullopt},
      {"empty", "XDG_ACTIVATION_TOKEN=", std::nullopt},
      {"another variable", "LD_PRELOAD=/tmp/x.so", std::nullopt},
  };
  // Cleared once up front, so that finding it set after a row can only come from that row or an
  // earlier one.
  qunsetenv("LD_PRELOAD");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A known value before each row makes "unchanged" visible: a row whose taken is nullopt
    // expects to read "before" again.
    qputenv("XDG_ACTIVATION_TOKEN", "before");
    EnvChanges env{{"XDG_RUNTIME_DIR", runtime->path()}};
    // The text is sent with its variable name included, so a row can also name a variable that
    // must not be set.
    CopyProcess copy({"--token-raw", std::to_string(window->handle()), row.sent}, env);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 10000 && copy.WaitExit(10) == -1)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(copy.WaitExit(), 0);
    EXPECT_TRUE(copy.Saw("sent 1"));  // answered, whatever was taken
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN").toStdString(), row.taken.value_or("before"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("LD_PRELOAD"));
  }
}

}  // namespace

int main(int argc, char** argv) {
  TempDir dir;
  runtime = &dir;
  // Set in this process too, since the notifier under test and the children must meet in the same
  // directory.
  setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);
  unsetenv("XDG_ACTIVATION_TOKEN");
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);  // also for test discovery
  // Built after the environment is set, because Qt chooses its platform plugin when the
  // application object is constructed.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
