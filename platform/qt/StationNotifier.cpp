#include "platform/qt/StationNotifier.h"

#include <QSocketNotifier>

using namespace vantrel;

StationNotifier::StationNotifier(QObject* parent, station::Station* station)
    : QObject(parent), station_(station) {
  if (!station_) return;
  notifier_ = new QSocketNotifier(station_->Fd(), QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &StationNotifier::Dispatch);
}

StationNotifier::~StationNotifier() {
  // The windows go before the widgets they answer for.
  for (auto& [widget, window] : windows_)
    if (widget) disconnect(widget, nullptr, this, nullptr);
  windows_.clear();
}

void StationNotifier::Dispatch() {
  if (station_) station_->Dispatch();
}

const station::Window* StationNotifier::RegisterTopLevel(QWidget* widget, const QString& className) {
  if (!station_ || !widget) return nullptr;
  auto it = windows_.find(widget);
  if (it != windows_.end()) return it->second.get();
  QPointer<QWidget> guarded(widget);
  auto window = std::make_unique<station::Window>(
      className.toStdString(), widget->windowTitle().toStdString(),
      [this, guarded](const station::Message& message) -> station::LRESULT {
        return guarded ? Answer(guarded.data(), message) : 0;
      },
      station_);
  if (window->handle() == 0) return nullptr;
  connect(widget, &QWidget::windowTitleChanged, this, [this, widget](const QString& title) {
    auto found = windows_.find(widget);
    if (found != windows_.end()) found->second->SetText(title.toStdString());
  });
  connect(widget, &QObject::destroyed, this, [this, widget] { windows_.erase(widget); });
  return windows_.emplace(widget, std::move(window)).first->second.get();
}

station::LRESULT StationNotifier::Answer(QWidget* widget, const station::Message& message) {
  switch (message.message) {
    case station::WM_STATION_SHOWWINDOW:
      if (message.wParam != static_cast<station::WPARAM>(station::SW_RESTORE)) return 0;
      RestoreWindow(widget);
      return 1;
    case station::WM_STATION_SETFOREGROUND:
      ActivateWindow(widget,
                     QString::fromUtf8(message.data.data(), static_cast<qsizetype>(message.data.size())));
      return 1;
    case station::WM_STATION_BRINGTOTOP:
      widget->raise();
      return 1;
    default:
      return 0;
  }
}

void StationNotifier::RestoreWindow(QWidget* widget) {
  widget->setWindowState(widget->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
  widget->showNormal();
}

void StationNotifier::ActivateWindow(QWidget* widget, const QString& token) {
  // The desktop lets a window take the focus only with the token the starting copy got;
  // the platform plugin reads it from the environment when the window asks for activation.
  const qsizetype eq = token.indexOf('=');
  if (eq > 0) {
    const QString name = token.left(eq);
    const QByteArray value = token.mid(eq + 1).toUtf8();
    if (name == QLatin1String("XDG_ACTIVATION_TOKEN") || name == QLatin1String("DESKTOP_STARTUP_ID"))
      qputenv(name.toLatin1().constData(), value);
  }
  widget->activateWindow();
}
