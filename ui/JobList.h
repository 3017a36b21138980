// The job list: the window beside the main window that shows one job document
// (JobDocument) and hands it the user's changes; the boxes the document asks
// with; the recovery offer at the first activation.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QPersistentModelIndex>
#include <QString>
#include <QWidget>

#include "calc/CutSheet.h"
#include "job/Job.h"
#include "ui/JobDocument.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QUndoStack;
class JobModel;
class TVantrelCalc;

// The cut sheet's joint kind and thickness texts as they stand, for a joint
// that goes into the job.
struct SheetJointChoice {
  JointKind kind = JointKind::Miter;
  QString t1;  // as typed; empty: none given
  QString t2;
};

class JobList : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, owned by the main window and shown by File > Job list..
  // A job file dropped on the main window opens here, unless the main window
  // takes its drops already (AddJobItems).
  explicit JobList(TVantrelCalc* calculator, bool takeCalculatorDrops = true);
  ~JobList() override;

  JobDocument* Document() const { return document_; }
  JobModel* Model() const { return document_->Model(); }
  QUndoStack* UndoStack() const { return document_->UndoStack(); }
  QTableView* Table() const { return table_; }
  // The job's own file, "" for a job never saved.
  const QString& Path() const { return document_->Path(); }
  bool Unsaved() const { return document_->Unsaved(); }
  // Undo and Redo, named by the change they take back or do again.
  QAction* UndoAction = nullptr;
  QAction* RedoAction = nullptr;

  // Asks about unsaved changes first (Save / Discard / Cancel), then reads the
  // job at `path` and shows it in the list, which comes to the front. False
  // when the user cancelled or the file cannot be read (a box says why); the
  // job shown before is then kept as it was.
  bool OpenJob(const QString& path);
  // Opens the job as one named on the command line (ui/JobOpening), from
  // Recent jobs or dropped on a window: the recovery offer first, then
  // OpenJob; the job's first joint goes into the calculator, as typed, and is
  // recalculated.
  bool OpenJobFromOutside(const QString& path);

  // The commands, each as its button or key runs it.
  void AddJoint();          // the calculator's joint, after its check; the name asked for
  void ReplaceJoint();      // the current joint's texts by the calculator's
  void OpenInCalculator();  // the current joint's texts into the four fields
  void RemoveJoint();       // the current joint
  void DuplicateJoint();    // a copy below the current joint
  void MoveJoint(int by);   // the current joint one up (-1) or down (+1)
  void RenameJoint();       // edit the name in place
  void EditNote();          // the current joint's note, in a box
  // The joint at `row` is the one in the calculator: the main window's title
  // names it while it is in the job (-1: none).
  void HoldJoint(int row);
  // The job joint the calculator holds (after Open in calculator), or null.
  const JobJoint* HeldJoint() const;
  // The same changes as the commands make, given their values (for scripts
  // of the window and the tests); each one can be undone.
  void InsertJoint(int row, const JobJoint& joint);
  void SetJoint(int row, const JobJoint& joint, const QString& what);
  void SetTitle(const QString& title);
  void SetLengths(LengthFormat lengths);
  void SetUnit(LengthUnit unit);

  // The cut sheet's kind and thicknesses, which Add and Replace keep with the
  // joint; the program block (or the main window) sets it. Unset: Add gives
  // today's mitre and Replace keeps the joint's own kind and thicknesses.
  std::function<SheetJointChoice()> SheetChoice;

  // Print template..: the full-size templates of the current joint or of all,
  // through the print dialog; refused with a message that asks for the unit
  // when the job has none.
  void PrintTemplateAsk();
  // Which joints: true for the current one only; false for all. Cancel: nullopt.
  // Tests put a stand-in here.
  std::function<std::optional<bool>(const QString& current)> AskTemplateJoints;

  // File commands. New, Open and ending ask first about unsaved changes.
  void NewJob();
  void OpenJobAsk();
  bool SaveJob();
  bool SaveJobAs();
  bool SaveJobTo(const QString& path);
  void ShowList();

  // Save / Discard / Cancel when the job has unsaved changes; true when the
  // job may go (saved, discarded, or nothing unsaved).
  bool AskToLeave();
  // The main window is closing: true when it may. An end signal before it
  // makes it ask nothing.
  bool MayEnd();
  static void EndSignalled(bool signalled = true) { JobDocument::EndSignalled(signalled); }

  // A recovery copy found at start: Restore or Discard.
  void OfferRecovery();
  // The recovery offer, made once: at the first activation, or before a job
  // named on the command line is opened, whichever comes first.
  void OfferRecoveryOnce();
  // The offer has been made without this list (there was no recovery copy).
  void MarkRecoveryOffered() { offered_ = true; }
  // Writes the recovery copy now when a write is waiting.
  void FlushRecovery() { document_->FlushRecovery(); }

  // The File menu's job items (ui/JobMenu).
  QAction* NewJobAction = nullptr;
  QAction* OpenJobAction = nullptr;
  QAction* SaveJobAction = nullptr;
  QAction* SaveJobAsAction = nullptr;
  QMenu* RecentMenu = nullptr;
  QAction* JobListAction = nullptr;
  QAction* PrintJobAction = nullptr;
  QAction* ExportAction = nullptr;
  QAction* ImportAction = nullptr;
  // File > Print job..: the cut list, and a cut sheet per joint when asked.
  void PrintJobAsk();
  // File > Export..: the cut list as CSV, or TSV when the name ends in .tsv.
  void ExportJob();
  // File > Import cut list..: joints from a batch, CSV or TSV file, added at the end.
  void ImportCutList();
  // Joints from the cut list at `path` (a file dropped here), added at the end.
  void ImportFrom(const QString& path);
  // The files opened or saved last, newest first (at most eight).
  static QStringList RecentJobs();

  // Where Open and Save as ask for a file; tests put stand-ins here.
  std::function<QString()> AskOpenPath;
  std::function<QString()> AskSavePath;
  std::function<QString()> AskExportPath;  // File > Export..: the file to write
  std::function<QString()> AskImportPath;  // File > Import cut list..: the file to read
  // Asks for a text (the new joint's name, a note) in a box: false when
  // cancelled. Tests put a stand-in here.
  std::function<bool(const QString& title, const QString& label, QString& text, bool multiline)> AskText;

  // Controls.
  QLineEdit* TitleEdit = nullptr;
  QComboBox* Lengths = nullptr;
  QComboBox* Unit = nullptr;  // not given, mm, cm, m, in
  QPushButton* AddButton = nullptr;
  QPushButton* ReplaceButton = nullptr;
  QPushButton* OpenButton = nullptr;
  QPushButton* RemoveButton = nullptr;
  QPushButton* DuplicateButton = nullptr;
  QPushButton* UpButton = nullptr;
  QPushButton* DownButton = nullptr;
  QPushButton* RenameButton = nullptr;
  QPushButton* NoteButton = nullptr;
  QPushButton* UndoButton = nullptr;
  QPushButton* RedoButton = nullptr;
  QPushButton* TemplateButton = nullptr;

 protected:
  // The main window's first activation (the recovery offer) and its closing.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int CurrentRow() const;
  void SelectRow(int row);
  // The four field texts of the calculator after its check and recalculation,
  // or false when it refused them.
  bool CalculatorTexts(JobJoint& joint);
  void Shown();
  void UpdateTitle();
  void UpdateButtons();
  QString OfferedName() const;
  void ShowHeldJoint();

  TVantrelCalc* calculator_;
  JobDocument* document_;
  JobModel* model_;
  QTableView* table_;
  bool offered_ = false;        // the recovery offer has been made
  QPersistentModelIndex held_;  // the joint in the calculator
  QString calculatorTitle_;     // the main window's title when it holds none
};

// Adds the job items to the main window's File menu and makes its job list.
JobList* AddJobList(TVantrelCalc* calculator);
// The same items, the job files dropped on the main window and the recovery
// offer at its first activation, with the job list made on first use: the
// program block's way, since a start's first paint needs none of the list.
void AddJobItems(TVantrelCalc* calculator);
// The main window's job list, or nullptr.
JobList* JobListOf(const TVantrelCalc* calculator);
// The main window's job list, made now when AddJobItems left it for later;
// nullptr when it has neither.
JobList* TakeJobList(TVantrelCalc* calculator);
