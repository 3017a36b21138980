/*
 * Builds a new application object and main window for each test, drives the window with synthetic
 * keys and events, and takes both down again. SetUp puts recorders in place of the help handler
 * and the shell's opener, and they append to the fixture's own lists. The typing helpers need the
 * focus in a field already, so ShowAndActivate has to run first; ShownWindowFixture does that in
 * its SetUp.
 */
#include "WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "ui/JobList.h"
#include "platform/qt/HelpEngine.h"
#include "platform/qt/Shell.h"

void WindowFixture::SetUp() {
  app_ = std::make_unique<TApplication>();
  app_->Title = QStringLiteral("Tervalo Vantrel");
  app_->HelpFile = QStringLiteral("Vantrel.hlp");
  app_->CreateForm(VantrelCalc);
  AddJobList(VantrelCalc);  // as the program block does
  w = VantrelCalc;
  app_->OnHelpContext = [this](int context) { contexts.push_back(context); };
  SetShellOpenRecorder([this](const QUrl& url) { opened.push_back(url); });
}

void WindowFixture::TearDown() {
  // The recorder captures this fixture, so it is removed before the fixture goes.
  SetShellOpenRecorder({});
  // The help window is a widget of its own and is deleted while the application object still
  // exists.
  if (QWidget* help = HelpEngine::Window()) delete help;
  app_.reset();
}

void WindowFixture::ShowAndActivate() {
  w->show();
  w->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return w->Activated(); }));
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == w->Vinkel_A; }));
}

QStringList WindowFixture::Results() const {
  QStringList r;
  for (QLabel* box : w->ResultBoxes()) r << box->text();
  return r;
}

QStringList WindowFixture::FieldTexts() const {
  QStringList r;
  for (TEdit* field : w->Fields()) r << field->text();
  return r;
}

void WindowFixture::MarkResults() {
  for (QLabel* box : w->ResultBoxes()) box->setText(QStringLiteral("mark"));
}

void WindowFixture::TabTo(TEdit* field) {
  // Four presses at most, so a field that Tab cannot reach ends in the assertion below and not in
  // an endless loop.
  for (int i = 0; i < 4 && QApplication::focusWidget() != field; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // A box opened on the way gives the focus back when it closes.
    ASSERT_TRUE(WaitFor([] { return QApplication::focusWidget() != nullptr; }));
  }
  ASSERT_EQ(QApplication::focusWidget(), field);
}

void WindowFixture::TypeInto(TEdit* field, const QString& text) {
  ASSERT_EQ(QApplication::focusWidget(), field);
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

void WindowFixture::TypeAndTab(TEdit* field, const QString& text) {
  TypeInto(field, text);
  QTest::keyClick(field, Qt::Key_Tab);
}

bool WindowFixture::FocusBackWithSelection(TEdit* field) {
  return WaitFor([&] { return QApplication::focusWidget() == field; }) &&
         field->selectedText() == field->text();
}

void ShownWindowFixture::SetUp() {
  WindowFixture::SetUp();
  ShowAndActivate();
}

QString WindowFixture::CopyFromResultMenu(QWidget* box, QString* item) {
  // Emptied first, so that text left by an earlier copy cannot pass for this one.
  QGuiApplication::clipboard()->clear();
  QTimer pick;
  pick.setInterval(10);
  // The timer has to run before the event is sent: the menu is picked from while sendEvent is
  // still busy with it, and the clipboard is read straight afterwards.
  QObject::connect(&pick, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible()) return;
    pick.stop();
    if (item) *item = menu->actions().value(0)->text();
    menu->actions().value(0)->trigger();
    menu->close();
  });
  pick.start();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &event);
  return QGuiApplication::clipboard()->text();
}
