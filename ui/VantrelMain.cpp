#include "ui/VantrelMain.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QShortcut>
#include <QShowEvent>

#include "ui/Accelerators.h"
#include "ui/Fitting.h"
#include "ui/CutSheet.h"
#include "ui/Labels.h"
#include "ui/Look.h"
#include "ui/MinAbout.h"
#include "ui/MulDiv.h"
#include "ui/VantrelSettings.h"
#include "ui/WindowKeys.h"
#include "calc/Extended.h"
#include "calc/FieldReading.h"
#include "calc/NumberText.h"
#include "platform/qt/Application.h"
#include "platform/qt/Centring.h"
#include "platform/qt/Language.h"
#include "platform/qt/Shell.h"

TVantrelCalc* VantrelCalc = nullptr;

// --- TVantrelCalc ---------------------------------------------------------

namespace {

// Where a caption of the window stands.
enum class On { ClientArea, Input, Result };

// A row of the window's caption table.
struct CaptionRow {
  QLabel* TVantrelCalc::*label;
  On parent;
  LabelRow look;
};

// A row of the window's field table: one input field.
struct FieldRow {
  TEdit* TVantrelCalc::*field;
  const char* name;
  int top;
  const char* text;  // shown when the window is created
  InputField rules;  // its check and its length
  int helpContext;
  const char* tip;
};

// A row of the result table: one result box, in the order the results are
// written (the order of ResultBoxes()).
struct ResultRow {
  Figure figure;  // the result it shows
  const char* name;
  int top;
  const char* spoken;  // what a screen reader says before the value
};

constexpr ResultRow kResultRows[] = {
    {Figure::B1, "Vinkel_B1", 30, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 1, angle B")},
    {Figure::C1, "Vinkel_C1", 51, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 1, angle C")},
    {Figure::d1, "Bredde_d1", 72, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 1, material width d")},
    {Figure::B2, "Vinkel_B2", 102, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 2, angle B")},
    {Figure::C2, "Vinkel_C2", 123, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 2, angle C")},
    {Figure::d2, "Bredde_d2", 144, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 2, material width d")},
    {Figure::c, "Sker_c", 174, QT_TRANSLATE_NOOP("TVantrelCalc", "Connection length c")},
    {Figure::TrueAngle, "SandVinkel", 195, QT_TRANSLATE_NOOP("TVantrelCalc", "True connection angle")},
};
static_assert(std::size(kResultRows) == kResultCount, "one box for each result");

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;

// A white caption on one of the two panels.
LabelRow OnPanel(const char* name, int left, int top, int width, int height, const char* text, int pixels,
                 int style, Qt::Alignment alignment) {
  return {name, QRect(left, top, width, height), text, Arial(pixels, style), alignment, clWhite};
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& geometry, const QColor& colour) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameShape(QFrame::NoFrame);
  panel->setGeometry(geometry);
  Fill(panel, colour);
  return panel;
}

int TextWidth(const QLabel* label) { return label->fontMetrics().horizontalAdvance(label->text()); }

// A caption by its field, right-aligned: when its text is wider than the
// label, the label takes the room to its left up to `leftmost`, its right edge
// staying by the field; what still does not fit is drawn smaller.
void FitCaption(QLabel* label, int leftmost) {
  const QRect at = label->geometry();
  if (TextWidth(label) > at.width() && leftmost < at.left())
    label->setGeometry(QRect(QPoint(leftmost, at.top()), at.bottomRight()));
  FitLabelText(label, label->width());
}

// A leg's heading, left-aligned above the captions of its rows: it may reach
// to a few pixels before the text of the caption beside it.
void FitHeading(QLabel* heading, const QLabel* beside) {
  const int room = beside->geometry().right() + 1 - TextWidth(beside) - 4 - heading->x();
  if (TextWidth(heading) > heading->width()) heading->resize(room, heading->height());
  FitLabelText(heading, std::min(room, heading->width()));
}

}  // namespace

TVantrelCalc::TVantrelCalc(QWidget* parent) : QMainWindow(parent) {
  // A start that hands over to the running copy (told to end before its
  // window is made) builds the window it shows, but nothing it would need
  // only to be used or drawn.
  const bool handingOver = Application && Application->Terminated();
  if (!handingOver) TCutSheet::LoadChoices();  // the cut sheet's choices, as the last run left them
  setWindowTitle(tr("%1 - Vantrel Calculations").arg(QString::fromLatin1(vantrel::ApplicationTitle)));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // The program's icon on this and every later window (boxes, dialogs, help);
  // a taskbar names the window by the title alone.
  QApplication::setWindowIcon(ProgramWindowIcon());
  setWindowIcon(ProgramWindowIcon());
  setWindowIconText(QString::fromLatin1(vantrel::ApplicationTitle));

  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  setMenuBar(MainMenu);

  ClientArea = new QWidget(this);
  ClientArea->setObjectName(QStringLiteral("ClientArea"));
  ClientArea->setFixedSize(428, 359);
  ClientArea->setFont(Arial(11));
  Fill(ClientArea, clBtnFace);
  setCentralWidget(ClientArea);
  // The window takes its size from the client area and the menu bar; no resizing.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  Bevel1 = new QFrame(ClientArea);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(0, 0, 428, 1);
  Fill(Bevel1, clBtnShadow);

  Image1 = new TImage(ClientArea);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(1, 1, kDiagramWidth, kDiagramHeight);
  Image1->setAccessibleName(tr("Explanatory drawing"));
  Image1->setAccessibleDescription(
      tr("The joint seen from above, with the angle A between the two legs; one leg seen from its end, "
         "with the depth a, the height b and the slope angle B; one leg seen square to its surface, with "
         "the cut angle C, the connection length c and the material width d."));

  Input = MakePanel(ClientArea, "Input", QRect(226, 1, 201, 112), clPurple);
  Result = MakePanel(ClientArea, "Result", QRect(226, 113, 201, 221), clNavy);

  const CaptionRow captions[] = {
      {&TVantrelCalc::Label1,
       On::ClientArea,
       {"Label1", QRect(3, 337, 423, 20),
        QT_TRANSLATE_NOOP("TVantrelCalc",
                          "Tip: To make it recalculate \"result data\" - tab out of the \"input data\" field "
                          "that has focus."),
        Arial(11), Qt::AlignCenter}},
      {&TVantrelCalc::Label6, On::Input,
       OnPanel("Label6", 23, 2, 166, 19, QT_TRANSLATE_NOOP("TVantrelCalc", "Input data"), 15, Bold, kRight)},
      {&TVantrelCalc::Label3, On::Input,
       OnPanel("Label3", 8, 24, 127, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Angle A (degrees)"), 13, Regular,
               kRight)},
      {&TVantrelCalc::Label4, On::Input,
       OnPanel("Label4", 8, 45, 127, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Height b"), 13, Regular, kRight)},
      {&TVantrelCalc::Label5, On::Input,
       OnPanel("Label5", 8, 66, 127, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 1: Depth a"), 13, Regular,
               kRight)},
      {&TVantrelCalc::Label12, On::Input,
       OnPanel("Label12", 8, 87, 127, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 2: Depth a"), 13, Regular,
               kRight)},
      {&TVantrelCalc::Label7, On::Result,
       OnPanel("Label7", 23, 3, 166, 19, QT_TRANSLATE_NOOP("TVantrelCalc", "Result data"), 15, Bold, kRight)},
      {&TVantrelCalc::Label15, On::Result,
       OnPanel("Label15", 8, 28, 49, 25, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 1"), 13, Bold, kLeft)},
      {&TVantrelCalc::Label8, On::Result,
       OnPanel("Label8", 72, 28, 63, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Angle B"), 13, Regular, kRight)},
      {&TVantrelCalc::Label9, On::Result,
       OnPanel("Label9", 72, 49, 63, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Angle C"), 13, Regular, kRight)},
      {&TVantrelCalc::Label11, On::Result,
       OnPanel("Label11", 32, 70, 103, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Materialwidth d"), 13, Regular,
               kRight)},
      {&TVantrelCalc::Label17, On::Result,
       OnPanel("Label17", 9, 100, 49, 25, QT_TRANSLATE_NOOP("TVantrelCalc", "Leg 2"), 13, Bold, kLeft)},
      {&TVantrelCalc::Label14, On::Result,
       OnPanel("Label14", 72, 100, 63, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Angle B"), 13, Regular,
               kRight)},
      {&TVantrelCalc::Label16, On::Result,
       OnPanel("Label16", 72, 121, 63, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Angle C"), 13, Regular,
               kRight)},
      {&TVantrelCalc::Label18, On::Result,
       OnPanel("Label18", 32, 142, 103, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Materialwidth d"), 13, Regular,
               kRight)},
      {&TVantrelCalc::Label10, On::Result,
       OnPanel("Label10", 8, 172, 127, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "Connectionlength c"), 13,
               Regular, kRight)},
      {&TVantrelCalc::Label13, On::Result,
       OnPanel("Label13", 8, 193, 127, 17, QT_TRANSLATE_NOOP("TVantrelCalc", "True connectionangle"), 13,
               Regular, kRight)},
  };
  for (const CaptionRow& row : captions) {
    QWidget* parent = row.parent == On::Input ? Input : row.parent == On::Result ? Result : ClientArea;
    QLabel* label = MakeLabel(parent, row.look);
    label->setText(tr(row.look.text));
    this->*row.label = label;
  }
  // Never drawn when handing over: the fitting would load the window's faces.
  if (!handingOver) FitCaptions();

  const FieldRow fields[] = {
      {&TVantrelCalc::Vinkel_A, "Vinkel_A", 23, "90,00", InputField::Angle, vantrel::HelpAngleA,
       QT_TRANSLATE_NOOP("TVantrelCalc", "Horisontal angle in degrees")},
      {&TVantrelCalc::Hojde_b, "Hojde_b", 44, "30,00", InputField::Height, vantrel::HelpHeightB,
       QT_TRANSLATE_NOOP("TVantrelCalc", "Vertical height of the vantrel")},
      {&TVantrelCalc::Dybde_a1, "Dybde_a1", 65, "150,00", InputField::Depth1, vantrel::HelpDepthA1,
       QT_TRANSLATE_NOOP("TVantrelCalc", "Horisontal depth of leg one")},
      {&TVantrelCalc::Dybde_a2, "Dybde_a2", 86, "150,00", InputField::Depth2, vantrel::HelpDepthA2,
       QT_TRANSLATE_NOOP("TVantrelCalc", "Horisontal depth of leg two")},
  };
  for (const FieldRow& row : fields) {
    auto* edit = new TEdit(Input);
    edit->setObjectName(QLatin1String(row.name));
    edit->setGeometry(140, row.top, 50, 20);
    edit->setMaxLength(FieldMaxLength(row.rules));
    edit->setText(QString::fromLatin1(row.text));
    edit->HelpContext = row.helpContext;
    edit->Caption = vantrel::Translated("FieldReading", FieldCaption(row.rules));
    edit->setToolTip(tr(row.tip));
    this->*row.field = edit;
    connect(edit, &QLineEdit::textChanged, this, &TVantrelCalc::MarkStaleResults);
    // Enter checks and recalculates as leaving does; the focus stays.
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
      Application->Handle([&] {
        if (CheckAndRecalculate(edit)) edit->selectAll();
      });
    });
  }
  // Each field is named by its caption, for screen readers as for the eye.
  Label3->setBuddy(Vinkel_A);
  Label4->setBuddy(Hojde_b);
  Label5->setBuddy(Dybde_a1);
  Label12->setBuddy(Dybde_a2);
  setTabOrder(Vinkel_A, Hojde_b);
  setTabOrder(Hojde_b, Dybde_a1);
  setTabOrder(Dybde_a1, Dybde_a2);

  TResultBox** boxes[] = {&Vinkel_B1, &Vinkel_C1, &Bredde_d1, &Vinkel_B2,
                          &Vinkel_C2, &Bredde_d2, &Sker_c,    &SandVinkel};
  for (std::size_t i = 0; i < kResultCount; ++i) {
    const ResultRow& row = kResultRows[i];
    auto* box = new TResultBox(Result);
    ShapeLabel(box,
               {row.name, QRect(140, row.top, 50, 18), "0,00", Arial(11), kLeft, clBlack, true, clWhite});
    box->SetSpokenName(tr(row.spoken));
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& at) { ShowResultMenu(box, box->mapToGlobal(at)); });
    *boxes[i] = box;
  }

  connect(qApp, &QApplication::focusChanged, this, &TVantrelCalc::FocusMoved);

  BuildMenu();
  // The result boxes take no focus: the menu keys open the menu of the first.
  AddWindowKeys(
      *this, {Print1, Exit1, [this] { QGuiApplication::clipboard()->setText(AllResultsText()); },
              [this] { ShowResultMenu(Vinkel_B1, Vinkel_B1->mapToGlobal(QPoint(0, Vinkel_B1->height()))); }});
  PrintDialog = std::make_unique<TPrintDialog>(this);

  // F1 anywhere in this window; the About box and other windows have their own.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  help->setContext(Qt::WindowShortcut);
  connect(help, &QShortcut::activated, this, &TVantrelCalc::HelpRequest);

  // F10 opens the menu bar, as on the rest of the desktop.
  auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
  menuKey->setContext(Qt::WindowShortcut);
  connect(menuKey, &QShortcut::activated, this, [this] { MainMenu->setActiveAction(File1->menuAction()); });
}

void TVantrelCalc::FitCaptions() {
  // The panels' captions may reach to the panel's edge, never over a field
  // (they end where they are, at 135, five pixels before the fields).
  constexpr int kPanelMargin = 2;
  for (QLabel* caption :
       {Label6, Label3, Label4, Label5, Label12, Label7, Label11, Label18, Label10, Label13})
    FitCaption(caption, kPanelMargin);
  // The angle captions stay beside their leg's heading.
  for (QLabel* caption : {Label8, Label9, Label14, Label16}) FitLabelText(caption, caption->width());
  FitHeading(Label15, Label8);
  FitHeading(Label17, Label14);
  FitLabelText(Label1, Label1->width());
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
  CentreWhenFramed(this);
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
  Application->Handle([&] { RunExitCheck(left); });
}

bool TVantrelCalc::RunExitCheck(TEdit* field) {
  // A message box on the way moves the focus; those moves leave no field.
  struct InExit {
    bool& flag;
    bool was;
    ~InExit() { flag = was; }
  } inExit{inExit_, inExit_};
  inExit_ = true;
  refused_ = false;
  if (field == Vinkel_A)
    Vinkel_AExit(field);
  else if (field == Hojde_b)
    Hojde_bExit(field);
  else if (field == Dybde_a1)
    Dybde_a1Exit(field);
  else
    Dybde_a2Exit(field);
  return !refused_;
}

bool TVantrelCalc::CheckAndRecalculate(TEdit* field) {
  if (field) {
    if (!RunExitCheck(field)) return false;
  } else {
    Recalculate();
  }
  return ResultsCurrent();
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
  // The text read whole (in a depth field a number or a slope), then its
  // range; a reading never faults. The angle takes sides in the window's
  // language too.
  const std::string message =
      FieldCheckMessage(which, field->text().toStdString(), vantrel::WindowMarks(), SidesWord());
  if (!message.empty()) {
    refused_ = true;
    ShowMessage(QString::fromStdString(message));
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
  std::array<std::string, kInputCount> texts;
  std::array<std::string_view, kInputCount> views;
  const auto fields = Fields();
  for (std::size_t i = 0; i < kInputCount; ++i) views[i] = texts[i] = fields[i]->text().toStdString();
  const std::string sidesWord = SidesWord();
  JointChoice choice;
  choice.sidesWord = sidesWord;
  JointSheet sheet = SheetFromTexts(views, choice, vantrel::WindowMarks());
  // A fault goes on to the handler's edge and the central error box.
  if (sheet.fault) throw FloatFault(*sheet.fault);
  if (!sheet.computed) {
    // The sheet's own message: a field's check or the four together.
    ShowMessage(QString::fromStdString(sheet.message));
    return;
  }
  const auto boxes = ResultBoxes();
  for (std::size_t i = 0; i < kResultCount; ++i)
    boxes[i]->SetCaption(
        vantrel::LocalFigure(FigureText(sheet, kResultRows[i].figure, LengthFormat::Decimal)));
  sheet_ = std::move(sheet);
  MarkStaleResults();
}

bool TVantrelCalc::ResultsCurrent() const {
  if (!sheet_.computed) return false;
  const auto fields = Fields();
  for (std::size_t i = 0; i < kInputCount; ++i)
    if (fields[i]->text().toStdString() != sheet_.texts[i]) return false;
  return true;
}

void TVantrelCalc::MarkStaleResults() {
  const bool stale = sheet_.computed && !ResultsCurrent();
  for (TResultBox* box : ResultBoxes()) box->SetStale(stale);
}

QString TVantrelCalc::AllResultsText() const {
  const auto fields = Fields();
  QString out;
  for (std::size_t i = 0; i < kInputCount; ++i) {
    const QString text = sheet_.computed ? QString::fromStdString(sheet_.texts[i]) : fields[i]->text();
    out +=
        QLatin1String(FiguresIn(FigureGroup::Input)[i].name) + QLatin1Char('\t') + text + QLatin1Char('\n');
  }
  const auto boxes = ResultBoxes();
  for (std::size_t i = 0; i < kResultCount; ++i) {
    out += QLatin1String(FiguresIn(FigureGroup::Result)[i].name) + QLatin1Char('\t') + boxes[i]->text() +
           QLatin1Char('\n');
  }
  return out;
}

void TVantrelCalc::ShowResultMenu(TResultBox* box, const QPoint& globalPos) {
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("ResultMenu"));
  const QStringList captions = AssignAccelerators({tr("Copy"), tr("Copy all")});
  connect(menu.addAction(captions[0]), &QAction::triggered, this,
          [box] { QGuiApplication::clipboard()->setText(box->text()); });
  connect(menu.addAction(captions[1]), &QAction::triggered, this,
          [this] { QGuiApplication::clipboard()->setText(AllResultsText()); });
  menu.exec(globalPos);
}

void TVantrelCalc::DrawDiagram() { RunDiagram(Image1->Canvas()); }

// --- Menu -------------------------------------------------------------------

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
       QT_TRANSLATE_NOOP("TVantrelCalc", "File"),
       {{&Print1, "Print1", QT_TRANSLATE_NOOP("TVantrelCalc", "Print.."), &TVantrelCalc::Print1Click},
        {&CutSheet1, "CutSheet1", QT_TRANSLATE_NOOP("TVantrelCalc", "Cut sheet.."),
         &TVantrelCalc::CutSheet1Click},
        {&N1, "N1", "-", nullptr},
        {&Exit1, "Exit1", QT_TRANSLATE_NOOP("TVantrelCalc", "Exit"), &TVantrelCalc::Exit1Click}}},
      {&Help1,
       "Help1",
       QT_TRANSLATE_NOOP("TVantrelCalc", "Help"),
       {{&Readme1, "Readme1", QT_TRANSLATE_NOOP("TVantrelCalc", "Readme.."), &TVantrelCalc::Readme1Click},
        {&N3, "N3", "-", nullptr},
        {&Contents1, "Contents1", QT_TRANSLATE_NOOP("TVantrelCalc", "Contents.."),
         &TVantrelCalc::Contents1Click},
        {&N2, "N2", "-", nullptr},
        {&VisitWebsite1, "VisitWebsite1", QT_TRANSLATE_NOOP("TVantrelCalc", "Visit Website"),
         &TVantrelCalc::VisitWebsite1Click},
        {&N4, "N4", "-", nullptr},
        {&About1, "About1", QT_TRANSLATE_NOOP("TVantrelCalc", "About.."), &TVantrelCalc::About1Click}}},
  };

  QStringList barCaptions;
  for (const Menu& m : menus) barCaptions << tr(m.caption);
  const QStringList barTexts = AssignAccelerators(barCaptions);

  for (std::size_t i = 0; i < menus.size(); ++i) {
    const Menu& m = menus[i];
    QMenu* menu = MainMenu->addMenu(barTexts[int(i)]);
    menu->setObjectName(QString::fromLatin1(m.name));
    menu->menuAction()->setObjectName(QString::fromLatin1(m.name));
    *m.menu = menu;

    QStringList captions;
    for (const Item& item : m.items) captions << (item.handler ? tr(item.caption) : QStringLiteral("-"));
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
    // The page never shows inputs beside results of other inputs: the field
    // being edited gets its check first, and a refusal prints nothing.
    if (!CheckAndRecalculate(activeField_)) return;
    PrintThroughDialog(*PrintDialog, QString(),
                       [this](QPagedPaintDevice& printer, QString&) { return Print(printer); });
  });
}

bool TVantrelCalc::Print(QPagedPaintDevice& printer) {
  // The client area as it stands: drawing, both panels with their current texts,
  // the tip. Not the frame or the menu bar.
  const QPixmap picture = ClientArea->grab();
  const int screenX = ClientArea->logicalDpiX();
  const int screenY = ClientArea->logicalDpiY();

  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The size it has on the screen, in printer dots; never fitted to the page.
  const QRect target(0, 0, MulDiv(ClientArea->width(), printer.logicalDpiX(), screenX),
                     MulDiv(ClientArea->height(), printer.logicalDpiY(), screenY));
  // Lossless: a compressed picture shows halos around the white-on-navy texts.
  painter.setRenderHint(QPainter::LosslessImageRendering);
  painter.drawPixmap(target, picture);
  painter.end();
  return true;
}

bool TVantrelCalc::CheckedTexts(std::array<QString, kInputCount>& texts) {
  if (!CheckAndRecalculate(activeField_)) return false;
  texts = FieldTexts();
  return true;
}

std::array<QString, kInputCount> TVantrelCalc::FieldTexts() const {
  std::array<QString, kInputCount> texts;
  const auto fields = Fields();
  for (std::size_t i = 0; i < fields.size(); ++i) texts[i] = fields[i]->text();
  return texts;
}

void TVantrelCalc::ShowTexts(const std::array<std::string_view, kInputCount>& texts) {
  const auto fields = Fields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    fields[i]->setText(QString::fromUtf8(texts[i].data(), qsizetype(texts[i].size())));
  Recalculate();
}

void TVantrelCalc::CutSheet1Click(QObject*) {
  Application->Handle([&] {
    // As Print does: the field being edited gets the check that leaving it
    // runs, and the sheet is the one the results now come from.
    if (!CheckAndRecalculate(activeField_)) return;
    TCutSheet dialog(sheet_, this);
    if (heldChoice_) dialog.HoldJointChoice(heldChoice_->Choice());
    dialog.exec();
  });
}

void TVantrelCalc::HoldJointChoice(const JobJoint* joint) {
  if (!joint) {
    heldChoice_.reset();
    return;
  }
  heldChoice_.emplace();
  heldChoice_->joint = joint->joint;
  heldChoice_->t1 = joint->t1;
  heldChoice_->t2 = joint->t2;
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
