#include "ui/CutSheet.h"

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
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Accelerators.h"
#include "ui/Look.h"
#include "ui/MulDiv.h"
#include "ui/PrintDialog.h"
#include "ui/Choices.h"
#include "ui/Remembered.h"
#include "ui/VantrelDiagram.h"
#include "ui/VantrelSettings.h"
#include "platform/qt/Application.h"
#include "platform/qt/Language.h"

LengthFormat TCutSheet::LengthChoice = LengthFormat::Decimal;
SlopeFormat TCutSheet::SlopeChoice = SlopeFormat::Degrees;

namespace {

// The figure groups, each in a box of its own.
struct GroupRow {
  FigureGroup group;
  const char* title;
};
constexpr GroupRow kGroups[] = {
    {FigureGroup::Input, QT_TRANSLATE_NOOP("TCutSheet", "Input data")},
    {FigureGroup::Result, QT_TRANSLATE_NOOP("TCutSheet", "Result data")},
    {FigureGroup::Saw, QT_TRANSLATE_NOOP("TCutSheet", "Saw settings for a mitred joint")},
};

const char* LengthCaption(LengthFormat format) {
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
  QFont font = Arial(12, style);
  font.setPointSizeF(points);
  return font;
}

}  // namespace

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

TCutSheet::TCutSheet(const JointSheet& sheet, QWidget* parent) : QDialog(parent), sheet_(sheet) {
  setObjectName(QStringLiteral("CutSheet"));
  setWindowTitle(SheetText(kTitle));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  // Mnemonics by the menu's rule: the first free letter of each caption.
  const QStringList texts =
      AssignAccelerators({tr("Lengths:"), tr("Copy"), tr("Print.."), tr("Close"), tr("Slopes:")});

  auto* top = new QVBoxLayout(this);
  top->setSizeConstraint(QLayout::SetFixedSize);
  auto* columns = new QHBoxLayout;
  top->addLayout(columns);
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
      Values[PlaceOf(figure.figure)] = value;
      ++row;
    }
    (g.group == FigureGroup::Result ? right : left)->addWidget(box);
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

  auto* note = new QLabel(SheetText(kNote), this);
  note->setWordWrap(true);
  top->addWidget(note);

  auto* buttons = new QHBoxLayout;
  CopyButton = new QPushButton(texts[1], this);
  PrintButton = new QPushButton(texts[2], this);
  CloseButton = new QPushButton(texts[3], this);
  CopyButton->setObjectName(QStringLiteral("Copy"));
  PrintButton->setObjectName(QStringLiteral("Print"));
  CloseButton->setObjectName(QStringLiteral("Close"));
  buttons->addStretch(1);
  for (QPushButton* b : {CopyButton, PrintButton, CloseButton}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  CloseButton->setDefault(true);
  top->addLayout(buttons);

  setTabOrder(Lengths, Slopes);
  setTabOrder(Slopes, CopyButton);
  setTabOrder(CopyButton, PrintButton);
  setTabOrder(PrintButton, CloseButton);

  Lengths->setCurrentIndex(ChoiceIndex(kLengthChoices, LengthChoice));
  connect(Lengths, &QComboBox::currentIndexChanged, this, [this](int index) {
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
  connect(CopyButton, &QPushButton::clicked, this, [this] { Application->Handle([&] { CopyClick(); }); });
  connect(PrintButton, &QPushButton::clicked, this, [this] { Application->Handle([&] { PrintClick(); }); });
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);

  ShowFigures();
  Lengths->setFocus(Qt::OtherFocusReason);
}

TCutSheet::~TCutSheet() = default;

void TCutSheet::LoadChoices() {
  LengthChoice = RememberedLengths(kCutSheetLengthsKey);
  SlopeChoice = RememberedSlopes(kCutSheetSlopesKey);
}

QString TCutSheet::FigureText(Figure figure) const {
  const QString text = vantrel::LocalFigure(::FigureText(sheet_, figure, LengthChoice, SlopeChoice));
  const std::size_t place = PlaceOf(figure);
  if (place >= kInputCount || sheet_.slopes[place].form == SlopeForm::None) return text;
  return QString::fromStdString(sheet_.texts[place]).trimmed() + QStringLiteral(" \u2192 ") + text;
}

void TCutSheet::ShowFigures() {
  for (const FigureRow& figure : kFigures) {
    const QString text = FigureText(figure.figure);
    QLabel* value = Values[PlaceOf(figure.figure)];
    value->setText(text);
    // A screen reader reads what the figure is and its value in one.
    value->setAccessibleName(Caption(figure) + QStringLiteral(": ") + text);
  }
}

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
  if (print.Loaded()) print.Page().setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  if (OnExecute) {
    // A test's stand-in for the dialog is a printer to be had.
    print.OnExecute = OnExecute;
    print.OnPrinterAvailable = [](const QPrinter&) { return true; };
  }
  PrintThroughDialog(print, SheetText(kTitle), [&](QPagedPaintDevice& printer, QString&) {
    return DrawOn(printer, print.Resolution());
  });
}

bool TCutSheet::Print(TPrintDialog& print) {
  return DrawOn(print.StartDocument(SheetText(kTitle)), print.Resolution());
}

bool TCutSheet::DrawOn(QPagedPaintDevice& printer, int resolution) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRectF page(QPointF(0, 0), printer.pageLayout().paintRectPixels(resolution).size());
  const QWidget* screen = parentWidget() ? parentWidget() : this;
  DrawCutSheetPage(painter, page, sheet_, LengthChoice, SlopeChoice, screen->logicalDpiX(),
                   screen->logicalDpiY());
  painter.end();
  return true;
}

void DrawCutSheetPage(QPainter& painter, const QRectF& page, const JointSheet& sheet, LengthFormat lengths,
                      SlopeFormat slopes, int screenDpiX, int screenDpiY, const QString& heading) {
  QPaintDevice& printer = *painter.device();
  const double dpiX = printer.logicalDpiX();
  const double dpiY = printer.logicalDpiY();
  const auto mm = [&](double v) { return v * dpiX / 25.4; };
  const auto figureText = [&](Figure figure) {
    return vantrel::LocalFigure(FigureText(sheet, figure, lengths, slopes));
  };

  // The drawing at the size it has on the screen, at the top right.
  QImage diagram(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
  diagram.fill(clWhite);
  TCanvas canvas(diagram);
  RunDiagram(canvas);
  const QRectF picture(page.right() - MulDiv(kDiagramWidth, int(dpiX), screenDpiX), page.top(),
                       MulDiv(kDiagramWidth, int(dpiX), screenDpiX),
                       MulDiv(kDiagramHeight, int(dpiY), screenDpiY));

  double y = page.top();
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
  const double valueWidth = std::max(mm(30), picture.left() - page.left() - mm(5) - valueX);
  for (const GroupRow& g : kGroups) {
    y += line(headFont, SheetText(g.title), 0);
    for (const FigureRow& figure : FiguresIn(g.group)) {
      // A caption longer than its room is set smaller, never into the name.
      const QString caption = Caption(figure);
      line(FittedPrintFont(bodyFont, caption, nameX - mm(5), &printer), caption, mm(4));
      line(bodyFont, QString::fromLatin1(figure.name), nameX);
      y += line(bodyFont, figureText(figure.figure), valueX, Qt::AlignRight, valueWidth);
    }
    y += mm(3);
  }

  y = std::max(y, picture.bottom() + mm(4));
  painter.setFont(bodyFont);
  const QRectF noteBox(page.left(), y, page.width(), page.bottom() - y);
  painter.drawText(noteBox, int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), SheetText(kNote));

  painter.drawImage(picture, diagram);
}

void TCutSheet::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    Application->Handle([&] { Application->HelpContext(kCutSheetHelpContext); });
    return;
  }
  QDialog::keyPressEvent(event);
}
