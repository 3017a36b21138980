#include "ui/Edit.h"

#include <QFocusEvent>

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
