// Acting on the next modal window (About box, message box) from inside its own
// modal loop, the way a user would.
#pragma once

#include <functional>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "QtPrinters.h"

// Runs `act` once a modal window is shown. When none shows within the timeout
// the test fails, and a modal window that `act` leaves open is closed so the run
// does not hang.
inline void OnNextModal(std::function<void(QWidget*)> act, int timeoutMs = 5000) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  const QDeadlineTimer deadline(timeoutMs);
  QObject::connect(timer, &QTimer::timeout, [timer, act, deadline] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      timer->stop();
      timer->deleteLater();
      QPointer<QWidget> guard(modal);
      act(modal);
      QTimer::singleShot(3000, [guard] {
        if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard) {
          ADD_FAILURE() << "the modal window was left open";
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

// What a message box said, read before the test closes it with OK.
struct SeenMessage {
  bool seen = false;
  QString title;
  QString text;
};

inline void CloseNextMessageBox(SeenMessage& seen) {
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
