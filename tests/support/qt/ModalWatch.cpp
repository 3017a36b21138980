/*
 * Polls for the active modal widget with 10 ms timers, which keep firing inside the nested event
 * loop that a modal window runs while its caller is blocked. MessageBoxWatch answers message boxes
 * for as long as it lives, while OnNextModal handles one window and CloseNextMessageBox builds on
 * it.
 */
#include "ModalWatch.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

// The condition is tested before the clock, so one that already holds succeeds even with `ms` at
// 0.
bool WaitFor(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

MessageBoxWatch::MessageBoxWatch() {
  timer_.setInterval(10);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    SeenBox s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.icon = box->icon();
    s.buttons = box->standardButtons();
    if (QScreen* screen = box->screen())
      s.centreOffset = box->frameGeometry().center() - screen->availableGeometry().center();
    // Recorded before the click, since closing the box lets the blocked caller go on.
    seen.push_back(s);
    if (QAbstractButton* ok = box->button(QMessageBox::Ok))
      ok->click();
    else
      box->reject();
  });
  timer_.start();
}

QStringList MessageBoxWatch::Texts() const {
  QStringList texts;
  for (const SeenBox& s : seen) texts << s.text;
  return texts;
}

// Returns at once, so call it before the code that opens the window. The timer lives on the heap
// and deletes itself after either outcome.
void OnNextModal(std::function<void(QWidget*)> act, int timeoutMs) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  const QDeadlineTimer deadline(timeoutMs);
  QObject::connect(timer, &QTimer::timeout, [timer, act, deadline] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      // Stopped before `act`, which may run an event loop of its own in which the timer would fire
      // again.
      timer->stop();
      timer->deleteLater();
      // The window may be destroyed before the check 3 seconds later; QPointer then turns null.
      QPointer<QWidget> guard(modal);
      act(modal);
      QTimer::singleShot(3000, [guard] {
        if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
          ADD_FAILURE() << "the modal window was left open";
          // The About box ignores close requests; a dialog ends by its result.
          if (auto* dialog = qobject_cast<QDialog*>(guard.data()))
            dialog->done(0);
          else
            guard->close();
        }
      });
      return;
    }
    if (deadline.hasExpired()) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no modal window appeared";
    }
  });
  timer->start();
}

// `seen` is held by reference and filled later, so it must outlive the wait for the window.
void CloseNextMessageBox(SeenMessage& seen) {
  OnNextModal([&seen](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box) {
      ADD_FAILURE() << "the modal window is not a message box";
      modal->close();
      return;
    }
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
}
