// The changes of a job, one undo command each. Every command calls the
// model's own primitives and, once done or undone, says which joint it touched
// (JobModel::jointTouched). Their texts name the change in the Undo and Redo items.
#pragma once

#include <string>

#include <QUndoCommand>

#include "calc/CutSheet.h"
#include "job/Job.h"

class JobModel;

// A joint put in at its row, or taken out of it: one is the other undone.
class JointAtRowCommand : public QUndoCommand {
 protected:
  JointAtRowCommand(JobModel* model, int row, JobJoint joint);
  void PutIn();
  void TakeOut();

 private:
  JobModel* model_;
  int row_;
  JobJoint joint_;
};

class InsertJointCommand : public JointAtRowCommand {
 public:
  InsertJointCommand(JobModel* model, int row, JobJoint joint);
  void redo() override { PutIn(); }
  void undo() override { TakeOut(); }
};

class RemoveJointCommand : public JointAtRowCommand {
 public:
  RemoveJointCommand(JobModel* model, int row);
  void redo() override { TakeOut(); }
  void undo() override { PutIn(); }
};

// A joint carried on, as by several Alt+Down or a drag and a key after it, is
// one step: the moves of the joint just moved merge.
class MoveJointCommand : public QUndoCommand {
 public:
  static constexpr int kId = 1;
  MoveJointCommand(JobModel* model, int from, int to);
  void redo() override;
  void undo() override;
  int id() const override { return kId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  JobModel* model_;
  int from_;
  int to_;
};

// A joint's texts, kind, thicknesses, name or note, given whole; `text` names
// the change (Replace, Joint kind, Thicknesses, Note...).
class SetJointCommand : public QUndoCommand {
 public:
  SetJointCommand(JobModel* model, int row, JobJoint joint, const QString& text);
  void redo() override;
  void undo() override;

 private:
  JobModel* model_;
  int row_;
  JobJoint before_;
  JobJoint after_;
};

// The title as it is typed: the edits of one word merge, so a word is one step.
class SetTitleCommand : public QUndoCommand {
 public:
  static constexpr int kId = 2;
  SetTitleCommand(JobModel* model, std::string title);
  void redo() override;
  void undo() override;
  int id() const override { return kId; }
  bool mergeWith(const QUndoCommand* other) override;

 private:
  JobModel* model_;
  std::string before_;
  std::string after_;
};

class SetLengthsCommand : public QUndoCommand {
 public:
  SetLengthsCommand(JobModel* model, LengthFormat lengths);
  void redo() override;
  void undo() override;

 private:
  JobModel* model_;
  LengthFormat before_;
  LengthFormat after_;
};

// The unit of the job's lengths (a template needs it).
class SetUnitCommand : public QUndoCommand {
 public:
  SetUnitCommand(JobModel* model, LengthUnit unit);
  void redo() override;
  void undo() override;

 private:
  JobModel* model_;
  LengthUnit before_;
  LengthUnit after_;
};
