#include "platform/qt/StationNotifier.h"

#include "platform/qt/Application.h"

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
  // A copy whose end has begun hands over to no one: its window is not brought back, and
  // the starting copy, told so, waits for this one to go and runs itself.
  if (Application && Application->Terminated()) return 0;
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
  // A peer's token goes into our environment only as a bounded run of printable ASCII.
  const std::string text = token.toStdString();
  const std::size_t eq = text.find('=');
  if (eq != std::string::npos) {
    const std::string name = text.substr(0, eq);
    const std::string value = text.substr(eq + 1);
    if ((name == "XDG_ACTIVATION_TOKEN" || name == "DESKTOP_STARTUP_ID") &&
        station::IsActivationTokenValue(value))
      qputenv(name.c_str(), QByteArray::fromStdString(value));
  }
  widget->activateWindow();
}
