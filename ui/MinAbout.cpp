#include "ui/MinAbout.h"

#include <vector>

#include <QFrame>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <qdrawutil.h>

#include "IconPixels.h"
#include "platform/qt/Centring.h"
#include "ui/Fitting.h"
#include "ui/Labels.h"
#include "ui/Logo.h"
#include "ui/Look.h"
#include "ui/VantrelSettings.h"
#include "platform/qt/Shell.h"

TDodOrBox* DodOrBox = nullptr;

namespace {

// Panel1: outer bevel lowered, inner bevel raised.
class BevelPanel : public QFrame {
 public:
  using QFrame::QFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    qDrawShadePanel(&p, rect(), palette(), true, 1);
    qDrawShadePanel(&p, rect().adjusted(1, 1, -1, -1), palette(), false, 1);
  }
};

// A row of the box's label table, in stacking order: later labels lie over
// earlier ones.
struct AboutLabelRow {
  QLabel* TDodOrBox::*label;
  LabelRow look;
};

// A label filled with its parent's colour, as every label of the box but the
// slogan. Text and fill both come from the palette, so the box reads as well
// on a dark desktop as on a light one.
LabelRow Filled(const char* name, int left, int top, const char* text, const QFont& font) {
  LabelRow row{name, QRect(left, top, 0, 0), text, font};
  row.textColour = QColor();
  row.filled = true;
  return row;
}

// The box's labels in stacking order: later labels lie over earlier ones.
std::vector<AboutLabelRow> AboutLabelTable() {
  LabelRow visitUs = Filled("Label3", 16, 95, QT_TRANSLATE_NOOP("TDodOrBox", "\nVisit us on"), Arial(13));
  visitUs.geometry.setSize(QSize(249, 35));
  visitUs.alignment = Qt::AlignLeft | Qt::AlignTop;
  visitUs.wrap = true;
  LabelRow slogan = Filled("Label1", 17, 49, QT_TRANSLATE_NOOP("TDodOrBox", "Cut it right"),
                           Face("Small Fonts", 8, Italic));
  slogan.geometry.setSize(QSize(65, 11));
  slogan.alignment = Qt::AlignHCenter | Qt::AlignTop;
  slogan.fill = clWhite;  // black on white, as the logo it lies on
  slogan.textColour = clBlack;
  return {
      {&TDodOrBox::Label3, visitUs},
      {&TDodOrBox::ProductName, Filled("ProductName", 100, 10, "Vantrel", Arial(37, Bold | Italic))},
      {&TDodOrBox::Version, Filled("Version", 106, 56, vantrel::AboutVersionText, Arial(12))},
      {&TDodOrBox::Copyright,
       Filled("Copyright", 16, 72, QT_TRANSLATE_NOOP("TDodOrBox", "Copyright \u00A9 Tervalo. Freeware."),
              Arial(12))},
      {&TDodOrBox::Label1, slogan},
      {&TDodOrBox::Label2, Filled("Label2", 82, 110, WebsiteAddress, Face("MS Sans Serif", 13, Underline))},
  };
}

}  // namespace

TDodOrBox::TDodOrBox(QObject* owner)
    : QDialog(owner && owner->isWidgetType() ? static_cast<QWidget*>(owner) : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("DodOrBox"));
  setWindowTitle(tr("%1 - About").arg(QString::fromLatin1(vantrel::ApplicationTitle)));
  setFixedSize(301, 196);
  setSizeGripEnabled(false);
  setFont(Face("MS Sans Serif", 11));
  setWindowIcon(ProgramWindowIcon());

  Panel1 = new BevelPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(10, 13, 281, 142);
  Panel1->setFocusPolicy(Qt::NoFocus);

  // Built now, measured on the first show: a box that is never shown (the one
  // made at start-up) costs no font lookups and no picture.
  const std::vector<AboutLabelRow> labels = AboutLabelTable();
  for (const AboutLabelRow& row : labels) {
    if (row.label == &TDodOrBox::ProductName) {
      // The logo lies between Label3 and the labels over it.
      ProgramIcon = new QLabel(Panel1);
      ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
      ProgramIcon->setGeometry(17, 17, 65, 35);
      ProgramIcon->setScaledContents(true);
    }
    QLabel* label = MakeLabel(Panel1, row.look, LabelSizing::Later);
    label->setText(tr(row.look.text));
    this->*row.label = label;
  }

  Label2->setCursor(Qt::PointingHandCursor);
  Label2->setToolTip(tr("Open the web site in your browser"));
  Label2->installEventFilter(this);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(112, 164, 75, 25);
  OKButton->setFont(Face("MS Sans Serif", 11, Bold));
  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  OKButton->setFocus();
  connect(OKButton, &QPushButton::clicked, this, [this] {
    setResult(1);  // the modal result comes first, then the handler
    OKButtonClick(OKButton);
    done(1);
  });
}

TDodOrBox::~TDodOrBox() {
  if (DodOrBox == this) DodOrBox = nullptr;
}

void TDodOrBox::OKButtonClick(QObject*) {
  if (DodOrBox) DodOrBox->hide();
}

void TDodOrBox::Label2Click(QObject*) { ShellOpen(QString::fromLatin1(WebsiteAddress)); }

void TDodOrBox::FormClose(QObject*, TCloseAction& Action) { Action = TCloseAction::caFree; }

void TDodOrBox::done(int result) {
  QDialog::done(result);
  TCloseAction action = TCloseAction::caHide;
  FormClose(this, action);
  if (action == TCloseAction::caFree) deleteLater();
}

void TDodOrBox::closeEvent(QCloseEvent* event) {
  // Only OK, Enter and Esc close the box: window managers that draw a close button
  // anyway, and Alt+F4, ask in vain.
  event->ignore();
}

void TDodOrBox::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Minimised, the modal box would leave the main window blocked with nothing
  // to click; it comes straight back.
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
  }
}

void TDodOrBox::keyPressEvent(QKeyEvent* event) {
  // Escape closes the box as OK does, with the same result.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    OKButton->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TDodOrBox::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  for (const AboutLabelRow& row : AboutLabelTable())
    if (row.look.geometry.size().isEmpty()) (this->*row.label)->adjustSize();
  FitTexts();
  // At 1 the shipped bitmap; on a HiDPI screen the same shapes drawn at the
  // screen's resolution, not the bitmap blown up.
  const qreal ratio = devicePixelRatioF();
  ProgramIcon->setPixmap(ratio == 1 ? QPixmap(QStringLiteral(":/vantrel/logo.png"))
                                    : QPixmap::fromImage(LogoPicture(ratio)));
}

void TDodOrBox::FitTexts() {
  // The slogan lies on the logo, in the logo's width.
  FitLabelText(Label1, Label1->width());
  // The notice stays in the panel.
  FitLabelText(Copyright, Panel1->width() - 2 - Copyright->x());
  if (Copyright->sizeHint().width() != Copyright->width()) Copyright->adjustSize();
  // "Visit us on" ends its last line before the link; the lines above it may
  // take the label's width.
  const QString text = Label3->text();
  const QString last = text.section(QLatin1Char('\n'), -1);
  const QFont whole = FittedFont(Label3->font(), text, Label3->width());
  const QFont fitted = FittedFont(whole, last, Label2->x() - Label3->x() - kGapBeforeLink);
  if (fitted != Label3->font()) Label3->setFont(fitted);
}

void TDodOrBox::showEvent(QShowEvent* event) {
  Prepare();
  QDialog::showEvent(event);
  CentreWhenFramed(this);
}

bool TDodOrBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label2 && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && Label2->rect().contains(mouse->position().toPoint())) {
      Label2Click(Label2);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

QIcon ProgramWindowIcon() {
  // Made once a run and kept on the application, from pixels the build wrote
  // into the program: decoding the pictures was most of the icon's cost.
  static const char kKept[] = "vantrelProgramIcon";
  const QVariant kept = qApp ? qApp->property(kKept) : QVariant();
  if (kept.isValid()) return kept.value<QIcon>();
  // The sizes a title bar, a taskbar and a window switcher draw (32 and
  // 16, 24, 48). Under X every size given here is sent with each window at
  // start, so the large ones are left to the installed icon theme, which
  // docks and menus read.
  QIcon icon;
  for (const icon_pixels::Picture& picture : icon_pixels::kPictures) {
    const QImage pixels(reinterpret_cast<const uchar*>(picture.argb), picture.width, picture.height,
                        picture.width * 4, QImage::Format_ARGB32);
    icon.addPixmap(QPixmap::fromImage(pixels));  // a copy: the pixels stay read-only
  }
  if (qApp) qApp->setProperty(kKept, QVariant::fromValue(icon));
  return icon;
}

int ShowAboutBox() {
  auto* box = new TDodOrBox(nullptr);
  DodOrBox = box;
  return box->exec();
}
