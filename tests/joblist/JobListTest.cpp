#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "job/CutList.h"
#include "job/JobFile.h"
#include "job/Recovery.h"
#include "ui/CutSheet.h"
#include "ui/JobList.h"
#include "ui/JobModel.h"
#include "ui/Remembered.h"
#include "platform/qt/Language.h"

namespace {

// The results of the fields' first texts (90, 30, 150, 150) and of angle 45.
const QStringList kDefaults = {"11.31", "45.56", "152.97", "11.31", "45.56", "152.97", "214.24", "164.06"};
const QStringList kAngle45 = {"11.31", "22.90", "152.97", "11.31", "22.90", "152.97", "393.12", "159.12"};

JobJoint Joint(const std::string& name, const std::string& A, const std::string& note = "") {
  JobJoint j;
  j.name = name;
  j.A = A;
  j.b = "30";
  j.a1 = "150";
  j.a2 = "150";
  j.note = note;
  return j;
}

std::vector<std::string> Names(const JobModel& model) {
  std::vector<std::string> names;
  for (const JobJoint& j : model.job().joints) names.push_back(j.name);
  return names;
}

// Clicks a button of the next message box, by its standard button or its text.
void AnswerNextBox(QMessageBox::StandardButton which, QString* text = nullptr) {
  OnNextModal([which, text](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    if (text) *text = box->text();
    box->button(which)->click();
  });
}

class JobListTest : public ShownWindowFixture {
 protected:
  void SetUp() override {
    ShownWindowFixture::SetUp();
    ASSERT_TRUE(dir_.isValid());
    jobs = JobListOf(w);
    ASSERT_NE(jobs, nullptr);
    model = jobs->Model();
    jobs->AskText = [this](const QString&, const QString&, QString& text, bool) {
      offered << text;
      if (answers.empty()) return false;
      text = answers.takeFirst();
      return true;
    };
    jobs->AskSavePath = [this] { return savePath; };
  }

  // A job of three joints, as a file would give it.
  void ShowThree() {
    Job job;
    job.title = "Roof";
    job.joints = {Joint("Hip NE", "90"), Joint("Hip NW", "45"), Joint("Valley", "120")};
    const QString path = dir_.filePath("three.vantrel");
    ASSERT_TRUE(SaveJobFile(path.toStdString(), job).ok);
    ASSERT_TRUE(jobs->OpenJob(path));
    ASSERT_EQ(model->count(), 3);
  }

  void Select(int row) {
    jobs->Table()->setFocus();
    jobs->Table()->setCurrentIndex(model->index(row, JobModel::kNameColumn));
  }

  QStringList ResultCells(int row) const {
    QStringList r;
    for (const FigureRow& f : FiguresIn(FigureGroup::Result)) r << model->FigureCell(row, f.figure);
    return r;
  }

  bool RecoveryExists() const { return QFile::exists(QString::fromStdString(RecoveryPath())); }

  QTemporaryDir dir_;
  JobList* jobs = nullptr;
  JobModel* model = nullptr;
  QStringList answers;  // what the name and note boxes answer, in turn
  QStringList offered;  // what they offered
  QString savePath;
};

TEST_F(JobListTest, AddTakesTheCalculatorsJointAfterItsCheck) {
  // A text typed and not yet left is checked and recalculated first, as Print does.
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "45");
  answers = {"Hip\tNE"};
  jobs->AddButton->click();
  ASSERT_EQ(model->count(), 1);
  EXPECT_EQ(offered, QStringList({"Joint 1"}));
  EXPECT_EQ(Results(), kAngle45);
  const JobJoint& added = model->joint(0);
  EXPECT_EQ(added.name, "HipNE");  // one line: the TAB cannot stand in a name
  EXPECT_EQ(added.Texts(), (std::array<std::string_view, 4>{"45", "30,00", "150,00", "150,00"}));
  EXPECT_EQ(ResultCells(0), kAngle45);
  EXPECT_TRUE(jobs->Unsaved());
  EXPECT_TRUE(jobs->windowTitle().contains("[*]"));
  EXPECT_TRUE(jobs->isWindowModified());

  // The next offer is the next free number; cancelling the name adds nothing.
  jobs->AddButton->click();
  EXPECT_EQ(offered.last(), "Joint 2");
  EXPECT_EQ(model->count(), 1);

  // A refused field adds nothing: its message, and the focus back in the field.
  ShowAndActivate();
  TypeInto(Child<TEdit>(w, "Vinkel_A"), "0");
  answers = {"never"};
  SeenMessage seen;
  CloseNextMessageBox(seen);
  jobs->AddButton->click();
  EXPECT_TRUE(seen.seen);
  EXPECT_EQ(model->count(), 1);
}

TEST_F(JobListTest, EnterOpensTheJointInTheCalculator) {
  ShowThree();
  jobs->ShowList();
  Select(1);
  MarkResults();
  QTest::keyClick(jobs->Table(), Qt::Key_Return);
  EXPECT_EQ(FieldTexts(), QStringList({"45", "30", "150", "150"}));
  EXPECT_EQ(Results(), kAngle45);

  // A double-click does the same.
  Select(0);
  const QModelIndex first = model->index(0, JobModel::kFirstFigureColumn);
  QWidget* viewport = jobs->Table()->viewport();
  const QPoint at = jobs->Table()->visualRect(first).center();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  EXPECT_EQ(FieldTexts(), QStringList({"90", "30", "150", "150"}));
  EXPECT_EQ(Results(), kDefaults);
}

TEST_F(JobListTest, RenameMoveRemoveAndTheirUndo) {
  ShowThree();
  jobs->ShowList();
  ASSERT_TRUE(WaitFor([&] { return jobs->isActiveWindow(); }));
  EXPECT_FALSE(jobs->Unsaved());

  // F2 renames in place.
  Select(2);
  QTest::keyClick(jobs->Table(), Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, jobs->Table());

  QTest::keySequence(editor, QKeySequence::SelectAll);
  QTest::keyClicks(editor, "Valley S");
  QTest::keyClick(editor, Qt::Key_Return);
  // The editor hands its text over from the loop.
  ASSERT_TRUE(WaitFor([&] { return jobs->UndoStack()->count() == 1; }));
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"Hip NE", "Hip NW", "Valley S"}));
  // A name given with control characters keeps one line.
  model->setData(model->index(0, JobModel::kNameColumn), QStringLiteral("Hip\nN\x1b"
                                                                        "E"));
  EXPECT_EQ(model->joint(0).name, "HipNE");

  // Alt+Down moves the current joint down; the figures go with it.
  Select(0);
  QTest::keyClick(jobs->Table(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"Hip NW", "HipNE", "Valley S"}));
  EXPECT_EQ(ResultCells(0), kAngle45);
  EXPECT_EQ(jobs->Table()->currentIndex().row(), 1);

  // Dragging the first joint below the last.
  std::unique_ptr<QMimeData> drag(model->mimeData({model->index(0, 0)}));
  ASSERT_TRUE(model->dropMimeData(drag.get(), Qt::MoveAction, 3, 0, QModelIndex()));
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"HipNE", "Valley S", "Hip NW"}));

  // Delete removes the current joint.
  Select(0);
  QTest::keyClick(jobs->Table(), Qt::Key_Delete);
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"Valley S", "Hip NW"}));

  // Ctrl+Z takes the changes back one by one to the job as opened, which is
  // saved again; Ctrl+Shift+Z does them again.
  const std::vector<std::vector<std::string>> back = {
      {"HipNE", "Valley S", "Hip NW"},  {"Hip NW", "HipNE", "Valley S"}, {"HipNE", "Hip NW", "Valley S"},
      {"Hip NE", "Hip NW", "Valley S"}, {"Hip NE", "Hip NW", "Valley"},
  };
  for (const auto& names : back) {
    QTest::keyClick(jobs->Table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Names(*model), names);
  }
  EXPECT_FALSE(jobs->Unsaved());
  EXPECT_FALSE(jobs->isWindowModified());
  for (int i = 0; i < 5; ++i)
    QTest::keyClick(jobs->Table(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"Valley S", "Hip NW"}));
  EXPECT_TRUE(jobs->Unsaved());
}

TEST_F(JobListTest, DuplicateReplaceNoteTitleAndLengthsAreUndone) {
  ShowThree();
  const Job opened = model->job();
  Select(0);
  jobs->DuplicateButton->click();
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"Hip NE", "Hip NE", "Hip NW", "Valley"}));

  ShowAndActivate();
  TypeAndTab(Child<TEdit>(w, "Vinkel_A"), "45");
  Select(3);
  jobs->ReplaceButton->click();
  EXPECT_EQ(model->joint(3).name, "Valley");
  EXPECT_EQ(model->joint(3).A, "45");
  EXPECT_EQ(ResultCells(3), kAngle45);

  answers = {"Cut first\nthen fit"};
  jobs->NoteButton->click();
  EXPECT_EQ(model->joint(3).note, "Cut first\nthen fit");
  EXPECT_EQ(model->data(model->index(3, JobModel::kNoteColumn)).toString(), "Cut first...");

  jobs->SetTitle("Garage roof");
  EXPECT_TRUE(jobs->windowTitle().startsWith("Garage roof"));
  jobs->Lengths->setCurrentIndex(1);  // feet-inches to 1/16
  EXPECT_EQ(model->FigureCell(0, Figure::c), "17' 10-1/4\"");
  EXPECT_EQ(model->FigureCell(0, Figure::d1), "12' 9\"");
  EXPECT_EQ(model->FigureCell(0, Figure::A), "90");  // the texts as typed

  while (jobs->UndoStack()->canUndo()) jobs->UndoStack()->undo();
  EXPECT_EQ(model->job(), opened);
  EXPECT_EQ(jobs->Lengths->currentIndex(), 0);
  EXPECT_EQ(model->FigureCell(0, Figure::c), "214.24");
}

TEST_F(JobListTest, ARefusedJointShowsItsMessageInItsRow) {
  Job job;
  job.joints = {Joint("Too sharp", "0"), Joint("Unreadable", "9O")};
  jobs->InsertJoint(0, job.joints[0]);
  jobs->InsertJoint(1, job.joints[1]);
  for (int row : {0, 1}) {
    const QString message = model->Message(row);
    EXPECT_FALSE(message.isEmpty()) << row;
    EXPECT_EQ(model->data(model->index(row, JobModel::kMessageColumn)).toString(), message);
    EXPECT_EQ(model->FigureCell(row, Figure::c), "");
  }
  EXPECT_TRUE(model->Message(1).contains("9O")) << model->Message(1).toStdString();
}

TEST_F(JobListTest, SavedJobOpensAgainAsItWas) {
  ShowThree();
  Select(1);
  answers = {"Hip \"SW\" / 2", "Ridge end,\ttabbed"};
  jobs->AddButton->click();
  jobs->NoteButton->click();
  jobs->SetTitle("Garage roof");
  jobs->Lengths->setCurrentIndex(2);
  const Job edited = model->job();
  ASSERT_EQ(edited.joints.size(), 4u);
  EXPECT_EQ(edited.joints[2].name, "Hip \"SW\" / 2");

  savePath = dir_.filePath("saved.vantrel");
  QTest::keyClick(jobs, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(jobs->Unsaved());
  EXPECT_EQ(jobs->Path(), savePath);
  EXPECT_FALSE(RecoveryExists());
  const JobReadResult read = ReadJobFile(savePath.toStdString());
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(read.job, edited);

  jobs->NewJob();
  EXPECT_EQ(model->count(), 0);
  ASSERT_TRUE(jobs->OpenJob(savePath));
  EXPECT_EQ(model->job(), edited);
  EXPECT_EQ(jobs->Lengths->currentIndex(), 2);
  EXPECT_EQ(JobList::RecentJobs().first(), savePath);

  // A file that cannot be read says so and leaves the job shown as it was.
  const QString bad = dir_.filePath("bad.vantrel");
  QFile file(bad);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{\"format\": \"vantrel-job\", \"version\": 1, \"joints\": [");
  file.close();
  SeenMessage seen;
  CloseNextMessageBox(seen);
  EXPECT_FALSE(jobs->OpenJob(bad));
  EXPECT_TRUE(seen.text.contains(bad)) << seen.text.toStdString();
  EXPECT_EQ(model->job(), edited);
}

TEST_F(JobListTest, AFailedSaveSaysWhyAndKeepsTheJobUnsaved) {
  jobs->InsertJoint(0, Joint("Hip", "90"));
  savePath = dir_.filePath("no such folder/job.vantrel");
  SeenMessage seen;
  CloseNextMessageBox(seen);
  EXPECT_FALSE(jobs->SaveJob());
  EXPECT_TRUE(seen.seen);
  EXPECT_TRUE(seen.text.contains("No such file or directory")) << seen.text.toStdString();
  EXPECT_TRUE(jobs->Unsaved());
  EXPECT_TRUE(jobs->Path().isEmpty());
}

TEST_F(JobListTest, EndingWithUnsavedChangesAsks) {
  jobs->InsertJoint(0, Joint("Hip", "90"));
  ASSERT_TRUE(WaitFor([&] { return RecoveryExists(); }));

  // Cancel keeps the program running with the job as it was.
  QString asked;
  AnswerNextBox(QMessageBox::Cancel, &asked);
  Child<QAction>(w, "Exit1")->trigger();
  EXPECT_TRUE(asked.contains("unsaved")) << asked.toStdString();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(app_->Terminated());
  EXPECT_TRUE(jobs->Unsaved());

  // Save saves, then ends.
  savePath = dir_.filePath("ended.vantrel");
  AnswerNextBox(QMessageBox::Save);
  w->close();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(app_->Terminated());
  const JobReadResult read = ReadJobFile(savePath.toStdString());
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(read.job.joints, model->job().joints);
  EXPECT_FALSE(RecoveryExists());
}

TEST_F(JobListTest, DiscardEndsAndForgetsTheRecoveryCopy) {
  jobs->InsertJoint(0, Joint("Hip", "90"));
  ASSERT_TRUE(WaitFor([&] { return RecoveryExists(); }));
  AnswerNextBox(QMessageBox::Discard);
  Child<QAction>(w, "Exit1")->trigger();
  EXPECT_TRUE(app_->Terminated());
  EXPECT_FALSE(RecoveryExists());
  // Nothing is written again on the way out.
  app_.reset();
  EXPECT_FALSE(RecoveryExists());
}

TEST_F(JobListTest, AnEndSignalAsksNothingAndKeepsTheJobForRecovery) {
  jobs->InsertJoint(0, Joint("Hip", "90"));
  // Ending before the copy's timer has run: it is written on the way out.
  JobList::EndSignalled();
  w->close();
  JobList::EndSignalled(false);
  EXPECT_TRUE(app_->Terminated());
  const RecoveredJob found = ReadRecovery();
  ASSERT_TRUE(found.found);
  ASSERT_TRUE(found.read.ok) << found.read.message;
  EXPECT_EQ(found.read.job.joints, std::vector<JobJoint>{Joint("Hip", "90")});
}

// A start that finds a recovery copy: the copy is there before the window is
// made, and is looked for at the window's first activation.
class RecoveryTest : public WindowFixture {
 protected:
  void StartWith(const Job& job, const std::string& jobPath) {
    TearDown();
    ASSERT_TRUE(WriteRecovery(job, jobPath).ok);
    SetUp();
  }
};

TEST_F(RecoveryTest, RestoreGivesBackExactlyTheKeptJoints) {
  Job job;
  job.title = "Bay window";
  job.lengths = LengthFormat::Inch32;
  job.joints = {Joint("Left", "135", "first\nsecond"), Joint("Right", "9O")};
  StartWith(job, "/home/kim/bay.vantrel");

  QString offer;
  OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    offer = box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == "Restore") b->click();
  });
  // The restored job comes up in its list, which takes the focus.
  w->show();
  w->activateWindow();
  JobList* jobs = JobListOf(w);
  ASSERT_TRUE(WaitFor([&] { return jobs->Model()->count() == 2; }));
  EXPECT_TRUE(offer.contains("Bay window")) << offer.toStdString();
  EXPECT_EQ(jobs->Model()->job(), job);
  EXPECT_EQ(jobs->Path(), "/home/kim/bay.vantrel");
  EXPECT_TRUE(jobs->Unsaved());
  EXPECT_TRUE(jobs->isVisible());
}

TEST_F(RecoveryTest, DiscardRemovesTheCopy) {
  Job job;
  job.joints = {Joint("Left", "135")};
  StartWith(job, "");
  AnswerNextBox(QMessageBox::Discard);
  ShowAndActivate();
  JobList* jobs = JobListOf(w);
  ASSERT_TRUE(WaitFor([&] { return !QFile::exists(QString::fromStdString(RecoveryPath())); }));
  EXPECT_EQ(jobs->Model()->count(), 0);
  EXPECT_FALSE(jobs->Unsaved());
}

// The lengths choices of the cut sheet and of the job list outlast the run.
TEST_F(RecoveryTest, LengthsChoicesAreRemembered) {
  ShowAndActivate();
  JobList* jobs = JobListOf(w);
  jobs->Lengths->setCurrentIndex(2);
  {
    TCutSheet sheet(SheetFromTexts({"90", "30", "150", "150"}), w);
    sheet.Lengths->setCurrentIndex(1);
  }
  // The next run.
  TCutSheet::LengthChoice = LengthFormat::Decimal;
  TearDown();
  SetUp();
  EXPECT_EQ(TCutSheet::LengthChoice, LengthFormat::Inch16);
  EXPECT_EQ(JobListOf(w)->Model()->job().lengths, LengthFormat::Inch32);
  EXPECT_EQ(JobListOf(w)->Lengths->currentIndex(), 2);
}

// The program block's way: the File menu's job items from the start, the list
// itself made when first needed.
class LaterJobListTest : public WindowFixture {
 protected:
  void SetUp() override { Start(false); }
  // The window as the program block makes it (later) or as AddJobList does.
  void Start(bool listAtOnce) {
    app_ = std::make_unique<TApplication>();
    app_->Title = QStringLiteral("Tervalo Vantrel");
    app_->CreateForm(VantrelCalc);
    if (listAtOnce)
      AddJobList(VantrelCalc);
    else
      AddJobItems(VantrelCalc);
    w = VantrelCalc;
  }
  void StartAgain(bool listAtOnce) {
    TearDown();
    Start(listAtOnce);
  }
  // Every item of the File menu: name, text and key.
  QStringList FileItems() const {
    QStringList items;
    for (QAction* a : w->FileMenu()->actions())
      items << a->objectName() + QLatin1Char('|') + (a->isSeparator() ? QStringLiteral("-") : a->text()) +
                   QLatin1Char('|') + a->shortcut().toString();
    return items;
  }
  // Lets the posted work after the first activation run.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QTest::qWait(20);
  }
};

TEST_F(LaterJobListTest, TheMenuIsTheSameAndTheListComesWithItsFirstUse) {
  const QStringList later = FileItems();
  ShowAndActivate();
  Settle();
  // No recovery copy: nothing at the first activation needs the list.
  EXPECT_EQ(JobListOf(w), nullptr);
  StartAgain(true);
  EXPECT_EQ(later, FileItems());
  StartAgain(false);
  ShowAndActivate();

  // Job list.. makes the list and shows it, with the menu's items as its own;
  // the file keys work in its window too.
  QAction* show = w->findChild<QAction*>(QStringLiteral("JobList1"));
  ASSERT_NE(show, nullptr);
  show->trigger();
  JobList* jobs = JobListOf(w);
  ASSERT_NE(jobs, nullptr);
  EXPECT_TRUE(WaitFor([&] { return jobs->isVisible(); }));
  EXPECT_EQ(jobs->JobListAction, show);
  EXPECT_EQ(jobs->OpenJobAction, w->findChild<QAction*>(QStringLiteral("OpenJob1")));
  EXPECT_EQ(jobs->RecentMenu, w->findChild<QMenu*>(QStringLiteral("RecentJobs1")));
  for (const char* name : {"OpenJob1", "SaveJob1", "SaveJobAs1"})
    EXPECT_TRUE(jobs->actions().contains(w->findChild<QAction*>(QLatin1String(name)))) << name;
  // Made once: the next command takes the same list.
  w->findChild<QAction*>(QStringLiteral("NewJob1"))->trigger();
  EXPECT_EQ(TakeJobList(w), jobs);
  EXPECT_EQ(w->findChildren<JobList*>().size(), 1);
}

TEST_F(LaterJobListTest, ARecoveryCopyIsOfferedAtTheFirstActivationAndOnlyThen) {
  Job job;
  job.title = "Porch";
  job.joints = {Joint("Left", "135"), Joint("Right", "45")};
  TearDown();
  ASSERT_TRUE(WriteRecovery(job, "").ok);
  Start(false);
  int offers = 0;
  QString offer;
  OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    ++offers;
    offer = box->text();
    for (QAbstractButton* b : box->buttons())
      if (b->text() == "Restore") b->click();
  });
  EXPECT_EQ(JobListOf(w), nullptr);
  w->show();
  w->activateWindow();
  ASSERT_TRUE(WaitFor([&] { return JobListOf(w) && JobListOf(w)->Model()->count() == 2; }));
  JobList* jobs = JobListOf(w);
  EXPECT_TRUE(offer.contains("Porch")) << offer.toStdString();
  EXPECT_EQ(jobs->Model()->job(), job);
  EXPECT_TRUE(jobs->Unsaved());
  // Another activation asks nothing more.
  w->activateWindow();
  Settle();
  EXPECT_EQ(offers, 1);
}

// A job file dropped on the main window before the list exists opens in a
// list made for it.
TEST_F(LaterJobListTest, AJobDroppedOnTheWindowMakesTheList) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Job job;
  job.joints = {Joint("Ridge", "120")};
  const QString path = dir.filePath("ridge.vantrel");
  ASSERT_TRUE(SaveJobFile(path.toStdString(), job).ok);
  ShowAndActivate();
  Settle();
  ASSERT_EQ(JobListOf(w), nullptr);
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  // On a field, as the user most often drops it.
  TEdit* field = WindowFields(w)[1];
  const QPointF at(field->width() / 2.0, field->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  enter.ignore();
  QApplication::sendEvent(field, &enter);
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  drop.ignore();
  QApplication::sendEvent(field, &drop);
  ASSERT_TRUE(WaitFor([&] { return JobListOf(w) && JobListOf(w)->Model()->count() == 1; }));
  EXPECT_EQ(JobListOf(w)->Path(), path);
  EXPECT_EQ(FieldTexts().front(), "120");
}

}  // namespace

// File > Export.. writes the cut list the command line's --csv writes, TSV by
// the name; File > Import cut list.. adds a file's joints at the end as one step
// to undo, and names the lines it could not take.
TEST_F(JobListTest, ExportAndImportTheCutList) {
  ShowThree();
  const QString csv = dir_.filePath("roof.csv");
  jobs->AskExportPath = [&] { return csv; };
  jobs->ExportAction->trigger();
  QFile written(csv);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll().toStdString(), CutListTable(model->job(), ','));
  const QString tsv = dir_.filePath("roof.tsv");
  jobs->AskExportPath = [&] { return tsv; };
  jobs->ExportAction->trigger();
  QFile tabbed(tsv);
  ASSERT_TRUE(tabbed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(tabbed.readAll().startsWith("Name\tA\tb\ta1\ta2\tB1"));

  const QString lines = dir_.filePath("lines.txt");
  QFile input(lines);
  ASSERT_TRUE(input.open(QIODevice::WriteOnly));
  input.write("90 30 150 150\nnot a joint\n120\t30\t150\t75\n");
  input.close();
  jobs->AskImportPath = [&] { return lines; };
  SeenMessage seen;
  CloseNextMessageBox(seen);
  jobs->ImportAction->trigger();
  ASSERT_EQ(model->count(), 5);
  EXPECT_EQ(model->job().joints[3].name, "Line 1");
  EXPECT_EQ(model->job().joints[4].name, "Line 3");
  EXPECT_EQ(model->job().joints[4].a2, "75");
  EXPECT_TRUE(seen.text.contains("line 2")) << seen.text.toStdString();
  jobs->UndoButton->click();
  EXPECT_EQ(model->count(), 3);
}

// Undo and Redo are the stack's own actions on the platform's keys: their text
// names the change, and the buttons show it and run them.
TEST_F(JobListTest, UndoAndRedoNameTheChangeOnThePlatformsKeys) {
  ShowThree();
  EXPECT_EQ(jobs->UndoAction->shortcuts(), QKeySequence::keyBindings(QKeySequence::Undo));
  EXPECT_EQ(jobs->RedoAction->shortcuts(), QKeySequence::keyBindings(QKeySequence::Redo));
  EXPECT_FALSE(jobs->UndoButton->isEnabled());
  Select(1);
  jobs->RemoveButton->click();
  EXPECT_EQ(jobs->UndoAction->text(), "Undo Remove joint");
  EXPECT_EQ(jobs->UndoButton->toolTip(), "Undo Remove joint");
  EXPECT_TRUE(jobs->UndoButton->isEnabled());
  jobs->UndoButton->click();
  EXPECT_EQ(Names(*model), (std::vector<std::string>{"Hip NE", "Hip NW", "Valley"}));
  EXPECT_EQ(jobs->RedoAction->text(), "Redo Remove joint");
  EXPECT_EQ(jobs->RedoButton->toolTip(), "Redo Remove joint");

  // A title typed, not left, is a change of the job at once: one step a word.
  jobs->TitleEdit->setFocus();
  jobs->TitleEdit->selectAll();
  QTest::keyClicks(jobs->TitleEdit, "Porch roof");
  EXPECT_EQ(model->job().title, "Porch roof");
  EXPECT_EQ(jobs->UndoAction->text(), "Undo Title");
  jobs->UndoAction->trigger();
  EXPECT_EQ(jobs->TitleEdit->text(), "Porch ");
  jobs->UndoAction->trigger();
  EXPECT_EQ(jobs->TitleEdit->text(), "Roof");
}

// Add and Replace keep the cut sheet's kind and thicknesses with the joint (a
// mitre says nothing); the kind and the thicknesses are edited in place, a
// thickness read as the window reads it.
TEST_F(JobListTest, KindAndThicknessesComeFromTheSheetAndAreEditedInPlace) {
  SheetJointChoice sheet{JointKind::Butt2, QStringLiteral(" 22 "), QStringLiteral("32")};
  jobs->SheetChoice = [&] { return sheet; };
  answers = {"Fascia"};
  jobs->AddButton->click();
  ASSERT_EQ(model->count(), 1);
  EXPECT_EQ(model->joint(0).joint, "butt2");
  EXPECT_EQ(model->joint(0).t1, "22");
  EXPECT_EQ(model->joint(0).t2, "32");
  EXPECT_EQ(model->data(model->index(0, JobModel::ColumnOf(Figure::Joint))).toString(), "Leg 2 butts");
  sheet = {JointKind::Miter, {}, {}};
  Select(0);
  jobs->ReplaceButton->click();
  EXPECT_FALSE(model->joint(0).UsesJointKeys());
  EXPECT_EQ(jobs->UndoAction->text(), "Undo Replace");
  // A thickness the sheet holds that does not read adds nothing, and says why.
  sheet = {JointKind::Miter, QStringLiteral("1,200"), {}};
  answers = {"Other"};
  SeenMessage seen;
  CloseNextMessageBox(seen);
  jobs->AddButton->click();
  EXPECT_TRUE(seen.text.contains("1200") && seen.text.contains("1.2")) << seen.text.toStdString();
  EXPECT_EQ(model->count(), 1);

  // The kind's editor in the table: Leg 1 butts chosen and taken with Enter.
  QTableView* table = jobs->Table();
  const QModelIndex kind = model->index(0, JobModel::ColumnOf(Figure::Joint));
  table->setFocus();
  table->setCurrentIndex(kind);
  table->edit(kind);
  auto* box = qobject_cast<QComboBox*>(table->indexWidget(kind));
  ASSERT_NE(box, nullptr);
  box->setCurrentIndex(box->findData(QStringLiteral("butt1")));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_TRUE(WaitFor([&] { return model->joint(0).joint == "butt1"; }));
  EXPECT_EQ(jobs->UndoAction->text(), "Undo Joint kind");

  // A thickness typed: 1,200 in the English window is refused with both readings.
  const QModelIndex t1 = model->index(0, JobModel::ColumnOf(Figure::t1));
  table->setCurrentIndex(t1);
  table->edit(t1);
  auto* line = qobject_cast<QLineEdit*>(table->indexWidget(t1));
  ASSERT_NE(line, nullptr);
  line->setText(QStringLiteral("1,200"));
  SeenMessage refused;
  CloseNextMessageBox(refused);
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_TRUE(WaitFor([&] { return refused.seen; }));
  EXPECT_TRUE(refused.text.contains("1200") && refused.text.contains("1.2")) << refused.text.toStdString();
  EXPECT_EQ(model->joint(0).t1, "");
  EXPECT_EQ(jobs->UndoAction->text(), "Undo Joint kind");
  // The editor opens again with the text as typed.
  line = qobject_cast<QLineEdit*>(table->indexWidget(t1));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "1,200");
  line->setText(QStringLiteral("1200"));
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_TRUE(WaitFor([&] { return model->joint(0).t1 == "1200"; }));
  EXPECT_EQ(jobs->UndoAction->text(), "Undo Thicknesses");
  jobs->UndoAction->trigger();
  jobs->UndoAction->trigger();
  EXPECT_FALSE(model->joint(0).UsesJointKeys());
}

// The unit is chosen in the list and undone like any change; a template of a
// job without one is refused with a message that asks for it, and with one it
// prints through the print dialog.
TEST_F(JobListTest, UnitIsChosenAndPrintTemplateAsksForIt) {
  jobs->InsertJoint(0, Joint("Hip", "90"));
  SeenMessage seen;
  CloseNextMessageBox(seen);
  jobs->TemplateButton->click();
  EXPECT_TRUE(seen.text.contains("unit")) << seen.text.toStdString();

  jobs->Unit->setCurrentIndex(jobs->Unit->findText("mm"));
  EXPECT_EQ(model->job().unit, LengthUnit::Millimetre);
  EXPECT_EQ(jobs->UndoAction->text(), "Undo Unit");
  jobs->UndoAction->trigger();
  EXPECT_EQ(model->job().unit, LengthUnit::None);
  EXPECT_EQ(jobs->Unit->currentText(), "Not given");
  jobs->RedoAction->trigger();
  EXPECT_EQ(jobs->Unit->currentText(), "mm");

  const QString pdf = dir_.filePath("template.pdf");
  int dialogs = 0;
  w->Printer().OnExecute = [&](QPrinter& printer) {
    ++dialogs;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  };
  jobs->InsertJoint(1, Joint("Valley", "120"));
  Select(1);
  QString current;
  jobs->AskTemplateJoints = [&](const QString& name) -> std::optional<bool> {
    current = name;
    return true;
  };
  {
    MessageBoxWatch watch;
    jobs->TemplateButton->click();
    EXPECT_TRUE(watch.Texts().isEmpty()) << watch.Texts().join('\n').toStdString();
  }
  EXPECT_EQ(current, "Valley");
  EXPECT_EQ(dialogs, 1);
  QFile printed(pdf);
  ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
  EXPECT_TRUE(printed.read(5) == "%PDF-");
  // Cancelled at the question: nothing printed.
  jobs->AskTemplateJoints = [](const QString&) -> std::optional<bool> { return std::nullopt; };
  jobs->TemplateButton->click();
  EXPECT_EQ(dialogs, 1);
}

// The real boxes: a file another program changed asks Overwrite / Save as /
// Cancel; a read-only file says so and offers Save as. Cancel keeps both files.
TEST_F(JobListTest, SaveAsksAboutAChangedFileAndRefusesAReadOnlyOne) {
  ShowThree();
  const QString path = jobs->Path();
  jobs->InsertJoint(3, Joint("Ridge", "45"));
  ASSERT_EQ(QProcess::execute("/bin/sh", {"-c", "printf ' ' >> \"$0\"", path}), 0);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray theirs = file.readAll();
  file.close();

  QStringList buttons;
  QString text;
  OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), "ChangedFile");
    text = box->text();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    box->button(QMessageBox::Cancel)->click();
  });
  jobs->SaveJobAction->trigger();
  EXPECT_TRUE(text.contains("changed by another program")) << text.toStdString();
  EXPECT_TRUE(buttons.contains("Overwrite") && buttons.contains("Save as.."))
      << buttons.join(',').toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), theirs);
  file.close();
  EXPECT_TRUE(jobs->Unsaved());

  // Overwritten, then made read-only: the next Save says why.
  OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->findChild<QPushButton*>("Overwrite")->click();
  });
  ASSERT_TRUE(jobs->SaveJob());
  ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
  jobs->InsertJoint(0, Joint("Eave", "90"));
  text.clear();
  OnNextModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->objectName(), "CannotReplace");
    text = box->text();
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_FALSE(jobs->SaveJob());
  EXPECT_TRUE(text.contains("read-only") && text.contains(path)) << text.toStdString();
  EXPECT_TRUE(jobs->Unsaved());
  EXPECT_EQ(ReadJobFile(path.toStdString()).job.joints.size(), 4u);
}

// In the Danish window the marks are Danish: an import through the window and
// an edit in place refuse 1.500 with both readings, and 1,5 is read.
TEST_F(JobListTest, TheDanishWindowReadsImportsAndEditsWithItsMarks) {
  vantrel::InstallLanguage(QLocale(QLocale::Danish, QLocale::Denmark));
  EXPECT_EQ(vantrel::WindowMarks().decimal, ',');
  EXPECT_EQ(vantrel::WindowMarks().thousands, '.');
  const QString lines = dir_.filePath("lines.txt");
  QFile input(lines);
  ASSERT_TRUE(input.open(QIODevice::WriteOnly));
  input.write("90 1.500 2400 2400\n90 1,5 2400 2400\n");
  input.close();
  jobs->AskImportPath = [&] { return lines; };
  SeenMessage seen;
  CloseNextMessageBox(seen);
  jobs->ImportAction->trigger();
  ASSERT_EQ(model->count(), 1);
  EXPECT_EQ(model->joint(0).b, "1,5");
  EXPECT_TRUE(seen.text.contains("1500") && seen.text.contains("1,5")) << seen.text.toStdString();

  SeenMessage refused;
  CloseNextMessageBox(refused);
  model->setData(model->index(0, JobModel::ColumnOf(Figure::a1)), QStringLiteral("1.500"));
  EXPECT_TRUE(WaitFor([&] { return refused.seen; }));
  EXPECT_TRUE(refused.text.contains("1500") && refused.text.contains("1,5")) << refused.text.toStdString();
  EXPECT_EQ(model->joint(0).a1, "2400");
  vantrel::InstallLanguage(QLocale::c());
}
