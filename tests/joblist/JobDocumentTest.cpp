// The job document with no window: undo and redo with their names, the title as
// typed, saving, the recovery copy and the ending questions.
#include <string>
#include <vector>

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <gtest/gtest.h>

#include "job/JobFile.h"
#include "job/Recovery.h"
#include "ui/JobDocument.h"
#include "ui/JobModel.h"

namespace {

JobJoint Joint(const std::string& name, const std::string& A) {
  JobJoint j;
  j.name = name;
  j.A = A;
  j.b = "30";
  j.a1 = "150";
  j.a2 = "150";
  return j;
}

std::vector<std::string> Names(const JobDocument& document) {
  std::vector<std::string> names;
  for (const JobJoint& j : document.job().joints) names.push_back(j.name);
  return names;
}

bool RecoveryExists() { return QFile::exists(QString::fromStdString(RecoveryPath())); }

bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 300 && !done(); ++i) QTest::qWait(10);
  return done();
}

class JobDocumentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    RemoveRecovery();
    document = std::make_unique<JobDocument>();
    document->ShowError = [this](const QString& m) { errors << m; };
    document->ShowWarning = [this](const QString& m) { errors << m; };
    document->AskLeave = [this](const QString& name) {
      asked << name;
      return leave;
    };
    document->AskSavePath = [this] { return savePath; };
  }
  void TearDown() override {
    document.reset();
    RemoveRecovery();
  }

  void ThreeJoints() {
    document->InsertJoint(0, Joint("Hip NE", "90"));
    document->InsertJoint(1, Joint("Hip NW", "45"));
    document->InsertJoint(2, Joint("Valley", "120"));
  }

  QTemporaryDir dir;
  std::unique_ptr<JobDocument> document;
  QStringList errors, asked;
  JobDocument::Leave leave = JobDocument::Leave::Cancel;
  QString savePath;
};

TEST_F(JobDocumentTest, UndoAndRedoNameTheChange) {
  QUndoStack* undo = document->UndoStack();
  std::unique_ptr<QAction> undoAction(undo->createUndoAction(nullptr, "Undo"));
  std::unique_ptr<QAction> redoAction(undo->createRedoAction(nullptr, "Redo"));
  ThreeJoints();
  EXPECT_EQ(undoAction->text(), "Undo Add joint");
  document->RemoveJoint(1);
  EXPECT_EQ(undoAction->text(), "Undo Remove joint");
  EXPECT_EQ(Names(*document), (std::vector<std::string>{"Hip NE", "Valley"}));
  undoAction->trigger();
  EXPECT_EQ(Names(*document), (std::vector<std::string>{"Hip NE", "Hip NW", "Valley"}));
  EXPECT_EQ(redoAction->text(), "Redo Remove joint");

  JobJoint renamed = document->job().joints[2];
  renamed.name = "Valley S";
  document->SetJoint(2, renamed, "Rename");
  EXPECT_EQ(undoAction->text(), "Undo Rename");
  document->SetLengths(LengthFormat::Inch16);
  EXPECT_EQ(undoAction->text(), "Undo Lengths");
  while (undo->canUndo()) undo->undo();
  EXPECT_TRUE(document->job().joints.empty());
  EXPECT_EQ(document->job().lengths, LengthFormat::Decimal);
  EXPECT_FALSE(document->Unsaved());
}

TEST_F(JobDocumentTest, AJointCarriedOnIsOneMoveAndDifferentJointsAreTwo) {
  ThreeJoints();
  const int before = document->UndoStack()->count();
  document->MoveJoint(0, 1);
  document->MoveJoint(1, 2);  // the same joint on down
  EXPECT_EQ(Names(*document), (std::vector<std::string>{"Hip NW", "Valley", "Hip NE"}));
  EXPECT_EQ(document->UndoStack()->count(), before + 1);
  document->MoveJoint(0, 1);  // another joint
  EXPECT_EQ(document->UndoStack()->count(), before + 2);
  document->UndoStack()->undo();
  document->UndoStack()->undo();
  EXPECT_EQ(Names(*document), (std::vector<std::string>{"Hip NE", "Hip NW", "Valley"}));
  // Carried back where it was: nothing left to undo of it.
  document->MoveJoint(0, 1);
  document->MoveJoint(1, 0);
  EXPECT_EQ(document->UndoStack()->count(), before);
}

TEST_F(JobDocumentTest, ATitleAsTypedIsOneStepAWordAndReachesTheRecoveryCopy) {
  const QString typed = "Garage roof";
  for (int n = 1; n <= typed.size(); ++n) document->SetTitle(typed.left(n));
  EXPECT_EQ(document->job().title, "Garage roof");
  EXPECT_EQ(document->UndoStack()->count(), 2);
  ASSERT_TRUE(WaitFor([] {
    const RecoveredJob found = ReadRecovery();
    return found.found && found.read.ok && found.read.job.title == "Garage roof";
  }));
  document->UndoStack()->undo();
  EXPECT_EQ(document->job().title, "Garage ");
  document->UndoStack()->undo();
  EXPECT_EQ(document->job().title, "");
  // Control characters go; the title keeps its length.
  document->SetTitle("Bay\twindow\n");
  EXPECT_EQ(document->job().title, "Baywindow");
  document->SetTitle(QString(int(kMaxJobTitleLength) + 5, QLatin1Char('x')));
  EXPECT_EQ(document->job().title.size(), kMaxJobTitleLength);
}

TEST_F(JobDocumentTest, SaveAndSaveAsMakeTheJobSavedAndRemoveTheCopy) {
  ThreeJoints();
  ASSERT_TRUE(WaitFor([] { return RecoveryExists(); }));
  QStringList used;
  QObject::connect(document.get(), &JobDocument::fileUsed, [&](const QString& p) { used << p; });

  // Never saved: Save asks for the file; a cancelled question saves nothing.
  EXPECT_FALSE(document->Save());
  EXPECT_TRUE(document->Unsaved());
  savePath = dir.filePath("roof.vantrel");
  EXPECT_TRUE(document->Save());
  EXPECT_FALSE(document->Unsaved());
  EXPECT_EQ(document->Path(), savePath);
  EXPECT_FALSE(RecoveryExists());
  const JobReadResult read = ReadJobFile(savePath.toStdString());
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_EQ(read.job, document->job());

  // Undone back past the saved state is unsaved again; redone to it, saved.
  document->UndoStack()->undo();
  EXPECT_TRUE(document->Unsaved());
  document->UndoStack()->redo();
  EXPECT_FALSE(document->Unsaved());

  // Save as a second file; a failed save says why and keeps the job as it was.
  document->RemoveJoint(0);
  savePath = dir.filePath("roof2.vantrel");
  EXPECT_TRUE(document->SaveAs());
  EXPECT_EQ(document->Path(), savePath);
  document->RemoveJoint(0);
  EXPECT_FALSE(document->SaveTo(dir.filePath("no such folder/x.vantrel")));
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("No such file or directory")) << errors[0].toStdString();
  EXPECT_TRUE(document->Unsaved());
  EXPECT_EQ(document->Path(), savePath);
  EXPECT_EQ(used, QStringList({dir.filePath("roof.vantrel"), savePath}));

  // Opened again: as saved.
  JobDocument other;
  ASSERT_TRUE(other.Open(savePath));
  EXPECT_EQ(Names(other), (std::vector<std::string>{"Hip NW", "Valley"}));
  EXPECT_FALSE(other.Unsaved());
}

TEST_F(JobDocumentTest, EndingAsksSaveDiscardOrCancel) {
  // Nothing unsaved: nothing asked.
  EXPECT_TRUE(document->MayEnd());
  EXPECT_TRUE(asked.isEmpty());

  document->SetTitle("Porch");
  document->InsertJoint(0, Joint("Hip", "90"));
  document->FlushRecovery();
  ASSERT_TRUE(RecoveryExists());
  leave = JobDocument::Leave::Cancel;
  EXPECT_FALSE(document->MayEnd());
  EXPECT_EQ(asked, QStringList({"Porch"}));
  EXPECT_TRUE(document->Unsaved());
  EXPECT_TRUE(RecoveryExists());

  leave = JobDocument::Leave::Save;
  savePath = dir.filePath("porch.vantrel");
  EXPECT_TRUE(document->MayEnd());
  EXPECT_FALSE(document->Unsaved());
  EXPECT_TRUE(QFile::exists(savePath));
  EXPECT_FALSE(RecoveryExists());

  document->RemoveJoint(0);
  document->FlushRecovery();
  ASSERT_TRUE(RecoveryExists());
  leave = JobDocument::Leave::Discard;
  EXPECT_TRUE(document->MayEnd());
  EXPECT_FALSE(RecoveryExists());
  // Nothing is written again on the way out.
  document.reset();
  EXPECT_FALSE(RecoveryExists());
}

// After an end signal nothing is asked, and neither ending nor the document
// going removes the copy: it holds the unsaved job.
TEST_F(JobDocumentTest, AnEndSignalAndTheDocumentGoingKeepTheCopy) {
  ThreeJoints();  // the copy's timer has not run yet
  JobDocument::EndSignalled();
  const bool mayEnd = document->MayEnd();
  JobDocument::EndSignalled(false);
  EXPECT_TRUE(mayEnd);
  EXPECT_TRUE(asked.isEmpty());
  document.reset();
  const RecoveredJob found = ReadRecovery();
  ASSERT_TRUE(found.found);
  ASSERT_TRUE(found.read.ok) << found.read.message;
  EXPECT_EQ(found.read.job.joints.size(), 3u);

  // A document destroyed with a write waiting writes it.
  RemoveRecovery();
  document = std::make_unique<JobDocument>();
  document->InsertJoint(0, Joint("Hip", "90"));
  document.reset();
  ASSERT_TRUE(ReadRecovery().found);
  EXPECT_EQ(ReadRecovery().read.job.joints, std::vector<JobJoint>{Joint("Hip", "90")});
}

TEST_F(JobDocumentTest, RestoreShowsTheJobUnsavedAndImportIsOneStep) {
  Job job;
  job.title = "Bay";
  job.joints = {Joint("Left", "135")};
  document->Restore(job, "/home/kim/bay.vantrel");
  EXPECT_TRUE(document->Unsaved());
  EXPECT_EQ(document->Path(), "/home/kim/bay.vantrel");
  EXPECT_EQ(document->job(), job);
  EXPECT_FALSE(document->UndoStack()->canUndo());

  const QString lines = dir.filePath("lines.txt");
  QFile input(lines);
  ASSERT_TRUE(input.open(QIODevice::WriteOnly));
  input.write("90 30 150 150\n120\t30\t150\t75\n");
  input.close();
  EXPECT_TRUE(document->Import(lines));
  EXPECT_EQ(document->job().joints.size(), 3u);
  EXPECT_EQ(document->UndoStack()->count(), 1);
  document->UndoStack()->undo();
  EXPECT_EQ(document->job(), job);
  // A file with nothing to take adds no step.
  QFile empty(dir.filePath("empty.txt"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  document->Import(empty.fileName());
  EXPECT_EQ(document->job(), job);
  EXPECT_EQ(document->UndoStack()->count(), 1);
}

}  // namespace
