// One job as a document, apart from any window: the job's model and its undo
// stack, its file, whether it is saved, the recovery copy and the rules for
// ending. Views (the job list) show it and hand it the user's changes; every
// change goes through the undo stack, whose clean state says the job is saved.
//
// After every change a job with unsaved changes is written as the recovery copy
// (soon after, so a burst of changes writes once); saving or discarding the job
// removes it. Nothing else removes it: an ending that asks nothing (an end
// signal) or a document destroyed with unsaved changes leaves the job in it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include <QObject>
#include <QString>
#include <QTimer>

#include "calc/CutSheet.h"
#include "calc/FieldReading.h"
#include "calc/Figures.h"
#include "job/AtomicFile.h"
#include "job/Job.h"

class QUndoStack;
class JobModel;

class JobDocument : public QObject {
  Q_OBJECT

 public:
  explicit JobDocument(QObject* parent = nullptr);
  ~JobDocument() override;

  JobModel* Model() const { return model_; }
  QUndoStack* UndoStack() const { return undo_; }
  const Job& job() const;
  // The job's own file, "" for a job never saved.
  const QString& Path() const { return path_; }
  bool Unsaved() const;
  // The job's title, else its file's name, else "Untitled job".
  QString DisplayName() const;

  // The changes, each one a step to undo.
  void InsertJoint(int row, const JobJoint& joint);
  void RemoveJoint(int row);
  void MoveJoint(int from, int to);
  // `what` names the change (Rename, Note, Replace...).
  void SetJoint(int row, const JobJoint& joint, const QString& what);
  // Made one line and cut to the title's length; typed edits of one word merge.
  void SetTitle(const QString& title);
  void SetLengths(LengthFormat lengths);
  void SetUnit(LengthUnit unit);
  // A person's edit of one of a joint's texts (A, b, a1, a2, t1, t2), read
  // with the window's marks and checked as its field checks it, or of its
  // kind (its name, "miter", "butt1", "butt2"). A text refused goes to
  // ShowError with the field's name and changes nothing: false.
  bool EditJoint(int row, Figure figure, const QString& text);
  // How a person's texts are read (edits and imports): the window's marks
  // (WindowMarks) unless set.
  std::optional<TextReading> Marks;
  TextReading Reading() const;

  // The files. None of them asks about unsaved changes: AskToLeave does.
  // A failure goes to ShowError and changes nothing.
  void New(LengthFormat lengths);
  bool Open(const QString& path);
  // To the job's file, or as AskSavePath says for a job never saved. When
  // another program has changed the file since it was opened or saved,
  // AskChangedFile says whether to overwrite it, save as or leave it.
  bool Save();
  bool SaveAs();
  // A file that may not be replaced (read-only, another user's...) is not
  // touched: AskSaveElsewhere is told why and says whether to save as.
  bool SaveTo(const QString& path);
  // A job from the recovery copy: shown with its changes unsaved.
  void Restore(Job job, const QString& path);
  // The cut list as CSV, or TSV when the name ends in .tsv; with each joint's
  // kind, thicknesses and cuts when any joint has a kind or a thickness.
  bool Export(const QString& path);
  // Joints from a batch, CSV or TSV file, added at the end as one step, read
  // with Reading(). Lines left out go to ShowWarning; an import refused whole
  // (nothing read, past the job's limits) to ShowError; one cancelled through
  // ImportProgress, or that adds nothing, changes nothing.
  bool Import(const QString& path);

  // Ending. Save / Discard / Cancel (through AskLeave) when the job has unsaved
  // changes; true when the job may go (saved, discarded, nothing unsaved).
  bool AskToLeave();
  // The program is ending: true when it may. After an end signal nothing is
  // asked and the recovery copy keeps the job; a discarded job leaves no copy.
  bool MayEnd();
  // Throws the unsaved changes away with their recovery copy.
  void Discard();
  static void EndSignalled(bool signalled = true);
  static bool IsEndSignalled() { return endSignalled_; }
  // Writes the recovery copy now when a write is waiting.
  void FlushRecovery();

  enum class Leave { Save, Discard, Cancel };
  // Where the document asks and tells; views put boxes here, tests stand-ins.
  std::function<Leave(const QString& name)> AskLeave;
  std::function<QString()> AskSavePath;
  std::function<void(const QString& message)> ShowError;
  std::function<void(const QString& message)> ShowWarning;
  enum class ChangedFile { Overwrite, SaveAs, Cancel };
  std::function<ChangedFile(const QString& path)> AskChangedFile;
  // True: save as.
  std::function<bool(const QString& message)> AskSaveElsewhere;
  // An import's progress: the bytes read and all of them; false cancels it.
  std::function<bool(std::size_t done, std::size_t total)> ImportProgress;

 signals:
  // Any change of the job, of its saved state or of its file.
  void changed();
  void pathChanged(const QString& path);
  // The joint a change touched, for a view to make current.
  void rowTouched(int row);
  // A file opened or saved (for the recent jobs).
  void fileUsed(const QString& path);

 private:
  void Put(Job job, const QString& path, bool saved, const FileState& state = {});
  void Changed();
  void WriteRecoveryNow();
  void Tell(const QString& message);

  JobModel* model_;
  QUndoStack* undo_;
  QString path_;
  FileState state_;  // the file's as it was opened or saved
  QTimer recoveryTimer_;
  bool putting_ = false;   // a job is being put in place: no change to record
  QString recoveryError_;  // the last failure to write the recovery copy, told once
  static bool endSignalled_;
};
