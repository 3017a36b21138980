// The main window on the offscreen platform: its defaults and first activation,
// the field checks with their real message boxes, the refusal, the fault box,
// the focus rules and the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QTest>

#include "WindowFixture.h"

namespace {

using WindowTest = WindowFixture;

// The eight results, worked out apart from the program (vectors in space, in
// double precision), for the inputs named.
const QStringList kDefaults = {"11.31", "45.56", "152.97", "11.31", "45.56", "152.97", "214.24", "164.06"};
const QStringList kAngle1 = {"11.31", "0.51", "152.97", "11.31", "0.51", "152.97", "17188.98", "157.38"};
const QStringList kAngle179 = {"11.31", "89.51", "152.97", "11.31", "89.51", "152.97", "152.98", "179.80"};
const QStringList kAngle45 = {"11.31", "22.90", "152.97", "11.31", "22.90", "152.97", "393.12", "159.12"};
const QStringList kDepth1 = {"88.09", "11.32", "30.02", "11.31", "89.63", "152.97", "152.97", "91.87"};
const QStringList kHeight500 = {"73.30", "73.97", "522.02", "73.30", "73.97", "522.02", "543.14", "94.74"};
const QStringList kAngle60 = {"11.31", "30.49", "152.97", "11.31", "30.49", "152.97", "301.50", "160.44"};
const QStringList kLong = {"1.15", "0.50", "1500.30", "1.15", "0.50", "1500.30", "171889.52", "177.71"};

// The colours the result boxes write their texts in.
std::vector<QColor> TextColours(TVantrelCalc* w) {
  std::vector<QColor> colours;
  for (QLabel* box : WindowResultBoxes(w)) colours.push_back(box->palette().color(QPalette::WindowText));
  return colours;
}
const std::vector<QColor> kBlackTexts(8, QColor(0, 0, 0));
const std::vector<QColor> kGreyTexts(8, QColor(110, 110, 110));

// The darkest pixel of an image.
QColor DarkestInk(const QImage& image) {
  QColor darkest = Qt::white;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < qGray(darkest.rgb())) darkest = image.pixelColor(x, y);
  return darkest;
}

// The box around the pixels darker than mid grey.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

// The text written black on white, room to spare, in the face at a pixel size.
QImage Written(const QString& text, QFont font, int pixels) {
  font.setPixelSize(pixels);
  QImage image(400, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(QPoint(10, 40), text);
  return image;
}

TEST_F(WindowTest, DefaultsBeforeAndResultsAfterFirstActivation) {
  EXPECT_EQ(w->windowTitle(), "Tervalo Vantrel - Vantrel Calculations");
  EXPECT_EQ(FieldTexts(), QStringList({"90,00", "30,00", "150,00", "150,00"}));
  EXPECT_EQ(Results(), QStringList(8, "0,00"));
  EXPECT_TRUE(Child<TImage>(w, "Image1")->Picture().isNull());
  // The empty picture area shows the window's colour.
  EXPECT_EQ(Child<QWidget>(w, "ClientArea")->grab().toImage().pixelColor(100, 100), QColor(240, 240, 240));

  ShowAndActivate();
  // The worked figures for the default texts.
  EXPECT_EQ(Results(), kDefaults);
  EXPECT_EQ(Child<TEdit>(w, "Vinkel_A")->selectedText(), "90,00");
  EXPECT_EQ(Child<TImage>(w, "Image1")->Picture().size(), QSize(225, 333));
  // Drawing again over the picture changes no pixel.
  const QImage once = Child<TImage>(w, "Image1")->Picture().copy();
  RunDiagram(Child<TImage>(w, "Image1")->Canvas());  // as the window draws it
  EXPECT_EQ(Child<TImage>(w, "Image1")->Picture(), once);
}

TEST_F(WindowTest, FormActivateRunsOnlyOnTheFirstActivation) {
  ShowAndActivate();
  MarkResults();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &other; }));
  w->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == w; }));
  QApplication::processEvents();
  EXPECT_EQ(Results(), Marked());
}

// Every control and menu item carries its form name as its object name, once in
// the window, so what other windows and the tests find by name is the control.
TEST_F(WindowTest, EveryControlFoundByItsFormNameOnce) {
  const auto once = [&](auto* type, const char* names) {
    using T = std::remove_pointer_t<decltype(type)>;
    for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(' '))) {
      const QList<QObject*> found = w->findChildren<QObject*>(name);
      EXPECT_EQ(w->findChildren<T*>(name).size(), 1) << name.toStdString();
      for (QObject* object : found)  // a menu and its action share a name, nothing else
        EXPECT_TRUE(qobject_cast<T*>(object) ||
                    (qobject_cast<QAction*>(object) && qobject_cast<QMenu*>(object->parent())))
            << name.toStdString();
    }
  };
  once(static_cast<QWidget*>(nullptr), "ClientArea");
  once(static_cast<QFrame*>(nullptr), "Bevel1 Input Result");
  once(static_cast<TImage*>(nullptr), "Image1");
  once(static_cast<QMenuBar*>(nullptr), "MainMenu");
  once(static_cast<QMenu*>(nullptr), "File1 Help1");
  once(static_cast<QAction*>(nullptr),
       "Print1 CutSheet1 N1 Exit1 Readme1 N3 Contents1 N2 VisitWebsite1 N4 About1");
  once(static_cast<TEdit*>(nullptr), "Vinkel_A Hojde_b Dybde_a1 Dybde_a2");
  once(static_cast<TResultBox*>(nullptr),
       "Vinkel_B1 Vinkel_C1 Bredde_d1 Vinkel_B2 Vinkel_C2 Bredde_d2 Sker_c SandVinkel");
  once(static_cast<QLabel*>(nullptr),
       "Label1 Label3 Label4 Label5 Label6 Label7 Label8 Label9 Label10 Label11 Label12 Label13 Label14 "
       "Label15 Label16 Label17 Label18");
}

TEST_F(WindowTest, WindowIsFixedWithTheClientAreaBelowTheMenuBar) {
  ShowAndActivate();
  EXPECT_EQ(Child<QWidget>(w, "ClientArea")->size(), QSize(428, 359));
  EXPECT_EQ(Child<QWidget>(w, "ClientArea")->mapTo(w, QPoint(0, 0)).y(),
            Child<QMenuBar>(w, "MainMenu")->geometry().bottom() + 1);
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);

  // Menus added later push the client area down; it keeps its size.
  Child<QMenuBar>(w, "MainMenu")->addMenu("File")->addAction("Exit");
  ASSERT_TRUE(WaitFor([&] {
    return Child<QMenuBar>(w, "MainMenu")->height() > 0 && Child<QWidget>(w, "ClientArea")->y() > 0;
  }));
  EXPECT_EQ(Child<QWidget>(w, "ClientArea")->size(), QSize(428, 359));
  EXPECT_EQ(Child<QWidget>(w, "ClientArea")->y(), Child<QMenuBar>(w, "MainMenu")->geometry().bottom() + 1);
  EXPECT_EQ(w->height(), Child<QMenuBar>(w, "MainMenu")->height() + 359);
  EXPECT_EQ(w->width(), 428);
}

TEST_F(WindowTest, FieldsCarryLengthTipHelpAndTabOrder) {
  struct Row {
    TEdit* field;
    int maxLength;
    int help;
    const char* tip;
    TEdit* next;
  } rows[] = {
      {Child<TEdit>(w, "Vinkel_A"), 12, 101, "Horisontal angle in degrees", Child<TEdit>(w, "Hojde_b")},
      {Child<TEdit>(w, "Hojde_b"), 24, 104, "Vertical height of the vantrel", Child<TEdit>(w, "Dybde_a1")},
      {Child<TEdit>(w, "Dybde_a1"), 24, 102, "Horisontal depth of leg one", Child<TEdit>(w, "Dybde_a2")},
      {Child<TEdit>(w, "Dybde_a2"), 24, 103, "Horisontal depth of leg two", Child<TEdit>(w, "Vinkel_A")},
  };
  ShowAndActivate();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tip);
    EXPECT_EQ(r.field->maxLength(), r.maxLength);
    EXPECT_EQ(r.field->HelpContext, r.help);
    EXPECT_EQ(r.field->property("HelpContext").toInt(), r.help);
    EXPECT_EQ(r.field->toolTip(), r.tip);
    EXPECT_EQ(r.field->size(), QSize(50, 20));
    // Typing beyond the maximum is refused.
    r.field->selectAll();
    QTest::keyClicks(r.field, "123456789012345678901234567890");
    EXPECT_EQ(r.field->text().size(), r.maxLength);
    r.field->setText("5");
    QTest::keyClick(r.field, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), r.next);
  }
}

// Each field's own check: the message in a real box, the focus back in the
// field with its text selected, and no recalculation.
TEST_F(WindowTest, RefusedFieldShowsItsMessageAndKeepsTheFocus) {
  struct Row {
    int field;
    const char* text;
    const char* message;
  } rows[] = {
      {0, "0.5", "You must enter a valid angle (1-179 degrees)."},
      {0, "180", "You must enter a valid angle (1-179 degrees)."},
      {0, "", "You must enter a valid angle (1-179 degrees)."},
      {1, "0.5", "You must enter a valid height (>0)."},
      {2, "0", "You must enter a valid depth (>0)."},
      {3, "-5", "You must enter a valid depth (>0)."},
      // A text that does not read whole is refused before its bounds, by the
      // field's caption; so is one whose reading faults, once, as a reading.
      {1, "abc", "You must enter a number in Height b (Vantrel cannot read \"abc\")."},
      {1, "2.5x", "You must enter a number in Height b (Vantrel cannot read \"2.5x\")."},
      {2, "1/0", "You must enter a number in Leg 1: Depth a (Vantrel cannot read \"1/0\")."},
      {1, "2E4932", "You must enter a number in Height b (Vantrel cannot read \"2E4932\")."},
      {0, "1E5000", "You must enter a number in Angle A (degrees) (Vantrel cannot read \"1E5000\")."},
      {0, "1'30", "You must enter a number in Angle A (degrees) (Vantrel cannot read \"1'30\")."},
      {3, "150mm", "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"150mm\")."},
      // A depth may be a slope, but only a whole one.
      {3, "5°x", "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"5°x\")."},
      {3, "-35°", "You must enter a number in Leg 2: Depth a (Vantrel cannot read \"-35°\")."},
      {2, "95°",
       "You must enter a valid slope in Leg 1: Depth a (0-90 degrees, or rise:run or percent above 0)."},
  };
  ShowAndActivate();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    TEdit* field = WindowFields(w)[r.field];
    TabTo(field);
    MarkResults();
    MessageBoxWatch boxes;
    TypeAndTab(field, r.text);
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_TRUE(FocusBackWithSelection(field));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, QString::fromUtf8(r.message));
    EXPECT_EQ(boxes.seen[0].title, "Tervalo Vantrel");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes.seen[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(field->text(), QString::fromUtf8(r.text));
    EXPECT_EQ(Results(), Marked());
    // One box for one Tab: no error box after it.
    QTest::qWait(50);
    EXPECT_EQ(boxes.seen.size(), 1u);

    // Tab again: the same check and message.
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([&] { return boxes.seen.size() == 2; }));
    EXPECT_EQ(boxes.seen[1].text, QString::fromUtf8(r.message));
    EXPECT_TRUE(FocusBackWithSelection(field));

    // Put a valid value back for the next row.
    field->setText("100");
    QTest::keyClick(field, Qt::Key_Tab);
    QApplication::processEvents();
  }
}

TEST_F(WindowTest, BoundsOfTheAngleAreInclusive) {
  ShowAndActivate();
  const std::pair<const char*, QStringList> rows[] = {{"1", kAngle1}, {"179", kAngle179}};
  for (const auto& [text, expected] : rows) {
    SCOPED_TRACE(text);
    TabTo(Child<TEdit>(w, "Vinkel_A"));
    MarkResults();
    MessageBoxWatch boxes;
    TypeAndTab(Child<TEdit>(w, "Vinkel_A"), text);
    QApplication::processEvents();
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(Results(), expected);
    EXPECT_EQ(QApplication::focusWidget(), Child<TEdit>(w, "Hojde_b"));
  }
}

// Feet, inches and degree texts read whole: each gives the results of the
// plain number it stands for.
TEST_F(WindowTest, FeetInchesAndDegreesReadWhole) {
  struct Row {
    int field;
    const char* text;
    const char* plain;  // the same value as a plain number
  } rows[] = {
      {2, "2.5'", "30"},          {1, "5' 6\"", "66"},   {3, "6 1/2 in", "6.5"},
      {0, "22\u00b030'", "22.5"}, {0, "60\u00b0", "60"},
  };
  ShowAndActivate();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    TEdit* field = WindowFields(w)[r.field];
    TabTo(field);
    TypeAndTab(field, r.plain);
    const QStringList plain = Results();
    ASSERT_NE(plain, kDefaults);
    TabTo(field);
    MarkResults();
    MessageBoxWatch boxes;
    TypeAndTab(field, QString::fromUtf8(r.text));
    QApplication::processEvents();
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(Results(), plain);
    EXPECT_EQ(field->text(), QString::fromUtf8(r.text));
    // Back to the defaults for the next row.
    TabTo(field);
    TypeAndTab(field, r.field == 0 ? "90" : r.field == 1 ? "30" : "150");
  }
  EXPECT_EQ(Results(), kDefaults);
}

// Recalculate shows the message the sheet stopped with, whichever check it was.
TEST_F(WindowTest, RecalculateShowsTheSheetsOwnMessage) {
  ShowAndActivate();
  Child<TEdit>(w, "Hojde_b")->setText("2.5x");  // set by the program, never left
  MessageBoxWatch boxes;
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
  EXPECT_EQ(boxes.seen[0].text, "You must enter a number in Height b (Vantrel cannot read \"2.5x\").");
  EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(Results(), kDefaults);
}

TEST_F(WindowTest, HeightOverAThousandDepthsIsRefusedTogether) {
  ShowAndActivate();
  TabTo(Child<TEdit>(w, "Dybde_a1"));
  TypeAndTab(Child<TEdit>(w, "Dybde_a1"), "1");  // passes: 30 <= 1000 x 1
  ASSERT_EQ(Results(), kDepth1);
  TabTo(Child<TEdit>(w, "Hojde_b"));
  const QStringList before = Results();
  MessageBoxWatch boxes;
  TypeAndTab(Child<TEdit>(w, "Hojde_b"), "2000");
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));

  EXPECT_EQ(boxes.seen[0].text, "You must enter valid data in all four fields.");
  EXPECT_EQ(boxes.seen[0].title, "Tervalo Vantrel");
  EXPECT_EQ(Results(), before);
  // The focus goes where the user sent it.
  EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Dybde_a1"); }));

  // 500 over 150 passes.
  TabTo(Child<TEdit>(w, "Hojde_b"));
  TypeAndTab(Child<TEdit>(w, "Hojde_b"), "500");
  TabTo(Child<TEdit>(w, "Dybde_a1"));
  TypeAndTab(Child<TEdit>(w, "Dybde_a1"), "150");
  EXPECT_EQ(Results(), kHeight500);
}

// A fault while computing: the central error box, the results as
// they were, no field message, and the focus where the user sent it.
TEST_F(WindowTest, FaultShowsTheErrorBoxAndLeavesTheResults) {
  struct Row {
    int prepareField;  // -1: nothing to prepare
    const char* prepareText;
    int field;
    const char* text;
    const char* message;
    const char* valid;  // typed afterwards
  } rows[] = {
      {-1, "", 3, "1E2500", "Floating point overflow.", "75"},  // while computing: d2 squares a2
      {-1, "", 2, "1E2500", "Floating point overflow.", "100"},
  };
  ShowAndActivate();
  const QImage picture = Child<TImage>(w, "Image1")->Picture();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    if (r.prepareField >= 0) {
      TabTo(WindowFields(w)[r.prepareField]);
      TypeAndTab(WindowFields(w)[r.prepareField], r.prepareText);
    }
    TEdit* field = WindowFields(w)[r.field];
    TabTo(field);
    const QStringList before = Results();
    ASSERT_NE(before, QStringList(8, "0,00"));
    MessageBoxWatch boxes;
    TypeAndTab(field, r.text);
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen[0].text, r.message);
    EXPECT_EQ(boxes.seen[0].title, "Tervalo Vantrel");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.seen[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(Results(), before);
    TEdit* next = WindowFields(w)[(r.field + 1) % 4];
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == next; }));
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(field->text(), r.text);

    // The window goes on working.
    TabTo(field);
    TypeAndTab(field, r.valid);
    EXPECT_NE(Results(), before);
  }
  // The inputs never touch the drawing.
  EXPECT_EQ(Child<TImage>(w, "Image1")->Picture(), picture);
}

// A value typed and never left changes nothing, whatever else takes the focus.
TEST_F(WindowTest, TypedValueNeverLeftChangesNothing) {
  ShowAndActivate();
  MarkResults();
  Child<TEdit>(w, "Vinkel_A")->selectAll();
  QTest::keyClicks(Child<TEdit>(w, "Vinkel_A"), "45");

  {  // a message box from the program
    MessageBoxWatch boxes;
    ShowMessage("hello");
    EXPECT_EQ(boxes.seen.size(), 1u);
  }
  {  // another window
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &other; }));
  }
  {  // a menu
    QMenu* menu = Child<QMenuBar>(w, "MainMenu")->addMenu("Test");
    menu->addAction("item");
    menu->popup(w->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); }));
    menu->close();
  }
  w->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Child<TEdit>(w, "Vinkel_A"); }));
  QApplication::processEvents();
  EXPECT_EQ(Results(), Marked());
  EXPECT_EQ(Child<TEdit>(w, "Vinkel_A")->text(), "45");

  // Leaving it now does recalculate.
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_Tab);
  EXPECT_EQ(Results(), kAngle45);
}

TEST_F(WindowTest, TabFromTheLastFieldChecksAndGoesToTheFirst) {
  ShowAndActivate();
  TabTo(Child<TEdit>(w, "Dybde_a2"));
  MarkResults();
  QTest::keyClick(Child<TEdit>(w, "Dybde_a2"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Child<TEdit>(w, "Vinkel_A"));
  EXPECT_EQ(Child<TEdit>(w, "Vinkel_A")->selectedText(), Child<TEdit>(w, "Vinkel_A")->text());
  // Unchanged values recalculate all the same.
  EXPECT_EQ(Results(), kDefaults);

  // Shift+Tab leaves a field too.
  MarkResults();
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Child<TEdit>(w, "Dybde_a2"));
  EXPECT_EQ(Results(), kDefaults);
}

TEST_F(WindowTest, ClickIntoAnotherFieldLeavesTheFieldWithoutSelecting) {
  ShowAndActivate();
  MarkResults();
  QTest::mouseClick(Child<TEdit>(w, "Dybde_a1"), Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(QApplication::focusWidget(), Child<TEdit>(w, "Dybde_a1"));
  EXPECT_EQ(Results(), kDefaults);
  EXPECT_FALSE(Child<TEdit>(w, "Dybde_a1")->hasSelectedText());
}

// While a field holds a text other than the one the results came from, the
// results are grey; they turn black again when the texts match or when the
// results are computed anew.
TEST_F(WindowTest, ResultsTurnGreyWhileAFieldTextDiffers) {
  ShowAndActivate();
  EXPECT_EQ(TextColours(w), kBlackTexts);
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "45");
  EXPECT_EQ(TextColours(w), kGreyTexts);
  EXPECT_EQ(Results(), kDefaults);
  // The colour shows on the screen, not only in the palette: the darkest ink
  // is the grey, give or take the smoothing's rounding.
  const QColor ink = DarkestInk(Child<TResultBox>(w, "Vinkel_B1")->grab().toImage());
  EXPECT_LE(std::abs(ink.red() - 110), 2) << ink.name().toStdString();
  EXPECT_TRUE(ink.red() == ink.green() && ink.green() == ink.blue()) << ink.name().toStdString();

  TypeInto(Child<TEdit>(w, "Vinkel_A"), "90,00");
  EXPECT_EQ(TextColours(w), kBlackTexts) << "the texts match again";
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "45");
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_Tab);
  EXPECT_EQ(Results(), kAngle45);
  EXPECT_EQ(TextColours(w), kBlackTexts) << "computed anew";

  // Refused together: the results stay, grey, beside the texts they do not
  // belong to.
  TabTo(Child<TEdit>(w, "Dybde_a1"));
  TypeAndTab(Child<TEdit>(w, "Dybde_a1"), "1");
  TabTo(Child<TEdit>(w, "Hojde_b"));
  MessageBoxWatch boxes;
  TypeAndTab(Child<TEdit>(w, "Hojde_b"), "2000");
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
  EXPECT_EQ(TextColours(w), kGreyTexts);
}

// The relative luminance of a colour and the contrast ratio of two, as the
// accessibility guidelines define them.
double Luminance(const QColor& c) {
  auto linear = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}
double Contrast(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Grey results are still read easily on their box (at least 4.5:1) and plainly
// differ from current ones (at least 3:1 between the two text colours).
TEST_F(WindowTest, GreyResultsAreReadableAndPlainlyNotBlack) {
  ShowAndActivate();
  const QColor current = Child<TResultBox>(w, "Vinkel_B1")->palette().color(QPalette::WindowText);
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "45");
  for (TResultBox* box : WindowResultBoxes(w)) {
    SCOPED_TRACE(box->objectName().toStdString());
    ASSERT_TRUE(box->Stale());
    const QImage shot = box->grab().toImage();
    const QColor background = shot.pixelColor(box->width() - 2, 1);
    EXPECT_EQ(background, box->palette().color(QPalette::Window));
    // The colour set, and the darkest ink it gives on the screen.
    for (const QColor& stale : {box->palette().color(QPalette::WindowText), DarkestInk(shot)}) {
      EXPECT_GE(Contrast(stale, background), 4.5) << stale.name().toStdString();
      EXPECT_GE(Contrast(stale, current), 3.0) << stale.name().toStdString();
    }
    EXPECT_GE(Contrast(current, background), 4.5);
  }
}

// Enter and the keypad's Enter run the field's check and recalculate; the
// focus stays in the field with its text selected.
TEST_F(WindowTest, EnterChecksAndRecalculatesWithTheFocusKept) {
  ShowAndActivate();
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                            {Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& [key, modifiers] : keys) {
    SCOPED_TRACE(key);
    TypeInto(Child<TEdit>(w, "Vinkel_A"), "60");
    MessageBoxWatch boxes;
    QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), key, modifiers);
    EXPECT_EQ(Results(), kAngle60);
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(QApplication::focusWidget(), Child<TEdit>(w, "Vinkel_A"));
    EXPECT_EQ(Child<TEdit>(w, "Vinkel_A")->selectedText(), "60");

    // A refused value: its message, the focus back, the results as they were.
    TypeInto(Child<TEdit>(w, "Vinkel_A"), "180");
    QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), key, modifiers);
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen[0].text, "You must enter a valid angle (1-179 degrees).");
    EXPECT_TRUE(FocusBackWithSelection(Child<TEdit>(w, "Vinkel_A")));
    EXPECT_EQ(Results(), kAngle60);

    TypeInto(Child<TEdit>(w, "Vinkel_A"), "90,00");
    QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), key, modifiers);
    EXPECT_EQ(Results(), kDefaults);
  }
}

// The smallest pixel size among the window's own texts: its captions, the tip
// line and the fields, the result boxes left out.
int SmallestTextSize(TVantrelCalc* w) {
  int smallest = 1000;
  const auto results = WindowResultBoxes(w);
  for (QWidget* widget : Child<QWidget>(w, "ClientArea")->findChildren<QWidget*>()) {
    if (std::find(results.begin(), results.end(), widget) != results.end()) continue;
    if (qobject_cast<QLabel*>(widget) && !qobject_cast<QLabel*>(widget)->text().isEmpty())
      smallest = std::min(smallest, QFontInfo(widget->font()).pixelSize());
    if (qobject_cast<QLineEdit*>(widget))
      smallest = std::min(smallest, QFontInfo(widget->font()).pixelSize());
  }
  return smallest;
}

// A result wider than its box is never drawn smaller than the window's other
// texts: it shows its leading digits and an ellipsis, and the tooltip, the
// box's text and Copy keep it whole. A result that fits is drawn as it is.
TEST_F(WindowTest, LongResultKeepsALegibleSizeAndShowsItsLeadingDigits) {
  ShowAndActivate();
  const int legible = SmallestTextSize(w);
  ASSERT_GT(legible, 5) << "the tip line and the fields are found";
  const std::pair<TEdit*, const char*> inputs[] = {{Child<TEdit>(w, "Vinkel_A"), "1"},
                                                   {Child<TEdit>(w, "Hojde_b"), "30"},
                                                   {Child<TEdit>(w, "Dybde_a1"), "1500"},
                                                   {Child<TEdit>(w, "Dybde_a2"), "1500"}};
  for (const auto& [field, text] : inputs) {
    TabTo(field);
    TypeAndTab(field, text);
  }
  ASSERT_EQ(Results(), kLong);
  EXPECT_EQ(Child<TResultBox>(w, "Bredde_d1")->toolTip(), "") << "1500.30 fits";
  EXPECT_EQ(Child<TResultBox>(w, "Bredde_d1")->Displayed().text, "1500.30");
  EXPECT_EQ(Child<TResultBox>(w, "Bredde_d1")->DrawnPixelSize(), 11);

  // A computed result too wide for the box, and one of 17 characters.
  Child<TResultBox>(w, "SandVinkel")->SetCaption("12345678901234.56");
  for (TResultBox* box : {Child<TResultBox>(w, "Sker_c"), Child<TResultBox>(w, "SandVinkel")}) {
    const QString whole = box->text();
    SCOPED_TRACE(whole.toStdString());
    const TResultBox::Shown shown = box->Displayed();
    EXPECT_GE(QFontInfo(shown.font).pixelSize(), legible);
    EXPECT_GE(box->DrawnPixelSize(), legible);
    ASSERT_TRUE(shown.text.endsWith(QChar(0x2026))) << shown.text.toStdString();
    const QString lead = shown.text.chopped(1);
    EXPECT_GE(lead.size(), 4) << "some leading digits show";
    EXPECT_TRUE(whole.startsWith(lead)) << shown.text.toStdString();
    EXPECT_LE(QFontMetrics(shown.font).horizontalAdvance(shown.text), box->contentsRect().width());
    EXPECT_EQ(box->toolTip(), whole);
    // On the screen: the ink of the short text at the size drawn, inside the box.
    const QRect ink = InkBox(box->grab().toImage());
    EXPECT_EQ(ink.width(), InkBox(Written(shown.text, box->font(), box->DrawnPixelSize())).width());
    EXPECT_GE(ink.height(), InkBox(Written("123", box->font(), legible)).height());
    EXPECT_LT(ink.right(), box->width() - 1);
    EXPECT_EQ(CopyFromResultMenu(box), whole);
  }
  EXPECT_EQ(Child<TResultBox>(w, "Sker_c")->text(), "171889.52");
  EXPECT_EQ(Child<TResultBox>(w, "SandVinkel")->text(), "12345678901234.56");
}

// A paste goes in whole: the length fields take the longest lengths the
// program writes, and such a paste computes as typed.
TEST_F(WindowTest, PasteOfAFeetInchLengthIsTakenWhole) {
  ShowAndActivate();
  const QString feet = QStringLiteral("112' 10-15/32\"");  // 1354.46875, as the cut sheet writes it
  struct Row {
    TEdit* field;
    const char* restore;
    QStringList widths;  // d1, d2: the root of a squared plus b squared
  } rows[] = {
      {Child<TEdit>(w, "Hojde_b"), "30", {"1362.75", "1362.75"}},
      {Child<TEdit>(w, "Dybde_a1"), "150", {"1354.80", "152.97"}},
      {Child<TEdit>(w, "Dybde_a2"), "150", {"152.97", "1354.80"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.field->objectName().toStdString());
    TabTo(r.field);
    QGuiApplication::clipboard()->setText(feet);
    r.field->selectAll();
    MessageBoxWatch boxes;
    QTest::keyClick(r.field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(r.field->text(), feet);
    QTest::keyClick(r.field, Qt::Key_Return);
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(QStringList({Results()[2], Results()[5]}), r.widths);
    TypeInto(r.field, r.restore);
    QTest::keyClick(r.field, Qt::Key_Return);
  }
  EXPECT_EQ(Results(), kDefaults);
}

// A paste that would take a field past its length is refused whole, by key or
// by the field's menu, with a message naming the field and its length; the
// field keeps its text.
TEST_F(WindowTest, PasteTooLongForTheFieldIsRefusedWhole) {
  ShowAndActivate();
  const QString forty = QStringLiteral("1234567890").repeated(4);
  struct Row {
    TEdit* field;
    QString pasted;
    bool replaceAll;  // false: the caret at the end, the text kept
    const char* message;
  } rows[] = {
      {Child<TEdit>(w, "Dybde_a1"), forty, true,
       "Leg 1: Depth a takes at most 24 characters; the text pasted has 40."},
      {Child<TEdit>(w, "Hojde_b"), QStringLiteral("1").repeated(25), true,
       "Height b takes at most 24 characters; the text pasted has 25."},
      {Child<TEdit>(w, "Dybde_a2"), QStringLiteral("1").repeated(19), false,
       "Leg 2: Depth a takes at most 24 characters; the text pasted has 19."},
      {Child<TEdit>(w, "Vinkel_A"), QStringLiteral("22\u00b0 30' 15,5\""), true,
       "Angle A (degrees) takes at most 12 characters; the text pasted has 13."},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.message);
    TabTo(r.field);
    const QString before = r.field->text();
    QGuiApplication::clipboard()->setText(r.pasted);
    for (const bool byMenu : {false, true}) {
      SCOPED_TRACE(byMenu ? "menu" : "key");
      if (r.replaceAll)
        r.field->selectAll();
      else
        r.field->end(false);
      MessageBoxWatch boxes;
      if (byMenu) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                r.field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(r.field, &event);
        QMenu* menu = nullptr;
        ASSERT_TRUE(
            WaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
        auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        ASSERT_NE(paste, nullptr);
        menu->close();
        paste->trigger();
      } else {
        QTest::keyClick(r.field, Qt::Key_V, Qt::ControlModifier);
      }
      ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
      EXPECT_EQ(boxes.seen[0].text, r.message);
      EXPECT_EQ(boxes.seen[0].title, "Tervalo Vantrel");
      EXPECT_EQ(r.field->text(), before);
      EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == r.field; }));
    }
  }
  EXPECT_EQ(Results(), kDefaults);
  // A paste that fits goes in whole by the menu as well.
  TabTo(Child<TEdit>(w, "Dybde_a1"));
  Child<TEdit>(w, "Dybde_a1")->selectAll();
  QGuiApplication::clipboard()->setText(QStringLiteral("-83333' 11-31/32\""));
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                          Child<TEdit>(w, "Dybde_a1")->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(Child<TEdit>(w, "Dybde_a1"), &event);
  QMenu* menu = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }));
  QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
  ASSERT_NE(paste, nullptr);
  menu->close();
  paste->trigger();
  EXPECT_TRUE(WaitFor([&] { return Child<TEdit>(w, "Dybde_a1")->text() == "-83333' 11-31/32\""; }));
}

// A text dropped on a field goes in whole at the drop point, or is refused
// whole as a paste is. The drop reaches the field directly: the offscreen
// platform has no drag and drop to send it.
TEST(FieldDrop, TooLongForTheFieldIsRefusedWhole) {
  struct DropField : TEdit {
    using TEdit::dropEvent;
  };
  TApplication app;
  app.Title = QStringLiteral("Tervalo Vantrel");
  DropField field;
  field.Caption = QStringLiteral("Leg 1: Depth a");
  field.setMaxLength(24);
  field.setText(QStringLiteral("150,00"));
  field.show();
  const auto drop = [&](const QString& text) {
    QMimeData data;
    data.setText(text);
    QDropEvent event(QPointF(2, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    field.dropEvent(&event);
  };
  {
    MessageBoxWatch boxes;
    drop(QStringLiteral("9").repeated(19));  // 150,00 and 19 more: 25
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_EQ(boxes.seen[0].text, "Leg 1: Depth a takes at most 24 characters; the text pasted has 19.");
    EXPECT_EQ(field.text(), "150,00");
  }
  MessageBoxWatch boxes;
  drop(QStringLiteral("1").repeated(18));  // 24: fits
  QApplication::processEvents();
  EXPECT_TRUE(boxes.seen.empty());
  EXPECT_EQ(field.text().size(), 24);
  EXPECT_TRUE(field.text().contains("150,00"));
}

// A text dropped from elsewhere is trimmed of its outer blanks and line end
// before its length is checked, as a paste is, and goes in without them.
TEST(FieldDrop, TrimmedBeforeItsLengthIsChecked) {
  struct DropField : TEdit {
    using TEdit::dropEvent;
  };
  TApplication app;
  app.Title = QStringLiteral("Tervalo Vantrel");
  DropField field;
  field.Caption = QStringLiteral("Leg 1: Depth a");
  field.setMaxLength(24);
  field.setText(QStringLiteral("150,00"));
  field.show();
  field.selectAll();
  const auto drop = [&](const QString& text) {
    QMimeData data;
    data.setText(text);
    QDropEvent event(QPointF(2, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    field.dropEvent(&event);
    return event.isAccepted();
  };
  MessageBoxWatch boxes;
  // 150,00 and 18 more fit; the blanks around them would not.
  EXPECT_TRUE(drop(QStringLiteral("   ") + QStringLiteral("1").repeated(18) + QStringLiteral(" \n")));
  QApplication::processEvents();
  EXPECT_TRUE(boxes.seen.empty());
  EXPECT_EQ(field.text().size(), 24);
  EXPECT_TRUE(field.text().contains("150,00"));
  EXPECT_FALSE(field.text().contains(QLatin1Char(' ')));
}

// A right-click on a result offers Copy (its text) and Copy all (the inputs
// the results came from and the eight results, a NAME<TAB>TEXT line each).
TEST_F(WindowTest, RightClickCopiesOneResultOrAll) {
  ShowAndActivate();
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "45");  // not left: the results belong to 90,00
  const struct {
    int item;
    QString expected;
  } rows[] = {
      {0, "45.56"},
      {1,
       "A\t90,00\nb\t30,00\na1\t150,00\na2\t150,00\nB1\t11.31\nC1\t45.56\nd1\t152.97\n"
       "B2\t11.31\nC2\t45.56\nd2\t152.97\nc\t214.24\nTrueAngle\t164.06\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    QGuiApplication::clipboard()->clear();
    // The menu runs its own loop; the choice is made from inside it.
    QStringList items;
    QTimer pick;
    pick.setInterval(10);
    QObject::connect(&pick, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      pick.stop();
      for (QAction* a : menu->actions()) items << a->text();
      if (row.item < items.size()) menu->actions()[row.item]->trigger();
      menu->close();
    });
    pick.start();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            Child<TResultBox>(w, "Vinkel_C1")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Child<TResultBox>(w, "Vinkel_C1"), &event);
    EXPECT_EQ(items, QStringList({"&Copy", "C&opy all"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), row.expected);
  }
}

// F10 opens the menu bar, as elsewhere on the desktop; Alt+letter still works.
TEST_F(WindowTest, F10OpensTheMenuBar) {
  ShowAndActivate();
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_F10);
  ASSERT_TRUE(WaitFor([&] { return QApplication::activePopupWidget() == Child<QMenu>(w, "File1"); }));
  Child<QMenu>(w, "File1")->close();
  ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(WaitFor([&] { return QApplication::activePopupWidget() == Child<QMenu>(w, "Help1"); }));
  Child<QMenu>(w, "Help1")->close();
}

// The program's icon on the window and on every window after it; a taskbar
// names the window "Tervalo Vantrel".
TEST_F(WindowTest, ProgramIconAndIconName) {
  EXPECT_EQ(w->windowIconText(), "Tervalo Vantrel");
  const QImage icon = w->windowIcon().pixmap(32, 32).toImage();
  const QImage program = QImage(":/vantrel/vantrel.png").convertToFormat(icon.format());
  ASSERT_FALSE(program.isNull());
  EXPECT_EQ(icon, program);
  QWidget later;
  EXPECT_EQ(later.windowIcon().pixmap(32, 32).toImage(), icon);
  // The sizes a title bar, taskbar or switcher asks for are the pictures of
  // that size; nothing larger rides on the window, since X gets every size at start.
  for (int size : {16, 24, 48}) {
    const QImage drawn = w->windowIcon().pixmap(size, size).toImage();
    const QImage picture =
        QImage(QStringLiteral(":/vantrel/icons/vantrel-%1.png").arg(size)).convertToFormat(drawn.format());
    ASSERT_FALSE(picture.isNull()) << size;
    EXPECT_EQ(drawn, picture) << size;
  }
  for (const QSize& size : w->windowIcon().availableSizes()) EXPECT_LE(size.width(), 48) << size.width();
}

// Screen readers: each field is named by its caption, each result says what it
// is and its value, the drawing has a name and a description.
TEST_F(WindowTest, AccessibleNamesForFieldsResultsAndDrawing) {
  ShowAndActivate();
  auto name = [](QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString("(none)");
  };
  const std::pair<QWidget*, const char*> rows[] = {
      {Child<TEdit>(w, "Vinkel_A"), "Angle A (degrees)"},
      {Child<TEdit>(w, "Hojde_b"), "Height b"},
      {Child<TEdit>(w, "Dybde_a1"), "Leg 1: Depth a"},
      {Child<TEdit>(w, "Dybde_a2"), "Leg 2: Depth a"},
      {Child<TResultBox>(w, "Vinkel_B1"), "Leg 1, angle B: 11.31"},
      {Child<TResultBox>(w, "Vinkel_C1"), "Leg 1, angle C: 45.56"},
      {Child<TResultBox>(w, "Bredde_d1"), "Leg 1, material width d: 152.97"},
      {Child<TResultBox>(w, "Vinkel_B2"), "Leg 2, angle B: 11.31"},
      {Child<TResultBox>(w, "Vinkel_C2"), "Leg 2, angle C: 45.56"},
      {Child<TResultBox>(w, "Bredde_d2"), "Leg 2, material width d: 152.97"},
      {Child<TResultBox>(w, "Sker_c"), "Connection length c: 214.24"},
      {Child<TResultBox>(w, "SandVinkel"), "True connection angle: 164.06"},
      {Child<TImage>(w, "Image1"), "Explanatory drawing"},
  };
  for (const auto& [widget, expected] : rows) EXPECT_EQ(name(widget), expected);
  QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(Child<TImage>(w, "Image1"));
  ASSERT_NE(drawing, nullptr);
  EXPECT_TRUE(drawing->text(QAccessible::Description).contains("seen from above"));
  // A field's caption is its label in the relations too.
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Child<TEdit>(w, "Hojde_b"));
  ASSERT_NE(field, nullptr);
  bool labelled = false;
  for (const auto& [other, relation] : field->relations(QAccessible::Label))
    labelled = labelled || (relation & QAccessible::Label && other->text(QAccessible::Name) == "Height b");
  EXPECT_TRUE(labelled);
  // The value follows the results.
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "45");
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_Return);
  EXPECT_EQ(name(Child<TResultBox>(w, "Sker_c")), "Connection length c: 393.12");
}

// Grey results say in their description, for screen readers, that they are
// out of date; current ones say nothing more. (Which results a recalculation
// announces is heard through AT-SPI in atspi.sh: the offscreen platform sends
// no accessibility events.)
TEST_F(WindowTest, GreyResultsSayTheyAreOutOfDate) {
  ShowAndActivate();
  auto description = [](QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString("(none)");
  };
  for (TResultBox* box : WindowResultBoxes(w))
    EXPECT_EQ(description(box), "") << box->objectName().toStdString();
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "45");
  for (TResultBox* box : WindowResultBoxes(w))
    EXPECT_EQ(description(box),
              "Out of date: the fields have changed since this result was computed. Press "
              "Enter or Tab to recalculate.")
        << box->objectName().toStdString();
  QTest::keyClick(Child<TEdit>(w, "Vinkel_A"), Qt::Key_Return);
  ASSERT_EQ(Results(), kAngle45);
  for (TResultBox* box : WindowResultBoxes(w))
    EXPECT_EQ(description(box), "") << box->objectName().toStdString();
}

// A grab of the client area at pixels that move with any misplaced panel,
// box or picture.
TEST_F(WindowTest, LayoutPixels) {
  ShowAndActivate();
  const QImage g = Child<QWidget>(w, "ClientArea")->grab().toImage();
  ASSERT_EQ(g.size(), QSize(428, 359));
  const QColor face(240, 240, 240), shadow(160, 160, 160), purple(128, 0, 128), navy(0, 0, 128),
      white(255, 255, 255), black(0, 0, 0), blue(0, 0, 255);
  struct Px {
    int x, y;
    QColor c;
    const char* what;
  } px[] = {
      {5, 0, shadow, "bevel line"},
      {0, 5, face, "left of the picture"},
      {1, 1, white, "picture top-left"},
      {225, 333, white, "picture bottom-right"},
      {225, 334, face, "below the picture"},
      {226, 1, purple, "input panel top-left"},
      {426, 112, purple, "input panel bottom-right"},
      {427, 50, face, "right of the panels"},
      {226, 113, navy, "result panel top-left"},
      {426, 333, navy, "result panel bottom-right"},
      {300, 334, face, "below the result panel"},
      {226 + 189, 113 + 47, white, "first result box, bottom-right"},
      {226 + 190, 113 + 47, navy, "right of the first result box"},
      {226 + 189, 113 + 195 + 17, white, "last result box, bottom-right"},
      {226 + 140, 113 + 194, navy, "above the last result box"},
      {226 + 140, 1 + 23, black, "angle field border"},
      {1 + 110, 1 + 100, black, "joint line, top view"},
      {1 + 100, 1 + 165 + 20, black, "slope, end view"},
      {1 + 100, 1 + 260, black, "upper edge, square view"},
      {1 + 110, 1 + 50, purple, "top of arc A"},
      {1 + 160, 1 + 165, purple, "mark of b"},
      {1 + 50, 1 + 320, blue, "mark of d"},
      {1 + 60, 1 + 290, white, "open left side, square view"},
  };
  for (const Px& p : px) EXPECT_EQ(g.pixelColor(p.x, p.y), p.c) << p.what;
}

TEST_F(WindowTest, CentredWhenFirstShown) {
  ShowAndActivate();
  const QRect screen = w->screen()->availableGeometry();
  const QPoint d = w->frameGeometry().center() - screen.center();
  EXPECT_LE(std::abs(d.x()), 1);
  EXPECT_LE(std::abs(d.y()), 1);
}

// A slope typed in a depth field: Tab checks its range and shows the joint;
// the depth it gives follows the height. The results are the vector
// construction's for the depth 30 / tan(35 x 0.01745329252) = 42.8444402020825
// and 100 / tan(...) = 142.814800673608.
TEST_F(WindowTest, ASlopeInADepthFieldFollowsTheHeight) {
  ShowAndActivate();
  TabTo(Child<TEdit>(w, "Dybde_a1"));
  MessageBoxWatch boxes;
  TypeAndTab(Child<TEdit>(w, "Dybde_a1"), QString::fromUtf8("35°"));
  EXPECT_EQ(Results(),
            QStringList({"35.00", "19.22", "52.30", "11.31", "74.35", "152.97", "158.86", "143.44"}));
  EXPECT_EQ(QApplication::focusWidget(), Child<TEdit>(w, "Dybde_a2"));

  TabTo(Child<TEdit>(w, "Hojde_b"));
  TypeAndTab(Child<TEdit>(w, "Hojde_b"), "100");
  EXPECT_EQ(Results(),
            QStringList({"35.00", "49.29", "174.34", "33.69", "51.61", "180.28", "229.99", "132.97"}));
  EXPECT_TRUE(boxes.seen.empty());

  // Out of range: the slope's message, the focus back, the results as they were.
  TabTo(Child<TEdit>(w, "Dybde_a2"));
  MarkResults();
  TypeAndTab(Child<TEdit>(w, "Dybde_a2"), QString::fromUtf8("90 deg"));
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
  EXPECT_EQ(boxes.seen[0].text,
            "You must enter a valid slope in Leg 2: Depth a (0-90 degrees, or rise:run or percent above 0).");
  EXPECT_TRUE(FocusBackWithSelection(Child<TEdit>(w, "Dybde_a2")));
  EXPECT_EQ(Results(), Marked());
  // Half a degree is a slope, though 0.5 is no depth.
  TypeAndTab(Child<TEdit>(w, "Dybde_a2"), "8:12");
  QApplication::processEvents();
  TabTo(Child<TEdit>(w, "Dybde_a1"));
  TypeAndTab(Child<TEdit>(w, "Dybde_a1"), QString::fromUtf8("0,5°"));
  QApplication::processEvents();
  EXPECT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(Results()[0], "0.50");
  EXPECT_EQ(Results()[3], "33.69");
}

}  // namespace
