// TCutSheet, the cut sheet: the four inputs as read, the eight results and the
// saw settings for a mitred joint, with lengths written as entered or in feet,
// inches and sixteenths (thirty-seconds). Copy puts NAME<TAB>TEXT lines on the
// clipboard; Print puts the figures and the drawing on one text page.
//
// File > Cut sheet.. opens it through ShowCutSheet, which first checks the
// field being edited and recalculates, so the sheet never shows figures of
// other inputs than the fields hold.
#pragma once

#include <array>
#include <functional>

#include <QDialog>
#include <QString>

#include "VantrelIdentity.h"
#include "calc/CutSheet.h"
#include "calc/Joint.h"

class QComboBox;
class QLabel;
class QPrinter;
class TPrintDialog;
class QPushButton;
class TVantrelCalc;

// The help topic of the cut sheet (F1 in the dialog).
inline constexpr int kCutSheetHelpContext = vantrel::HelpCutSheet;

class TCutSheet : public QDialog {
  Q_OBJECT

 public:
  TCutSheet(const JointInputs& inputs, const JointResults& results, QWidget* parent = nullptr);
  ~TCutSheet() override;

  // The figures in the order shown, copied and printed: A b a1 a2, the eight
  // results, Miter1 Miter2 Bevel.
  static constexpr int kFigureCount = 15;

  // The "Lengths" choice; it outlasts the dialog and lasts until the program
  // ends. Nothing is saved.
  static LengthFormat LengthChoice;

  // Controls.
  QComboBox* Lengths = nullptr;
  QPushButton* CopyButton = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* CloseButton = nullptr;
  std::array<QLabel*, kFigureCount> Values{};  // the figure texts, one label each

  // The figure's name as the command line writes it ("A", "B1", "Bevel"), and
  // its text in the current length choice.
  static const char* FigureName(int index);
  QString FigureText(int index) const;

  // NAME<TAB>TEXT, one line per figure, each ending in a line feed.
  QString CopyText() const;

  // The buttons.
  void CopyClick();
  void PrintClick();

  // One page on the printer: title, date, inputs, figures, and the drawing at
  // the size it has on the screen. False when the printer cannot be opened.
  bool Print(TPrintDialog& print);

  // Tests: a stand-in for the print dialog (gets the printer, returns accepted).
  std::function<bool(QPrinter&)> OnExecute;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowFigures();

  JointInputs inputs_;
  JointResults results_;
  SawSettings saw_;
};

// File > Cut sheet..: checks the focused field and recalculates, as leaving
// it does; a refusal shows its message and opens nothing. Otherwise shows the
// cut sheet of the fields' values modally. May throw FloatFault.
void ShowCutSheet(TVantrelCalc& window);
