// The window station in a Qt program: answers other processes from the Qt event loop and
// makes top-level widgets station windows that another copy can have restored and raised.
//
// Use, in the program block, after the QApplication exists:
//
//   StationNotifier station;                       // watches the station's descriptor
//   ... construct the instance control window (guard/) ...
//   Application->CreateForm(VantrelCalc);
//   control->SetMainWindow(station.RegisterTopLevel(VantrelCalc, "TVantrelCalc"));
//
// From then on a later copy that asks this copy for its main window gets that window's
// handle, and its "restore, foreground, top" requests are carried out here, on the user
// interface thread, on the widget itself: restored from minimised or maximised and shown,
// activated (with the activation token or startup id of the copy that asked, where it had
// one), and raised.
//
// Once the application was asked to end (TApplication::Terminate), requests are refused:
// the window of a copy that is going is not brought back for another one.
//
// Everything here runs on the thread of the Qt event loop. Without a usable runtime
// directory there is no station: the notifier then does nothing and RegisterTopLevel
// returns nullptr, which the guard takes as "no main window".
#pragma once

#include "platform/station/Station.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>

class QSocketNotifier;

class StationNotifier : public QObject {
  Q_OBJECT

 public:
  explicit StationNotifier(QObject* parent = nullptr,
                           vantrel::station::Station* station = vantrel::station::DefaultStation());
  ~StationNotifier() override;

  // Registers `widget` (a top-level widget) as a station window of class `className`; its
  // caption follows the widget's window title. The station window lives until the widget or
  // the notifier goes. Returns nullptr when there is no station.
  const vantrel::station::Window* RegisterTopLevel(QWidget* widget, const QString& className);

  // What a request of another process does to the widget.
  static void RestoreWindow(QWidget* widget);
  // `token` is "XDG_ACTIVATION_TOKEN=..." or "DESKTOP_STARTUP_ID=..." or empty; any other
  // token, or a value that is not a bounded run of printable ASCII, is not taken.
  static void ActivateWindow(QWidget* widget, const QString& token);

 private:
  void Dispatch();
  vantrel::station::LRESULT Answer(QWidget* widget, const vantrel::station::Message& message);

  vantrel::station::Station* station_;
  QSocketNotifier* notifier_ = nullptr;
  std::map<QWidget*, std::unique_ptr<vantrel::station::Window>> windows_;
};
