#include "ui/MinAbout.h"

#include <QBitmap>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <qdrawutil.h>

#include "ui/VantrelSettings.h"
#include "platform/qt/Shell.h"
#include "resources/logo.xbm"
#include "resources/vantrel_icon.xpm"

TDodOrBox* DodOrBox = nullptr;

namespace {

// The layout was drawn for Arial and the old dialog face; Liberation Sans has
// Arial's metrics and stands in for both where they are missing.
QFont Face(const QString& family, int pixelSize, bool bold = false, bool italic = false,
           bool underline = false) {
  QFont font;
  font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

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

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, int left,
                  int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(pal);
  label->setAutoFillBackground(true);  // filled with the parent's colour
  label->setContentsMargins(0, 0, 0, 0);
  label->setMargin(0);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QPixmap LogoPixmap() {
  // The bits are already in the XBM order Qt calls MonoLSB; a set bit is black.
  QImage image(vantrel_logo_bits, vantrel_logo_width, vantrel_logo_height, (vantrel_logo_width + 7) / 8,
               QImage::Format_MonoLSB);
  image.setColorCount(2);
  image.setColor(0, qRgb(255, 255, 255));
  image.setColor(1, qRgb(0, 0, 0));
  return QPixmap::fromImage(image.copy());
}

}  // namespace

TDodOrBox::TDodOrBox(QObject* owner)
    : QDialog(owner && owner->isWidgetType() ? static_cast<QWidget*>(owner) : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("DodOrBox"));
  setWindowTitle(QString::fromLatin1(vantrel::ApplicationTitle) + QStringLiteral(" - About"));
  setFixedSize(301, 196);
  setSizeGripEnabled(false);
  setFont(Face(QStringLiteral("MS Sans Serif"), 11));
  setWindowIcon(ProgramWindowIcon());

  Panel1 = new BevelPanel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(10, 13, 281, 142);
  Panel1->setFocusPolicy(Qt::NoFocus);

  // Stacking order inside the panel: later parts lie over earlier ones.
  Label3 =
      MakeLabel(Panel1, "Label3", QStringLiteral("\nVisit us on"), Face(QStringLiteral("Arial"), 13), 16, 95);
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label3->setFixedSize(249, 35);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
  ProgramIcon->setGeometry(17, 17, 65, 35);
  ProgramIcon->setScaledContents(true);
  ProgramIcon->setPixmap(LogoPixmap());

  ProductName = MakeLabel(Panel1, "ProductName", QStringLiteral("Vantrel"),
                          Face(QStringLiteral("Arial"), 37, true, true), 100, 10);
  Version = MakeLabel(Panel1, "Version", QString::fromLatin1(vantrel::AboutVersionText),
                      Face(QStringLiteral("Arial"), 12), 106, 56);
  Copyright = MakeLabel(Panel1, "Copyright", QStringLiteral("Copyright \u00A9 Tervalo. Freeware."),
                        Face(QStringLiteral("Arial"), 12), 16, 72);

  Label1 = MakeLabel(Panel1, "Label1", QStringLiteral("Cut it right"),
                     Face(QStringLiteral("Small Fonts"), 8, false, true), 17, 49);
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label1->setFixedSize(65, 11);
  {
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Label1->setPalette(pal);
  }

  Label2 = MakeLabel(Panel1, "Label2", QString::fromLatin1(WebsiteAddress),
                     Face(QStringLiteral("MS Sans Serif"), 13, false, false, true), 82, 110);
  Label2->setCursor(Qt::PointingHandCursor);
  Label2->setToolTip(QStringLiteral("Open the web site in your browser"));
  Label2->installEventFilter(this);

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(112, 164, 75, 25);
  OKButton->setFont(Face(QStringLiteral("MS Sans Serif"), 11, true));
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

void TDodOrBox::keyPressEvent(QKeyEvent* event) {
  // No cancel button: Escape does nothing.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TDodOrBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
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

QIcon ProgramWindowIcon() { return QIcon(QPixmap(vantrel_icon_xpm)); }

int ShowAboutBox() {
  auto* box = new TDodOrBox(nullptr);
  DodOrBox = box;
  return box->exec();
}
