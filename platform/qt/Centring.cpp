#include "platform/qt/Centring.h"

#include <xcb/xcb.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

namespace {

const char kWatchName[] = "vantrel-frame-watch";

// A window manager that keeps putting the window elsewhere has the last word
// after this many of our moves.
constexpr int kMaxMoves = 4;

// Moves the window so that a frame with these margins around its client area
// has its centre in the centre of the screen's available area.
void CentreWithMargins(QWidget* window, const QMargins& margins) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->geometry().marginsAdded(margins);
  frame.moveCenter(screen->availableGeometry().center());
  const QPoint client = frame.topLeft() + QPoint(margins.left(), margins.top());
  // QWidget::move places the client area by the widget's own idea of the frame.
  window->move(client + (window->pos() - window->geometry().topLeft()));
}

bool IsCentred(QWidget* window, const QMargins& margins) {
  QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  if (!screen) return true;
  const QRect frame = window->geometry().marginsAdded(margins);
  return (frame.center() - screen->availableGeometry().center()).manhattanLength() <= 1;
}

xcb_connection_t* XConnection() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The two atoms the watch needs, asked for once a run without waiting; the
// answers are taken when first needed, by when the server has given them (the
// requests go out before the window is mapped, and every event about the
// window comes after that).
class FrameAtoms {
 public:
  static FrameAtoms& Of(xcb_connection_t* connection) {
    static FrameAtoms atoms(connection);
    return atoms;
  }
  xcb_atom_t Extents() { return Take(), extents_; }
  xcb_atom_t Supported() { return Take(), supported_; }

 private:
  explicit FrameAtoms(xcb_connection_t* connection)
      : connection_(connection),
        extentsAsked_(Ask("_NET_FRAME_EXTENTS")),
        supportedAsked_(Ask("_NET_SUPPORTED")) {}

  template <std::size_t N>
  xcb_intern_atom_cookie_t Ask(const char (&name)[N]) {
    return xcb_intern_atom(connection_, 0, N - 1, name);
  }
  xcb_atom_t Answer(xcb_intern_atom_cookie_t asked) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, asked, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
  }
  void Take() {
    if (taken_) return;
    taken_ = true;
    extents_ = Answer(extentsAsked_);
    supported_ = Answer(supportedAsked_);
  }

  xcb_connection_t* connection_;
  xcb_intern_atom_cookie_t extentsAsked_, supportedAsked_;
  bool taken_ = false;
  xcb_atom_t extents_ = XCB_ATOM_NONE, supported_ = XCB_ATOM_NONE;
};

// Follows one window from its showing until the window manager has framed it
// and the frame is centred, then goes. It wakes on what carries the answer: the
// frame extents being set, the window being reparented, configured or mapped,
// and Qt's moves and resizes; there is no timer and no poll. Once it has gone
// nothing moves the window again: the user's own moves stand.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameWatch(QWidget* window, xcb_connection_t* connection)
      : QObject(window),
        window_(window),
        connection_(connection),
        atoms_(FrameAtoms::Of(connection)),
        id_(window->winId()) {
    setObjectName(QString::fromLatin1(kWatchName));
    window->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~FrameWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t about = XCB_WINDOW_NONE;
    switch (event->response_type & 0x7f) {
      case XCB_PROPERTY_NOTIFY: {
        const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (e->window == id_ && e->atom == atoms_.Extents()) about = e->window;
        break;
      }
      case XCB_CONFIGURE_NOTIFY:
        about = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
        break;
      case XCB_REPARENT_NOTIFY:
        about = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
        break;
      case XCB_MAP_NOTIFY:
        about = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
        break;
      default:
        break;
    }
    if (about == id_) Schedule();
    return false;  // Qt still takes in every event itself
  }

  void Check() {
    scheduled_ = false;
    if (!window_->isVisible()) return;
    const std::optional<QMargins> margins = Margins();
    if (!margins) return;  // not framed yet
    if (IsCentred(window_, *margins) || ++moves_ > kMaxMoves) {
      deleteLater();
      return;
    }
    CentreWithMargins(window_, *margins);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
      Schedule();
    else if (event->type() == QEvent::Hide)
      deleteLater();
    return false;
  }

 private:
  // The check runs once Qt has taken in the event the filter saw, and once for
  // a burst of them.
  void Schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, [this] { Check(); });
  }

  // The frame around the window, once the window manager has put one there,
  // in the window manager's own word where it gives one. Qt's frame margins
  // may come from a walk up the window tree made between the reparenting and
  // the extents, and it keeps that answer until the window is next configured.
  std::optional<QMargins> Margins() const {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, id_, atoms_.Extents(), XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::optional<QMargins> margins;
    if (reply && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
        xcb_get_property_value_length(reply) == 16) {
      const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
      // left, right, top, bottom in device pixels
      const qreal ratio = window_->devicePixelRatioF();
      auto scaled = [ratio](uint32_t n) { return int(std::lround(n / ratio)); };
      margins = QMargins(scaled(v[0]), scaled(v[2]), scaled(v[1]), scaled(v[3]));
    }
    std::free(reply);
    if (margins || ManagerSetsExtents()) return margins;
    // A window manager that does not set them: Qt's walk up the tree.
    const QMargins walked = window_->windowHandle()->frameMargins();
    if (walked.isNull()) return std::nullopt;
    return walked;
  }

  // Whether the window manager now running says it sets the extents on the
  // windows it frames (every current one does).
  bool ManagerSetsExtents() const {
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    const xcb_atom_t supported = atoms_.Supported();
    if (supported == XCB_ATOM_NONE || !screen) return false;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, screen->root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr);
    bool found = false;
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
      const int count = xcb_get_property_value_length(reply) / 4;
      for (int i = 0; i < count && !found; ++i) found = atoms[i] == atoms_.Extents();
    }
    std::free(reply);
    return found;
  }

  QWidget* window_;
  xcb_connection_t* connection_;
  FrameAtoms& atoms_;
  xcb_window_t id_;
  int moves_ = 0;
  bool scheduled_ = false;
};

}  // namespace

void CentreOnScreen(QWidget* window) {
  const QRect frame = window->frameGeometry();
  const QRect client = window->geometry();
  CentreWithMargins(window, QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                     frame.right() - client.right(), frame.bottom() - client.bottom()));
}

void CentreWhenFramed(QWidget* window) {
  delete window->findChild<QObject*>(QString::fromLatin1(kWatchName), Qt::FindDirectChildrenOnly);
  CentreOnScreen(window);
  xcb_connection_t* connection = XConnection();
  if (!connection || !window->isVisible()) return;
  // Nothing to look at yet: the window is only now being mapped, and the
  // window manager's answer comes as events. Waiting for them keeps the X
  // round trips of a look out of the way of the first paint.
  new FrameWatch(window, connection);
}
