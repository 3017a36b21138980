// TCutSheet, the cut sheet of one joint sheet: the four inputs as read, the
// eight results and the saw settings for a mitred joint, with lengths written
// as decimals or in feet, inches and sixteenths (thirty-seconds); the joint's
// kind and thicknesses with each leg's Miter, Bevel and rip bevel; for each leg
// its setup on the chosen saw, in words and as a picture, and its board drawn
// to scale. Copy puts NAME<TAB>TEXT lines on the clipboard; Print puts all of
// it on one page; Print template.. prints each leg's end at full size.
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
#include "calc/LengthUnit.h"
#include "calc/TemplatePages.h"

class QComboBox;
class QLineEdit;
class QSpinBox;
struct JobJoint;
struct SawProfile;
struct SawSetup;
class QLabel;
class QFont;
class QPaintDevice;
class QPagedPaintDevice;
class QPainter;
class QRectF;
class QPrinter;
class TPrintDialog;
class TCalibrationDialog;
class QPushButton;

// What a printed cut sheet carries besides its figures.
struct CutSheetPageOptions {
  const SawProfile* saw = nullptr;     // each leg's setup is for this saw; nullptr: the miter saw's defaults
  LengthUnit unit = LengthUnit::None;  // named after the boards' decimal lengths when known
  QString note;                        // the job's note of the joint, printed with it
  // Why the joint's kind or thicknesses did not compute (the sheet is then
  // today's mitre): printed in place of the legs.
  QString refusal;
};

// The page Print puts on the printer, drawn with `painter` (begun on the
// printer) into `page`, in the printer's pixels: the drawing takes the size it
// has on a screen of `screenDpiX` x `screenDpiY`. `heading`, when there is
// one, is a joint's name, on its own line under the title. `sheet` is
// one that computed; the figures are written in the `lengths` and `slopes`
// choices, which the page names. Below the figures, each leg's setup in words
// and as a picture, and its board to scale. In a language other than English
// the figures that are words carry no English code, only their captions.
void DrawCutSheetPage(QPainter& painter, const QRectF& page, const JointSheet& sheet, LengthFormat lengths,
                      SlopeFormat slopes, int screenDpiX, int screenDpiY, const QString& heading = QString(),
                      const CutSheetPageOptions& options = {});

// A leg's setup in the window's words, the numbers with its decimal mark.
QString SetupSentences(const SawSetup& setup);

// Leg `leg`'s setup on `saw`; false with `error` when it cannot be worked out.
bool LegSetup(const JointSheet& sheet, int leg, const SawProfile& saw, SawSetup& setup, QString* error);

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
  // The joint's kind and its thickness texts, as typed, kept as the lengths are.
  static JointKind JointKindChoice;
  static QString Thickness1Choice, Thickness2Choice;
  // The saw the setups are for, and the unit of the lengths for templates.
  static SawProfile SawChoice;
  static LengthUnit UnitChoice;
  // Every choice as the last run left them (the main window, once made).
  static void LoadChoices();

  // The calculator holds a job joint: the sheet shows its kind and
  // thicknesses (not kept as the user's choice).
  void HoldJointChoice(const JointChoice& choice);
  // What the sheet now chooses for the joint, as a job joint keeps it: its
  // "joint" key ("" for a mitre), "t1" and "t2" as typed.
  void KeepChoiceIn(JobJoint& joint) const;
  // The same for the user's last choice (JointKindChoice and the thickness
  // texts, as remembered), with no sheet open: for a joint added to a job.
  static void KeepChosenIn(JobJoint& joint);
  // The sheet as it now computes (with the kind and thicknesses), and why the
  // kind or thicknesses were refused ("" when they were not).
  const JointSheet& Sheet() const { return sheet_; }
  const QString& Refusal() const { return refusal_; }

  // Controls.
  QComboBox* Lengths = nullptr;
  QComboBox* Slopes = nullptr;
  QPushButton* CopyButton = nullptr;
  QPushButton* PrintButton = nullptr;
  QPushButton* CloseButton = nullptr;
  QComboBox* JointKindBox = nullptr;
  QLineEdit* Thickness1 = nullptr;
  QLineEdit* Thickness2 = nullptr;
  QLabel* JointMessage = nullptr;  // a refused thickness, naming its field
  QComboBox* SawKindBox = nullptr;
  QSpinBox* TurnLeft = nullptr;
  QSpinBox* TurnRight = nullptr;
  QSpinBox* TiltLeft = nullptr;
  QSpinBox* TiltRight = nullptr;
  QComboBox* Gauge = nullptr;
  QComboBox* Step = nullptr;
  QComboBox* Unit = nullptr;
  QPushButton* TemplateButton = nullptr;
  QPushButton* CalibrateButton = nullptr;
  // Each leg's cut and rip bevel (the Cut and Rip groups), named by figure
  // name ("LegMiter1", "LegBevel1", ..., "Rip2").
  std::array<QLabel*, kCutCount + kRipCount> CutValues{};
  // Each leg's setup in words, its picture and its board.
  std::array<QLabel*, 2> Setups{};
  std::array<QWidget*, 2> SetupPictures{};
  std::array<QWidget*, 2> Boards{};
  // The figure texts, one label each, in the order of the figure table, each
  // named by its figure's name.
  std::array<QLabel*, kFigureCount> Values{};

  // The figure's text in the current length and slope choices; a depth typed
  // as a slope is shown as typed with the depth it gave: "35° → 142.81".
  QString FigureText(Figure figure) const;

  // NAME<TAB>TEXT, one line per figure, each ending in a line feed.
  QString CopyText() const;

  // A Cut or Rip figure's text: "Cannot be cut flat.." for a bevel that cannot be set.
  QString CutFigureText(Figure figure) const;

  // The buttons.
  void CopyClick();
  void PrintClick();
  void TemplateClick();
  void CalibrateClick();

  // One page on the printer: title, date, inputs, figures, and the drawing at
  // the size it has on the screen. False when the printer cannot be opened.
  bool Print(TPrintDialog& print);

  // Tests: a stand-in for the print dialog (gets the printer, returns accepted).
  std::function<bool(QPrinter&)> OnExecute;
  // Tests: a stand-in for the calibration dialog's run (returns accepted).
  std::function<bool(TCalibrationDialog&)> OnCalibrate;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowFigures();
  void Recompute();
  void ShowSaw();
  void SawChanged();
  bool DrawOn(QPagedPaintDevice& printer, int resolution);
  JointChoice CurrentChoice(std::string& t1, std::string& t2) const;

  const JointSheet base_;  // as the window handed it: today's mitre
  JointSheet sheet_;       // with the kind and thicknesses, when they compute
  QString refusal_;
  bool held_ = false;  // the kind and thicknesses are a job joint's
  bool showing_ = false;
};

// The printer's calibration: print its page, type the two rulers' lengths as
// measured; OK keeps the factors (ui/Template's RememberCalibration).
class TCalibrationDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TCalibrationDialog(QWidget* parent = nullptr);

  QPushButton* PrintPageButton = nullptr;
  QLineEdit* MeasuredX = nullptr;
  QLineEdit* MeasuredY = nullptr;
  QPushButton* OkButton = nullptr;

  // The factors from the two texts (either decimal mark); false with a
  // message naming the ruler when a text does not read or is out of range.
  bool Factors(Calibration& k, QString& message) const;
  void OkClick();
  void PrintPageClick();

  // Tests: a stand-in for the print dialog.
  std::function<bool(QPrinter&)> OnExecute;
};
