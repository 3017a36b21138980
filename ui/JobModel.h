// The rows of the job list: one row per joint of a job, with its name, its four
// texts, its figures in the job's lengths choice, its kind and thicknesses and
// each leg's cut (JointRow's cells), and its note. A joint that is refused or
// faults shows its message in its first figure column.
//
// The model holds the job and changes it only through the primitives below,
// which the job list's undo commands call; nothing here keeps a history.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QValidator>

#include "calc/FieldReading.h"
#include "calc/Figures.h"
#include "job/Job.h"

class JobModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The columns: the name, every figure of the figure table in its order, the note.
  static constexpr int kNameColumn = 0;
  static constexpr int kFirstFigureColumn = 1;
  static constexpr int kNoteColumn = kFirstFigureColumn + int(kAllFigureCount);
  static constexpr int kColumnCount = kNoteColumn + 1;
  // The column of the first result, where a refused joint's message stands.
  static constexpr int kMessageColumn = kFirstFigureColumn + int(kInputCount);
  static constexpr int ColumnOf(Figure figure) { return kFirstFigureColumn + int(PlaceOf(figure)); }
  // The figure a column shows, or nothing for the name and the note.
  static std::optional<Figure> FigureOf(int column);
  // The columns a person edits in place: the name, the four texts, the kind, the thicknesses.
  static bool Editable(int column);

  explicit JobModel(QObject* parent = nullptr);
  ~JobModel() override;

  const Job& job() const { return job_; }
  const JobJoint& joint(int row) const { return job_.joints[std::size_t(row)]; }
  int count() const { return int(job_.joints.size()); }

  // The whole job anew (a job opened, restored or begun).
  void SetJob(Job job);
  void InsertJoints(int row, const std::vector<JobJoint>& joints);
  void RemoveJoints(int row, int count);
  // The joint at `from` goes to stand at `to` (a place among the others).
  void MoveJoint(int from, int to);
  void SetJoint(int row, const JobJoint& joint);
  void SetTitle(const std::string& title);
  void SetLengths(LengthFormat lengths);
  void SetUnit(LengthUnit unit);

  // The joint's message when it is refused or faults, else "".
  QString Message(int row) const;
  // A figure's text as the row shows it ("" for a refused joint).
  QString FigureCell(int row, Figure figure) const;

  // Renaming in place asks the job list, which keeps the history.
  std::function<void(int row, const std::string& name)> OnRename;
  // So does an edit in place of a text (A, b, a1, a2, t1, t2) or of the kind
  // (its name: "miter", "butt1", "butt2"), which is checked first.
  std::function<void(int row, Figure figure, const QString& text)> OnEdit;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

  // Dragging a row moves the joint (through OnMove, so it can be undone).
  std::function<void(int from, int to)> OnMove;
  Qt::DropActions supportedDropActions() const override;
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QModelIndexList& indexes) const override;
  bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                    const QModelIndex& parent) override;

 signals:
  void titleChanged();
  void lengthsChanged();
  void unitChanged();
  // The joint an undo command has just changed, moved or put back (for the
  // views to make current).
  void jointTouched(int row);

 private:
  // A joint's figure texts, made when first shown and dropped when the joint
  // or the lengths choice changes.
  struct Cells {
    QString message;
    std::array<QString, kAllFigureCount> figures;
  };
  const Cells& CellsOf(int row) const;

  Job job_;
  mutable std::vector<std::unique_ptr<Cells>> cells_;
};

// A figure's head in the table and on its printed page: the letters as they
// are, the figures named in words (TrueAngle, Miter1, ...) in the language.
QString FigureHead(const FigureRow& figure);

// A joint kind as the job list shows it: "Mitred", "Leg 1 butts", "Leg 2 butts" in the language.
QString JointKindText(JointKind kind);

// A name as one line: control characters (TAB, line breaks, DEL, ...) go.
QString OneLineName(const QString& text);

// The editor's side of the same rule: a text with a control character is not taken.
class OneLineValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& position) const override;
};
