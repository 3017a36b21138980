/*
 * Shows a computed joint as a dialog of figures, leg cuts and saw setups, and draws the same
 * content on a printed page; a second dialog turns measured rulers into printer factors. The
 * constructor keeps the given sheet as base_. Recompute joins its input texts with the joint
 * controls into sheet_ or a refusal, and ShowFigures then fills the labels and repaints the boxes.
 * The format, joint, saw and unit choices are static, so they outlive a dialog; LoadChoices brings
 * in the saved ones before one is built. Printing goes through DrawOn to DrawCutSheetPage.
 */
#include "ui/CutSheet.h"

// Before ui/Look.h: its Face() would hide the setup's Face.
#include "calc/SawSetup.h"
#include "ui/SawChoices.h"
#include "ui/SetupPicture.h"

#include <cmath>
#include <span>
#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QDialogButtonBox>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "calc/BoardDrawing.h"
#include "calc/FieldReading.h"
#include "job/Job.h"
#include "ui/Accelerators.h"
#include "ui/BoardPainter.h"
#include "ui/Template.h"
#include "ui/Look.h"
#include "ui/MulDiv.h"
#include "ui/PrintDialog.h"
#include "ui/Choices.h"
#include "ui/Remembered.h"
#include "ui/VantrelDiagram.h"
#include "ui/VantrelSettings.h"
#include "platform/qt/Application.h"
#include "platform/qt/Language.h"

// One set of choices for the whole program. The constructor sets its controls from them, and the
// control handlers write them back and hand them to the settings at once, so the next sheet opens
// as the last one was left.
LengthFormat TCutSheet::LengthChoice = LengthFormat::Decimal;
SlopeFormat TCutSheet::SlopeChoice = SlopeFormat::Degrees;
JointKind TCutSheet::JointKindChoice = JointKind::Miter;
QString TCutSheet::Thickness1Choice;
QString TCutSheet::Thickness2Choice;
SawProfile TCutSheet::SawChoice;
LengthUnit TCutSheet::UnitChoice = LengthUnit::None;

namespace {

// The figure groups, each in a box of its own.
struct GroupRow {
  FigureGroup group;
  const char* title;
};
// The order here is the order of the boxes in the window and of the sections on the page. The
// titles stay untranslated in the table and pass through SheetText where they are shown, so they
// follow the language in force at that moment.
constexpr GroupRow kGroups[] = {
    {FigureGroup::Input, QT_TRANSLATE_NOOP("TCutSheet", "Input data")},
    {FigureGroup::Result, QT_TRANSLATE_NOOP("TCutSheet", "Result data")},
    {FigureGroup::Saw, QT_TRANSLATE_NOOP("TCutSheet", "Saw settings for a mitred joint")},
};

const char* LengthCaption(LengthFormat format) {
  // A format missing from the list gets the first row's caption, Decimal, because ChoiceIndex
  // falls back to 0.
  return kLengthChoices[ChoiceIndex(kLengthChoices, format)].caption;
}

constexpr const char* kTitle = QT_TRANSLATE_NOOP("TCutSheet", "Cut sheet");
constexpr const char* kNote = QT_TRANSLATE_NOOP(
    "TCutSheet",
    "Miter: the miter gauge or miter saw table from a square cut; a negative miter turns the saw "
    "the other way. Bevel: the blade tilt from vertical, the same on both legs.");

// The dialog's and its page's own words, in the language.
QString SheetText(const char* text) { return QCoreApplication::translate("TCutSheet", text); }

// A figure's caption in the language.
QString Caption(const FigureRow& figure) { return vantrel::Translated("Figures", figure.caption); }

// A printer font: the window's face at a size in points.
QFont PrintFont(double points, int style = Regular) {
  // The 12 is replaced on the next line. Setting the size in points lets the printer's own
  // resolution decide how many device units a letter takes.
  QFont font = Arial(12, style);
  font.setPointSizeF(points);
  return font;
}

// The cut sheet's own groups after today's: each leg's cut and its rip bevel.
constexpr const char* kCutsTitle = QT_TRANSLATE_NOOP("TCutSheet", "Each leg's cut for this joint");
constexpr const char* kJointTitle = QT_TRANSLATE_NOOP("TCutSheet", "Joint");
constexpr const char* kSawTitle = QT_TRANSLATE_NOOP("TCutSheet", "Saw");
constexpr const char* kLegTitle = QT_TRANSLATE_NOOP("TCutSheet", "Leg %1");
constexpr const char* kNotGiven = QT_TRANSLATE_NOOP("TCutSheet", "not given");

// The Cut and Rip rows, in table order.
std::span<const FigureRow> CutRows() {
  // One span covers both groups, so the Rip rows must follow the Cut rows directly in
  // kFigureTable. The constructor, ShowFigures and the printed page all walk this span, which
  // keeps CutValues, filled by position, in step with the rows.
  return std::span<const FigureRow>(kFigureTable).subspan(FirstOf(FigureGroup::Cut), kCutCount + kRipCount);
}

// A Cut row's object name: the Miter rows share their names with today's saw settings.
QString CutObjectName(const FigureRow& row) {
  const QString name = QString::fromLatin1(row.name);
  return row.group == FigureGroup::Cut ? QStringLiteral("Leg") + name : name;
}

// The window's decimal mark in every number of a sentence, never in its full stops.
QString LocalNumbers(const QString& text) {
  // The mark is found by formatting 0.0 and taking its second character, which gives a comma where
  // the language writes 0,0.
  const QString mark = vantrel::LocalFigure("0.0").mid(1, 1);
  if (mark == QLatin1String(".")) return text;
  QString out = text;
  // Digits are required on both sides of the point, so with a comma as mark "turn 22.5 now."
  // becomes "turn 22,5 now." and the full stop at the end stays.
  static const QRegularExpression number(QStringLiteral("(\\d)\\.(\\d)"));
  out.replace(number, QStringLiteral("\\1") + mark + QStringLiteral("\\2"));
  return out;
}

QString KindCaption(JointKind kind) { return vantrel::Translated("Figures", JointKindCaption(kind)); }

// The figure's text on the sheet for the joint's own figures: the kind's
// caption, a thickness (the other one's when only one was given), a leg's cut.
QString JointFigureText(const JointSheet& sheet, Figure figure, LengthFormat lengths) {
  // The joint kind and the thicknesses are answered inside the switch; what falls through is taken
  // to be a row of one leg's cut.
  switch (figure) {
    case Figure::Joint:
      return KindCaption(sheet.kind);
    case Figure::t1:
    case Figure::t2: {
      const int i = figure == Figure::t1 ? 0 : 1;
      // Picks the thickness to show: the asked one if it is above zero, else the other leg's, else
      // -1 for neither. With t1 not given and t2 at 20, asking for t1 gives i = 0 and from = 1, so
      // both rows show t2's figure.
      const int from = sheet.thicknesses[i] > 0 ? i : sheet.thicknesses[1 - i] > 0 ? 1 - i : -1;
      if (from < 0) return SheetText(kNotGiven);
      return vantrel::LocalFigure(FigureText(sheet, from == 0 ? Figure::t1 : Figure::t2, lengths));
    }
    default:
      break;
  }
  const int leg = LegOfCutFigure(figure);
  const LegCut& cut = leg == 2 ? sheet.cuts.leg2 : sheet.cuts.leg1;
  // A cut that is not flat has no single setting to state, so its Cut rows show the message
  // instead. The two miter rows and the Rip rows are exempt and still show their numbers.
  if (!cut.Flat && RowOf(figure).group == FigureGroup::Cut && figure != Figure::LegMiter1 &&
      figure != Figure::LegMiter2)
    return QString::fromStdString(NotFlatMessage());
  return vantrel::LocalFigure(FigureText(sheet, figure, lengths));
}

// A box that paints itself through `paint`.
class TPaintBox : public QWidget {
 public:
  // The fixed policy makes the layout give the box exactly size_, which sizeHint reports. The
  // paint function is assigned after construction; until then the box shows plain white.
  TPaintBox(QSize size, QWidget* parent) : QWidget(parent), size_(size) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }
  QSize sizeHint() const override { return size_; }
  std::function<void(QPainter&, const QRectF&)> paint;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), clWhite);
    // The function runs at each repaint and reads the dialog's state at that time, so a change of
    // figures needs no more than update() on the box.
    if (paint) paint(painter, QRectF(rect()));
  }

 private:
  QSize size_;
};

const SawProfile& DefaultSaw() {
  // Built on first use and shared from then on. It stands in where a page is drawn without a saw
  // in its options, and the returned reference stays valid until the program ends.
  static const SawProfile saw;
  return saw;
}

// The drawing of leg `leg`'s board; false when it cannot be drawn.
bool LegBoard(const JointSheet& sheet, int leg, BoardDrawing& drawing) {
  // A FloatFault here means that the board's numbers could not be worked out; the callers then
  // leave the board undrawn. Other exceptions pass through. When DrawBoard throws, drawing keeps
  // what it held before.
  try {
    drawing = DrawBoard(leg == 1 ? sheet.cuts.leg1 : sheet.cuts.leg2,
                        leg == 1 ? sheet.results.d1 : sheet.results.d2);
    return true;
  } catch (const FloatFault&) {
    return false;
  }
}

}  // namespace

// The setup's words come with a point as decimal mark whatever the language, so the numbers are
// localised afterwards, in the finished text.
QString SetupSentences(const SawSetup& setup) {
  return LocalNumbers(QString::fromStdString(SetupText(setup)));
}

// Computes the setup of one leg from its cut, its result d1 or d2, its thickness and the saw. On a
// FloatFault it returns false, leaves setup as it was and, if error is not null, puts the
// translated reason there. Callers that only draw pass null, since the words beside the picture
// already tell the reason.
bool LegSetup(const JointSheet& sheet, int leg, const SawProfile& saw, SawSetup& setup, QString* error) {
  const LegCut& cut = leg == 1 ? sheet.cuts.leg1 : sheet.cuts.leg2;
  try {
    setup = ComputeSawSetup(cut, leg, leg == 1 ? sheet.results.d1 : sheet.results.d2, cut.Thickness, saw);
    return true;
  } catch (const FloatFault& fault) {
    if (error) *error = vantrel::Translated("FloatFault", FloatFault::MessageOf(fault.kind()));
    return false;
  }
}

// Returns the font unchanged when the text fits, else a smaller one. The first guess scales by the
// ratio: 10 points with a text 200 wide in a room of 150 gives 7.5. Width does not shrink quite in
// proportion, so up to eight sizes are tried, each 3 % smaller: 7.5, 7.275 and so on. If none
// fits, the last one tried is returned. The font must be sized in points, and a first guess of 1
// point or less leaves it as it was.
QFont FittedPrintFont(const QFont& font, const QString& text, double room, QPaintDevice* device) {
  const double width = QFontMetricsF(font, device).horizontalAdvance(text);
  if (width <= room || width <= 0) return font;
  // Points, not pixels: a printer's pixels are not the screen's.
  QFont smaller = font;
  double points = font.pointSizeF() * room / width;
  for (int tries = 0; tries < 8 && points > 1; ++tries, points *= 0.97) {
    smaller.setPointSizeF(points);
    if (QFontMetricsF(smaller, device).horizontalAdvance(text) <= room) break;
  }
  return smaller;
}

// Builds the whole window, then sets each control from the static choices before connecting it, so
// that filling the window neither saves settings nor recomputes. base_ keeps the sheet as it was
// given for the dialog's life, while sheet_ is replaced by Recompute. The last step is a
// Recompute, which needs all the widgets and fills the labels.
TCutSheet::TCutSheet(const JointSheet& sheet, QWidget* parent)
    : QDialog(parent), base_(sheet), sheet_(sheet) {
  setObjectName(QStringLiteral("CutSheet"));
  setWindowTitle(SheetText(kTitle));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  // Mnemonics by the menu's rule: the first free letter of each caption; the
  // later controls' captions after today's, so that those keep theirs.
  const QStringList texts =
      AssignAccelerators({tr("Lengths:"), tr("Copy"), tr("Print.."), tr("Close"), tr("Slopes:"), tr("Joint:"),
                          tr("Print template.."), tr("Calibrate printer.."), tr("Leg 1 thickness t1:"),
                          tr("Leg 2 thickness t2:"), tr("Saw:"), tr("Turns left to:"), tr("Turns right to:"),
                          tr("Tilts left to:"), tr("Tilts right to:"), tr("Miter gauge reads:"),
                          tr("Round settings to:"), tr("Unit of the lengths:")});

  auto* top = new QVBoxLayout(this);
  // The dialog keeps to its size hint, so it grows by itself when the joint message appears and
  // shrinks again when it goes.
  top->setSizeConstraint(QLayout::SetFixedSize);
  auto* whole = new QHBoxLayout;
  top->addLayout(whole);
  auto* sheetPart = new QVBoxLayout;
  auto* legsPart = new QVBoxLayout;
  whole->addLayout(sheetPart);
  whole->addLayout(legsPart);
  auto* columns = new QHBoxLayout;
  sheetPart->addLayout(columns);
  auto* left = new QVBoxLayout;
  auto* right = new QVBoxLayout;
  columns->addLayout(left);
  columns->addLayout(right);

  for (const GroupRow& g : kGroups) {
    auto* box = new QGroupBox(SheetText(g.title), this);
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (const FigureRow& figure : FiguresIn(g.group)) {
      auto* caption = new QLabel(Caption(figure), box);
      auto* value = new QLabel(box);
      value->setObjectName(QString::fromLatin1(figure.name));
      value->setTextFormat(Qt::PlainText);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      caption->setBuddy(value);
      grid->addWidget(caption, row, 0);
      grid->addWidget(value, row, 1);
      // Stored by the figure's place rather than by row, because the figures of the three groups
      // are spread over two columns; ShowFigures looks them up the same way.
      Values[PlaceOf(figure.figure)] = value;
      ++row;
    }
    (g.group == FigureGroup::Result ? right : left)->addWidget(box);
  }

  // Each leg's cut for the joint's kind and thicknesses, under the results.
  {
    auto* box = new QGroupBox(SheetText(kCutsTitle), this);
    box->setObjectName(QStringLiteral("Cuts"));
    auto* grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    grid->setHorizontalSpacing(16);
    int row = 0;
    for (const FigureRow& figure : CutRows()) {
      auto* caption = new QLabel(Caption(figure), box);
      auto* value = new QLabel(box);
      value->setObjectName(CutObjectName(figure));
      value->setTextFormat(Qt::PlainText);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      caption->setBuddy(value);
      grid->addWidget(caption, row, 0);
      grid->addWidget(value, row, 1);
      // Stored by row here, unlike Values. ShowFigures counts through CutRows in the same order,
      // so the two loops must stay alike.
      CutValues[std::size_t(row)] = value;
      ++row;
    }
    right->addWidget(box);
  }
  left->addStretch(1);
  right->addStretch(1);

  auto* lengthRow = new QHBoxLayout;
  auto* lengthLabel = new QLabel(texts[0], this);
  Lengths = new QComboBox(this);
  Lengths->setObjectName(QStringLiteral("Lengths"));
  for (const auto& row : kLengthChoices) Lengths->addItem(SheetText(row.caption));
  Lengths->setAccessibleName(tr("Lengths"));
  lengthLabel->setBuddy(Lengths);
  lengthRow->addWidget(lengthLabel);
  lengthRow->addWidget(Lengths);
  auto* slopeLabel = new QLabel(texts[4], this);
  Slopes = new QComboBox(this);
  Slopes->setObjectName(QStringLiteral("Slopes"));
  for (const auto& row : kSlopeChoices) Slopes->addItem(SheetText(row.caption));
  Slopes->setAccessibleName(tr("Slopes"));
  slopeLabel->setBuddy(Slopes);
  lengthRow->addSpacing(12);
  lengthRow->addWidget(slopeLabel);
  lengthRow->addWidget(Slopes);
  lengthRow->addStretch(1);
  left->addLayout(lengthRow);

  // The joint's kind and thicknesses, read as the depths are.
  {
    auto* box = new QGroupBox(SheetText(kJointTitle), this);
    box->setObjectName(QStringLiteral("Joint"));
    auto* grid = new QGridLayout(box);
    JointKindBox = new QComboBox(box);
    JointKindBox->setObjectName(QStringLiteral("JointKind"));
    for (const JointKind kind : kJointKindChoices) JointKindBox->addItem(KindCaption(kind));
    JointKindBox->setAccessibleName(tr("Joint"));
    Thickness1 = new QLineEdit(box);
    Thickness2 = new QLineEdit(box);
    Thickness1->setObjectName(QStringLiteral("t1"));
    Thickness2->setObjectName(QStringLiteral("t2"));
    Thickness1->setAccessibleName(tr("Leg 1 thickness t1"));
    Thickness2->setAccessibleName(tr("Leg 2 thickness t2"));
    for (QLineEdit* edit : {Thickness1, Thickness2}) {
      // Both fields take the length limit of the first thickness.
      edit->setMaxLength(FieldMaxLength(InputField::Thickness1));
      edit->setPlaceholderText(SheetText(kNotGiven));
    }
    // The numbers are positions in the caption list at the top of the constructor: 5 is the joint,
    // 8 and 9 the thicknesses. A caption inserted in the middle of that list would shift them and
    // also change which letters become mnemonics, so new ones go at its end.
    const std::pair<int, QWidget*> rows[] = {{5, JointKindBox}, {8, Thickness1}, {9, Thickness2}};
    int row = 0;
    for (const auto& [text, control] : rows) {
      auto* label = new QLabel(texts[text], box);
      label->setBuddy(control);
      grid->addWidget(label, row, 0);
      grid->addWidget(control, row, 1);
      ++row;
    }
    JointMessage = new QLabel(box);
    JointMessage->setObjectName(QStringLiteral("JointMessage"));
    JointMessage->setWordWrap(true);
    JointMessage->setTextFormat(Qt::PlainText);
    // Hidden until Recompute has a refusal to show, so that it takes no room in the box.
    JointMessage->setVisible(false);
    grid->addWidget(JointMessage, row, 0, 1, 2);
    left->addWidget(box);
  }

  auto* note = new QLabel(SheetText(kNote), this);
  note->setWordWrap(true);
  sheetPart->addWidget(note);

  // The saw the setups are for, and the templates.
  {
    auto* box = new QGroupBox(SheetText(kSawTitle), this);
    box->setObjectName(QStringLiteral("Saw"));
    auto* grid = new QGridLayout(box);
    SawKindBox = new QComboBox(box);
    SawKindBox->setObjectName(QStringLiteral("SawKind"));
    for (const auto& row : kSawKindChoices) SawKindBox->addItem(SheetText(row.caption));
    SawKindBox->setAccessibleName(tr("Saw"));
    // Makes one spin box for a stop of the saw, in whole degrees from 0 to 90. The name serves as
    // the object name.
    auto stop = [&](const char* name) {
      auto* spin = new QSpinBox(box);
      spin->setObjectName(QLatin1String(name));
      spin->setRange(0, 90);
      spin->setSuffix(QStringLiteral("\u00b0"));
      return spin;
    };
    TurnLeft = stop("TurnLeft");
    TurnRight = stop("TurnRight");
    TiltLeft = stop("TiltLeft");
    TiltRight = stop("TiltRight");
    Gauge = new QComboBox(box);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    for (const auto& row : kGaugeChoices) Gauge->addItem(SheetText(row.caption));
    Step = new QComboBox(box);
    Step->setObjectName(QStringLiteral("Step"));
    for (const auto& row : kStepChoices)
      Step->addItem(row.format == 0 ? SheetText(row.caption) : LocalNumbers(QString::fromUtf8(row.caption)));
    Unit = new QComboBox(box);
    Unit->setObjectName(QStringLiteral("Unit"));
    for (const auto& row : kUnitChoices) Unit->addItem(SheetText(row.caption));
    // As above, the numbers are positions in the caption list. The order here is the order of the
    // cells on the grid, filled row by row with two controls to a row.
    const std::pair<int, QWidget*> cells[] = {{10, SawKindBox}, {15, Gauge},    {11, TurnLeft},
                                              {12, TurnRight},  {13, TiltLeft}, {14, TiltRight},
                                              {16, Step},       {17, Unit}};
    int cell = 0;
    for (const auto& [text, control] : cells) {
      auto* label = new QLabel(texts[text], box);
      label->setBuddy(control);
      // Screen readers get the caption without its mnemonic sign and colon. A copy is changed,
      // since the label needs both.
      control->setAccessibleName(QString(texts[text]).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
      // Each pair takes a label column and a control column. The fifth cell, TiltLeft, has cell =
      // 4 and lands in row 2, columns 0 and 1; the sixth lands beside it in columns 2 and 3.
      grid->addWidget(label, cell / 2, (cell % 2) * 2);
      grid->addWidget(control, cell / 2, (cell % 2) * 2 + 1);
      ++cell;
    }
    auto* templates = new QHBoxLayout;
    TemplateButton = new QPushButton(texts[6], box);
    CalibrateButton = new QPushButton(texts[7], box);
    TemplateButton->setObjectName(QStringLiteral("PrintTemplate"));
    CalibrateButton->setObjectName(QStringLiteral("Calibrate"));
    for (QPushButton* b : {TemplateButton, CalibrateButton}) {
      b->setAutoDefault(false);
      templates->addWidget(b);
    }
    templates->addStretch(1);
    // Eight cells fill rows 0 to 3, so the buttons go to row 8 / 2 + 1 = 5, across all four
    // columns.
    grid->addLayout(templates, cell / 2 + 1, 0, 1, 4);
    sheetPart->addWidget(box);
  }
  sheetPart->addStretch(1);

  // Each leg: its setup in words, its picture and its board.
  for (int leg = 1; leg <= 2; ++leg) {
    auto* box = new QGroupBox(SheetText(kLegTitle).arg(leg), this);
    box->setObjectName(QStringLiteral("Leg%1").arg(leg));
    auto* column = new QVBoxLayout(box);
    auto* words = new QLabel(box);
    words->setObjectName(QStringLiteral("Setup%1").arg(leg));
    words->setWordWrap(true);
    words->setTextFormat(Qt::PlainText);
    words->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A fixed width gives the wrapped words a definite height, and the minimum of six lines keeps
    // the dialog from changing size between setups whose words fit in them.
    words->setFixedWidth(380);
    words->setMinimumHeight(QFontMetrics(words->font()).height() * 6);
    words->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(words);
    auto* pictures = new QHBoxLayout;
    auto* picture = new TPaintBox(QSize(130, 130), box);
    picture->setObjectName(QStringLiteral("SetupPicture%1").arg(leg));
    auto* board = new TPaintBox(QSize(244, 160), box);
    board->setObjectName(QStringLiteral("Board%1").arg(leg));
    // The drawing is worked out anew at each repaint from sheet_ and the saw choice, so nothing
    // has to be cached or cleared when they change. With a refusal the box stays white, because
    // sheet_ then holds the base figures and not the joint asked for.
    picture->paint = [this, leg](QPainter& painter, const QRectF& rect) {
      if (!refusal_.isEmpty()) return;
      SawSetup setup;
      if (LegSetup(sheet_, leg, SawChoice, setup, nullptr))
        PaintSetup(painter, rect.adjusted(2, 2, -2, -2), setup, logicalDpiX() / 25.4);
    };
    board->paint = [this, leg](QPainter& painter, const QRectF& rect) {
      BoardDrawing drawing;
      if (!refusal_.isEmpty() || !LegBoard(sheet_, leg, drawing)) return;
      BoardPaintStyle style;
      style.lengths = LengthChoice;
      style.unit = UnitChoice;
      // Device units in a millimetre, from the window's logical resolution: at 96 dots per inch 96
      // / 25.4 is about 3.78.
      style.devicePerMm = logicalDpiX() / 25.4;
      style.points = 7;
      PaintBoard(painter, rect.adjusted(3, 3, -3, -3), drawing, leg, style);
    };
    pictures->addWidget(picture);
    pictures->addWidget(board);
    pictures->addStretch(1);
    column->addLayout(pictures);
    Setups[std::size_t(leg - 1)] = words;
    SetupPictures[std::size_t(leg - 1)] = picture;
    Boards[std::size_t(leg - 1)] = board;
    legsPart->addWidget(box);
  }
  legsPart->addStretch(1);

  auto* buttons = new QHBoxLayout;
  CopyButton = new QPushButton(texts[1], this);
  PrintButton = new QPushButton(texts[2], this);
  CloseButton = new QPushButton(texts[3], this);
  CopyButton->setObjectName(QStringLiteral("Copy"));
  PrintButton->setObjectName(QStringLiteral("Print"));
  CloseButton->setObjectName(QStringLiteral("Close"));
  buttons->addStretch(1);
  // With autoDefault on, as Qt sets it for buttons in a dialog, the focused button would take the
  // Enter key. Switched off, Enter goes to the default button, Close.
  for (QPushButton* b : {CopyButton, PrintButton, CloseButton}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  CloseButton->setDefault(true);
  top->addLayout(buttons);

  // The order in which Tab walks the controls. It is set pair by pair, since setTabOrder links
  // just two widgets at a time, and it has to be spelled out because the controls are not created
  // in this order.
  QWidget* const order[] = {Lengths, Slopes,         JointKindBox,    Thickness1, Thickness2,  SawKindBox,
                            Gauge,   TurnLeft,       TurnRight,       TiltLeft,   TiltRight,   Step,
                            Unit,    TemplateButton, CalibrateButton, CopyButton, PrintButton, CloseButton};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  // Set before the connection below; the other way round, opening the sheet would already save the
  // choice and refresh figures that do not exist yet.
  Lengths->setCurrentIndex(ChoiceIndex(kLengthChoices, LengthChoice));
  connect(Lengths, &QComboBox::currentIndexChanged, this, [this](int index) {
    // A combo box reports -1 when it has no current item, which must not be used as an index into
    // the table.
    if (index < 0) return;
    LengthChoice = kLengthChoices[index].format;
    RememberLengths(kCutSheetLengthsKey, LengthChoice);
    ShowFigures();
  });
  Slopes->setCurrentIndex(ChoiceIndex(kSlopeChoices, SlopeChoice));
  connect(Slopes, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    SlopeChoice = kSlopeChoices[index].format;
    RememberSlopes(kCutSheetSlopesKey, SlopeChoice);
    ShowFigures();
  });

  for (std::size_t i = 0; i < std::size(kJointKindChoices); ++i)
    if (kJointKindChoices[i] == JointKindChoice) JointKindBox->setCurrentIndex(int(i));
  Thickness1->setText(Thickness1Choice);
  Thickness2->setText(Thickness2Choice);
  connect(JointKindBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    // While a job's joint is held, the change belongs to that joint: the figures follow it, but
    // the remembered choice is left alone.
    if (!held_) {
      JointKindChoice = kJointKindChoices[index];
      RememberJointKind(kCutSheetJointKey, JointKindChoice);
    }
    Recompute();
  });
  for (QLineEdit* edit : {Thickness1, Thickness2}) {
    // editingFinished comes on Enter and on leaving the field, not on each key, so a half-typed
    // thickness is not refused while it is being typed.
    connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
      if (!held_) {
        QString& kept = edit == Thickness1 ? Thickness1Choice : Thickness2Choice;
        // The signal can also come without a change, for instance when Tab passes through the
        // field; the settings are then not written again.
        if (kept == edit->text()) return Recompute();
        kept = edit->text();
        RememberText(edit == Thickness1 ? kCutSheetT1Key : kCutSheetT2Key, kept);
      }
      Recompute();
    });
  }

  // Fills the saw controls from SawChoice before their handlers are connected.
  ShowSaw();
  connect(SawKindBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0 || showing_) return;
    // A new kind starts from its own stops.
    const SawKind kind = kSawKindChoices[index].format;
    // The rounding step is the user's wish and not a property of the saw, so it is carried over
    // while the stops and the gauge start from the new kind's profile.
    const int step = Step->currentIndex();
    SawChoice = kind == SawKind::TableSaw      ? SawProfile::TableSaw()
                : kind == SawKind::CircularSaw ? SawProfile::CircularSaw()
                                               : SawProfile::MiterSaw();
    SawChoice.step = Extended(kStepChoices[step < 0 ? 0 : step].format) / 100;
    RememberSaw(kCutSheetSawKey, SawChoice);
    // The new profile has to be shown in the controls before anything else changes, since
    // SawChanged reads all of them back into SawChoice.
    ShowSaw();
    ShowFigures();
  });
  // Gauge, step and the four stops share one handler, which reads the controls together; the kind
  // has its own above because it replaces the whole profile.
  for (QSpinBox* spin : {TurnLeft, TurnRight, TiltLeft, TiltRight})
    connect(spin, &QSpinBox::valueChanged, this, [this] { SawChanged(); });
  for (QComboBox* box : {Gauge, Step})
    connect(box, &QComboBox::currentIndexChanged, this, [this] { SawChanged(); });
  Unit->setCurrentIndex(ChoiceIndex(kUnitChoices, UnitChoice));
  connect(Unit, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    UnitChoice = kUnitChoices[index].format;
    RememberUnit(kCutSheetUnitKey, UnitChoice);
    ShowFigures();
  });

  connect(CopyButton, &QPushButton::clicked, this, [this] { Application->Handle([&] { CopyClick(); }); });
  connect(PrintButton, &QPushButton::clicked, this, [this] { Application->Handle([&] { PrintClick(); }); });
  connect(TemplateButton, &QPushButton::clicked, this,
          [this] { Application->Handle([&] { TemplateClick(); }); });
  connect(CalibrateButton, &QPushButton::clicked, this,
          [this] { Application->Handle([&] { CalibrateClick(); }); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

  // Computes with the remembered joint kind and thicknesses, which may differ from those the given
  // sheet was made with, and fills all the labels.
  Recompute();
  Lengths->setFocus(Qt::OtherFocusReason);
}

TCutSheet::~TCutSheet() = default;

// Replaces the static choices with the saved ones. A dialog already open keeps its controls as
// they are, because only the constructor sets them from these values; call this before building
// one.
void TCutSheet::LoadChoices() {
  LengthChoice = RememberedLengths(kCutSheetLengthsKey);
  SlopeChoice = RememberedSlopes(kCutSheetSlopesKey);
  JointKindChoice = RememberedJointKind(kCutSheetJointKey);
  Thickness1Choice = RememberedText(kCutSheetT1Key);
  Thickness2Choice = RememberedText(kCutSheetT2Key);
  SawChoice = RememberedSaw(kCutSheetSawKey);
  UnitChoice = RememberedUnit(kCutSheetUnitKey);
}

// Puts a given joint's kind and thicknesses into the controls and from then on keeps changes to
// them out of the remembered choices. held_ is never cleared in this code, so it lasts for the
// dialog's life. Lengths, slopes, saw and unit are still remembered.
void TCutSheet::HoldJointChoice(const JointChoice& choice) {
  held_ = true;
  // Blocked so that the new kind is not computed with the old thicknesses; the one Recompute at
  // the end sees all three. The line edits need no blocking, since setText does not raise
  // editingFinished.
  const QSignalBlocker block(JointKindBox);
  for (std::size_t i = 0; i < std::size(kJointKindChoices); ++i)
    if (kJointKindChoices[i] == choice.kind) JointKindBox->setCurrentIndex(int(i));
  Thickness1->setText(QString::fromUtf8(choice.t1.data(), qsizetype(choice.t1.size())));
  Thickness2->setText(QString::fromUtf8(choice.t2.data(), qsizetype(choice.t2.size())));
  Recompute();
}

// Writes what the controls show now, held or not, into a job's joint. A miter is written as an
// empty word, the same as a joint that names no kind, and the thicknesses are kept as typed apart
// from outer blanks.
void TCutSheet::KeepChoiceIn(JobJoint& joint) const {
  const int index = JointKindBox->currentIndex();
  const JointKind kind = index < 0 ? JointKind::Miter : kJointKindChoices[index];
  joint.joint = kind == JointKind::Miter ? std::string() : std::string(JointKindName(kind));
  joint.t1 = Thickness1->text().trimmed().toStdString();
  joint.t2 = Thickness2->text().trimmed().toStdString();
}

// The same as KeepChoiceIn, but from the remembered choices, so it works without a dialog. It
// differs from the controls while a joint is held, and while a thickness is typed but not yet
// finished.
void TCutSheet::KeepChosenIn(JobJoint& joint) {
  joint.joint =
      JointKindChoice == JointKind::Miter ? std::string() : std::string(JointKindName(JointKindChoice));
  joint.t1 = Thickness1Choice.trimmed().toStdString();
  joint.t2 = Thickness2Choice.trimmed().toStdString();
}

// Reads the joint controls into a choice. The thickness texts are placed in the caller's strings
// first and the choice is set from those; keep the strings alive as long as the choice is in use,
// as Recompute does.
JointChoice TCutSheet::CurrentChoice(std::string& t1, std::string& t2) const {
  // Asked for once, at the first call; later calls reuse that answer. It is passed on below only
  // when it differs from the standard word.
  static const std::string sides = SidesWord();
  JointChoice choice;
  const int index = JointKindBox->currentIndex();
  choice.kind = index < 0 ? JointKind::Miter : kJointKindChoices[index];
  t1 = Thickness1->text().toStdString();
  t2 = Thickness2->text().toStdString();
  choice.t1 = t1;
  choice.t2 = t2;
  if (sides != kSidesWord) choice.sidesWord = sides;
  return choice;
}

// Computes the sheet anew from the original input texts and the current joint controls, then
// refreshes the window. It starts from base_ each time and not from the last result, so one choice
// never leaves traces in the next.
void TCutSheet::Recompute() {
  std::string t1, t2;
  const JointChoice choice = CurrentChoice(t1, t2);
  std::array<std::string_view, kInputCount> texts;
  for (std::size_t i = 0; i < kInputCount; ++i) texts[i] = base_.texts[i];
  // Filled apart from sheet_, so that a sheet which fails halfway never reaches the window.
  JointSheet next;
  FillSheet(next, texts, choice);
  if (next.computed) {
    sheet_ = std::move(next);
    refusal_.clear();
  } else {
    // Today's figures stay; the refusal names the field it comes from.
    sheet_ = base_;
    refusal_ = QString::fromStdString(next.message);
  }
  JointMessage->setText(refusal_);
  JointMessage->setVisible(!refusal_.isEmpty());
  ShowFigures();
}

// Carries SawChoice into the controls, the opposite way to SawChanged. Without the guards the
// first setValue would make SawChanged read back the remaining controls with their old values and
// overwrite the profile being shown.
void TCutSheet::ShowSaw() {
  showing_ = true;
  const QSignalBlocker a(TurnLeft), b(TurnRight), c(TiltLeft), d(TiltRight), e(Gauge), f(Step), g(SawKindBox);
  SawKindBox->setCurrentIndex(ChoiceIndex(kSawKindChoices, SawChoice.kind));
  TurnLeft->setValue(int(static_cast<double>(SawChoice.turnLeft)));
  TurnRight->setValue(int(static_cast<double>(SawChoice.turnRight)));
  TiltLeft->setValue(int(static_cast<double>(SawChoice.tiltLeft)));
  TiltRight->setValue(int(static_cast<double>(SawChoice.tiltRight)));
  Gauge->setCurrentIndex(ChoiceIndex(kGaugeChoices, SawChoice.gaugeReads90));
  // The list holds steps as whole hundredths. A step of 0.25 gives 25 + 0.5, cut to 25; the half
  // protects against a product such as 24.999. A step that is not in the list shows as the first
  // row.
  Step->setCurrentIndex(ChoiceIndex(kStepChoices, int(static_cast<double>(SawChoice.step) * 100 + 0.5)));
  // What the kind has: a circular saw no turn, only the table saw a gauge.
  TurnLeft->setEnabled(SawChoice.kind != SawKind::CircularSaw);
  TurnRight->setEnabled(SawChoice.kind != SawKind::CircularSaw);
  Gauge->setEnabled(SawChoice.kind == SawKind::TableSaw);
  showing_ = false;
}

// Takes all the saw controls at once into SawChoice, saves it and refreshes the figures. The joint
// itself does not depend on the saw, so ShowFigures is enough and no Recompute is needed.
void TCutSheet::SawChanged() {
  if (showing_) return;
  SawChoice.turnLeft = TurnLeft->value();
  SawChoice.turnRight = TurnRight->value();
  SawChoice.tiltLeft = TiltLeft->value();
  SawChoice.tiltRight = TiltRight->value();
  // max turns the -1 of a box without a current item into the first row.
  SawChoice.gaugeReads90 = kGaugeChoices[std::max(0, Gauge->currentIndex())].format;
  SawChoice.step = Extended(kStepChoices[std::max(0, Step->currentIndex())].format) / 100;
  RememberSaw(kCutSheetSawKey, SawChoice);
  ShowFigures();
}

QString TCutSheet::FigureText(Figure figure) const {
  // A mitre's settings would spoil a butted or uneven joint: none are given.
  if (RowOf(figure).group == FigureGroup::Saw && NeedsLegCuts(sheet_)) return QStringLiteral("\u2013");
  const QString text = vantrel::LocalFigure(::FigureText(sheet_, figure, LengthChoice, SlopeChoice));
  const std::size_t place = PlaceOf(figure);
  // Slopes exist for the inputs alone, so the place is tested before it is used as an index. An
  // input entered as a slope shows what was typed, an arrow and then the figure; everything else
  // shows the figure by itself.
  if (place >= kInputCount || sheet_.slopes[place].form == SlopeForm::None) return text;
  return QString::fromStdString(sheet_.texts[place]).trimmed() + QStringLiteral(" \u2192 ") + text;
}

QString TCutSheet::CutFigureText(Figure figure) const {
  // After a refusal sheet_ holds the base sheet, whose cuts belong to another choice of kind and
  // thicknesses, so a dash is shown instead of them.
  if (!refusal_.isEmpty()) return QStringLiteral("\u2013");
  return JointFigureText(sheet_, figure, LengthChoice);
}

// Writes the current sheet_, refusal_ and choices into the window without computing the joint
// again. Changes of format, unit or saw come straight here; changes of the joint come through
// Recompute.
void TCutSheet::ShowFigures() {
  for (const FigureRow& figure : kFigures) {
    const QString text = FigureText(figure.figure);
    QLabel* value = Values[PlaceOf(figure.figure)];
    value->setText(text);
    // A screen reader reads what the figure is and its value in one.
    value->setAccessibleName(Caption(figure) + QStringLiteral(": ") + text);
  }
  std::size_t i = 0;
  for (const FigureRow& figure : CutRows()) {
    const QString text = CutFigureText(figure.figure);
    CutValues[i]->setText(text);
    CutValues[i]->setAccessibleName(Caption(figure) + QStringLiteral(": ") + text);
    ++i;
  }
  for (int leg = 1; leg <= 2; ++leg) {
    // A refusal takes the place of both legs' words. Otherwise the leg shows its setup, or the
    // reason why this saw setup could not be computed.
    QString words = refusal_;
    SawSetup setup;
    QString error;
    if (words.isEmpty())
      words = LegSetup(sheet_, leg, SawChoice, setup, &error) ? SetupSentences(setup) : error;
    Setups[std::size_t(leg - 1)]->setText(words);
    SetupPictures[std::size_t(leg - 1)]->update();
    Boards[std::size_t(leg - 1)]->update();
  }
}

// One line for each figure: its untranslated name, a tab and the text shown on the sheet. The tab
// lets a spreadsheet split the two, and the text includes a typed slope or a dash just as the
// label does.
QString TCutSheet::CopyText() const {
  QString text;
  for (const FigureRow& figure : kFigures)
    text +=
        QString::fromLatin1(figure.name) + QLatin1Char('\t') + FigureText(figure.figure) + QLatin1Char('\n');
  return text;
}

QString LengthChoiceCaption(LengthFormat format) { return SheetText(LengthCaption(format)); }

void TCutSheet::CopyClick() { QGuiApplication::clipboard()->setText(CopyText()); }

void TCutSheet::PrintClick() {
  // The printer comes into being only when someone prints, and lasts for the page.
  TPrintDialog print(this, false);
  // Margins of 20 mm on each side, set before the dialog is shown. DrawOn lays the page out in
  // what they leave.
  if (print.Loaded()) print.Page().setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  if (OnExecute) {
    // A test's stand-in for the dialog is a printer to be had.
    print.OnExecute = OnExecute;
    print.OnPrinterAvailable = [](const QPrinter&) { return true; };
  }
  // The page is drawn in the callback, which receives the device to draw on; the resolution is
  // asked for at that point, not when the dialog is made.
  PrintThroughDialog(print, SheetText(kTitle), [&](QPagedPaintDevice& printer, QString&) {
    return DrawOn(printer, print.Resolution());
  });
}

void TCutSheet::TemplateClick() {
  // A template at full size needs to know what a length of the inputs is.
  if (UnitChoice == LengthUnit::None) {
    ShowWarning(
        tr("A template is printed at full size: choose the unit of the lengths (mm, cm, m or in) "
           "under \"Unit of the lengths\" first."));
    Unit->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Templates would be cut to, so a refused joint is not printed from the base figures that sheet_
  // holds meanwhile.
  if (!refusal_.isEmpty()) {
    ShowWarning(refusal_);
    return;
  }
  // The templates are printed from a job, so a job of one joint is made here. Its inputs are the
  // original texts, in the sheet's order A, b, a1, a2, and the kind and thicknesses come from the
  // controls, so the joint is computed again from what was typed and not from rounded figures.
  Job job;
  JobJoint joint;
  joint.name = tr("Joint").toStdString();
  joint.A = base_.texts[0];
  joint.b = base_.texts[1];
  joint.a1 = base_.texts[2];
  joint.a2 = base_.texts[3];
  KeepChoiceIn(joint);
  job.joints.push_back(joint);
  // The unit goes into the job as well as into the options, so that both name the same one.
  job.unit = UnitChoice;
  TemplateOptions options;
  options.unit = UnitChoice;
  options.calibration = RememberedCalibration();
  options.paper = LocalPaperSize();
  TPrintDialog print(this, false);
  if (OnExecute) {
    print.OnExecute = OnExecute;
    print.OnPrinterAvailable = [](const QPrinter&) { return true; };
  }
  PrintThroughDialog(print, tr("Templates"), [&](QPagedPaintDevice& printer, QString& error) {
    return PrintTemplates(job, printer, options, &error);
  });
}

void TCutSheet::CalibrateClick() {
  TCalibrationDialog dialog(this);
  dialog.OnExecute = OnExecute;
  // A hook set by the caller gets the dialog instead of the user and it is not shown; the print
  // hook is handed on before, so it works in both cases.
  if (OnCalibrate) {
    OnCalibrate(dialog);
    return;
  }
  dialog.exec();
}

// Draws the sheet through a given print dialog as its own document, without asking the user. The
// document is started first, since DrawOn needs the device this returns.
bool TCutSheet::Print(TPrintDialog& print) {
  return DrawOn(print.StartDocument(SheetText(kTitle)), print.Resolution());
}

bool TCutSheet::DrawOn(QPagedPaintDevice& printer, int resolution) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Only the size of the printable area is used, because the painter's origin already lies at its
  // corner inside the margins. A4 upright with 20 mm margins leaves 170 by 257 mm.
  const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(resolution).size());
  // The page shows the diagram as large as it is on this window's screen, so the screen's
  // resolution goes along; the parent is asked first because the diagram stands there and not in
  // this dialog.
  const QWidget* screen = parentWidget() ? parentWidget() : this;
  CutSheetPageOptions options;
  options.saw = &SawChoice;
  options.unit = UnitChoice;
  options.refusal = refusal_;
  DrawCutSheetPage(painter, page, sheet_, LengthChoice, SlopeChoice, screen->logicalDpiX(),
                   screen->logicalDpiY(), QString(), options);
  painter.end();
  return true;
}

// The calibration dialog.

TCalibrationDialog::TCalibrationDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Calibration"));
  setWindowTitle(tr("Printer calibration"));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  const QStringList texts = AssignAccelerators(
      {tr("Print calibration page.."), tr("Ruler X measured (mm):"), tr("Ruler Y measured (mm):")});
  auto* top = new QVBoxLayout(this);
  auto* words = new QLabel(
      tr("Print the calibration page at 100 % (actual size), measure each ruler from its 0 to its last mark "
         "and type what you measured. Vantrel keeps the two factors and draws every template with them."),
      this);
  words->setWordWrap(true);
  top->addWidget(words);
  PrintPageButton = new QPushButton(texts[0], this);
  PrintPageButton->setObjectName(QStringLiteral("PrintCalibration"));
  PrintPageButton->setAutoDefault(false);
  top->addWidget(PrintPageButton, 0, Qt::AlignLeft);
  auto* grid = new QGridLayout;
  MeasuredX = new QLineEdit(this);
  MeasuredY = new QLineEdit(this);
  MeasuredX->setObjectName(QStringLiteral("MeasuredX"));
  MeasuredY->setObjectName(QStringLiteral("MeasuredY"));
  const Calibration k = RememberedCalibration();
  // Shows the measurement that belongs to the remembered factor: the ruler's nominal length
  // divided by it. A factor of 1 shows the nominal length, and a ruler of 100 mm with a factor of
  // 1.01 would show 99.0. Pressing OK without a change therefore keeps the factors, up to the
  // rounding to one decimal.
  MeasuredX->setText(vantrel::LocalFigure(QString::number(kCalibrationRulerX / k.x, 'f', 1).toStdString()));
  MeasuredY->setText(vantrel::LocalFigure(QString::number(kCalibrationRulerY / k.y, 'f', 1).toStdString()));
  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(texts[i + 1], this);
    QLineEdit* edit = i == 0 ? MeasuredX : MeasuredY;
    label->setBuddy(edit);
    edit->setAccessibleName(QString(texts[i + 1]).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    grid->addWidget(label, i, 0);
    grid->addWidget(edit, i, 1);
  }
  top->addLayout(grid);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  OkButton = buttons->button(QDialogButtonBox::Ok);
  top->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { OkClick(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(PrintPageButton, &QPushButton::clicked, this,
          [this] { Application->Handle([&] { PrintPageClick(); }); });
}

bool TCalibrationDialog::Factors(Calibration& k, QString& message) const {
  double measured[2] = {0, 0};
  const double rulers[2] = {kCalibrationRulerX, kCalibrationRulerY};
  for (int i = 0; i < 2; ++i) {
    QString text = (i == 0 ? MeasuredX : MeasuredY)->text().trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    measured[i] = text.toDouble(&ok);
    // Accepts from half to twice the nominal length, 50 to 200 for a ruler of 100. The range is
    // written as a negated test so that a NaN, which fails every comparison, is refused too.
    if (!ok || !(measured[i] >= rulers[i] / 2 && measured[i] <= rulers[i] * 2)) {
      message = (i == 0 ? tr("Ruler X: type the length you measured in millimetres, between %1 and %2.")
                        : tr("Ruler Y: type the length you measured in millimetres, between %1 and %2."))
                    .arg(rulers[i] / 2)
                    .arg(rulers[i] * 2);
      return false;
    }
  }
  k = CalibrationFromMeasured(measured[0], measured[1]);
  return k.x > 0 && k.y > 0;
}

// Stores the factors only after both measurements are accepted. A refusal shows its message and
// leaves the dialog open with what was typed.
void TCalibrationDialog::OkClick() {
  Calibration k;
  QString message;
  if (!Factors(k, message)) {
    ShowWarning(message);
    return;
  }
  RememberCalibration(k);
  accept();
}

void TCalibrationDialog::PrintPageClick() {
  TPrintDialog print(this, false);
  if (OnExecute) {
    print.OnExecute = OnExecute;
    print.OnPrinterAvailable = [](const QPrinter&) { return true; };
  }
  PrintThroughDialog(print, tr("Printer calibration"), [&](QPagedPaintDevice& printer, QString& error) {
    return PrintCalibrationPage(printer, LocalPaperSize(), &error);
  });
}

// Lays out one page from its arguments alone, so it needs no open dialog. y is the running height:
// line draws at it without moving it, and the callers add the height they get back. The figures
// fill the left, the diagram and the joint's cuts the right, then come the notes and the two legs.
// Where a text is too wide or a board cannot be computed, the page shrinks or leaves out that part
// and goes on.
void DrawCutSheetPage(QPainter& painter, const QRectF& whole, const JointSheet& sheet, LengthFormat lengths,
                      SlopeFormat slopes, int screenDpiX, int screenDpiY, const QString& heading,
                      const CutSheetPageOptions& options) {
  QPaintDevice& printer = *painter.device();
  const double dpiX = printer.logicalDpiX();
  const double dpiY = printer.logicalDpiY();
  // Millimetres to device units: at 600 dots per inch 5 mm are 5 * 600 / 25.4, about 118.
  const auto mm = [&](double v) { return v * dpiX / 25.4; };
  const auto figureText = [&](Figure figure) {
    // A mitre's settings would spoil a butted or uneven joint: none are given.
    if (RowOf(figure).group == FigureGroup::Saw && NeedsLegCuts(sheet)) return QStringLiteral("\u2013");
    return vantrel::LocalFigure(FigureText(sheet, figure, lengths, slopes));
  };
  // On a page turned sideways the figures take its left part and the legs
  // its right; upright the legs stand below the figures.
  const bool wide = whole.width() > whole.height() * 1.2;
  const QRectF page = wide ? QRectF(whole.left(), whole.top(), whole.width() * 0.62, whole.height()) : whole;
  // In another language a figure that is a word shows no English code: its
  // own head where the catalog has one, else only its caption.
  const bool english = vantrel::LanguageCode().isEmpty();
  const auto figureName = [&](const FigureRow& figure) {
    if (english || !figure.wordHead) return QString::fromLatin1(figure.name);
    const QString head = QCoreApplication::translate("JobModel", figure.name);
    // translate gives the source text back when the catalog has no entry, so an unchanged name
    // means that there is no head to show.
    return head == QLatin1String(figure.name) ? QString() : head;
  };

  // The drawing at the size it has on the screen, at the top right.
  QImage diagram(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
  diagram.fill(clWhite);
  TCanvas canvas(diagram);
  RunDiagram(canvas);
  // Scaled by printer to screen resolution: 300 pixels at 96 dots per inch become 300 * 600 / 96 =
  // 1875 at 600. The image itself keeps its screen pixels and is stretched when drawn.
  const QRectF picture(page.right() - MulDiv(kDiagramWidth, int(dpiX), screenDpiX), page.top(),
                       MulDiv(kDiagramWidth, int(dpiX), screenDpiX),
                       MulDiv(kDiagramHeight, int(dpiY), screenDpiY));

  double y = page.top();
  // Draws one line of text at x from the page's left and returns its height. Since y does not
  // move, several calls can share a row, as caption, name and value do below. A width of 0 means
  // the rest of the page to the right.
  const auto line = [&](const QFont& font, const QString& text, double x, Qt::Alignment align = Qt::AlignLeft,
                        double width = 0) {
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const QRectF box(page.left() + x, y, width > 0 ? width : page.width() - x, metrics.height());
    painter.drawText(box, int(align | Qt::AlignVCenter), text);
    return metrics.height();
  };

  const QFont titleFont = PrintFont(16, Bold);
  const QFont headFont = PrintFont(11, Bold);
  const QFont bodyFont = PrintFont(10);

  y += line(titleFont,
            QString::fromLatin1(vantrel::ApplicationTitle) + QStringLiteral(" - ") + SheetText(kTitle), 0);
  if (!heading.isEmpty()) {
    // A joint's name may be long: it wraps under the title.
    const QString text = SheetText(QT_TRANSLATE_NOOP("TCutSheet", "Joint: %1")).arg(heading);
    const int flags = int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextWrapAnywhere);
    // Ends 5 mm before the diagram, so that a long name does not run into it. The same box and
    // flags are used to measure and to draw, which makes the height added to y match the lines
    // drawn.
    const QRectF box(page.left(), y, page.width() - (page.right() - picture.left()) - mm(5), page.height());
    painter.setFont(headFont);
    const QRectF used = QFontMetricsF(headFont, &printer).boundingRect(box, flags, text);
    painter.drawText(box, flags, text);
    y += used.height();
  }
  y += line(
      bodyFont,
      SheetText(QT_TRANSLATE_NOOP("TCutSheet", "Date: %1")).arg(QDate::currentDate().toString(Qt::ISODate)),
      0);
  y += line(bodyFont,
            SheetText(QT_TRANSLATE_NOOP("TCutSheet", "Lengths: %1")).arg(SheetText(LengthCaption(lengths))),
            0);
  y += line(bodyFont,
            SheetText(QT_TRANSLATE_NOOP("TCutSheet", "Slopes: %1"))
                .arg(SheetText(kSlopeChoices[ChoiceIndex(kSlopeChoices, slopes)].caption)),
            0);
  y += mm(4);

  // Three columns left of the drawing: what, name, value.
  const double nameX = mm(55);
  const double valueX = mm(75);
  // The value column reaches to 5 mm before the diagram, but is never narrower than 30 mm, even
  // where a large diagram leaves less.
  const double valueWidth = std::max(mm(30), picture.left() - page.left() - mm(5) - valueX);
  for (const GroupRow& g : kGroups) {
    y += line(headFont, SheetText(g.title), 0);
    for (const FigureRow& figure : FiguresIn(g.group)) {
      // A caption longer than its room is set smaller, never into the name.
      const QString caption = Caption(figure);
      // The caption starts at 4 mm and may be 50 mm wide, which ends it 1 mm before the name
      // column at 55 mm.
      line(FittedPrintFont(bodyFont, caption, nameX - mm(5), &printer), caption, mm(4));
      line(bodyFont, figureName(figure), nameX);
      y += line(bodyFont, figureText(figure.figure), valueX, Qt::AlignRight, valueWidth);
    }
    y += mm(3);
  }
  // Remembers where the left column ends, because the block below moves y back up beside it.
  double bottom = y;

  // Under the drawing: the joint's kind and thicknesses, each leg's cut.
  {
    const QFont small = PrintFont(9);
    const QFont smallHead = PrintFont(9, Bold);
    const double x = picture.left() - page.left();
    const double width = page.right() - picture.left();
    y = picture.bottom() + mm(4);
    const auto rows = [&](const char* title, std::span<const FigureRow> figures) {
      // A heading longer than the column is set smaller, never cut off.
      const QString heading = SheetText(title);
      y += line(FittedPrintFont(smallHead, heading, width, &printer), heading, x, Qt::AlignLeft, width);
      for (const FigureRow& figure : figures) {
        const QString value = options.refusal.isEmpty() ? JointFigureText(sheet, figure.figure, lengths)
                                                        : QStringLiteral("\u2013");
        // The value is fitted first, into 45 % of the column, and the caption gets what is left.
        // In a column of 60 mm a value of 20 mm takes 21 with its gap, and the caption is fitted
        // to 60 - 21 - 5 = 34 mm.
        const QFont valueFont = FittedPrintFont(small, value, width * 0.45, &printer);
        const double valueRoom = QFontMetricsF(valueFont, &printer).horizontalAdvance(value) + mm(1);
        const QString caption = Caption(figure);
        const double captionHeight =
            line(FittedPrintFont(small, caption, width - valueRoom - mm(5), &printer), caption, x + mm(2),
                 Qt::AlignLeft, width - valueRoom - mm(3));
        // A value set smaller to fit still takes its caption's line.
        y += std::max(captionHeight, line(valueFont, value, x, Qt::AlignRight, width));
      }
      y += mm(1.5);
    };
    rows(kJointTitle, FiguresIn(FigureGroup::JointInput));
    rows(kCutsTitle, CutRows());
    bottom = std::max(bottom, y);
  }

  // Continues below whichever reaches lowest: the figures, the cuts or the diagram.
  y = std::max(bottom, picture.bottom() + mm(4));
  const int wrap = int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
  const auto paragraph = [&](const QFont& font, const QString& text) {
    painter.setFont(font);
    // The height is kept from going negative when the columns have already used up the page.
    const QRectF box(page.left(), y, page.width(), std::max(0.0, page.bottom() - y));
    const QRectF used = QFontMetricsF(font, &printer).boundingRect(box, wrap, text);
    painter.drawText(box, wrap, text);
    y += used.height();
  };
  paragraph(bodyFont, SheetText(kNote));
  if (!options.note.isEmpty()) {
    y += mm(1.5);
    paragraph(bodyFont, SheetText(QT_TRANSLATE_NOOP("TCutSheet", "Note: %1")).arg(options.note));
  }
  y += mm(3);

  // The two legs side by side below the figures, or one above the other
  // right of them on a wide page, each in an area of its own: its setup in
  // words, its picture beside them, its board across the area below.
  const SawProfile& saw = options.saw ? *options.saw : DefaultSaw();
  std::array<QRectF, 2> areas;
  // Upright, 170 mm of width gives each leg (170 - 6) / 2 = 82 mm beside the other. Sideways the
  // legs stand one above the other right of the figures, with 82 mm of height each out of 170.
  if (wide) {
    const double left = page.right() + mm(6);
    const double half = (whole.height() - mm(6)) / 2;
    areas = {QRectF(left, whole.top(), whole.right() - left, half),
             QRectF(left, whole.top() + half + mm(6), whole.right() - left, half)};
  } else {
    const double width = (page.width() - mm(6)) / 2;
    areas = {QRectF(page.left(), y, width, page.bottom() - y),
             QRectF(page.left() + width + mm(6), y, width, page.bottom() - y)};
  }
  // With under 20 mm of height the legs could not be read and are left out. Both areas are equally
  // high, so testing one is enough. The diagram is drawn on this way out too.
  if (areas[0].height() < mm(20)) return painter.drawImage(picture, diagram);
  for (int leg = 1; leg <= 2; ++leg) {
    const QRectF& area = areas[std::size_t(leg - 1)];
    const double x = area.left();
    const double columnWidth = area.width();
    y = area.top();
    const QString title = SheetText(kLegTitle).arg(leg) + QStringLiteral(" \u2013 ") +
                          SheetText(kSawKindChoices[ChoiceIndex(kSawKindChoices, saw.kind)].caption);
    const QFont legFont = FittedPrintFont(headFont, title, columnWidth, &printer);
    painter.setFont(legFont);
    const double titleHeight = QFontMetricsF(legFont, &printer).height();
    painter.drawText(QRectF(x, y, columnWidth, titleHeight), int(Qt::AlignLeft | Qt::AlignVCenter), title);
    y += titleHeight + mm(1);
    SawSetup setup;
    QString error;
    QString words = options.refusal;
    // set tells that setup was really filled. It stays false after a refusal or a fault, and then
    // only the words are printed, without a picture.
    const bool set = words.isEmpty() && LegSetup(sheet, leg, saw, setup, &error);
    if (words.isEmpty()) words = set ? SetupSentences(setup) : error;
    // The picture at the area's right, the words left of it, as large as
    // fits in the picture's height or a little more.
    const double side = std::min(mm(30), area.height() * 0.3);
    const QRectF setupBox(x + columnWidth - side, y, side, side);
    if (set) PaintSetup(painter, setupBox, setup, mm(1));
    QRectF wordsBox(x, y, columnWidth - side - mm(3), std::max(side, area.height() * 0.4));
    QFont font = PrintFont(8.5);
    // Tries 8.5, 8, 7.5 and so on down to 4.5 points until the wrapped words fit the box's height.
    // If even 4.5 is too large, that size is used.
    for (double points = 8.5; points > 4; points -= 0.5) {
      font.setPointSizeF(points);
      if (QFontMetricsF(font, &printer).boundingRect(wordsBox, wrap, words).height() <= wordsBox.height())
        break;
    }
    const double used = QFontMetricsF(font, &printer).boundingRect(wordsBox, wrap, words).height();
    painter.setFont(font);
    painter.drawText(wordsBox, wrap, words);
    // The board starts 2 mm under the picture or the words, whichever reaches lower, so longer
    // words leave the board less height.
    const double below = std::max(y + side, y + used) + mm(2);
    BoardDrawing drawing;
    // After a refusal the sheet's cuts are not those of the joint asked for, so no board is drawn.
    if (options.refusal.isEmpty() && LegBoard(sheet, leg, drawing)) {
      BoardPaintStyle style;
      style.lengths = lengths;
      style.unit = options.unit;
      style.devicePerMm = mm(1);
      style.points = 6.5;
      PaintBoard(painter, QRectF(x, below, columnWidth, area.bottom() - below), drawing, leg, style);
    }
  }

  painter.drawImage(picture, diagram);
}

void TCutSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    // F1 opens this sheet's own help page and goes no further; other keys go to QDialog, which
    // handles Escape and Enter.
    Application->Handle([&] { Application->HelpContext(kCutSheetHelpContext); });
    return;
  }
  QDialog::keyPressEvent(event);
}
