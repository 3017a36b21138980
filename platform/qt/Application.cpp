#include "platform/qt/Application.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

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

int TApplication::Run(bool minimized) {
  if (mainForm_) {
    if (minimized)
      mainForm_->showMinimized();
    else
      mainForm_->show();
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
