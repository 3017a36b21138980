// TCutSheet, the cut sheet of one joint sheet: the four inputs as read, the
// eight results and the saw settings for a mitred joint, with lengths written
// as decimals or in feet, inches and sixteenths (thirty-seconds). Copy puts
// NAME<TAB>TEXT lines on the clipboard; Print puts the figures and the drawing
// on one text page.
//
// It knows nothing of the main window: the window's File > Cut sheet.. checks
// the field being edited, recalculates and hands over the sheet its results
// came from, so the dialog never shows figures of other inputs than the
// fields hold.
#pragma once

#include <array>
#include <functional>

#include <QDialog>
#include <QString>

#include "VantrelIdentity.h"
#include "calc/CutSheet.h"
#include "calc/Figures.h"
#include "calc/JointSheet.h"

class QComboBox;
class QLabel;
class QFont;
class QPaintDevice;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class QPrinter;
class TPrintDialog;
class QPushButton;

// The page Print puts on the printer, drawn with `painter` (begun on the
// printer) into `page`, in the printer's pixels: the drawing takes the size it
// has on a screen of `screenDpiX` x `screenDpiY`. `heading`, when there is
// one, is a joint's name, on its own line under the title. `sheet` is
// one that computed; the figures are written in the `lengths` and `slopes`
// choices, which the page names.
void DrawCutSheetPage(QPainter& painter, const QRectF& page, const JointSheet& sheet, LengthFormat lengths,
                      SlopeFormat slopes, int screenDpiX, int screenDpiY, const QString& heading = QString());

// The face of a line of a printed page, in a smaller size when `text` is wider
// than `room` (the device's pixels); `font` itself when it fits.
QFont FittedPrintFont(const QFont& font, const QString& text, double room, QPaintDevice* device);

// The caption of a length choice in the "Lengths" list ("Feet-inches to 1/16"), in the language.
QString LengthChoiceCaption(LengthFormat format);

// The help topic of the cut sheet (F1 in the dialog).
inline constexpr int kCutSheetHelpContext = vantrel::HelpCutSheet;

class TCutSheet : public QDialog {
  Q_OBJECT

 public:
  // `sheet` is one that computed.
  explicit TCutSheet(const JointSheet& sheet, QWidget* parent = nullptr);
  ~TCutSheet() override;

  // The "Lengths" choice; it outlasts the dialog, and the next run starts with
  // it (kept in the user's settings).
  static LengthFormat LengthChoice;
  // The "Slopes" choice for B1 and B2, kept as the "Lengths" choice is.
  static SlopeFormat SlopeChoice;
  // Both choices as the last run left them (the main window, once made).
  static void LoadChoices();

  // Controls.
  QComboBox* Lengths = nullptr;
  QComboBox* Slopes = nullptr;
  QPushButton* CopyButton = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* CloseButton = nullptr;
  // The figure texts, one label each, in the order of the figure table, each
  // named by its figure's name.
  std::array<QLabel*, kFigureCount> Values{};

  // The figure's text in the current length and slope choices; a depth typed
  // as a slope is shown as typed with the depth it gave: "35° → 142.81".
  QString FigureText(Figure figure) const;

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
  bool DrawOn(QPagedPaintDevice& printer, int resolution);

  JointSheet sheet_;
};
