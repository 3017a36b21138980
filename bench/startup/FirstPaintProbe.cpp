// Preloaded into a program under measurement (LD_PRELOAD): when the first
// top-level window has been painted, the process ends at once with status 0,
// so the whole run's time and peak memory are those of "start to first
// painted window". The same probe goes into the program and its baseline.
// With VANTREL_PROBE_PSS set to a file, the proportional set size at that
// moment (kB, from /proc/self/smaps_rollup) is written there first.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

void WritePss() {
  const char* to = std::getenv("VANTREL_PROBE_PSS");
  if (!to || !*to) return;
  std::FILE* in = std::fopen("/proc/self/smaps_rollup", "r");
  if (!in) return;
  char line[256];
  long kb = -1;
  while (std::fgets(line, sizeof line, in))
    if (std::strncmp(line, "Pss:", 4) == 0) kb = std::strtol(line + 4, nullptr, 10);
  std::fclose(in);
  if (std::FILE* out = std::fopen(to, "w")) {
    std::fprintf(out, "%ld\n", kb);
    std::fclose(out);
  }
}

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(watched);
      // A painted child of a shown top-level: its contents are on the screen
      // once this paint returns; end just after it.
      if (widget && widget->window()->isVisible() && !widget->window()->isMinimized()) {
        QMetaObject::invokeMethod(
            qApp,
            [] {
              WritePss();
              ::_exit(0);
            },
            Qt::QueuedConnection);
      }
    }
    return false;
  }
};

void InstallProbe() { qApp->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
