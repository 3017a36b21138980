/*
 * Prints a job as a table and, on request, one cut sheet page for each computed joint. Print first
 * turns the joints into texts, measures them to choose orientation and type size, fixes the row
 * heights and splits the rows into pages, and only then paints. The drawing methods each take a y
 * position or return the next free one, so a page is built from top to bottom. Measuring and
 * drawing must use the same fonts, paddings and wrap flags, or texts would no longer fit the room
 * reserved for them.
 */
#include "ui/JobPrint.h"

#include "job/JointRow.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>

#include "calc/Figures.h"
#include "calc/JointSheet.h"
#include "calc/SawSetup.h"
#include "ui/CutSheet.h"
#include "ui/Remembered.h"
#include "ui/JobModel.h"
#include "platform/qt/Language.h"
#include "ui/Look.h"

namespace {

constexpr double kMarginMm = 15;
constexpr double kBodyPoints = 8.5;
// Shrinking stops at this size, even when the table is still wider than the page.
constexpr double kSmallestPoints = 5;
constexpr double kNameMaxMm = 55;  // a longer name wraps in its cell

// The page's own words, in the language.
QString PrintedText(const char* text) { return QCoreApplication::translate("JobPrint", text); }

// The 12 is only a start value: setPointSizeF replaces it, as sizes such as 8.5 need a fraction.
QFont PrintFont(double points, int style = Regular) {
  QFont font = Arial(12, style);
  font.setPointSizeF(points);
  return font;
}

// One row of the table, its texts made once.
struct TableRow {
  QString name;
  std::array<QString, kFigureCount> cells;  // the inputs as typed, then the figures
  QString message;                          // a refused or faulting joint's
  // While false, the message takes the place of the result cells and the joint gets no cut sheet
  // page.
  bool computed = false;
  // Includes 0.6 mm above and below the text. RowHeights fills it in once the layout is final;
  // Paginate and Row rely on it.
  double height = 0;
};

// The table laid out for one font size and page width.
struct Layout {
  double points = kBodyPoints;
  // Each width includes the padding on both sides. Figure i stands at place i + 1, because the
  // name comes first.
  std::vector<double> widths;  // the name, then every figure of the table
  double width = 0;
};

// Serves one print run: MakeRows appends to rows_, so a second Print on the same object would list
// the joints twice. The job and the printer are held by reference and must outlive it.
class JobPrinter {
 public:
  JobPrinter(const Job& job, QPagedPaintDevice& printer) : job_(job), printer_(printer) {}

  bool Print(bool withSheets, QString* error);

 private:
  void MakeRows();
  Layout Measure(double points) const;
  void RowHeights();
  // Where each table page starts, by row.
  std::vector<std::size_t> Paginate(double available) const;
  double Heading(int page, int pages);
  double ColumnHeads(double y);
  double Row(const TableRow& row, double y);
  // Millimetres to device pixels, with 25.4 mm to the inch: at 600 dpi the 15 mm margin is about
  // 354 pixels. It depends on dpi_, which Print therefore sets before the first Measure.
  double Mm(double mm) const { return mm * dpi_ / 25.4; }
  double Pad() const { return Mm(1.2); }

  const Job& job_;
  QPagedPaintDevice& printer_;
  QPainter painter_;
  QRectF page_;
  double dpi_ = 72;
  std::vector<TableRow> rows_;
  Layout layout_;
  QString date_;
};

void JobPrinter::MakeRows() {
  // Only the rows' texts are kept: a cut sheet page makes its joint's sheet
  // again when it is drawn, so no sheet is held for every joint.
  rows_.reserve(job_.joints.size());
  for (const JobJoint& joint : job_.joints) {
    TableRow row;
    row.name = QString::fromStdString(joint.name);
    const JointRow cells = JointRowOf(joint, job_.lengths, SlopeFormat::Degrees);
    for (std::size_t i = 0; i < kInputCount; ++i) row.cells[i] = QString::fromStdString(cells.cells[i]);
    // Inputs stay exactly as typed; only the results go through LocalFigure.
    for (std::size_t i = kInputCount; i < kFigureCount; ++i)
      row.cells[i] = vantrel::LocalFigure(cells.cells[i]);
    row.computed = cells.computed;
    row.message = QString::fromStdString(cells.message);
    rows_.push_back(std::move(row));
  }
}

// Finds the column widths for one type size by taking the widest text of each column, its bold
// head included. The metrics are made for the printer, since screen metrics would give other
// widths. Figures do not wrap, so their columns have no upper limit; only the name column is
// capped.
Layout JobPrinter::Measure(double points) const {
  Layout layout;
  layout.points = points;
  const QFontMetricsF body(PrintFont(points), &printer_);
  const QFontMetricsF head(PrintFont(points, Bold), &printer_);
  double name = head.horizontalAdvance(PrintedText(QT_TRANSLATE_NOOP("JobPrint", "Name")));
  for (const TableRow& row : rows_) name = std::max(name, body.horizontalAdvance(row.name));
  layout.widths.push_back(std::min(name, Mm(kNameMaxMm)) + 2 * Pad());
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    double width = head.horizontalAdvance(FigureHead(kFigures[i]));
    for (const TableRow& row : rows_) width = std::max(width, body.horizontalAdvance(row.cells[i]));
    layout.widths.push_back(width + 2 * Pad());
  }
  for (const double w : layout.widths) layout.width += w;
  return layout;
}

// Works out how tall each row becomes once its name, and its message if it has one, are wrapped.
// The widths and wrap flags must match those in Row, or a text would be cut off or leave a gap.
// The height of 1e9 stands for no limit.
void JobPrinter::RowHeights() {
  const QFontMetricsF body(PrintFont(layout_.points), &printer_);
  const double nameWidth = layout_.widths[0] - 2 * Pad();
  double figuresWidth = 0;
  // Starts at the first result column, past the name and the inputs, because a message spans the
  // results only.
  for (std::size_t i = 1 + kInputCount; i < layout_.widths.size(); ++i) figuresWidth += layout_.widths[i];
  // The message is one text across all these columns, so padding comes off once at each end, not
  // once per column.
  figuresWidth -= 2 * Pad();
  const int wrap = Qt::TextWordWrap | Qt::TextWrapAnywhere;
  for (TableRow& row : rows_) {
    double height = body.height();
    height = std::max(height, body.boundingRect(QRectF(0, 0, nameWidth, 1e9), wrap, row.name).height());
    if (!row.computed)
      height =
          std::max(height, body.boundingRect(QRectF(0, 0, figuresWidth, 1e9), wrap, row.message).height());
    row.height = height + 2 * Mm(0.6);
  }
}

// Fills pages greedily. With 100 units available and three rows of 40, the third would reach 120,
// so the starts are 0 and 2. The list begins with 0 even without rows, so an empty job still gets
// one page.
std::vector<std::size_t> JobPrinter::Paginate(double available) const {
  std::vector<std::size_t> starts{0};
  double used = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    // The test for used > 0 lets a row taller than the page go on a page of its own instead of
    // leaving an empty one before it.
    if (used > 0 && used + rows_[i].height > available) {
      starts.push_back(i);
      used = 0;
    }
    used += rows_[i].height;
  }
  return starts;
}

// Draws the title line, the facts line and a rule, and returns where the content may begin. Table
// pages and cut sheet pages share it. Its total height is repeated in Print's headingHeight, so
// the two must change together.
double JobPrinter::Heading(int page, int pages) {
  const QFont titleFont = PrintFont(12, Bold);
  const QFont bodyFont = PrintFont(8.5);
  const QFontMetricsF title(titleFont, &printer_);
  const QFontMetricsF body(bodyFont, &printer_);
  double y = page_.top();
  const QString pageText = PrintedText(QT_TRANSLATE_NOOP("JobPrint", "page %1 of %2")).arg(page).arg(pages);
  // This room is kept free on the right, so that a long title is elided before it reaches the page
  // number.
  const double pageWidth = body.horizontalAdvance(pageText) + Mm(2);
  painter_.setFont(titleFont);
  const QString heading = job_.title.empty() ? PrintedText(QT_TRANSLATE_NOOP("JobPrint", "Cut list"))
                                             : QString::fromStdString(job_.title);
  painter_.drawText(QRectF(page_.left(), y, page_.width() - pageWidth, title.height()),
                    int(Qt::AlignLeft | Qt::AlignVCenter),
                    title.elidedText(heading, Qt::ElideRight, page_.width() - pageWidth));
  painter_.setFont(bodyFont);
  painter_.drawText(QRectF(page_.right() - pageWidth, y, pageWidth, title.height()),
                    int(Qt::AlignRight | Qt::AlignVCenter), pageText);
  y += title.height();
  // All three values go in with one arg call, so a percent sign in one of them is not taken for
  // the place of another.
  const QString line =
      PrintedText(QT_TRANSLATE_NOOP("JobPrint", "Date: %1    Lengths: %2    Joints: %3"))
          .arg(date_, LengthChoiceCaption(job_.lengths), QString::number(job_.joints.size()));
  painter_.drawText(QRectF(page_.left(), y, page_.width(), body.height()),
                    int(Qt::AlignLeft | Qt::AlignVCenter), line);
  y += body.height() + Mm(1);
  painter_.drawLine(QPointF(page_.left(), y), QPointF(page_.right(), y));
  return y + Mm(2);
}

double JobPrinter::ColumnHeads(double y) {
  const QFont font = PrintFont(layout_.points, Bold);
  const QFontMetricsF metrics(font, &printer_);
  painter_.setFont(font);
  double x = page_.left();
  for (std::size_t i = 0; i < layout_.widths.size(); ++i) {
    const QString text = i == 0 ? PrintedText("Name") : FigureHead(kFigures[i - 1]);
    // Here i counts the name as 0, so the inputs end at kInputCount itself; Row counts from the
    // first figure and tests with < instead.
    const Qt::Alignment align = i <= kInputCount ? Qt::AlignLeft : Qt::AlignRight;
    painter_.drawText(QRectF(x + Pad(), y, layout_.widths[i] - 2 * Pad(), metrics.height()),
                      int(align | Qt::AlignVCenter), text);
    x += layout_.widths[i];
  }
  y += metrics.height() + Mm(0.6);
  painter_.drawLine(QPointF(page_.left(), y), QPointF(page_.left() + layout_.width, y));
  return y;
}

// Draws one row at y and returns the y below it. The height comes from RowHeights and is not
// measured again here.
double JobPrinter::Row(const TableRow& row, double y) {
  painter_.setFont(PrintFont(layout_.points));
  const int wrap = Qt::TextWordWrap | Qt::TextWrapAnywhere;
  const double top = y + Mm(0.6);
  const double height = row.height - 2 * Mm(0.6);
  double x = page_.left();
  painter_.drawText(QRectF(x + Pad(), top, layout_.widths[0] - 2 * Pad(), height),
                    int(Qt::AlignLeft | Qt::AlignTop) | wrap, row.name);
  x += layout_.widths[0];
  for (std::size_t i = 0; i < kFigureCount; ++i) {
    const double width = layout_.widths[i + 1];
    // First true at i == kInputCount, when x stands at the first result column. The message then
    // covers all the rest, so the loop ends.
    if (i >= kInputCount && !row.computed) {
      // The message stands across the figures' columns.
      double rest = 0;
      for (std::size_t j = i + 1; j < layout_.widths.size(); ++j) rest += layout_.widths[j];
      painter_.drawText(QRectF(x + Pad(), top, rest - 2 * Pad(), height),
                        int(Qt::AlignLeft | Qt::AlignTop) | wrap, row.message);
      break;
    }
    const Qt::Alignment align = i < kInputCount ? Qt::AlignLeft : Qt::AlignRight;
    painter_.drawText(QRectF(x + Pad(), top, width - 2 * Pad(), height), int(align | Qt::AlignTop),
                      row.cells[i]);
    x += width;
  }
  y += row.height;
  const QPen pen = painter_.pen();
  // Width 0 gives a line one pixel thick at any resolution. The old pen is put back because text
  // is drawn with the pen as well.
  painter_.setPen(QPen(Qt::gray, 0));
  painter_.drawLine(QPointF(page_.left(), y), QPointF(page_.left() + layout_.width, y));
  painter_.setPen(pen);
  return y;
}

// The order matters: margins come before any width is asked for, the orientation before page_ is
// read, and the row heights before paging. All of it is settled before painting begins, since
// every heading needs the total page count.
bool JobPrinter::Print(bool withSheets, QString* error) {
  MakeRows();
  date_ = QDate::currentDate().toString(Qt::ISODate);
  printer_.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);

  // Portrait when the table fits across, else landscape; smaller type only
  // when it fits neither way.
  const auto widthFor = [&](QPageLayout::Orientation orientation) {
    // Works on a copy of the page layout, so asking about an orientation does not turn the
    // printer's page.
    QPageLayout layout = printer_.pageLayout();
    layout.setOrientation(orientation);
    return layout.paintRectPixels(printer_.logicalDpiX()).width();
  };
  dpi_ = printer_.logicalDpiX();
  layout_ = Measure(kBodyPoints);
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  if (layout_.width > widthFor(QPageLayout::Portrait)) {
    orientation = QPageLayout::Landscape;
    const double available = widthFor(QPageLayout::Landscape);
    // A table 1200 wide with 1000 available goes from 8.5 to 8.5 * 1000 / 1200 * 0.98, about 6.9
    // points. It may take several rounds, as the padding stays fixed in millimetres and does not
    // shrink with the type.
    for (int tries = 0; tries < 4 && layout_.width > available && layout_.points > kSmallestPoints; ++tries)
      layout_ = Measure(std::max(kSmallestPoints, layout_.points * available / layout_.width * 0.98));
  }
  printer_.setPageOrientation(orientation);
  // The painter's origin is the corner inside the margins, so the page starts at 0, 0.
  page_ = QRectF(QPointF(0, 0), printer_.pageLayout().paintRectPixels(printer_.logicalDpiX()).size());
  RowHeights();

  if (!painter_.begin(&printer_)) {
    if (error) *error = PrintedText(QT_TRANSLATE_NOOP("JobPrint", "The printer cannot be written to."));
    return false;
  }
  // The room for rows below the heading and the column heads, as drawn.
  const QFontMetricsF title(PrintFont(12, Bold), &printer_);
  const QFontMetricsF body(PrintFont(8.5), &printer_);
  const QFontMetricsF heads(PrintFont(layout_.points, Bold), &printer_);
  // The 3 mm are the 1 mm and 2 mm gaps in Heading, and the 0.6 mm is the gap in ColumnHeads. A
  // change there must be made here too, or rows would run past the page's end.
  const double headingHeight = title.height() + body.height() + Mm(3) + heads.height() + Mm(0.6);
  const std::vector<std::size_t> starts = Paginate(page_.height() - headingHeight);

  int sheetPages = 0;
  if (withSheets)
    for (const TableRow& row : rows_) sheetPages += row.computed;
  // Three table pages and twelve computed joints give 15 pages. The skip in the sheet loop below
  // must match this count.
  const int pages = int(starts.size()) + sheetPages;

  int page = 0;
  for (std::size_t p = 0; p < starts.size(); ++p) {
    // Beginning to paint already opened the first page, so only later pages are asked for.
    if (page > 0) printer_.newPage();
    double y = ColumnHeads(Heading(++page, pages));
    const std::size_t end = p + 1 < starts.size() ? starts[p + 1] : rows_.size();
    for (std::size_t i = starts[p]; i < end; ++i) y = Row(rows_[i], y);
    if (rows_.empty()) {
      painter_.setFont(PrintFont(layout_.points));
      painter_.drawText(QRectF(page_.left(), y + Mm(1), page_.width(), body.height()), int(Qt::AlignLeft),
                        PrintedText(QT_TRANSLATE_NOOP("JobPrint", "The job holds no joints.")));
    }
  }
  if (withSheets) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenX = screen ? int(screen->logicalDotsPerInchX()) : 96;
    const int screenY = screen ? int(screen->logicalDotsPerInchY()) : 96;
    // The setups are for the saw the cut sheet was last set to.
    const SawProfile saw = RememberedSaw(kCutSheetSawKey);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      if (!rows_[i].computed) continue;
      printer_.newPage();
      const double top = Heading(++page, pages) + Mm(2);
      const QRectF rest(page_.left(), top, page_.width(), page_.bottom() - top);
      // MakeRows adds one row per joint in order, so the same index fits both lists.
      const JobJoint& joint = job_.joints[i];
      // Each joint's sheet is made when its page is drawn: none is kept for the job.
      const JointSheet sheet = joint.UsesJointKeys() ? SheetFromTexts(joint.Texts(), joint.Choice())
                                                     : SheetFromTexts(joint.Texts());
      CutSheetPageOptions options;
      options.saw = &saw;
      options.unit = job_.unit;
      options.note = QString::fromStdString(joint.note);
      DrawCutSheetPage(painter_, rest, sheet, job_.lengths, SlopeFormat::Degrees, screenX, screenY,
                       rows_[i].name, options);
    }
  }
  painter_.end();
  return true;
}

}  // namespace

bool PrintJob(const Job& job, QPagedPaintDevice& printer, bool withSheets, QString* error) {
  return JobPrinter(job, printer).Print(withSheets, error);
}
