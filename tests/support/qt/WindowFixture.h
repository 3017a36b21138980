// The real main window with its job list under an application object, with the desktop's
// handler and the help engine replaced by recorders, and the moves a user makes
// in it.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>

#include "Child.h"
#include "ModalWatch.h"
#include "ui/VantrelMain.h"
#include "platform/qt/Application.h"

// The window's four fields in tab order and its eight result boxes in the
// order written, found by their names.
std::array<TEdit*, kInputCount> WindowFields(const TVantrelCalc* window);
std::array<TResultBox*, kResultCount> WindowResultBoxes(const TVantrelCalc* window);

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Shows the window and waits for its first activation, after which the focus
  // is in Vinkel_A.
  void ShowAndActivate();

  // The eight result texts, in the order written.
  QStringList Results() const;
  // The four field texts, in tab order.
  QStringList FieldTexts() const;
  // Marks every result box, so any recalculation shows.
  void MarkResults();
  static QStringList Marked() { return QStringList(8, QStringLiteral("mark")); }

  // Moves the focus into a field with Tab from the field that has it; checks
  // run on the way.
  void TabTo(TEdit* field);
  // Types over the text of the field that has the focus, without leaving it.
  void TypeInto(TEdit* field, const QString& text);
  // Types over the text and presses Tab.
  void TypeAndTab(TEdit* field, const QString& text);
  // Whether the focus comes back to the field with all of its text selected.
  bool FocusBackWithSelection(TEdit* field);
  // Opens the result menu of `box` with a right-click and takes its first item
  // (Copy); returns what the clipboard then holds, and the item's text in `item`.
  static QString CopyFromResultMenu(QWidget* box, QString* item = nullptr);

  std::unique_ptr<TApplication> app_;
  TVantrelCalc* w = nullptr;
  std::vector<int> contexts;  // help topics asked for
  std::vector<QUrl> opened;   // what the shell was asked to open
};

// The window shown and activated before each test.
class ShownWindowFixture : public WindowFixture {
 protected:
  void SetUp() override;
};
