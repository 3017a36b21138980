// The main window on the offscreen platform: its defaults and first activation,
// the field checks with their real message boxes, the refusal, the fault box,
// the focus rules and the layout.
#include <gtest/gtest.h>

#include <memory>

#include <QMenuBar>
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

TEST_F(WindowTest, DefaultsBeforeAndResultsAfterFirstActivation) {
  EXPECT_EQ(w->windowTitle(), "Tervalo Vantrel - Vantrel Calculations");
  EXPECT_EQ(FieldTexts(), QStringList({"90,00", "30,00", "150,00", "150,00"}));
  EXPECT_EQ(Results(), QStringList(8, "0,00"));
  EXPECT_TRUE(w->Image1->Picture().isNull());
  // The empty picture area shows the window's colour.
  EXPECT_EQ(w->ClientArea->grab().toImage().pixelColor(100, 100), QColor(240, 240, 240));

  ShowAndActivate();
  // The worked figures for the default texts.
  EXPECT_EQ(Results(), kDefaults);
  EXPECT_EQ(w->Vinkel_A->selectedText(), "90,00");
  EXPECT_EQ(w->Image1->Picture().size(), QSize(225, 333));
  // Drawing again over the picture changes no pixel.
  const QImage once = w->Image1->Picture().copy();
  w->DrawDiagram();
  EXPECT_EQ(w->Image1->Picture(), once);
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

TEST_F(WindowTest, WindowIsFixedWithTheClientAreaBelowTheMenuBar) {
  ShowAndActivate();
  EXPECT_EQ(w->ClientArea->size(), QSize(428, 359));
  EXPECT_EQ(w->ClientArea->mapTo(w, QPoint(0, 0)).y(), w->MainMenu->geometry().bottom() + 1);
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);

  // Menus added later push the client area down; it keeps its size.
  w->MainMenu->addMenu("File")->addAction("Exit");
  ASSERT_TRUE(WaitFor([&] { return w->MainMenu->height() > 0 && w->ClientArea->y() > 0; }));
  EXPECT_EQ(w->ClientArea->size(), QSize(428, 359));
  EXPECT_EQ(w->ClientArea->y(), w->MainMenu->geometry().bottom() + 1);
  EXPECT_EQ(w->height(), w->MainMenu->height() + 359);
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
      {w->Vinkel_A, 6, 101, "Horisontal angle in degrees", w->Hojde_b},
      {w->Hojde_b, 8, 104, "Vertical height of the vantrel", w->Dybde_a1},
      {w->Dybde_a1, 8, 102, "Horisontal depth of leg one", w->Dybde_a2},
      {w->Dybde_a2, 8, 103, "Horisontal depth of leg two", w->Vinkel_A},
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
    QTest::keyClicks(r.field, "1234567890");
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
      {1, "abc", "You must enter a valid height (>0)."},
      {2, "0", "You must enter a valid depth (>0)."},
      {3, "-5", "You must enter a valid depth (>0)."},
  };
  ShowAndActivate();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    TEdit* field = w->Fields()[r.field];
    TabTo(field);
    MarkResults();
    MessageBoxWatch boxes;
    TypeAndTab(field, r.text);
    ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));
    EXPECT_TRUE(FocusBackWithSelection(field));
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, r.message);
    EXPECT_EQ(boxes.seen[0].title, "Tervalo Vantrel");
    EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
    EXPECT_EQ(boxes.seen[0].buttons, QMessageBox::Ok);
    EXPECT_EQ(field->text(), r.text);
    EXPECT_EQ(Results(), Marked());

    // Tab again: the same check and message.
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([&] { return boxes.seen.size() == 2; }));
    EXPECT_EQ(boxes.seen[1].text, r.message);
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
    TabTo(w->Vinkel_A);
    MarkResults();
    MessageBoxWatch boxes;
    TypeAndTab(w->Vinkel_A, text);
    QApplication::processEvents();
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(Results(), expected);
    EXPECT_EQ(QApplication::focusWidget(), w->Hojde_b);
  }
}

TEST_F(WindowTest, HeightOverAThousandDepthsIsRefusedTogether) {
  ShowAndActivate();
  TabTo(w->Dybde_a1);
  TypeAndTab(w->Dybde_a1, "1");  // passes: 30 <= 1000 x 1
  ASSERT_EQ(Results(), kDepth1);
  TabTo(w->Hojde_b);
  const QStringList before = Results();
  MessageBoxWatch boxes;
  TypeAndTab(w->Hojde_b, "2000");
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty(); }));

  EXPECT_EQ(boxes.seen[0].text, "You must enter valid data in all four fields.");
  EXPECT_EQ(boxes.seen[0].title, "Tervalo Vantrel");
  EXPECT_EQ(Results(), before);
  // The focus goes where the user sent it.
  EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == w->Dybde_a1; }));

  // 500 over 150 passes.
  TabTo(w->Hojde_b);
  TypeAndTab(w->Hojde_b, "500");
  TabTo(w->Dybde_a1);
  TypeAndTab(w->Dybde_a1, "150");
  EXPECT_EQ(Results(), kHeight500);
}

// A fault while reading or computing: the central error box, the results as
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
      {3, "75", 0, "120", "Floating point division by zero.", "60"},
      {-1, "", 1, "2E4932", "Floating point overflow.", "40"},
      {-1, "", 0, "1E5000", "Floating point overflow.", "70"},
  };
  ShowAndActivate();
  const QImage picture = w->Image1->Picture();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    if (r.prepareField >= 0) {
      TabTo(w->Fields()[r.prepareField]);
      TypeAndTab(w->Fields()[r.prepareField], r.prepareText);
    }
    TEdit* field = w->Fields()[r.field];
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
    TEdit* next = w->Fields()[(r.field + 1) % 4];
    EXPECT_TRUE(WaitFor([&] { return QApplication::focusWidget() == next; }));
    EXPECT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(field->text(), r.text);

    // The window goes on working.
    TabTo(field);
    TypeAndTab(field, r.valid);
    EXPECT_NE(Results(), before);
  }
  // The inputs never touch the drawing.
  EXPECT_EQ(w->Image1->Picture(), picture);
}

// A value typed and never left changes nothing, whatever else takes the focus.
TEST_F(WindowTest, TypedValueNeverLeftChangesNothing) {
  ShowAndActivate();
  MarkResults();
  w->Vinkel_A->selectAll();
  QTest::keyClicks(w->Vinkel_A, "45");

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
    QMenu* menu = w->MainMenu->addMenu("Test");
    menu->addAction("item");
    menu->popup(w->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(WaitFor([&] { return menu->isVisible(); }));
    menu->close();
  }
  w->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == w->Vinkel_A; }));
  QApplication::processEvents();
  EXPECT_EQ(Results(), Marked());
  EXPECT_EQ(w->Vinkel_A->text(), "45");

  // Leaving it now does recalculate.
  QTest::keyClick(w->Vinkel_A, Qt::Key_Tab);
  EXPECT_EQ(Results(), kAngle45);
}

TEST_F(WindowTest, TabFromTheLastFieldChecksAndGoesToTheFirst) {
  ShowAndActivate();
  TabTo(w->Dybde_a2);
  MarkResults();
  QTest::keyClick(w->Dybde_a2, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->Vinkel_A);
  EXPECT_EQ(w->Vinkel_A->selectedText(), w->Vinkel_A->text());
  // Unchanged values recalculate all the same.
  EXPECT_EQ(Results(), kDefaults);

  // Shift+Tab leaves a field too.
  MarkResults();
  QTest::keyClick(w->Vinkel_A, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), w->Dybde_a2);
  EXPECT_EQ(Results(), kDefaults);
}

TEST_F(WindowTest, ClickIntoAnotherFieldLeavesTheFieldWithoutSelecting) {
  ShowAndActivate();
  MarkResults();
  QTest::mouseClick(w->Dybde_a1, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(QApplication::focusWidget(), w->Dybde_a1);
  EXPECT_EQ(Results(), kDefaults);
  EXPECT_FALSE(w->Dybde_a1->hasSelectedText());
}

// A grab of the client area at pixels that move with any misplaced panel,
// box or picture.
TEST_F(WindowTest, LayoutPixels) {
  ShowAndActivate();
  const QImage g = w->ClientArea->grab().toImage();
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

}  // namespace
