// TEdit, the input field of the main window.
#pragma once

#include <QLineEdit>

// An input field: a flat single-line edit that selects its whole text when the
// focus comes from the keyboard or from the program, not from a click.
class TEdit : public QLineEdit {
  Q_OBJECT
  Q_PROPERTY(int HelpContext MEMBER HelpContext)

 public:
  explicit TEdit(QWidget* parent = nullptr);

  // Help topic for F1; 0 for none.
  int HelpContext = 0;

  // Focus from the program: takes the focus (when the window next has it, if not
  // now) with the whole text selected.
  void SetFocus();

 protected:
  void focusInEvent(QFocusEvent* event) override;
};
