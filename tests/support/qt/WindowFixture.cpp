/*
 * Builds the main window afresh for each test and drives it with key presses and a context-menu
 * event. SetUp fills `w`, which the other members work on, and puts in recorders that append to
 * `contexts` and `opened`. The typing helpers act on the application's focus widget, so the window
 * must be shown and active before they run. A failed ASSERT leaves only the helper it stands in,
 * and the calling test goes on.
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
  // The recorder holds `this`, so it is replaced before the fixture goes away.
  SetShellOpenRecorder({});
  if (QWidget* help = HelpEngine::Window()) delete help;
  app_.reset();
}

void WindowFixture::ShowAndActivate() {
  w->show();
  w->activateWindow();
  // The first activation puts the focus in Vinkel_A and computes the results
  // in one step.
  ASSERT_TRUE(WaitFor([&] { return w->isActiveWindow(); }));
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A"); }));
}

std::array<TEdit*, kInputCount> WindowFields(const TVantrelCalc* window) {
  return {Child<TEdit>(window, "Vinkel_A"), Child<TEdit>(window, "Hojde_b"), Child<TEdit>(window, "Dybde_a1"),
          Child<TEdit>(window, "Dybde_a2")};
}

std::array<TResultBox*, kResultCount> WindowResultBoxes(const TVantrelCalc* window) {
  std::array<TResultBox*, kResultCount> boxes{};
  const char* names[] = {"Vinkel_B1", "Vinkel_C1", "Bredde_d1", "Vinkel_B2",
                         "Vinkel_C2", "Bredde_d2", "Sker_c",    "SandVinkel"};
  // The order of `names` fixes the order of Results(); a missing box throws in Child.
  for (std::size_t i = 0; i < kResultCount; ++i) boxes[i] = Child<TResultBox>(window, names[i]);
  return boxes;
}

QStringList WindowFixture::Results() const {
  QStringList r;
  for (QLabel* box : WindowResultBoxes(w)) r << box->text();
  return r;
}

QStringList WindowFixture::FieldTexts() const {
  QStringList r;
  for (TEdit* field : WindowFields(w)) r << field->text();
  return r;
}

void WindowFixture::MarkResults() {
  for (QLabel* box : WindowResultBoxes(w)) box->setText(QStringLiteral("mark"));
}

void WindowFixture::TabTo(TEdit* field) {
  // Four Tabs at most, so a field that is never reached ends in the failed check below instead of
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
  // Backspace deletes the selection first, so an empty `text` leaves the field empty.
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

void WindowFixture::TypeAndTab(TEdit* field, const QString& text) {
  TypeInto(field, text);
  QTest::keyClick(field, Qt::Key_Tab);
}

bool WindowFixture::FocusBackWithSelection(TEdit* field) {
  // The selection is read only once the focus is back; an empty field passes, as both texts are
  // empty.
  return WaitFor([&] { return QApplication::focusWidget() == field; }) &&
         field->selectedText() == field->text();
}

void ShownWindowFixture::SetUp() {
  WindowFixture::SetUp();
  ShowAndActivate();
}

QString WindowFixture::CopyFromResultMenu(QWidget* box, QString* item) {
  // Emptied first, so text from an earlier copy cannot pass for this one.
  QGuiApplication::clipboard()->clear();
  QTimer pick;
  pick.setInterval(10);
  QObject::connect(&pick, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible()) return;
    pick.stop();
    if (item) *item = menu->actions().value(0)->text();
    menu->actions().value(0)->trigger();
    // Triggering the action does not close the menu.
    menu->close();
  });
  // Started before the event is sent, because the menu is met from inside sendEvent; each 10 ms
  // tick looks again until a popup menu is visible.
  pick.start();
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(box, &event);
  return QGuiApplication::clipboard()->text();
}
