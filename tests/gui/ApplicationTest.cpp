// The application object: the central error box and its wrapper, the simple
// message box, the queued quit request and the forms it owns.
#include <gtest/gtest.h>

#include <memory>

#include <QCoreApplication>
#include <QTimer>

#include "ModalWatch.h"
#include "ui/MinAbout.h"
#include "ui/VantrelMain.h"
#include "platform/qt/Application.h"

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<TApplication>();
    app->Title = QStringLiteral("Tervalo Vantrel");
  }
  std::unique_ptr<TApplication> app;
};

TEST_F(ApplicationTest, HandleShowsAFaultInTheCentralErrorBox) {
  struct Row {
    FloatFault::Kind kind;
    const char* text;
  } rows[] = {
      {FloatFault::Kind::InvalidOperation, "Invalid floating point operation."},
      {FloatFault::Kind::DivisionByZero, "Floating point division by zero."},
      {FloatFault::Kind::Overflow, "Floating point overflow."},
  };
  for (const Row& r : rows) {
    MessageBoxWatch boxes;
    bool after = false;
    Application->Handle([&] {
      throw FloatFault(r.kind);
      after = true;  // never reached
    });
    EXPECT_FALSE(after);
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, r.text);
    EXPECT_EQ(boxes.seen[0].title, "Tervalo Vantrel");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen[0].buttons, QMessageBox::Ok);
  }
}

TEST_F(ApplicationTest, HandleRunsABodyThatDoesNotFault) {
  MessageBoxWatch boxes;
  int runs = 0;
  Application->Handle([&] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(boxes.seen.empty());
}

TEST_F(ApplicationTest, ShowMessageIsPlainCentredAndCaptioned) {
  MessageBoxWatch boxes;
  ShowMessage("You must enter a valid height (>0).");
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].text, "You must enter a valid height (>0).");
  EXPECT_EQ(boxes.seen[0].title, "Tervalo Vantrel");
  EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(boxes.seen[0].buttons, QMessageBox::Ok);
  EXPECT_LE(boxes.seen[0].centreOffset.manhattanLength(), 2);
}

// A quit request made before the loop runs is not lost, and it is taken
// before any paint: the window is shown, and gone again without being drawn.
TEST_F(ApplicationTest, TerminateBeforeRunEndsTheLoopBeforeAnyPaint) {
  struct Counted : QWidget {
    int shows = 0, paints = 0;
    bool event(QEvent* e) override {
      if (e->type() == QEvent::Show) ++shows;
      if (e->type() == QEvent::Paint) ++paints;
      return QWidget::event(e);
    }
  };
  auto* form = new Counted;
  form->resize(200, 100);
  app->Adopt(form);
  bool timedOut = false;
  QTimer::singleShot(5000, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  app->Terminate();
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(app->Run(), 0);
  EXPECT_FALSE(timedOut);
  EXPECT_EQ(form->shows, 1);
  EXPECT_EQ(form->paints, 0);
}

// Without a quit request the same window is drawn as soon as the loop runs.
TEST_F(ApplicationTest, ARunningLoopPaintsTheMainWindow) {
  struct Counted : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override {
      if (++paints == 1) QTimer::singleShot(0, [] { Application->Terminate(); });
    }
  };
  auto* form = new Counted;
  form->resize(200, 100);
  app->Adopt(form);
  QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(app->Run(), 0);
  EXPECT_GE(form->paints, 1);
}

// The forms of a start-up: closing the start-up About box leaves the loop
// running; closing the main window ends it.
TEST_F(ApplicationTest, ClosingTheMainWindowEndsTheLoopAndTheAboutBoxDoesNot) {
  app->CreateForm(VantrelCalc);
  app->CreateForm(DodOrBox);
  bool timedOut = false;
  bool endedEarly = true;
  QTimer::singleShot(0, [&] {
    DodOrBox->show();
    DodOrBox->close();
  });
  QTimer::singleShot(200, [&] {
    endedEarly = app->Terminated();
    VantrelCalc->close();
  });
  QTimer::singleShot(5000, [&] {
    timedOut = true;
    QCoreApplication::exit(1);
  });
  EXPECT_EQ(app->Run(), 0);
  EXPECT_FALSE(endedEarly);
  EXPECT_FALSE(timedOut);
}

TEST_F(ApplicationTest, FormsAreDestroyedLastCreatedFirst) {
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    auto* f = new QWidget;
    QObject::connect(f, &QObject::destroyed, [&order, i] { order.push_back(i); });
    app->Adopt(f);
  }
  app.reset();
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(Application, nullptr);
}

TEST_F(ApplicationTest, ExeNameIsThisProgram) { EXPECT_TRUE(TApplication::ExeName().endsWith("/gui_tests")); }

}  // namespace
