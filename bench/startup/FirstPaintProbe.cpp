// Preloaded into a program under measurement (LD_PRELOAD): when the first
// top-level window has been painted, the process ends at once with status 0,
// so the whole run's time and peak memory are those of "start to first
// painted window". The same probe goes into the program and its baseline.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      // A painted child of a shown top-level: its contents are on the screen
      // once this paint returns; end just after it.
      if (widget && widget->window()->isVisible() && !widget->window()->isMinimized()) {
        QMetaObject::invokeMethod(
            qApp, [] { ::_exit(0); }, Qt::QueuedConnection);
      }
    }
    return false;
  }
};

void InstallProbe() { qApp->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
