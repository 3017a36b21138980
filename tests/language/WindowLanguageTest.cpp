// The main window, its messages, its menus, the print dialog and the About box
// in Danish and German: every caption whole inside its box and clear of the
// fields, the texts in the language, results and Copy with the decimal comma.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "WindowFixture.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/Language.h"
#include "platform/qt/Shell.h"
#include "ui/MinAbout.h"
#include "ui/ResultBox.h"
#include "ui/VantrelDiagram.h"

namespace {

// What each language shows, written from the catalogs' fixed texts.
struct Language {
  // Read back as Latin-1 and handed to QLocale in SetUp, so it has to stay plain ASCII.
  const char* locale;
  // What InstallLanguage must return for the locale above; it also becomes the suffix of the
  // test's name.
  const char* code;
  // Captions of the window, by the label's name.
  std::vector<std::pair<const char*, const char*>> captions;
  const char* refusal;  // "0" in the angle field
  const char* fault;    // a depth that overflows
  // Written without the & marks. fileMenu holds just the first, second and last item, since others
  // may stand between them.
  QStringList fileMenu, helpMenu, menuBar;
  const char* firstResultSpoken;
  const char* copy;
  const char* print;
  const char* cancel;
  const char* aboutTitle;
  const char* visitUs;
  const char* notOpened;  // a file that is not there
  // Unlike the menus, these keep their & marks, and their order counts too.
  QStringList helpButtons;
  const char* tooLong;  // 30 characters pasted into the angle field; %1 its length
};

// The texts hold UTF-8 bytes, so the tests read them with fromUtf8. Latin-1 would turn the umlauts
// and the Danish letters into pairs of wrong characters.
const Language kLanguages[] = {
    {"de_DE",
     "de",
     {{"Label6", "Eingabedaten"},
      {"Label3", "Winkel A (Grad)"},
      {"Label12", "Schenkel 2: Tiefe a"},
      {"Label7", "Ergebnisse"},
      {"Label15", "Schenkel 1"},
      {"Label11", "Materialbreite d"},
      {"Label10", "Verbindungslänge c"},
      {"Label13", "Wahrer Verbindungswinkel"}},
     "Geben Sie einen gültigen Winkel ein (1-179 Grad).",
     "Gleitkommaüberlauf.",
     {"Drucken..", "Zuschnittblatt..", "Beenden"},
     {"Liesmich..", "Inhalt..", "Website besuchen", "Über.."},
     {"Datei", "Hilfe"},
     "Schenkel 1, Neigungswinkel B: 11,31",
     "Kopieren",
     "Drucken",
     "Abbrechen",
     "Tervalo Vantrel - Über",
     "Besuchen Sie uns\nunter",
     "Vantrel konnte \"/no/such/Readme.txt\" nicht öffnen: die Datei existiert nicht.",
     {"&Inhalt", "&Zurück", "Sch&ließen"},
     "Winkel A (Grad) nimmt höchstens %1 Zeichen auf; der eingefügte Text hat 30."},
    {"da_DK",
     "da",
     {{"Label6", "Inddata"},
      {"Label3", "Vinkel A (grader)"},
      {"Label12", "Side 2: Dybde a"},
      {"Label7", "Resultater"},
      {"Label15", "Side 1"},
      {"Label11", "Materialebredde d"},
      {"Label10", "Samlingslængde c"},
      {"Label13", "Sand samlingsvinkel"}},
     "Du skal indtaste en gyldig vinkel (1-179 grader).",
     "Kommatalsoverløb.",
     {"Udskriv..", "Skæreseddel..", "Afslut"},
     {"Læs mig..", "Indhold..", "Besøg webstedet", "Om.."},
     {"Filer", "Hjælp"},
     "Side 1, hældningsvinkel B: 11,31",
     "Kopiér",
     "Udskriv",
     "Annuller",
     "Tervalo Vantrel - Om",
     "Besøg os\npå",
     "Vantrel kunne ikke åbne \"/no/such/Readme.txt\": filen findes ikke.",
     {"&Indhold", "&Tilbage", "&Luk"},
     "Vinkel A (grader) kan højst rumme %1 tegn; den indsatte tekst har 30."},
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of Language.
// Without it a failing test would print the parameter as raw bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

// Takes the text by value, so the caller keeps the marked one, which Accelerators still needs.
QString WithoutMarks(QString text) { return text.remove(QLatin1Char('&')); }

// Width in pixels of the longest line. The text is split first because a line break must not add
// the lines together: "Besuchen Sie uns\nunter" is as wide as its wider line.
int WidestLine(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Where a one-line label draws its text, in its parent.
QRect DrawnText(const QLabel* label) {
  // Measures the text itself, as a label's box may be much wider than its words. With a box at
  // left 10, width 100, and a text 40 wide, the text starts at 10 when left aligned, 70 when right
  // aligned and 40 when centred.
  const int width = WidestLine(label->font(), label->text());
  const QRect box = label->geometry();
  int left = box.left();
  // QRect::right() is the last column inside the box, one less than left plus width, hence the +
  // 1: 109 + 1 - 40 = 70.
  if (label->alignment() & Qt::AlignRight) left = box.right() + 1 - width;
  if (label->alignment() & Qt::AlignHCenter) left = box.left() + (box.width() - width) / 2;
  return QRect(left, box.top(), width, QFontMetrics(label->font()).height());
}

// The letters a menu's texts are reached by, in upper case.
QString Accelerators(const QStringList& texts) {
  // The German help buttons "&Inhalt", "&Zurück" and "Sch&ließen" give "IZL". Upper case makes two
  // items clash even if one marks a capital and the other a small letter.
  QString letters;
  for (const QString& text : texts) {
    // Just the first mark counts. A text with no mark, or with the mark as its last character,
    // adds no letter, which leaves the result shorter than the list.
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at >= 0 && at + 1 < text.size()) letters += text.at(at + 1).toUpper();
  }
  return letters;
}

// Separators are left out because they have no caption or letter; counting them would shift the
// positions and spoil the letter count in the menu test.
QStringList ItemTexts(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

class WindowLanguageTest : public WindowFixture, public ::testing::WithParamInterface<Language> {
 protected:
  // The language goes in before the base SetUp, so that whatever the fixture builds there already
  // finds it. If the language is not the expected one, the assertion returns early and GoogleTest
  // skips the test's body.
  void SetUp() override {
    ASSERT_EQ(vantrel::InstallLanguage(QLocale(QString::fromLatin1(GetParam().locale))),
              QString::fromLatin1(GetParam().code));
    WindowFixture::SetUp();
  }
  // The reverse order of SetUp: the fixture is taken down first, then the C locale is put back so
  // that no later test in this process inherits the language.
  void TearDown() override {
    WindowFixture::TearDown();
    vantrel::InstallLanguage(QLocale::c());
  }
};

// First the listed captions are compared by name, then every plain label in the three panels is
// measured, listed or not.
TEST_P(WindowLanguageTest, EveryCaptionWholeInItsBoxAndClearOfTheFields) {
  ShowAndActivate();
  for (const auto& [name, text] : GetParam().captions) {
    auto* label = w->findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), QString::fromUtf8(text)) << name;
  }
  std::vector<QRect> fields;  // the fields and the result boxes, where no caption may lie
  for (const TEdit* field : WindowFields(w)) fields.push_back(field->geometry());
  for (const TResultBox* box : WindowResultBoxes(w)) fields.push_back(box->geometry());
  // The casts give the list one element type, as QFrame* and QWidget* do not mix in a braced list.
  for (QWidget* panel :
       {static_cast<QWidget*>(Child<QFrame>(w, "Input")), static_cast<QWidget*>(Child<QFrame>(w, "Result")),
        Child<QWidget>(w, "ClientArea")}) {
    // Direct children share their panel's coordinates, so their rectangles can be compared with
    // each other. Result boxes are labels too, but they count as fields here, not as captions.
    std::vector<const QLabel*> captions;
    for (const QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (!qobject_cast<const TResultBox*>(label)) captions.push_back(label);
    for (const QLabel* label : captions) {
      SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
      // contentsRect leaves out the frame and margins, so this is the room the words really have.
      EXPECT_LE(WidestLine(label->font(), label->text()), label->contentsRect().width());
      EXPECT_TRUE(panel->rect().contains(label->geometry()));
      if (panel != Child<QWidget>(w, "ClientArea")) {
        for (const QRect& field : fields) EXPECT_FALSE(label->geometry().intersects(field)) << "over a field";
      }
      // Neighbours are compared by their drawn words, not by their boxes: two boxes may overlap in
      // their empty parts without any text being covered.
      for (const QLabel* other : captions) {
        if (other != label) {
          EXPECT_FALSE(DrawnText(label).intersects(DrawnText(other)))
              << "over " << other->text().toStdString();
        }
      }
    }
  }
}

// The drawing's words, in the language, stay inside the picture and off its
// lines, as the English ones do.
TEST_P(WindowLanguageTest, DrawingWordsInsideThePictureAndClearOfLines) {
  // The lines alone are drawn on white, so any pixel of another colour belongs to a line. Each
  // word's cell is then looked up in this picture without drawing the word.
  QImage lines(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
  lines.fill(Qt::white);
  TCanvas canvas(lines);
  RunDiagram(canvas, DiagramParts::Lines);
  // Used for measuring text only, so one pixel is enough.
  QImage scratch(1, 1, QImage::Format_RGB32);
  TCanvas measure(scratch);
  int translated = 0;
  for (const DiagramStep& step : DiagramSteps()) {
    if (step.op != DiagramStep::Op::TextOut) continue;
    const DiagramText text = DiagramTextOf(step);
    SCOPED_TRACE(text.text.toStdString());
    // Counts the words that differ from the step's own text. Without this the test would also pass
    // with the drawing left wholly in English.
    if (text.text != QLatin1String(step.text)) ++translated;
    // Set before TextCell is asked, so that the cell is measured in this word's font and not the
    // previous one's.
    measure.Font.Font = text.font;
    const QRect cell = measure.TextCell(step.args[0], step.args[1], text.text);
    EXPECT_TRUE(QRect(0, 0, kDiagramWidth, kDiagramHeight).contains(cell)) << cell.right();
    // bottom() and right() are the last row and column inside the cell, hence <=. The assertion
    // ends the test at the first bad pixel instead of reporting each one.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        ASSERT_EQ(lines.pixel(x, y), qRgb(255, 255, 255)) << "a line under the text at " << x << "," << y;
  }
  EXPECT_GT(translated, 0) << "the drawing's words are in the language";
}

TEST_P(WindowLanguageTest, ResultsCopyAndSpokenNamesWithTheDecimalComma) {
  ShowAndActivate();
  EXPECT_EQ(Results(),
            QStringList({"11,31", "45,56", "152,97", "11,31", "45,56", "152,97", "214,24", "164,06"}));
  // The spoken name ends in the same figure as the first result, 11,31, so the comma is checked
  // here as well.
  EXPECT_EQ(Child<TResultBox>(w, "Vinkel_B1")->accessibleName(),
            QString::fromUtf8(GetParam().firstResultSpoken));

  // The result menu's Copy, then Ctrl+Shift+C (Copy all).
  QString copyItem;
  EXPECT_EQ(CopyFromResultMenu(Child<TResultBox>(w, "Bredde_d1"), &copyItem), QStringLiteral("152,97"));
  EXPECT_EQ(WithoutMarks(copyItem), QString::fromUtf8(GetParam().copy));

  // Emptied so that the text from the menu's Copy cannot stand in for what the shortcut should put
  // there.
  QGuiApplication::clipboard()->clear();
  // Sent to an input field, so Copy all has to work while the focus is not on a result.
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  EXPECT_TRUE(lines.contains(QStringLiteral("d1\t152,97"))) << lines.join(QLatin1Char('|')).toStdString();
  // Fields keep what was typed.
  EXPECT_TRUE(lines.contains(QStringLiteral("A\t90,00"))) << lines.join(QLatin1Char('|')).toStdString();
}

TEST_P(WindowLanguageTest, RefusalAndFaultInTheLanguage) {
  ShowAndActivate();
  {
    // A watch for each block, so that seen[0] is the box this step opened and not an earlier one.
    MessageBoxWatch boxes;
    TypeAndTab(Child<TEdit>(w, "Vinkel_A"), QStringLiteral("0"));
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen[0].text, QString::fromUtf8(GetParam().refusal));
  }
  // The refusal puts the focus back in the field. Typing before that has happened could send the
  // keys elsewhere.
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A"); }));
  // A valid angle again, so that the next box comes from the depth and not from the angle.
  TypeAndTab(Child<TEdit>(w, "Vinkel_A"), QStringLiteral("90"));
  TabTo(Child<TEdit>(w, "Dybde_a2"));
  {
    MessageBoxWatch boxes;
    // 1E2500 is past a double's limit of about 1.8E308; an 80-bit extended number could hold it,
    // but not its square, 1E5000.
    TypeAndTab(Child<TEdit>(w, "Dybde_a2"), QStringLiteral("1E2500"));
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen[0].text, QString::fromUtf8(GetParam().fault));
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
  }
}

TEST_P(WindowLanguageTest, PasteTooLongRefusedInTheLanguage) {
  ShowAndActivate();
  // The 30 must agree with the 30 written in the tooLong texts; the limit itself is taken from the
  // field.
  QGuiApplication::clipboard()->setText(QString(30, QLatin1Char('1')));
  MessageBoxWatch boxes;
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_V, Qt::ControlModifier);
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
  EXPECT_EQ(boxes.seen[0].text,
            QString::fromUtf8(GetParam().tooLong).arg(Child<TEdit>(w, "Vinkel_A")->maxLength()));
  // The paste is refused whole: had it been cut to the field's length, a row of ones would stand
  // here.
  EXPECT_EQ(Child<TEdit>(w, "Vinkel_A")->text(), QStringLiteral("90,00"));
}

TEST_P(WindowLanguageTest, MenusInTheLanguageWithALetterEach) {
  // The marked texts are kept for the letter check below; the plain copies are for comparing the
  // wording.
  const QStringList bar = {Child<QMenu>(w, "File1")->title(), Child<QMenu>(w, "Help1")->title()};
  const QStringList file = ItemTexts(Child<QMenu>(w, "File1"));
  const QStringList help = ItemTexts(Child<QMenu>(w, "Help1"));
  QStringList plainBar;
  for (const QString& t : bar) plainBar << WithoutMarks(t);
  QStringList plainFile;
  for (const QString& t : file) plainFile << WithoutMarks(t);
  QStringList plainHelp;
  for (const QString& t : help) plainHelp << WithoutMarks(t);
  EXPECT_EQ(plainBar, GetParam().menuBar);
  // The job's items (the job list's own) stand between Cut sheet and Exit.
  ASSERT_GE(plainFile.size(), 3);
  EXPECT_EQ((QStringList{plainFile[0], plainFile[1], plainFile.last()}), GetParam().fileMenu);
  EXPECT_EQ(plainHelp, GetParam().helpMenu);
  // Each menu is checked on its own, so the same letter may serve in two different menus.
  for (const QStringList& menu : {bar, file, help}) {
    SCOPED_TRACE(menu.join(QLatin1Char('|')).toStdString());
    const QString letters = Accelerators(menu);
    // An item without a letter makes the string shorter than the menu; a letter shared by two
    // items is caught by the count below.
    EXPECT_EQ(letters.size(), menu.size()) << "a letter for each item";
    for (const QChar c : letters) EXPECT_EQ(letters.count(c), 1) << "letter used twice";
  }
}

// Qt's own print dialog speaks the language too.
TEST_P(WindowLanguageTest, PrintDialogButtonsInTheLanguage) {
  ShowAndActivate();
  QTemporaryDir dir;
  QPrinter& printer = w->Printer().Printer();
  // Output goes to a PDF in the temporary folder, so nothing set up here is aimed at a real
  // printer.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
  QStringList buttons;
  // Set up before the trigger, because the modal dialog holds up the code below until it is
  // closed. If no print dialog comes, the list stays empty and the checks at the end fail.
  OnNextModal(
      [&](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (const QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
          for (const QAbstractButton* button : box->buttons()) buttons << WithoutMarks(button->text());
        // Closes the dialog without accepting it, which lets trigger() return.
        dialog->reject();
      },
      20000);
  Child<QAction>(w, "Print1")->trigger();
  EXPECT_TRUE(buttons.contains(QString::fromUtf8(GetParam().print))) << buttons.join('|').toStdString();
  EXPECT_TRUE(buttons.contains(QString::fromUtf8(GetParam().cancel))) << buttons.join('|').toStdString();
}

TEST_P(WindowLanguageTest, AboutBoxInTheLanguageAndInsideItsPanel) {
  TDodOrBox box;
  box.show();
  EXPECT_EQ(box.windowTitle(), QString::fromUtf8(GetParam().aboutTitle));
  EXPECT_EQ(box.Label3->text(), QString::fromUtf8(GetParam().visitUs));
  for (QLabel* label : {box.ProductName, box.Version, box.Copyright, box.Label1, box.Label2, box.Label3}) {
    SCOPED_TRACE(label->objectName().toStdString() + ": " + label->text().toStdString());
    EXPECT_LE(WidestLine(label->font(), label->text()), label->width());
    // The panel's last column is width - 1, so at least one column stays free: in a panel 300 wide
    // a label may reach 298.
    EXPECT_LE(label->geometry().right(), box.Panel1->width() - 2);
  }
  // The line before the link ends before it.
  const QString last = box.Label3->text().section(QLatin1Char('\n'), -1);
  // Label2 stands beside the last line, so only that line's width matters; a longer first line may
  // run above it.
  EXPECT_LT(box.Label3->x() + QFontMetrics(box.Label3->font()).horizontalAdvance(last), box.Label2->x());
}

TEST_P(WindowLanguageTest, ShellFailureAndHelpWindowInTheLanguage) {
  SetShellOpenRecorder({});  // the real opener, which finds no file
  {
    MessageBoxWatch boxes;
    ShellOpen(QStringLiteral("/no/such/Readme.txt"));
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen[0].text, QString::fromUtf8(GetParam().notOpened));
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Warning);
  }
  HelpWindow help;
  QStringList buttons;
  // Texts are taken as they stand, so a missing mark or a changed order fails as well as a wrong
  // word.
  for (const QPushButton* button : help.findChildren<QPushButton*>()) buttons << button->text();
  EXPECT_EQ(buttons, GetParam().helpButtons);
}

// The code ends each test's name, so it must be unique in the table and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
