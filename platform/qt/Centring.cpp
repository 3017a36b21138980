#include "platform/qt/Centring.h"

#include <memory>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void CentreWhenFramed(QWidget* window) {
  CentreOnScreen(window);
  // The frame comes with the window manager's answer, a moment after the
  // window is mapped, and the window manager may place the window on its own
  // then; for the first two seconds the frame is put back in the centre.
  auto* timer = new QTimer(window);
  timer->setInterval(20);
  QPointer<QWidget> watched(window);
  auto polls = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, watched, polls] {
    if (!watched || !watched->isVisible() || ++*polls > 100) {
      timer->deleteLater();
      return;
    }
    const QRect frame = watched->frameGeometry();
    if (frame.size() == watched->geometry().size()) return;  // not framed yet
    QScreen* screen = watched->screen();
    if (screen && (frame.center() - screen->availableGeometry().center()).manhattanLength() > 1)
      CentreOnScreen(watched);
  });
  timer->start();
}
