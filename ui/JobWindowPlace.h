// Where the job list stands on the screen, what it remembers between runs,
// the folder its file dialogs start in, and the files dropped on it or on the
// main window.
#pragma once

#include <functional>

#include <QObject>
#include <QRect>
#include <QString>

class QMimeData;
class QWidget;

// `frame` (a window's frame) moved, and made smaller where it is larger, so
// that it lies whole inside `available`.
QRect PlacedInside(const QRect& frame, const QRect& available);

// The job list's geometry kept from its last showing (invalid when none), and
// keeping it.
QRect RememberedJobListGeometry();
void RememberJobListGeometry(const QWidget& list);

// Shows `window` where it was last, else beside `beside` (right, else left,
// where the screen leaves room), always whole on the screen's available area.
void PlaceJobList(QWidget& window, const QWidget& beside);

// The folder the job list's file dialogs start in: the last folder a file was
// chosen in, while it exists; "" for the dialog's own choice.
QString LastJobFolder();
void RememberJobFolder(const QString& chosenFile);

// What a dropped file is to the windows.
enum class DroppedKind { None, Job, CutList };
// The one local file of a drop and what it is (None for anything else: no
// file, more than one, a folder, a link to the web).
DroppedKind DroppedFile(const QMimeData* data, QString* path);

// Takes the drops of one kind of file on the widget it is installed on: an
// accepted drag shows as a copy, and `open` runs for the file once the drop
// has ended (after the event, so a question it asks does not hold the drag).
class FileDropTaker : public QObject {
 public:
  FileDropTaker(QWidget* on, std::function<bool(DroppedKind)> takes,
                std::function<void(const QString&, DroppedKind)> open);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<bool(DroppedKind)> takes_;
  std::function<void(const QString&, DroppedKind)> open_;
};
