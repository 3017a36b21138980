#include "platform/qt/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QElapsedTimer>
#include <QTimer>

TApplication* Application = nullptr;

namespace {

// A message box that places itself in the middle of the screen whatever the
// window manager or the parent would choose.
class TCentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    QScreen* screen = nullptr;
    if (Application && Application->MainForm()) screen = Application->MainForm()->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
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
  mainForm_ = nullptr;
}

void TApplication::Adopt(QWidget* form) {
  // A form that deleted itself meanwhile is not deleted again.
  components_.push_back([f = QPointer<QWidget>(form)] { delete f.data(); });
  if (!mainForm_) mainForm_ = form;
}

namespace {

// Some window managers map a window that asks to start minimised as a normal
// one (seen when nothing else is on the screen). When the window turns up
// normal right after the start, it is minimised again, now that it is mapped.
class TMinimizedStart : public QObject {
 public:
  explicit TMinimizedStart(QWidget* form) : QObject(form) {
    form->installEventFilter(this);
    started_.start();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange) return false;
    auto* form = static_cast<QWidget*>(watched);
    // Later than this it is the user who restored the window.
    constexpr int kStartMs = 3000;
    if (!form->isMinimized() && started_.elapsed() < kStartMs)
      QTimer::singleShot(0, form, [form] { form->showMinimized(); });
    if (!form->isMinimized() || started_.elapsed() >= kStartMs) deleteLater();
    return false;
  }

 private:
  QElapsedTimer started_;
};

}  // namespace

int TApplication::Run(bool minimized) {
  if (mainForm_) {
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
  ShowErrorBox(QString::fromStdString(WithFullStop(fault.what())));
}

void TApplication::ShowErrorBox(const QString& message) { RunBox(QMessageBox::Critical, message); }

void TApplication::HelpContext(int context) {
  if (OnHelpContext) OnHelpContext(context);
}

void ShowMessage(const QString& text) { RunBox(QMessageBox::NoIcon, text); }
