#include "ui/VantrelMain.h"

#include <vector>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include "ui/MinAbout.h"
#include "ui/VantrelSettings.h"
#include "calc/Extended.h"
#include "calc/Joint.h"
#include "calc/NumberText.h"
#include "platform/qt/Application.h"
#include "platform/qt/HelpEngine.h"
#include "platform/qt/Shell.h"

TVantrelCalc* VantrelCalc = nullptr;

namespace {

// The colours of the form beside the drawing's; the system colours at their
// usual values.
const QColor clBtnFace(240, 240, 240);
const QColor clBtnShadow(160, 160, 160);
const QColor clNavy(0, 0, 128);

// Arial here is Liberation Sans, metric-compatible; heights are pixel sizes.
QFont Arial(int pixels, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

void Fill(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QFrame* Panel(QWidget* parent, int left, int top, int width, int height, const QColor& colour) {
  auto* panel = new QFrame(parent);
  panel->setFrameShape(QFrame::NoFrame);
  panel->setGeometry(left, top, width, height);
  Fill(panel, colour);
  return panel;
}

QLabel* Caption(QWidget* parent, int left, int top, int width, int height, const char* text,
                const QFont& font, Qt::Alignment align, const QColor& colour) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setGeometry(left, top, width, height);
  label->setFont(font);
  label->setAlignment(align);
  label->setWordWrap(false);
  label->setTextFormat(Qt::PlainText);
  label->setMargin(0);
  label->setIndent(0);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, colour);
  label->setPalette(p);
  return label;
}

}  // namespace

// --- TEdit ----------------------------------------------------------------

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

// --- TVantrelCalc ---------------------------------------------------------

TVantrelCalc::TVantrelCalc(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromLatin1(vantrel::ApplicationTitle) + QStringLiteral(" - Vantrel Calculations"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  MainMenu = new QMenuBar(this);
  setMenuBar(MainMenu);

  ClientArea = new QWidget(this);
  ClientArea->setFixedSize(428, 359);
  ClientArea->setFont(Arial(11));
  Fill(ClientArea, clBtnFace);
  setCentralWidget(ClientArea);
  // The window takes its size from the client area and the menu bar; no resizing.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Bevel1 = new QFrame(ClientArea);
  Bevel1->setGeometry(0, 0, 428, 1);
  Fill(Bevel1, clBtnShadow);

  Image1 = new TImage(ClientArea);
  Image1->setGeometry(1, 1, 225, 333);

  Label1 = Caption(ClientArea, 3, 337, 423, 20,
                   "Tip: To make it recalculate \"result data\" - tab out of the \"input data\""
                   " field that has focus.",
                   Arial(11), Qt::AlignCenter, clBlack);

  Input = Panel(ClientArea, 226, 1, 201, 112, clPurple);
  Result = Panel(ClientArea, 226, 113, 201, 221, clNavy);

  const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
  Label6 = Caption(Input, 23, 2, 166, 19, "Input data", Arial(15, true), right, clWhite);
  Label3 = Caption(Input, 8, 24, 127, 17, "Angle A (degrees)", Arial(13), right, clWhite);
  Label4 = Caption(Input, 8, 45, 127, 17, "Height b", Arial(13), right, clWhite);
  Label5 = Caption(Input, 8, 66, 127, 17, "Leg 1: Depth a", Arial(13), right, clWhite);
  Label12 = Caption(Input, 8, 87, 127, 17, "Leg 2: Depth a", Arial(13), right, clWhite);

  struct FieldSpec {
    TEdit** field;
    int top;
    const char* text;
    int maxLength;
    int help;
    const char* tip;
  };
  const FieldSpec fields[] = {
      {&Vinkel_A, 23, "90,00", 6, 101, "Horisontal angle in degrees"},
      {&Hojde_b, 44, "30,00", 8, 104, "Vertical height of the vantrel"},
      {&Dybde_a1, 65, "150,00", 8, 102, "Horisontal depth of leg one"},
      {&Dybde_a2, 86, "150,00", 8, 103, "Horisontal depth of leg two"},
  };
  for (const FieldSpec& f : fields) {
    auto* edit = new TEdit(Input);
    edit->setGeometry(140, f.top, 50, 20);
    edit->setMaxLength(f.maxLength);
    edit->setText(QString::fromLatin1(f.text));
    edit->HelpContext = f.help;
    edit->setToolTip(QString::fromLatin1(f.tip));
    *f.field = edit;
  }
  setTabOrder(Vinkel_A, Hojde_b);
  setTabOrder(Hojde_b, Dybde_a1);
  setTabOrder(Dybde_a1, Dybde_a2);

  Label7 = Caption(Result, 23, 3, 166, 19, "Result data", Arial(15, true), right, clWhite);
  Label15 = Caption(Result, 8, 28, 49, 25, "Leg 1", Arial(13, true), left, clWhite);
  Label8 = Caption(Result, 72, 28, 63, 17, "Angle B", Arial(13), right, clWhite);
  Label9 = Caption(Result, 72, 49, 63, 17, "Angle C", Arial(13), right, clWhite);
  Label11 = Caption(Result, 32, 70, 103, 17, "Materialwidth d", Arial(13), right, clWhite);
  Label17 = Caption(Result, 9, 100, 49, 25, "Leg 2", Arial(13, true), left, clWhite);
  Label14 = Caption(Result, 72, 100, 63, 17, "Angle B", Arial(13), right, clWhite);
  Label16 = Caption(Result, 72, 121, 63, 17, "Angle C", Arial(13), right, clWhite);
  Label18 = Caption(Result, 32, 142, 103, 17, "Materialwidth d", Arial(13), right, clWhite);
  Label10 = Caption(Result, 8, 172, 127, 17, "Connectionlength c", Arial(13), right, clWhite);
  Label13 = Caption(Result, 8, 193, 127, 17, "True connectionangle", Arial(13), right, clWhite);

  QLabel** boxes[] = {&Vinkel_B1, &Vinkel_C1, &Bredde_d1, &Vinkel_B2,
                      &Vinkel_C2, &Bredde_d2, &Sker_c,    &SandVinkel};
  const int tops[] = {30, 51, 72, 102, 123, 144, 174, 195};
  for (int i = 0; i < 8; ++i) {
    QLabel* box = Caption(Result, 140, tops[i], 50, 18, "0,00", Arial(11), left, clBlack);
    Fill(box, clWhite);
    *boxes[i] = box;
  }

  connect(qApp, &QApplication::focusChanged, this, &TVantrelCalc::FocusMoved);

  BuildMenu();
  PrintDialog = std::make_unique<TPrintDialog>(this);

  // F1 anywhere in this window; the About box and other windows have their own.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, &TVantrelCalc::HelpRequest);
}

TVantrelCalc::~TVantrelCalc() {
  // The fields go before this object does; their focus moves must not reach
  // FocusMoved on the way.
  disconnect(qApp, nullptr, this, nullptr);
  if (VantrelCalc == this) VantrelCalc = nullptr;
}

TEdit* TVantrelCalc::FieldOf(QWidget* widget) const {
  for (TEdit* f : Fields())
    if (f == widget) return f;
  return nullptr;
}

bool TVantrelCalc::event(QEvent* e) {
  const bool done = QMainWindow::event(e);
  if (e->type() == QEvent::WindowActivate && !activated_) {
    activated_ = true;
    Vinkel_A->SetFocus();
    activeField_ = Vinkel_A;
    Application->Handle([&] { FormActivate(this); });
  }
  return done;
}

void TVantrelCalc::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (centred_ || e->spontaneous()) return;
  centred_ = true;
  if (QScreen* s = screen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    move(frame.topLeft());
  }
}

void TVantrelCalc::closeEvent(QCloseEvent* e) {
  QMainWindow::closeEvent(e);
  if (e->isAccepted() && Application && Application->MainForm() == this) Application->Terminate();
}

// The focus has moved. Only a move from one field to another leaves a field.
void TVantrelCalc::FocusMoved(QWidget*, QWidget* to) {
  TEdit* next = FieldOf(to);
  if (!next || inExit_) return;
  TEdit* left = activeField_;
  activeField_ = next;
  if (!left || left == next) return;

  inExit_ = true;
  Application->Handle([&] {
    if (left == Vinkel_A)
      Vinkel_AExit(left);
    else if (left == Hojde_b)
      Hojde_bExit(left);
    else if (left == Dybde_a1)
      Dybde_a1Exit(left);
    else
      Dybde_a2Exit(left);
  });
  inExit_ = false;
}

void TVantrelCalc::FormActivate(QObject*) {
  DrawDiagram();
  Recalculate();
}

void TVantrelCalc::Vinkel_AExit(QObject*) { FieldExit(Vinkel_A, InputField::Angle); }
void TVantrelCalc::Hojde_bExit(QObject*) { FieldExit(Hojde_b, InputField::Height); }
void TVantrelCalc::Dybde_a1Exit(QObject*) { FieldExit(Dybde_a1, InputField::Depth1); }
void TVantrelCalc::Dybde_a2Exit(QObject*) { FieldExit(Dybde_a2, InputField::Depth2); }

void TVantrelCalc::FieldExit(TEdit* field, InputField which) {
  const Extended value = ReadFieldNumber(field->text().toStdString());
  if (FieldRefused(which, value)) {
    ShowMessage(QString::fromLatin1(FieldMessage(which)));
    PutFocusBack(field);
    return;
  }
  Recalculate();
}

void TVantrelCalc::PutFocusBack(TEdit* field) {
  activeField_ = field;
  field->SetFocus();
}

void TVantrelCalc::Recalculate() {
  JointInputs in;
  in.A = ReadFieldNumber(Vinkel_A->text().toStdString());
  in.b = ReadFieldNumber(Hojde_b->text().toStdString());
  in.a1 = ReadFieldNumber(Dybde_a1->text().toStdString());
  in.a2 = ReadFieldNumber(Dybde_a2->text().toStdString());
  if (!InputsAcceptable(in)) {
    ShowMessage(QString::fromLatin1(kRefusalMessage));
    return;
  }
  const std::array<std::string, 8> texts = FormatResults(ComputeJoint(in));
  const auto boxes = ResultBoxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setText(QString::fromStdString(texts[i]));
}

void TVantrelCalc::DrawDiagram() { RunDiagram(Image1->Canvas()); }

// --- Menu -------------------------------------------------------------------

QStringList AssignAccelerators(const QStringList& captions) {
  QStringList out;
  QString taken;
  for (const QString& caption : captions) {
    if (caption == QLatin1String("-")) {
      out << caption;
      continue;
    }
    QString text;
    bool marked = false;
    for (const QChar c : caption) {
      const QChar upper = c.toUpper();
      if (!marked && (upper.isLetter() || upper.isDigit()) && !taken.contains(upper)) {
        taken += upper;
        text += QLatin1Char('&');
        marked = true;
      }
      text += c;
      if (c == QLatin1Char('&')) text += c;  // a literal ampersand
    }
    out << text;
  }
  return out;
}

int MulDiv(int a, int b, int c) {
  const long long n = static_cast<long long>(a) * b;
  const long long d = c;
  const long long q = ((n < 0 ? -n : n) + (d < 0 ? -d : d) / 2) / (d < 0 ? -d : d);
  return static_cast<int>((n < 0) != (d < 0) ? -q : q);
}

void TVantrelCalc::BuildMenu() {
  using Handler = void (TVantrelCalc::*)(QObject*);
  struct Item {
    QAction** action;
    const char* name;
    const char* caption;
    Handler handler;
  };
  struct Menu {
    QMenu** menu;
    const char* name;
    const char* caption;
    std::vector<Item> items;
  };
  const std::vector<Menu> menus = {
      {&File1,
       "File1",
       "File",
       {{&Print1, "Print1", "Print..", &TVantrelCalc::Print1Click},
        {&N1, "N1", "-", nullptr},
        {&Exit1, "Exit1", "Exit", &TVantrelCalc::Exit1Click}}},
      {&Help1,
       "Help1",
       "Help",
       {{&Readme1, "Readme1", "Readme..", &TVantrelCalc::Readme1Click},
        {&N3, "N3", "-", nullptr},
        {&Contents1, "Contents1", "Contents..", &TVantrelCalc::Contents1Click},
        {&N2, "N2", "-", nullptr},
        {&VisitWebsite1, "VisitWebsite1", "Visit Website", &TVantrelCalc::VisitWebsite1Click},
        {&N4, "N4", "-", nullptr},
        {&About1, "About1", "About..", &TVantrelCalc::About1Click}}},
  };

  QStringList barCaptions;
  for (const Menu& m : menus) barCaptions << QString::fromLatin1(m.caption);
  const QStringList barTexts = AssignAccelerators(barCaptions);

  for (std::size_t i = 0; i < menus.size(); ++i) {
    const Menu& m = menus[i];
    QMenu* menu = MainMenu->addMenu(barTexts[int(i)]);
    menu->setObjectName(QString::fromLatin1(m.name));
    menu->menuAction()->setObjectName(QString::fromLatin1(m.name));
    *m.menu = menu;

    QStringList captions;
    for (const Item& item : m.items) captions << QString::fromLatin1(item.caption);
    const QStringList texts = AssignAccelerators(captions);
    for (std::size_t j = 0; j < m.items.size(); ++j) {
      const Item& item = m.items[j];
      QAction* action = item.handler ? menu->addAction(texts[int(j)]) : menu->addSeparator();
      action->setObjectName(QString::fromLatin1(item.name));
      *item.action = action;
      if (const Handler handler = item.handler) {
        connect(action, &QAction::triggered, this, [this, handler, action] { (this->*handler)(action); });
      }
    }
  }
}

void TVantrelCalc::Print1Click(QObject*) {
  Application->Handle([&] {
    if (!PrintDialog->PrinterAvailable()) {
      Application->ShowErrorBox(
          QString::fromStdString(WithFullStop("There is no default printer currently selected")));
      return;
    }
    if (!PrintDialog->Execute()) return;
    if (!Print(PrintDialog->Printer()))
      Application->ShowErrorBox(QString::fromStdString(WithFullStop("Printer selected is not valid")));
  });
}

bool TVantrelCalc::Print(QPrinter& printer) {
  // The client area as it stands: drawing, both panels with their current texts,
  // the tip. Not the frame or the menu bar.
  const QPixmap picture = ClientArea->grab();
  const int screenX = ClientArea->logicalDpiX();
  const int screenY = ClientArea->logicalDpiY();

  printer.setDocName(QString());
  printer.setFullPage(false);  // painter origin = the printable area's origin
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The size it has on the screen, in printer dots; never fitted to the page.
  const QRect target(0, 0, MulDiv(ClientArea->width(), printer.logicalDpiX(), screenX),
                     MulDiv(ClientArea->height(), printer.logicalDpiY(), screenY));
  painter.drawPixmap(target, picture);
  painter.end();
  return true;
}

void TVantrelCalc::Exit1Click(QObject*) {
  Application->Handle([&] { close(); });
}

void TVantrelCalc::Readme1Click(QObject*) {
  Application->Handle([&] {
    const QString folder = QFileInfo(TApplication::ExeName()).absolutePath();
    ShellOpen(QDir(folder).filePath(QString::fromLatin1(vantrel::ReadmeFileName)));
  });
}

void TVantrelCalc::Contents1Click(QObject*) {
  Application->Handle([&] { Application->HelpContext(vantrel::HelpContents); });
}

void TVantrelCalc::VisitWebsite1Click(QObject*) {
  Application->Handle([&] { ShellOpen(QString::fromLatin1(WebsiteAddress)); });
}

void TVantrelCalc::About1Click(QObject*) {
  Application->Handle([&] {
    ShowAboutBox();
    // The box has no owner, so nothing hands the activation back to us; the
    // focus returns to the field that had it.
    if (isVisible()) activateWindow();
  });
}

void TVantrelCalc::HelpRequest() {
  Application->Handle([&] {
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
      const int context = w->property("HelpContext").toInt();
      if (context != 0) {
        Application->HelpContext(context);
        return;
      }
      if (w == this) return;
    }
  });
}

void ConnectHelpEngine() {
  Application->OnHelpContext = [](int context) {
    HelpEngine::ShowContext(Application->HelpFile, context, Application->MainForm(), Application->Title);
  };
}

// --- TPrintDialog -----------------------------------------------------------

TPrintDialog::TPrintDialog(QWidget* owner)
    : owner_(owner), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrintDialog::~TPrintDialog() = default;

bool TPrintDialog::PrinterAvailable() const {
  if (OnPrinterAvailable) return OnPrinterAvailable(*printer_);
  return printer_->isValid();
}

bool TPrintDialog::Execute() {
  if (OnExecute) return OnExecute(*printer_);
  QPrintDialog dialog(printer_.get(), owner_);
  // One page, the whole window: no page range, selection or current page to pick.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setPrintRange(QAbstractPrintDialog::AllPages);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // The activation goes back to the window, as after the program's message boxes.
  if (owner_ && owner_->isVisible()) owner_->activateWindow();
  return accepted;
}
