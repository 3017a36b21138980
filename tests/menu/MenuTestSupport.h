// The main window shown and activated, with the desktop's handler and the help
// engine replaced by recorders.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "GuiTestSupport.h"
#include "ModalHelper.h"
#include "ui/VantrelMain.h"
#include "platform/qt/Application.h"
#include "platform/qt/HelpEngine.h"
#include "platform/qt/Shell.h"

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = std::make_unique<TApplication>();
    app_->Title = QStringLiteral("Tervalo Vantrel");
    app_->HelpFile = QStringLiteral("Vantrel.hlp");
    app_->CreateForm(VantrelCalc);
    w = VantrelCalc;
    app_->OnHelpContext = [this](int context) { contexts.push_back(context); };
    SetShellOpenRecorder([this](const QUrl& url) { opened.push_back(url); });
    w->show();
    w->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return w->Activated(); }));
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == w->Vinkel_A; }));
  }
  void TearDown() override {
    SetShellOpenRecorder({});
    if (QWidget* help = HelpEngine::Window()) delete help;
    app_.reset();
  }

  QStringList Results() const {
    QStringList r;
    for (QLabel* box : w->ResultBoxes()) r << box->text();
    return r;
  }
  // Types into a field without leaving it.
  void TypeInto(TEdit* field, const QString& text) {
    ASSERT_EQ(QApplication::focusWidget(), field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }

  std::unique_ptr<TApplication> app_;
  TVantrelCalc* w = nullptr;
  std::vector<int> contexts;
  std::vector<QUrl> opened;
};

// While it lives, closes every message box with OK and keeps its text, so an
// unexpected box fails the test instead of hanging it.
class MessageBoxWatch {
 public:
  MessageBoxWatch() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      texts << box->text();
      icons.push_back(box->icon());
      titles << box->windowTitle();
      box->button(QMessageBox::Ok)->click();
    });
    timer_.start();
  }
  QStringList texts;
  QStringList titles;
  std::vector<QMessageBox::Icon> icons;

 private:
  QTimer timer_;
};
