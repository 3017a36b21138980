#include "platform/qt/Application.h"

#include <xcb/xcb.h>

#include <cstdlib>

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QShowEvent>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include "platform/qt/Centring.h"
#include "platform/qt/Language.h"

TApplication* Application = nullptr;

namespace {

// A message box in the middle of the screen by its frame, whatever the window
// manager or the owner would choose.
class TCentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    CentreWhenFramed(this);
  }
};

QString BoxTitle() {
  if (Application && !Application->Title.isEmpty()) return Application->Title;
  return QGuiApplication::applicationDisplayName();
}

void RunBox(QMessageBox::Icon icon, const QString& text) {
  // Owned by the window that was active, which gets the activation back when the
  // box closes, as the user expects of a box about that window.
  QPointer<QWidget> owner = QApplication::activeWindow();
  TCentredBox box(icon, BoxTitle(), text, QMessageBox::Ok, owner);
  // Without an owner the box goes to the main window's screen.
  if (!owner && Application && Application->MainForm()) box.setScreen(Application->MainForm()->screen());
  box.setTextFormat(Qt::PlainText);
  box.exec();
  if (owner && owner->isVisible()) owner->activateWindow();
}

}  // namespace

TApplication::TApplication() {
  Q_ASSERT(QApplication::instance());
  Q_ASSERT(!Application);
  Application = this;
  // Closing the main form ends the program; other windows closing do not.
  QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
  DestroyComponents();
  if (Application == this) Application = nullptr;
}

void TApplication::DestroyComponents() {
  while (!components_.empty()) {
    auto destroy = std::move(components_.back());
    components_.pop_back();
    destroy();
  }
}

void TApplication::DestroyAllWindows() {
  // Boxes that freed themselves on closing wait in the queue for their delete.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QWidgetList windows = QApplication::topLevelWidgets();
  std::vector<QPointer<QWidget>> left(windows.begin(), windows.end());
  for (QPointer<QWidget>& window : left) delete window.data();  // a parent may have taken a child with it
  // One round trip: the X server has carried out every request sent before it.
  if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
    if (xcb_connection_t* connection = x11->connection())
      std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }
}

void TApplication::Adopt(QWidget* form) {
  // A form that deleted itself meanwhile is not deleted again.
  components_.push_back([f = QPointer<QWidget>(form)] { delete f.data(); });
  if (!mainForm_) mainForm_ = form;
}

namespace {

// Some window managers map a window that asks to start minimised as a normal
// one (seen when nothing else is on the screen). When the window system
// reports the window normal shortly after the start, it is asked again to
// minimise, now that it is mapped, until it is off the screen. A restore by
// the program itself (another copy's request) ends the watch.
class TMinimizedStart : public QObject {
 public:
  explicit TMinimizedStart(QWidget* form) : QObject(form), form_(form) {
    started_.start();
    form->installEventFilter(this);
    connect(&retry_, &QTimer::timeout, this, [this] { Retry(); });
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || asking_ || form_->isMinimized()) return false;
    // Later than this it is the user who restored the window.
    constexpr int kStartMs = 3000;
    if (event->spontaneous() && started_.elapsed() < kStartMs) {
      if (!retry_.isActive()) retry_.start(100);
    } else {
      Done();  // the program restored it: another copy asked for it
    }
    return false;
  }

 private:
  void Retry() {
    QWindow* window = form_->windowHandle();
    if (!window || !window->isExposed() || ++tries_ > 20) return Done();  // off the screen
    asking_ = true;
    if (!form_->isMinimized()) {
      form_->setWindowState(form_->windowState() | Qt::WindowMinimized);
    } else if (tries_ % 5 == 0) {
      // Asked, and still on the screen: the request went out before the window
      // was mapped and was lost. From normal to minimised again.
      form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
      form_->setWindowState(form_->windowState() | Qt::WindowMinimized);
    }
    asking_ = false;
  }

  void Done() {
    retry_.stop();
    form_->removeEventFilter(this);
    deleteLater();
  }

  QWidget* form_;
  QElapsedTimer started_;
  QTimer retry_;
  int tries_ = 0;
  bool asking_ = false;
};

}  // namespace

int TApplication::Run(bool minimized) {
  if (mainForm_) {
    // A copy told to end before its loop runs still shows its window, but the
    // quit request is taken before any paint: nothing is drawn for a window
    // that goes again at once.
    if (terminated_) mainForm_->setUpdatesEnabled(false);
    if (minimized) {
      // Started minimised, the window is not activated: the first activation
      // comes when the user restores it.
      mainForm_->setAttribute(Qt::WA_ShowWithoutActivating);
      new TMinimizedStart(mainForm_);
      mainForm_->showMinimized();
    } else {
      mainForm_->show();
    }
  }
  return QApplication::exec();
}

void TApplication::Terminate() {
  terminated_ = true;
  // Posted, so it waits in the queue for the loop when there is none yet;
  // QCoreApplication::exit alone would be lost before exec().
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

QString TApplication::ExeName() { return QCoreApplication::applicationFilePath(); }

void TApplication::ShowException(const FloatFault& fault) {
  // The fault's own words in the language, then the full stop the box ends them with.
  const QString message = vantrel::Translated("FloatFault", fault.what());
  ShowErrorBox(QString::fromStdString(WithFullStop(message.toStdString())));
}

void TApplication::ShowErrorBox(const QString& message) { RunBox(QMessageBox::Critical, message); }

void TApplication::HelpContext(int context) {
  if (OnHelpContext) OnHelpContext(context);
}

void ShowMessage(const QString& text) { RunBox(QMessageBox::NoIcon, text); }

void ShowWarning(const QString& text) { RunBox(QMessageBox::Warning, text); }
