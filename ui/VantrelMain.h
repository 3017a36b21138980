// TVantrelCalc, the main window: four input fields on purple, eight result boxes
// on navy, the drawing on the left, the tip line at the bottom, the menu bar on top.
//
// The data lives in the widgets: the inputs are the four field texts, the results
// the eight box captions. Recalculate alone connects them to the calculation.
//
// Events:
// - FormActivate runs once, on the window's first activation: the focus goes to
//   Vinkel_A, the drawing is drawn, the results are computed.
// - A field is left only when the focus moves from it to another of the four
//   fields (Tab, Shift+Tab, a click). Menus, message boxes, dialogs and other
//   programs taking the focus leave nothing. Leaving a field runs its exit check:
//   a refused value shows its message and puts the focus back with the text
//   selected; an accepted one recalculates. Enter in a field runs the same
//   check and recalculation, and the focus stays.
// - While a field's text differs from the text the results came from, the
//   results are grey. A right-click on a result offers Copy and Copy all.
//
// The menu: File (Print.., Cut sheet.., Exit) and Help (Readme.., Contents..,
// Visit Website, About..). Each command is a method whose body runs through
// Application->Handle(). Print and Cut sheet first check the field being edited
// and recalculate, so a page never shows inputs beside results of other inputs;
// the other commands check nothing. F10 opens the menu bar; Ctrl+P, Ctrl+Q,
// Ctrl+Shift+C (Copy all) and the Menu key or Shift+F10 (the first result's
// menu) are added by WindowKeys.
//
// F1: from the focus widget up its parents to the first with a HelpContext that is
// not 0 (only the four fields carry one), then Application->HelpContext(n).
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <memory>

#include <QLabel>
#include <QMainWindow>

#include "ui/Edit.h"
#include "ui/PrintDialog.h"
#include "ui/ResultBox.h"
#include "ui/VantrelDiagram.h"
#include "calc/FieldRules.h"
#include "calc/Figures.h"
#include "calc/JointSheet.h"
#include "job/Job.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPagedPaintDevice;

class TVantrelCalc : public QMainWindow {
  Q_OBJECT

 public:
  explicit TVantrelCalc(QWidget* parent = nullptr);
  ~TVantrelCalc() override;

  // What other windows ask of the calculator (the job list, a job opened):
  // the four field texts once checked and recalculated, as Print takes them
  // (false when refused: the message shown, the focus back in the field);
  // the texts as they stand; four texts shown and recalculated (a fault is
  // thrown on); the File menu and the item its job items go before; the printer.
  // Nothing else is public: the widgets and the actions are the window's own
  // (tests find them by their object names).
  bool CheckedTexts(std::array<QString, kInputCount>& texts);
  std::array<QString, kInputCount> FieldTexts() const;
  void ShowTexts(const std::array<std::string_view, kInputCount>& texts);
  QMenu* FileMenu() const { return File1; }
  QAction* JobItemsBefore() const { return N1; }
  TPrintDialog& Printer() { return *PrintDialog; }
  // The kind and thicknesses of the job joint the calculator holds, for its
  // cut sheet; none (nullptr) when it holds no job joint.
  void HoldJointChoice(const JobJoint* joint);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Controls, named as on the form; each has its name as its object name.
  QWidget* ClientArea = nullptr;
  QFrame* Bevel1 = nullptr;
  TImage* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QFrame* Input = nullptr;
  QFrame* Result = nullptr;
  QMenuBar* MainMenu = nullptr;

  // The menu, named as on the form. File1 and Help1 are the bar's menus.
  QMenu* File1 = nullptr;
  QAction* Print1 = nullptr;
  QAction* CutSheet1 = nullptr;
  QAction* N1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Readme1 = nullptr;
  QAction* N3 = nullptr;
  QAction* Contents1 = nullptr;
  QAction* N2 = nullptr;
  QAction* VisitWebsite1 = nullptr;
  QAction* N4 = nullptr;
  QAction* About1 = nullptr;

  std::unique_ptr<TPrintDialog> PrintDialog;

  QLabel* Label6 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label12 = nullptr;
  TEdit* Vinkel_A = nullptr;
  TEdit* Hojde_b = nullptr;
  TEdit* Dybde_a1 = nullptr;
  TEdit* Dybde_a2 = nullptr;

  QLabel* Label7 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label17 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label16 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label13 = nullptr;
  TResultBox* Vinkel_B1 = nullptr;
  TResultBox* Vinkel_C1 = nullptr;
  TResultBox* Bredde_d1 = nullptr;
  TResultBox* Vinkel_B2 = nullptr;
  TResultBox* Vinkel_C2 = nullptr;
  TResultBox* Bredde_d2 = nullptr;
  TResultBox* Sker_c = nullptr;
  TResultBox* SandVinkel = nullptr;

  // The four fields in tab order, and the eight boxes in the order written:
  // the order of the inputs and the results in the figure table.
  std::array<TEdit*, kInputCount> Fields() const { return {Vinkel_A, Hojde_b, Dybde_a1, Dybde_a2}; }
  std::array<TResultBox*, kResultCount> ResultBoxes() const {
    return {Vinkel_B1, Vinkel_C1, Bredde_d1, Vinkel_B2, Vinkel_C2, Bredde_d2, Sker_c, SandVinkel};
  }

  // Handlers. They may throw FloatFault; the window runs them through
  // Application->Handle().
  void FormActivate(QObject* Sender);
  void Vinkel_AExit(QObject* Sender);
  void Hojde_bExit(QObject* Sender);
  void Dybde_a1Exit(QObject* Sender);
  void Dybde_a2Exit(QObject* Sender);

  // Menu commands.
  void Print1Click(QObject* Sender);
  void CutSheet1Click(QObject* Sender);
  void Exit1Click(QObject* Sender);
  void Readme1Click(QObject* Sender);
  void Contents1Click(QObject* Sender);
  void VisitWebsite1Click(QObject* Sender);
  void About1Click(QObject* Sender);

  // F1: the help topic of the focus widget or its nearest parent that has one.
  void HelpRequest();

  // Prints the client area on one page of the printer at its on-screen size;
  // false when the printer cannot be opened for printing.
  bool Print(QPagedPaintDevice& printer);

  // Four field texts to eight result texts, or the refusal message; writes
  // nothing until all eight results exist. A fault is thrown on.
  void Recalculate();

  // The check that leaving the field runs, then the recalculation; true when
  // the results now belong to the four field texts. Enter in a field, Print
  // and Cut sheet run it. A refusal shows its message and puts the focus back
  // in the field.
  bool CheckAndRecalculate(TEdit* field);
  // The field that has the focus in this window, or had it last.
  TEdit* ActiveField() const { return activeField_; }

  // Whether the field texts still are the texts the results were computed from.
  bool ResultsCurrent() const;
  // The four inputs the results came from and the eight results, as
  // NAME<TAB>TEXT lines.
  QString AllResultsText() const;
  // The menu a right-click on a result box opens: Copy, Copy all.
  void ShowResultMenu(TResultBox* box, const QPoint& globalPos);
  // Draws the explanatory drawing into Image1.
  void DrawDiagram();

  // Whether FormActivate has run.
  bool Activated() const { return activated_; }

  void FocusMoved(QWidget* from, QWidget* to);
  void FieldExit(TEdit* field, InputField which);
  // Runs the exit handler of the field; false when its check refused the value.
  bool RunExitCheck(TEdit* field);
  // Greys the results while a field text differs from the one they came from.
  void MarkStaleResults();
  void PutFocusBack(TEdit* field);
  TEdit* FieldOf(QWidget* widget) const;
  void BuildMenu();
  // Every caption whole in its place: one wider than its label takes the room
  // beside it, or is drawn smaller; an English caption always fits as it is.
  void FitCaptions();

  TEdit* activeField_ = nullptr;  // the field last entered
  bool inExit_ = false;           // an exit check is running
  bool activated_ = false;
  bool centred_ = false;
  bool refused_ = false;  // the last exit check refused its value
  // The sheet the results were computed from, with their field texts; not
  // computed before the first recalculation.
  JointSheet sheet_;
  std::optional<JobJoint> heldChoice_;  // only its kind and thicknesses are used
};

// The main window of the run, or nullptr.
extern TVantrelCalc* VantrelCalc;
