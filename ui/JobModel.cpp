/*
 * Shows one Job as a flat table, a row per joint, with the name first, then the figures in the
 * order of kFigureTable, then the note. The job is changed through SetJob, the insert, remove and
 * move methods and the setters, which tell the views. Edits and drops made in a view do not touch
 * the job here: setData and dropMimeData hand them to OnEdit, OnRename and OnMove. The figure
 * texts are worked out by CellsOf when first asked for and kept in cells_, which runs parallel to
 * job_.joints, so a change to one must be matched in the other.
 */
#include "ui/JobModel.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <QCoreApplication>
#include <QDataStream>
#include <QMimeData>

#include "calc/JointSheet.h"
#include "job/JobText.h"
#include "job/JointRow.h"
#include "platform/qt/Language.h"

namespace {

// The format of a dragged row: its row number as decimal text, written by mimeData and read back
// by dropMimeData.
constexpr const char* kRowMime = "application/x-vantrel-job-row";

QString Text(const std::string& text) { return QString::fromStdString(text); }

// The note as one line of the table: its first line, with "..." when more follows.
QString NoteCell(const std::string& note) {
  // A line break at the very end counts as more text: "oak" followed by an empty line gives
  // "oak...".
  const QString text = Text(note);
  const qsizetype end = text.indexOf(QLatin1Char('\n'));
  if (end < 0) return text;
  return text.left(end) + QStringLiteral("...");
}

// The heads of the figures that are words, not letters, for the catalogs'
// tool; which heads are words the figure table says (FigureRow::wordHead).
[[maybe_unused]] constexpr const char* kWordHeads[] = {
    QT_TRANSLATE_NOOP("JobModel", "TrueAngle"), QT_TRANSLATE_NOOP("JobModel", "Miter1"),
    QT_TRANSLATE_NOOP("JobModel", "Miter2"),    QT_TRANSLATE_NOOP("JobModel", "Bevel"),
    QT_TRANSLATE_NOOP("JobModel", "Joint"),     QT_TRANSLATE_NOOP("JobModel", "Bevel1"),
    QT_TRANSLATE_NOOP("JobModel", "Bevel2"),    QT_TRANSLATE_NOOP("JobModel", "Rip1"),
    QT_TRANSLATE_NOOP("JobModel", "Rip2"),
};

// Only marked here and translated where it is used; data() finds such cells again by comparing
// with the same translation.
constexpr const char* kNotFlatText = QT_TRANSLATE_NOOP("JobModel", "not flat");

// The figures whose cells are shown as they come from the row, without number formatting, and
// which can be edited; t1 and t2 count whatever their group is.
bool IsText(Figure figure) {
  const FigureGroup group = RowOf(figure).group;
  return group == FigureGroup::Input || figure == Figure::t1 || figure == Figure::t2;
}

}  // namespace

QString FigureHead(const FigureRow& figure) {
  if (figure.wordHead) return QCoreApplication::translate("JobModel", figure.name);
  return QString::fromLatin1(figure.name);
}

QString JointKindText(JointKind kind) { return vantrel::Translated("Figures", JointKindCaption(kind)); }

// Nothing for the name, the note and columns outside the table; kFirstFigureColumn is entry 0 of
// kFigureTable.
std::optional<Figure> JobModel::FigureOf(int column) {
  if (column < kFirstFigureColumn || column >= kNoteColumn) return std::nullopt;
  return kFigureTable[std::size_t(column - kFirstFigureColumn)].figure;
}

// The note is not edited in the table, and the calculated figures cannot be; of the figures only
// the texts and the joint kind can.
bool JobModel::Editable(int column) {
  if (column == kNameColumn) return true;
  const std::optional<Figure> figure = FigureOf(column);
  return figure && (IsText(*figure) || *figure == Figure::Joint);
}

// Control characters are dropped, not replaced by a space, so the text on both sides of one runs
// together.
QString OneLineName(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (const QChar c : text)
    if (!jobtext::IsControl(c.unicode())) out += c;
  return out;
}

// Invalid rather than Intermediate, so a line editor refuses the input that brings in a control
// character.
QValidator::State OneLineValidator::validate(QString& input, int&) const {
  for (const QChar c : input)
    if (jobtext::IsControl(c.unicode())) return Invalid;
  return Acceptable;
}

JobModel::JobModel(QObject* parent) : QAbstractTableModel(parent) {}
JobModel::~JobModel() = default;

void JobModel::SetJob(Job job) {
  beginResetModel();
  job_ = std::move(job);
  // Emptied before the resize, which by itself would keep the old job's texts for the rows both
  // jobs have.
  cells_.clear();
  cells_.resize(job_.joints.size());
  endResetModel();
  emit titleChanged();
  emit lengthsChanged();
  emit unitChanged();
}

// `row` may be from 0 to the joint count, the latter adding at the end. Qt wants the first and
// last new row: two joints at row 3 are announced as 3 to 4.
void JobModel::InsertJoints(int row, const std::vector<JobJoint>& joints) {
  if (joints.empty()) return;
  beginInsertRows(QModelIndex(), row, row + int(joints.size()) - 1);
  job_.joints.insert(job_.joints.begin() + row, joints.begin(), joints.end());
  // Empty slots for the new rows, filled by CellsOf when needed. They are moved in, as a
  // unique_ptr cannot be copied.
  std::vector<std::unique_ptr<Cells>> fresh(joints.size());
  cells_.insert(cells_.begin() + row, std::make_move_iterator(fresh.begin()),
                std::make_move_iterator(fresh.end()));
  endInsertRows();
}

// The rows from `row` to row + count - 1 must all exist; nothing here checks it.
void JobModel::RemoveJoints(int row, int count) {
  if (count <= 0) return;
  beginRemoveRows(QModelIndex(), row, row + count - 1);
  job_.joints.erase(job_.joints.begin() + row, job_.joints.begin() + row + count);
  cells_.erase(cells_.begin() + row, cells_.begin() + row + count);
  endRemoveRows();
}

// `to` is the row the joint has after the move. In A, B, C, D a move from 1 to 3 gives A, C, D, B,
// and Qt is told 4; a move from 3 to 1 gives A, D, B, C.
void JobModel::MoveJoint(int from, int to) {
  if (from == to) return;
  // Qt counts the destination before the move: below the joint it is one more.
  if (!beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to)) return;
  auto& joints = job_.joints;
  if (to > from) {
    std::rotate(joints.begin() + from, joints.begin() + from + 1, joints.begin() + to + 1);
    // The kept texts travel with their joint, so a move recalculates nothing.
    std::rotate(cells_.begin() + from, cells_.begin() + from + 1, cells_.begin() + to + 1);
  } else {
    std::rotate(joints.begin() + to, joints.begin() + from, joints.begin() + from + 1);
    std::rotate(cells_.begin() + to, cells_.begin() + from, cells_.begin() + from + 1);
  }
  endMoveRows();
}

void JobModel::SetJoint(int row, const JobJoint& joint) {
  job_.joints[std::size_t(row)] = joint;
  // The kept texts belong to the old joint and must go before the views are told, or they would
  // read them again.
  cells_[std::size_t(row)].reset();
  emit dataChanged(index(row, 0), index(row, kColumnCount - 1));
}

void JobModel::SetTitle(const std::string& title) {
  job_.title = title;
  emit titleChanged();
}

void JobModel::SetLengths(LengthFormat lengths) {
  job_.lengths = lengths;
  // The figures are written in the job's length format, so all rows are worked out anew; name and
  // note do not depend on it and are left out of the signal.
  for (auto& cells : cells_) cells.reset();
  if (!job_.joints.empty())
    emit dataChanged(index(0, kFirstFigureColumn), index(count() - 1, kNoteColumn - 1));
  emit lengthsChanged();
}

// The kept texts stay: JointRowOf is given the joint and the length format, not the unit.
void JobModel::SetUnit(LengthUnit unit) {
  job_.unit = unit;
  emit unitChanged();
}

// Fills the row's slot on first use and returns the kept texts after that. The reference holds
// until the slot is reset or its row removed.
const JobModel::Cells& JobModel::CellsOf(int row) const {
  auto& slot = cells_[std::size_t(row)];
  if (!slot) {
    slot = std::make_unique<Cells>();
    const JointRow cells = JointRowOf(joint(row), job_.lengths);
    for (std::size_t i = 0; i < kAllFigureCount; ++i) {
      const Figure figure = kFigureTable[i].figure;
      const std::string& cell = cells.cells[i];
      // The order matters: the kind is shown by its translated caption, typed texts are passed on
      // untouched, and only what is left, apart from the "not flat" mark, is formatted as a number
      // by LocalFigure.
      if (figure == Figure::Joint)
        slot->figures[i] = JointKindText(joint(row).Choice().kind);
      else if (IsText(figure))
        slot->figures[i] = Text(cell);
      else if (cell == kNotFlatCell)
        slot->figures[i] = QCoreApplication::translate("JobModel", kNotFlatText);
      else
        slot->figures[i] = vantrel::LocalFigure(cell);
    }
    slot->message = Text(cells.message);
  }
  return *slot;
}

QString JobModel::Message(int row) const { return CellsOf(row).message; }

QString JobModel::FigureCell(int row, Figure figure) const { return CellsOf(row).figures[PlaceOf(figure)]; }

// A valid parent has no rows or columns, as a table model must answer.
int JobModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }
int JobModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

QVariant JobModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  const int row = index.row();
  const int column = index.column();
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    if (column == kNameColumn) return Text(joint(row).name);
    if (column == kNoteColumn)
      return role == Qt::EditRole ? Text(joint(row).note) : NoteCell(joint(row).note);
    // The editor gets the kind's own name, not the translated caption on display; setData compares
    // with this name to see whether anything changed.
    if (role == Qt::EditRole && column == ColumnOf(Figure::Joint))
      return QString::fromLatin1(JointKindName(joint(row).Choice().kind));
    const Cells& cells = CellsOf(row);
    // A row with a message shows it in kMessageColumn in place of that column's figure.
    if (!cells.message.isEmpty() && column == kMessageColumn) return cells.message;
    return cells.figures[std::size_t(column - kFirstFigureColumn)];
  }
  if (role == Qt::ToolTipRole) {
    if (column == kNoteColumn) return Text(joint(row).note);
    // From the message column on, the tooltip is the row's message if it has one; otherwise a
    // leg's cut figure marked "not flat" explains why.
    if (column >= kMessageColumn) {
      const Cells& cells = CellsOf(row);
      if (!cells.message.isEmpty()) return cells.message;
      if (const auto figure = FigureOf(column);
          figure && LegOfCutFigure(*figure) != 0 &&
          cells.figures[PlaceOf(*figure)] == QCoreApplication::translate("JobModel", kNotFlatText))
        return QString::fromStdString(NotFlatMessage());
    }
    return {};
  }
  // Tested before the range below, which includes this column: the kind is a word and stands left,
  // the figures right.
  if (role == Qt::TextAlignmentRole && column == ColumnOf(Figure::Joint))
    return int(Qt::AlignLeft | Qt::AlignVCenter);
  if (role == Qt::TextAlignmentRole && column > kNameColumn && column < kNoteColumn)
    return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role == Qt::TextAlignmentRole && column == kMessageColumn && !CellsOf(row).message.isEmpty())
    return int(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

QVariant JobModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role == Qt::DisplayRole) return section + 1;
    return {};
  }
  if (role == Qt::DisplayRole) {
    if (section == kNameColumn) return tr("Name");
    if (section == kNoteColumn) return tr("Note");
    if (section > kNameColumn && section < kNoteColumn)
      return FigureHead(kFigureTable[std::size_t(section - kFirstFigureColumn)]);
  }
  if (role == Qt::ToolTipRole && section > kNameColumn && section < kNoteColumn)
    return vantrel::Translated("Figures", kFigureTable[std::size_t(section - kFirstFigureColumn)].caption);
  return {};
}

Qt::ItemFlags JobModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the table itself. Only it accepts drops, so a view offers the
  // gaps between rows and the space below, not a row.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
  if (Editable(index.column())) f |= Qt::ItemIsEditable;
  return f;
}

// Returns false for a text that is unchanged, so closing an editor without a change calls nothing.
// Otherwise the new value goes to the callback, and the views hear of it when the job is changed
// through SetJoint.
bool JobModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !index.isValid() || !Editable(index.column())) return false;
  if (index.column() != kNameColumn) {
    const QString text = value.toString();
    if (text == data(index, Qt::EditRole).toString()) return false;
    if (OnEdit) OnEdit(index.row(), *FigureOf(index.column()), text);
    return true;
  }
  // Cleaned before the comparison, so a name that differs only by control characters counts as
  // unchanged.
  const std::string name = OneLineName(value.toString()).toStdString();
  if (name == joint(index.row()).name) return false;
  if (OnRename) OnRename(index.row(), name);
  return true;
}

Qt::DropActions JobModel::supportedDropActions() const { return Qt::MoveAction; }

QStringList JobModel::mimeTypes() const { return {QString::fromLatin1(kRowMime)}; }

// Only the row of the first index travels; a selected row gives an index per column, all with the
// same row.
QMimeData* JobModel::mimeData(const QModelIndexList& indexes) const {
  if (indexes.isEmpty()) return nullptr;
  auto* data = new QMimeData;
  data->setData(QString::fromLatin1(kRowMime), QByteArray::number(indexes.first().row()));
  return data;
}

bool JobModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                            const QModelIndex& parent) {
  if (action != Qt::MoveAction || !data || !data->hasFormat(QString::fromLatin1(kRowMime))) return false;
  bool ok = false;
  const int from = data->data(QString::fromLatin1(kRowMime)).toInt(&ok);
  if (!ok || from < 0 || from >= count()) return false;
  // Dropped on a row: before it; between rows: at `row`; below all: last.
  int before = row >= 0 ? row : parent.isValid() ? parent.row() : count();
  // Taking the joint out moves the rows below it up by one. With the joint at 1, a drop before row
  // 3 gives 2, while a drop before row 1 or 2 gives 1, its own place, and OnMove is not called.
  int to = before > from ? before - 1 : before;
  to = std::clamp(to, 0, count() - 1);
  if (to != from && OnMove) OnMove(from, to);
  // The move is done: the view removes nothing (the model removes no rows itself).
  return true;
}
