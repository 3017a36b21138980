#include "platform/qt/HelpWindow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/Centring.h"
#include "platform/qt/HelpRender.h"

namespace {

// A text browser that loads nothing: no pictures, no style sheets, no network.
class SealedBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  // The help window must not keep the program alive once the main window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(520, 560);

  browser_ = new SealedBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  contents_ = new QPushButton(QStringLiteral("&Contents"), this);
  back_ = new QPushButton(QStringLiteral("&Back"), this);
  auto* close = new QPushButton(QStringLiteral("C&lose"), this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents_);
  buttons->addWidget(back_);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(browser_);

  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    int context = 0;
    if (url.scheme() == QLatin1String(kHelpLinkScheme) && ParseHelpContext(url.path(), context))
      Navigate(context, true);
  });
  connect(contents_, &QPushButton::clicked, this, [this] {
    if (doc_.firstContext) Navigate(doc_.firstContext, true);
  });
  connect(back_, &QPushButton::clicked, this, [this] {
    if (history_.empty()) return;
    const int previous = history_.back();
    history_.pop_back();
    Navigate(previous, false);
  });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
}

void HelpWindow::SetDocument(const QString& path, HelpDocument doc, const QString& caption) {
  if (path != path_) {
    history_.clear();
    current_ = 0;
  }
  path_ = path;
  doc_ = std::move(doc);
  caption_ = caption;
}

void HelpWindow::ShowTopic(int context) {
  Navigate(context, true);
  // A modal window blocks every window but its own; the help window becomes one of
  // its own so that it can be read and used while the dialog is open.
  QWidget* modal = QApplication::activeModalWidget();
  BelongTo(modal == this ? parentWidget() : modal);
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void HelpWindow::BelongTo(QWidget* owner) {
  if (owner == parentWidget()) return;
  if (parentWidget()) parentWidget()->removeEventFilter(this);
  // A change of parent hides the window and may forget where it was.
  const QPoint at = pos();
  setParent(owner, Qt::Window);
  if (centred_) move(at);
  if (owner) owner->installEventFilter(this);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  // The dialog goes (closed, or destroyed with the help window as its child): the
  // help window leaves it first and stays as it was, without taking the focus
  // from the window the dialog hands it back to.
  if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
    const bool shown = isVisible();
    BelongTo(nullptr);
    if (shown) {
      setAttribute(Qt::WA_ShowWithoutActivating, true);
      show();
      setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
  }
  return QWidget::eventFilter(watched, event);
}

void HelpWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Centred when first shown; after that it stays where the user put it.
  if (centred_ || event->spontaneous()) return;
  centred_ = true;
  CentreWhenFramed(this);
}

void HelpWindow::Navigate(int context, bool remember) {
  const HelpTopic* topic = doc_.Find(context);
  if (!topic) return;
  if (remember && current_ && current_ != context) history_.push_back(current_);
  current_ = context;
  browser_->setHtml(RenderHelpTopic(doc_, context));
  setWindowTitle(QStringLiteral("%1 Help - %2").arg(caption_, topic->title));
  back_->setEnabled(!history_.empty());
  contents_->setEnabled(doc_.firstContext != 0 && doc_.firstContext != context);
}
