#include "platform/qt/HelpWindow.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTextCursor>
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

// What screen readers are told of the help text: a document to be read, not a
// field to edit, with its text for reading by character, word and line.
class DocumentAccess : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DocumentAccess(QTextEdit* edit) : QAccessibleWidget(edit, QAccessible::Document) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
  }
  QString text(QAccessible::Text what) const override {
    if (what == QAccessible::Value) return Edit()->toPlainText();
    return QAccessibleWidget::text(what);
  }

  void selection(int index, int* start, int* end) const override {
    const QTextCursor cursor = Edit()->textCursor();
    *start = *end = 0;
    if (index == 0 && cursor.hasSelection()) {
      *start = cursor.selectionStart();
      *end = cursor.selectionEnd();
    }
  }
  int selectionCount() const override { return Edit()->textCursor().hasSelection() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override {
    QTextCursor cursor = Edit()->textCursor();
    cursor.clearSelection();
    Edit()->setTextCursor(cursor);
  }
  void setSelection(int, int start, int end) override { Edit()->setTextCursor(Span(start, end)); }
  int cursorPosition() const override { return Edit()->textCursor().position(); }
  void setCursorPosition(int position) override { Edit()->setTextCursor(Span(position, position)); }
  QString text(int start, int end) const override {
    return Span(start, end)
        .selectedText()
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
        .replace(QChar::LineSeparator, QLatin1Char('\n'));
  }
  int characterCount() const override { return Edit()->document()->characterCount() - 1; }
  QRect characterRect(int offset) const override {
    QRect r = Edit()->cursorRect(Span(offset, offset));
    const QString character = text(offset, offset + 1);
    r.setWidth(
        Edit()->fontMetrics().horizontalAdvance(character.isEmpty() ? QStringLiteral(" ") : character));
    return QRect(Edit()->viewport()->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Edit()->viewport()->mapFromGlobal(point);
    if (!Edit()->viewport()->rect().contains(local)) return -1;
    return Edit()->cursorForPosition(local).position();
  }
  void scrollToSubstring(int start, int) override {
    Edit()->setTextCursor(Span(start, start));
    Edit()->ensureCursorVisible();
  }
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

 private:
  QTextEdit* Edit() const { return static_cast<QTextEdit*>(widget()); }
  QTextCursor Span(int start, int end) const {
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(std::clamp(start, 0, characterCount()));
    cursor.setPosition(std::clamp(end, 0, characterCount()), QTextCursor::KeepAnchor);
    return cursor;
  }
};

QAccessibleInterface* HelpTextAccess(const QString& className, QObject* object) {
  // The window itself: a dialog, named by its title.
  if (className == QLatin1String("QWidget")) {
    auto* window = dynamic_cast<HelpWindow*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Dialog) : nullptr;
  }
  if (className != QLatin1String("QTextBrowser")) return nullptr;
  auto* browser = dynamic_cast<SealedBrowser*>(object);
  return browser ? new DocumentAccess(browser) : nullptr;
}

}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  // The help window must not keep the program alive once the main window closes.
  setAttribute(Qt::WA_QuitOnClose, false);
  resize(520, 560);

  static bool accessInstalled = false;
  if (!accessInstalled) QAccessible::installFactory(HelpTextAccess);
  accessInstalled = true;
  browser_ = new SealedBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  contents_ = new QPushButton(QCoreApplication::translate("HelpWindow", "&Contents"), this);
  back_ = new QPushButton(QCoreApplication::translate("HelpWindow", "&Back"), this);
  auto* close = new QPushButton(QCoreApplication::translate("HelpWindow", "C&lose"), this);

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

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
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
  setWindowTitle(QCoreApplication::translate("HelpWindow", "%1 Help - %2").arg(caption_, topic->title));
  back_->setEnabled(!history_.empty());
  contents_->setEnabled(doc_.firstContext != 0 && doc_.firstContext != context);
}
