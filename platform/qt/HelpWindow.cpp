#include "platform/qt/HelpWindow.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/qt/Centring.h"
#include "platform/qt/HelpRender.h"

namespace {

// A text browser that loads nothing but the help's own pictures, carried in
// the program: no files, no style sheets, no network.
class SealedBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int type, const QUrl& url) override {
    const QString path = url.toString();
    if (type == QTextDocument::ImageResource && path.startsWith(QLatin1String(kHelpPicturePrefix)) &&
        !path.contains(QLatin1String("..")))
      return QImage(QLatin1Char(':') + path.mid(4));
    return QVariant();
  }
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
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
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
