#include "ui/Edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include "platform/qt/Application.h"

namespace {

// The Paste item of the field's standard menu: named so by newer libraries,
// known by its caption before them.
QAction* PasteAction(const QMenu& menu) {
  const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu.actions())
    if (action->objectName() == QLatin1String("edit-paste") || action->text().startsWith(caption))
      return action;
  return nullptr;
}

}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  // Flat: a one-pixel border, no 3-D edge.
  setStyleSheet(
      QStringLiteral("QLineEdit { border: 1px solid black; background: white; color: black;"
                     " padding: 0px 1px; margin: 0px; }"));
  setFocusPolicy(Qt::StrongFocus);
}

void TEdit::SetFocus() {
  setFocus(Qt::OtherFocusReason);
  // Selected now, so it shows even when the window gets the focus only later.
  selectAll();
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
    case Qt::OtherFocusReason:
      selectAll();
      break;
    default:  // a click places the caret; coming back to the window keeps the selection
      break;
  }
}

QString TEdit::TooLongMessage(const QString& text) const {
  return tr("%1 takes at most %2 characters; the text pasted has %3.")
      .arg(Caption)
      .arg(maxLength())
      .arg(text.size());
}

bool TEdit::InsertWhole(const QString& text) {
  if (isReadOnly()) return false;
  const qsizetype kept = this->text().size() - selectedText().size();
  if (kept + text.size() > maxLength()) {
    // The box takes the focus for a moment; it comes back here with the text
    // and the selection as they were.
    const QPointer<TEdit> self(this);
    ShowMessage(TooLongMessage(text));
    if (self) self->setFocus(Qt::OtherFocusReason);
    return false;
  }
  insert(text);
  return true;
}

void TEdit::PasteWhole(bool fromSelection) {
  // Copied text often carries a blank or a line end at either edge: those go
  // before the length is checked, and the text goes in without them.
  const QString text = QGuiApplication::clipboard()
                           ->text(fromSelection ? QClipboard::Selection : QClipboard::Clipboard)
                           .trimmed();
  if (text.isEmpty() && !hasSelectedText()) return;
  InsertWhole(text);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    PasteWhole();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Paste goes the same way as the key does, once the menu is gone (a refusal
  // opens a box).
  if (QAction* paste = PasteAction(*menu)) {
    paste->setObjectName(QStringLiteral("edit-paste"));
    disconnect(paste, &QAction::triggered, nullptr, nullptr);
    connect(
        paste, &QAction::triggered, this, [this] { PasteWhole(); }, Qt::QueuedConnection);
  }
  menu->popup(event->globalPos());
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  // A middle click pastes the selection where the desktop has one.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
      !isReadOnly()) {
    deselect();
    PasteWhole(true);
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TEdit::dropEvent(QDropEvent* event) {
  const QString dropped = event->mimeData()->hasText() ? event->mimeData()->text() : QString();
  // Trimmed as a paste is; a move inside the field keeps its text as it is.
  const QString text = event->source() == this ? dropped : dropped.trimmed();
  // A drop replaces nothing here: it goes in at the caret; one too long is refused.
  const qsizetype kept = this->text().size() - (event->source() == this ? selectedText().size() : 0);
  if (kept + text.size() > maxLength()) {
    event->ignore();
    ShowMessage(TooLongMessage(text));
    return;
  }
  if (text != dropped && !isReadOnly()) {
    deselect();
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    insert(text);
    event->acceptProposedAction();
    return;
  }
  QLineEdit::dropEvent(event);
}
