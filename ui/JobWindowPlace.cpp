/*
 * Decides where the job list window stands and which files may be dropped on a window. Placement
 * reckons with whole frames, so that title bar and borders stay on the screen too, and takes the
 * margins off again for the final size. The geometry and the last job folder live in the
 * remembered settings. FileDropTaker filters a widget's drag events, and passes on a file only
 * when DroppedFile knows its kind and its owner takes that kind.
 */
#include "ui/JobWindowPlace.h"

#include <algorithm>

#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "job/JobFile.h"
#include "ui/Remembered.h"

namespace {

constexpr const char* kGeometryKey = "joblist/geometry";
constexpr const char* kFolderKey = "jobs/folder";
constexpr int kGap = 8;  // between the main window and the list

// The space between a window's frame and its inside, as the window has it now
// (nothing before it was first shown under a window manager).
QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inside = window.geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

// The frame's centre can lie on no screen, for instance when a monitor has been unplugged; then
// the fallback's screen serves, then the primary one. Without any screen the result is an invalid
// rectangle, which PlacedInside treats as no limit.
QRect AvailableAt(const QRect& frame, const QWidget& fallback) {
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = fallback.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

}  // namespace

QRect PlacedInside(const QRect& frame, const QRect& available) {
  if (!available.isValid()) return frame;
  // The size is cut down first, because clamp needs its lower bound not to exceed its upper one.
  // QRect's right() is the last pixel inside: on a screen from 0 to 1919, a window 800 wide can
  // start at 1919 - 800 + 1 = 1120 at most.
  QRect placed(frame.topLeft(), QSize(std::min(frame.width(), available.width()),
                                      std::min(frame.height(), available.height())));
  placed.moveLeft(std::clamp(placed.left(), available.left(), available.right() - placed.width() + 1));
  placed.moveTop(std::clamp(placed.top(), available.top(), available.bottom() - placed.height() + 1));
  return placed;
}

QRect RememberedJobListGeometry() { return RememberedSettings().value(QLatin1String(kGeometryKey)).toRect(); }

void RememberJobListGeometry(const QWidget& list) {
  // This is the inside without the frame; PlaceJobList adds the margins again.
  RememberedSettings().setValue(QLatin1String(kGeometryKey), list.geometry());
}

void PlaceJobList(QWidget& window, const QWidget& beside) {
  const QMargins margins = FrameMargins(window);
  QRect frame;
  const QRect kept = RememberedJobListGeometry();
  if (kept.isValid() && !kept.isEmpty()) {
    frame = kept.marginsAdded(margins);
  } else {
    const QRect main = beside.frameGeometry();
    // With the main window's last pixel at 899, the list's frame starts at 899 + 1 + 8 = 908.
    frame = QRect(QPoint(main.right() + 1 + kGap, main.top()), window.size().grownBy(margins));
    const QRect available = AvailableAt(main, beside);
    // No room on the right: on the left, where there is room there.
    if (frame.right() > available.right() && main.left() - kGap - frame.width() >= available.left())
      frame.moveRight(main.left() - 1 - kGap);
  }
  // The screen is looked up anew for the chosen frame, which may lie on another screen than the
  // main window.
  const QRect placed = PlacedInside(frame, AvailableAt(frame, beside));
  window.resize(placed.size().shrunkBy(margins));
  window.move(placed.topLeft());  // a widget's position is its frame's
}

QString LastJobFolder() {
  const QString folder = RememberedSettings().value(QLatin1String(kFolderKey)).toString();
  // A remembered folder may have been deleted since, and then counts as none.
  return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void RememberJobFolder(const QString& chosenFile) {
  if (chosenFile.isEmpty()) return;
  RememberedSettings().setValue(QLatin1String(kFolderKey), QFileInfo(chosenFile).absolutePath());
}

DroppedKind DroppedFile(const QMimeData* data, QString* path) {
  if (!data || !data->hasUrls()) return DroppedKind::None;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return DroppedKind::None;
  const QFileInfo file(urls.front().toLocalFile());
  if (file.isDir()) return DroppedKind::None;
  // Filled in before the kind is known, so a file with another ending also sets it while the
  // result is None.
  if (path) *path = file.absoluteFilePath();
  const QString name = file.fileName().toLower();
  if (name.endsWith(QLatin1String(kJobFileExtension))) return DroppedKind::Job;
  for (const char* suffix : {".csv", ".tsv", ".txt"})
    if (name.endsWith(QLatin1String(suffix))) return DroppedKind::CutList;
  return DroppedKind::None;
}

FileDropTaker::FileDropTaker(QWidget* on, std::function<bool(DroppedKind)> takes,
                             std::function<void(const QString&, DroppedKind)> open)
    : QObject(on), takes_(std::move(takes)), open_(std::move(open)) {
  on->setAcceptDrops(true);
  on->installEventFilter(this);
}

bool FileDropTaker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
      // The enter and move events derive from QDropEvent, so one cast serves all three.
      auto* drop = static_cast<QDropEvent*>(event);
      QString path;
      const DroppedKind kind = DroppedFile(drop->mimeData(), &path);
      if (kind == DroppedKind::None || !takes_(kind)) break;  // the widget's own drops go on
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      // Opening waits until the drop has been dealt with, as it may take long or show a dialog.
      // With this as context, the call lapses if the taker is destroyed first.
      if (event->type() == QEvent::Drop)
        QTimer::singleShot(0, this, [this, path, kind] { open_(path, kind); });
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}
