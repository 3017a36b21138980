// TEdit, the input field of the main window.
#pragma once

#include <QLineEdit>

// An input field: a flat single-line edit that selects its whole text when the
// focus comes from the keyboard or from the program, not from a click.
//
// Typing stops at maxLength(). A text put in whole (a paste by key, menu or
// middle click, a drop) is never cut to fit: one that would take the field
// past its length is refused whole with a message naming the field and its
// length, and the field keeps its text. A paste or a drop from elsewhere is
// trimmed of blanks and line ends at its edges first.
class TEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(int HelpContext MEMBER HelpContext)

 public:
  explicit TEdit(QWidget* parent = nullptr);

  // Help topic for F1; 0 for none.
  int HelpContext = 0;
  // The field's name in messages: "Leg 1: Depth a".
  QString Caption;

  // Focus from the program: takes the focus (when the window next has it, if not
  // now) with the whole text selected.
  void SetFocus();

  // Puts `text` in place of the selection, or at the caret, when the result
  // fits; otherwise shows the refusal and changes nothing. True when put in.
  bool InsertWhole(const QString& text);
  // "Leg 1: Depth a takes at most 24 characters; the text pasted has 40."
  QString TooLongMessage(const QString& text) const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Pastes from the clipboard or the selection, whole or not at all.
  void PasteWhole(bool fromSelection = false);
};
