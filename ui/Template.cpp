/*
 * Prints the faces of a job's boards at full size, spread over as many sheets as they need, and
 * keeps the printer calibration that makes the lengths come out true. PrintTemplates computes a
 * sheet for each chosen joint, lays each face out as a Board and checks the page total before the
 * device is touched; TemplatePrinter then draws the boards page by page. Lengths pass from the
 * job's unit to drawing millimetres, then to a page's window, then to device units, and the
 * calibration enters only in the last step. The calibration page is drawn without those factors,
 * since its rulers are what they are measured from. The resulting pair is kept in the settings and
 * read back for later templates.
 */
#include "ui/Template.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include "calc/BoardDrawing.h"
#include "calc/JointSheet.h"
#include "calc/NumberText.h"
#include "platform/qt/Language.h"
#include "ui/BoardPainter.h"
#include "ui/Look.h"
#include "ui/Remembered.h"

namespace {

constexpr const char* kCalibrationXKey = "templates/calibrationX";
constexpr const char* kCalibrationYKey = "templates/calibrationY";
constexpr double kBodyPoints = 9;
// PrintTemplates refuses a job above this total before anything is drawn.
constexpr int kMostTemplatePages = 500;

// The context "Template" must match the one in the QT_TRANSLATE_NOOP marks around the literals, or
// the lookup finds no translation and shows the source text.
QString TemplateText(const char* text) { return QCoreApplication::translate("Template", text); }

// The 12 is replaced at once by the point size. Points, unlike pixels, keep their printed size at
// any device resolution.
QFont PrintFont(double points, int style = Regular) {
  QFont font = Arial(12, style);
  font.setPointSizeF(points);
  return font;
}

QString Factor(double f) { return vantrel::LocalFigure(QString::number(f, 'f', 4).toStdString()); }

// The leg's cut for the joint's kind and thicknesses (the sheet was filled
// with the joint's choice): a butted or thick board prints its back face.
LegCut TemplateLegCut(const JointSheet& sheet, int leg) {
  return leg == 1 ? sheet.cuts.leg1 : sheet.cuts.leg2;
}

// The board beyond the cut's farthest corner that a template shows at least.
constexpr double kShortestTailMm = 25;

// The drawing with only `tail` of the board beyond the cut's farthest corner.
BoardDrawing Shortened(BoardDrawing w, Extended tail) {
  // Measured along the board over both ends of the face cut and, for a board with a back, of the
  // back cut too, so that neither face loses part of its cut.
  Extended farthest = std::max(w.faceCut.from.u, w.faceCut.to.u);
  if (w.back) farthest = std::max({farthest, w.backCut.from.u, w.backCut.to.u});
  const Extended end = farthest + tail;
  // Only ever shortens. With the farthest corner at 120 and a tail of 25 the end is 145: a view
  // ending at 300 is cut to 145, one ending at 140 stays. The view and both edges move together,
  // so the lines do not run past the view. Tail is in the job's unit, not in millimetres.
  if (end < w.viewEnd) w.viewEnd = w.lowerEdge.to.u = w.upperEdge.to.u = end;
  return w;
}

// One face of one leg, laid out over its pages.
struct Board {
  // Points into the job's own list of joints, so the job must outlive the boards.
  const JobJoint* joint = nullptr;
  int leg = 1;
  BoardFace face = BoardFace::Drawn;
  BoardDrawing drawing;
  TemplateLayout layout;
  QPointF lowerStart;  // in the drawing's millimetres
  double scale = 1;    // millimetres in one unit of the inputs
};

// Holds references to the device and the options, which must both outlive it. The scale members
// are set by Print for each page and mean nothing before that.
class TemplatePrinter {
 public:
  TemplatePrinter(QPagedPaintDevice& device, const TemplateOptions& o) : device_(device), o_(o) {}

  bool Print(const std::vector<Board>& boards, QString* error);

 private:
  // Page millimetres to the device: the calibration on every length.
  QPointF P(double x, double y) const { return QPointF(x * sx_, y * sy_); }
  // Built from two converted corners, so the width and height get the calibration of their own
  // axis.
  QRectF R(double x, double y, double w, double h) const { return QRectF(P(x, y), P(x + w, y + h)); }
  void Page(const Board& b, int page);
  void Heading(const Board& b, int page);
  void Footer(const Board& b, int page);
  void Crosses(const Board& b, const TemplateTile& tile);

  QPagedPaintDevice& device_;
  const TemplateOptions& o_;
  QPainter painter_;
  // Without calibration: used for pen widths, which need not be corrected, while positions go
  // through sx_ and sy_.
  double perMm_ = 1;  // device units in a true millimetre
  double sx_ = 1, sy_ = 1;
  double pageW_ = 0, pageH_ = 0;  // the paper in the drawing's millimetres
};

// The paper is given in its upright size and the orientation turns it. Margins are zero so that
// the painter's origin is the corner of the paper, which the page coordinates count from.
void SetLayout(QPagedPaintDevice& device, const Board& b, PaperSize paper) {
  device.setPageLayout(QPageLayout(QPageSize(QSizeF(paper.width, paper.height), QPageSize::Millimeter),
                                   b.layout.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool TemplatePrinter::Print(const std::vector<Board>& boards, QString* error) {
  bool first = true;
  for (const Board& b : boards) {
    for (int page = 0; page < b.layout.Pages(); ++page) {
      // A layout applies from the next page started, so it has to be set before begin for the
      // first page and before newPage for the others. Boards can differ in orientation.
      SetLayout(device_, b, o_.paper);
      if (first) {
        if (!painter_.begin(&device_)) {
          if (error)
            *error = TemplateText(QT_TRANSLATE_NOOP("Template", "The printer cannot be written to."));
          return false;
        }
        first = false;
      } else {
        device_.newPage();
      }
      // Dots per inch over 25.4 mm: at 1200 dpi this is about 47.24 units. The horizontal figure
      // serves both axes.
      perMm_ = device_.logicalDpiX() / 25.4;
      sx_ = perMm_ * o_.calibration.x;
      sy_ = perMm_ * o_.calibration.y;
      // Divides by the factor that P multiplies by, so positions counted from the far edge stay on
      // the paper: 210 mm at a factor of 1.05 is 200 drawing millimetres, and 200 x 1.05 is 210
      // again.
      pageW_ = b.layout.pageWidth / o_.calibration.x;
      pageH_ = b.layout.pageHeight / o_.calibration.y;
      Page(b, page);
    }
  }
  painter_.end();
  return true;
}

void TemplatePrinter::Page(const Board& b, int page) {
  const TemplateLayout& l = b.layout;
  const TemplateTile tile = TileOf(l, page);
  Heading(b, page);
  // The clip must cover the board and the crosses only. Restoring also drops it before the frame,
  // which lies on its edge, and before the footer, which lies outside it.
  painter_.save();
  painter_.setClipRect(R(l.areaLeft, l.areaTop, l.areaWidth, l.areaHeight));
  // Board units to the drawing's millimetres, then to this page's window.
  const QTransform toDrawing =
      BoardToDevice(b.drawing, BoardSeenMirrored(b.leg, b.face), b.lowerStart, b.scale, b.scale);
  // Shifts the tile's corner onto the corner of the print area. With areaLeft 10 and tile.x 180, a
  // point at 200 in the drawing lands 30 mm from the paper's left edge. Qt multiplies from left to
  // right, so toDrawing * toPage applies toDrawing first.
  const QTransform toPage(sx_, 0, 0, sy_, (l.areaLeft - tile.x) * sx_, (l.areaTop - tile.y) * sy_);
  BoardPaintStyle style;
  style.unit = o_.unit;
  style.lengths = o_.lengths;
  style.devicePerMm = perMm_;
  style.points = kBodyPoints;
  PaintBoardFace(painter_, b.drawing, b.face, toDrawing * toPage, style);
  Crosses(b, tile);
  painter_.restore();
  // The window's frame, thin, so a cut edge of the paper shows where to join.
  painter_.setPen(QPen(clBtnShadow, 0.1 * perMm_, Qt::DotLine));
  painter_.drawRect(R(l.areaLeft, l.areaTop, l.areaWidth, l.areaHeight));
  Footer(b, page);
}

// Crosses have fixed places in the whole layout, so one that falls in the window of two pages
// marks the same point of the board on both, and laying one on the other aligns the sheets.
void TemplatePrinter::Crosses(const Board& b, const TemplateTile& tile) {
  const TemplateLayout& l = b.layout;
  const double arm = 4;
  painter_.setPen(QPen(kTemplateCrossColour, 0.2 * perMm_, Qt::SolidLine, Qt::FlatCap));
  for (const TemplateCross& c : AlignmentCrosses(l)) {
    const double x = l.areaLeft + c.x - tile.x, y = l.areaTop + c.y - tile.y;
    // Judged by the centre. A cross centred exactly on the edge is drawn, and the clip set in Page
    // cuts off its outer arm.
    if (x < l.areaLeft || x > l.areaLeft + l.areaWidth || y < l.areaTop || y > l.areaTop + l.areaHeight)
      continue;
    QPainterPath cross;
    cross.moveTo(P(x - arm, y));
    cross.lineTo(P(x + arm, y));
    cross.moveTo(P(x, y - arm));
    cross.lineTo(P(x, y + arm));
    painter_.drawPath(cross);
  }
}

void TemplatePrinter::Heading(const Board& b, int page) {
  const double m = b.layout.areaLeft;
  painter_.setPen(clBlack);
  painter_.setFont(PrintFont(11, Bold));
  const QString name = QString::fromStdString(b.joint->name);
  const QString face = b.face == BoardFace::Drawn ? TemplateText(QT_TRANSLATE_NOOP("Template", "drawn face"))
                                                  : TemplateText(QT_TRANSLATE_NOOP("Template", "back face"));
  const QString title =
      TemplateText(QT_TRANSLATE_NOOP("Template", "Joint \"%1\", leg %2, %3")).arg(name).arg(b.leg).arg(face);
  // Measured for the device and not the screen, so the text height and the cut-off point are in
  // the units that are drawn in.
  const QFontMetricsF big(painter_.font(), &device_);
  // The title may use 70 % of the line; the rest is left for the page count, which is drawn
  // right-aligned in the same rectangle.
  painter_.drawText(QRectF(P(m, m), QSizeF((pageW_ - 2 * m) * sx_, big.height())),
                    Qt::AlignLeft | Qt::AlignTop,
                    big.elidedText(title, Qt::ElideRight, (pageW_ - 2 * m) * sx_ * 0.7));
  painter_.setFont(PrintFont(kBodyPoints));
  painter_.drawText(
      QRectF(P(m, m), QSizeF((pageW_ - 2 * m) * sx_, big.height())), Qt::AlignRight | Qt::AlignTop,
      TemplateText(QT_TRANSLATE_NOOP("Template", "page %1 of %2")).arg(page + 1).arg(b.layout.Pages()));
  const QFontMetricsF body(painter_.font(), &device_);
  painter_.drawText(
      QRectF(P(m, m) + QPointF(0, big.height()), QSizeF((pageW_ - 2 * m) * sx_, body.height())),
      Qt::AlignLeft | Qt::AlignTop,
      TemplateText(QT_TRANSLATE_NOOP(
          "Template", "Full size: print at 100 % (actual size), never scaled to fit the page.")));
}

// Places everything from the bottom of the paper up: the test square on the left, and on its right
// the text with the map of pages below it.
void TemplatePrinter::Footer(const Board& b, int page) {
  const TemplateLayout& l = b.layout;
  const double m = l.areaLeft;
  const bool inches = o_.unit == LengthUnit::Inch;
  // Four inches are 4 x 25.4 = 101.6 mm, so a user with an inch rule measures a round figure.
  const double side = inches ? 101.6 : 100;
  // The lower side of the square lies one margin above the paper's edge: on 297 mm paper with a
  // margin of 10 and no correction, the top is at 297 - 10 - 100 = 187.
  const double top = pageH_ - m - side;
  // The test square, drawn as every template length is.
  painter_.setPen(QPen(kTemplateSquareColour, 0.25 * perMm_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  QPainterPath square;
  square.moveTo(P(m, top));
  square.lineTo(P(m + side, top));
  square.lineTo(P(m + side, top + side));
  square.lineTo(P(m, top + side));
  square.closeSubpath();
  painter_.drawPath(square);
  painter_.setPen(clBlack);
  painter_.setFont(PrintFont(kBodyPoints));
  const QString size = inches ? TemplateText(QT_TRANSLATE_NOOP("Template", "4 in"))
                              : TemplateText(QT_TRANSLATE_NOOP("Template", "100 mm"));
  painter_.drawText(R(m + 2, top + 2, side - 4, side - 4), Qt::AlignCenter | Qt::TextWordWrap,
                    TemplateText(QT_TRANSLATE_NOOP("Template", "Test square\n%1 x %1")).arg(size));

  // Beside it: the words, the leg's figures, the factors, the map.
  const double x = m + side + 4, width = pageW_ - m - x;
  const QString unitName = QLatin1String(LengthUnitName(o_.unit).data());
  BoardPaintStyle style;
  style.unit = o_.unit;
  style.lengths = o_.lengths;
  const BoardDrawing& w = b.drawing;
  const bool back = b.face == BoardFace::Back;
  // The long corner is split into two questions, which face and which edge. It is on the printed
  // face when longOnBack and back agree, both true or both false; only then is the edge named.
  const bool longOnBack = w.longCorner == BoardCorner::BackLower || w.longCorner == BoardCorner::BackUpper;
  const bool longLower = w.longCorner == BoardCorner::FaceLower || w.longCorner == BoardCorner::BackLower;
  QStringList lines;
  lines << TemplateText(QT_TRANSLATE_NOOP(
                            "Template",
                            "Before cutting, measure the test square: it must be %1 each way. If it is not, "
                            "print the calibration page and calibrate the printer."))
               .arg(size);
  lines << TemplateText(QT_TRANSLATE_NOOP("Template", "Calibration used: X %1, Y %2."))
               .arg(Factor(o_.calibration.x), Factor(o_.calibration.y));
  lines << TemplateText(QT_TRANSLATE_NOOP("Template", "Lengths in %1. Miter %2°, bevel %3°."))
               .arg(unitName, vantrel::LocalFigure(FormatResult(w.miter)),
                    vantrel::LocalFigure(FormatResult(w.bevel)));
  lines << TemplateText(QT_TRANSLATE_NOOP("Template",
                                          "From the square line to the cut: lower edge %1, upper edge %2."))
               .arg(BoardLengthText(back ? w.backLower : w.faceLower, style),
                    BoardLengthText(back ? w.backUpper : w.faceUpper, style));
  lines << (longOnBack == back
                ? (longLower ? TemplateText(QT_TRANSLATE_NOOP("Template",
                                                              "Long point: on this face, at the lower edge."))
                             : TemplateText(QT_TRANSLATE_NOOP(
                                   "Template", "Long point: on this face, at the upper edge.")))
                : TemplateText(QT_TRANSLATE_NOOP("Template", "Long point: on the other face.")));
  // The text gets the upper 62 % of the square's height and the map starts at 66 %, so lines added
  // to the text must still fit above the map.
  painter_.drawText(QRectF(P(x, top), QSizeF(width * sx_, side * 0.62 * sy_)),
                    Qt::AlignLeft | Qt::TextWordWrap, lines.join(QLatin1Char('\n')));

  // The map of the pages, this one filled.
  const double mapTop = top + side * 0.66, mapHeight = side * 0.34;
  // The largest square cell that fits, but at most 8 mm. Beside a 100 mm square the map has 34 mm,
  // less 6 for its caption: 28 mm, so four rows get cells of at most 7 mm.
  const double cell = std::min({8.0, (width - 2) / l.columns, (mapHeight - 6) / l.rows});
  painter_.drawText(QRectF(P(x, mapTop), QSizeF(width * sx_, 5 * sy_)), Qt::AlignLeft | Qt::AlignTop,
                    TemplateText(QT_TRANSLATE_NOOP("Template", "Pages (this one filled):")));
  const TemplateTile tile = TileOf(l, page);
  painter_.setPen(QPen(clBlack, 0.15 * perMm_));
  for (int r = 0; r < l.rows; ++r) {
    for (int c = 0; c < l.columns; ++c) {
      const QRectF box = R(x + c * cell, mapTop + 5 + r * cell, cell, cell);
      painter_.fillRect(box, c == tile.column && r == tile.row ? clBtnShadow : clWhite);
      painter_.drawRect(box);
    }
  }
}

}  // namespace

PaperSize LocalPaperSize() {
  // Only the US measurement system gives Letter; the UK's imperial setting gets A4 like the metric
  // ones.
  return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? kLetter : kA4;
}

// Works in two passes: all boards are laid out first, then printed, so the refusals before
// printing leave the device as it was. A joint or leg that cannot be computed is noted in skipped
// and the rest go on. Both error and skipped may be null.
bool PrintTemplates(const Job& job, QPagedPaintDevice& device, const TemplateOptions& o, QString* error,
                    QStringList* skipped) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (o.unit == LengthUnit::None)
    return fail(TemplateText(
        QT_TRANSLATE_NOOP("Template",
                          "The job does not say the unit of its lengths: a template at full size needs it "
                          "(mm, cm, m or in).")));
  // Written as a negation so that a factor that is not a number is refused as well.
  if (!(o.calibration.x > 0) || !(o.calibration.y > 0))
    return fail(TemplateText(QT_TRANSLATE_NOOP("Template", "The calibration factors must be above 0.")));
  const double perUnit = MillimetresPerUnit(o.unit);
  std::vector<JointSheet> sheets;
  std::vector<const JobJoint*> joints;
  for (const JobJoint& joint : job.joints) {
    if (!o.joint.empty() && joint.name != o.joint) continue;
    JointSheet sheet = SheetFromTexts(joint.Texts(), joint.Choice());
    if (!sheet.computed) {
      if (skipped)
        skipped->append(TemplateText(QT_TRANSLATE_NOOP("Template", "joint \"%1\": %2"))
                            .arg(QString::fromStdString(joint.name), QString::fromStdString(sheet.message)));
      continue;
    }
    sheets.push_back(std::move(sheet));
    // Kept in step with sheets: entry i of both belongs to the same joint, and the loop over legs
    // relies on it.
    joints.push_back(&joint);
  }
  // Separates a name that is not in the job from a joint that is there but did not compute. The
  // second gets the general message, and its own reason is already in skipped.
  if (joints.empty()) {
    if (!o.joint.empty()) {
      const bool inJob = std::any_of(job.joints.begin(), job.joints.end(),
                                     [&](const JobJoint& j) { return j.name == o.joint; });
      if (!inJob)
        return fail(TemplateText(QT_TRANSLATE_NOOP("Template", "The job has no joint named \"%1\"."))
                        .arg(QString::fromStdString(o.joint)));
    }
    return fail(TemplateText(
        QT_TRANSLATE_NOOP("Template", "No joint of the job computes: there is nothing to print.")));
  }

  BoardPaintStyle style;
  // With one device unit per millimetre, BoardPaintMargin gives its result in millimetres, the
  // unit the layout is made in.
  style.devicePerMm = 1;
  style.points = kBodyPoints;
  const double margin = BoardPaintMargin(style) + 4;
  std::vector<Board> boards;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    for (int leg = 1; leg <= 2; ++leg) {
      // One try for each leg: a floating-point fault in leg 1 is noted, and leg 2 and the other
      // joints are still printed.
      try {
        const BoardDrawing drawing =
            DrawBoard(TemplateLegCut(sheets[i], leg), leg == 1 ? sheets[i].results.d1 : sheets[i].results.d2);
        for (BoardFace face : {BoardFace::Drawn, BoardFace::Back}) {
          if (face == BoardFace::Back && !drawing.back) continue;
          Board b;
          b.joint = joints[i];
          b.leg = leg;
          b.face = face;
          b.drawing = drawing;
          b.scale = perUnit;
          const double width = static_cast<double>(drawing.width) * perUnit;
          auto layOut = [&](const BoardDrawing& d) {
            // The drawing is in the job's unit, so a view of 30 in a job in centimetres is 300 mm
            // here. The margin is added at both ends to leave room for what is painted around the
            // board.
            const double length = static_cast<double>(d.viewEnd - d.viewStart) * perUnit;
            return LayOutTemplate(length + 2 * margin, width + 2 * margin, o.paper, {}, o.calibration);
          };
          b.layout = layOut(b.drawing);
          // Less of the board beyond the cut when that saves a page.
          const BoardDrawing shorter = Shortened(drawing, kShortestTailMm / perUnit);
          // Pages() is 0 when no layout fits the paper, so that has to be ruled out first or it
          // would count as the fewest. On a tie the longer board stays.
          if (const TemplateLayout fewer = layOut(shorter);
              fewer.Pages() > 0 && fewer.Pages() < b.layout.Pages()) {
            b.drawing = shorter;
            b.layout = fewer;
          }
          // Taken again after the choice, because the shorter drawing has another viewEnd and a
          // mirrored board is placed by this length.
          const double length = static_cast<double>(b.drawing.viewEnd - b.drawing.viewStart) * perUnit;
          if (b.layout.Pages() == 0)
            return fail(
                TemplateText(QT_TRANSLATE_NOOP("Template", "The paper is too small for a template.")));
          const bool mirrored = BoardSeenMirrored(leg, face);
          // A mirrored board starts at the right and runs left. With a margin of 10, a length of
          // 300 and a width of 90, the start is (10, 100), or (310, 100) when mirrored; y grows
          // downwards, so the lower edge is at margin + width.
          b.lowerStart = QPointF(mirrored ? margin + length : margin, margin + width);
          boards.push_back(b);
        }
      } catch (const FloatFault& fault) {
        if (skipped)
          skipped->append(TemplateText(QT_TRANSLATE_NOOP("Template", "joint \"%1\", leg %2: %3"))
                              .arg(QString::fromStdString(joints[i]->name))
                              .arg(leg)
                              .arg(vantrel::Translated("FloatFault", FloatFault::MessageOf(fault.kind()))));
      }
    }
  }
  if (boards.empty())
    return fail(TemplateText(
        QT_TRANSLATE_NOOP("Template", "No joint of the job computes: there is nothing to print.")));
  // A wrong unit (metres for millimetres) would make thousands of pages: say so instead.
  int pages = 0;
  for (const Board& b : boards) pages += b.layout.Pages();
  if (pages > kMostTemplatePages)
    return fail(TemplateText(QT_TRANSLATE_NOOP("Template",
                                               "The templates would take %1 pages, more than %2: is the "
                                               "unit of the lengths right?"))
                    .arg(pages)
                    .arg(kMostTemplatePages));
  // A job in inches marks its lengths in its own feet-inch choice.
  TemplateOptions withLengths = o;
  // Replaces whatever length format the caller passed. The copy must live until Print returns,
  // since the printer refers to it.
  withLengths.lengths = o.unit == LengthUnit::Inch ? job.lengths : LengthFormat::Decimal;
  TemplatePrinter printer(device, withLengths);
  return printer.Print(boards, error);
}

bool PrintCalibrationPage(QPagedPaintDevice& device, PaperSize paper, QString* error) {
  device.setPageLayout(QPageLayout(QPageSize(QSizeF(paper.width, paper.height), QPageSize::Millimeter),
                                   QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  QPainter painter;
  if (!painter.begin(&device)) {
    if (error) *error = TemplateText(QT_TRANSLATE_NOOP("Template", "The printer cannot be written to."));
    return false;
  }
  // True millimetres with no calibration. Applying the remembered factors here would make the next
  // measurement a correction of a correction.
  const double mm = device.logicalDpiX() / 25.4;
  auto P = [&](double x, double y) { return QPointF(x * mm, y * mm); };
  painter.setFont(PrintFont(11, Bold));
  painter.drawText(QRectF(P(15, 12), P(paper.width - 15, 22)), Qt::AlignLeft,
                   TemplateText(QT_TRANSLATE_NOOP("Template", "Printer calibration")));
  painter.setFont(PrintFont(kBodyPoints));
  painter.drawText(
      QRectF(P(15, 22), P(paper.width - 15, 52)), Qt::AlignLeft | Qt::TextWordWrap,
      TemplateText(
          QT_TRANSLATE_NOOP(
              "Template",
              "Print this page at 100 % (actual size). Measure each ruler from its 0 to its last mark, in "
              "millimetres: X should be %1 mm, Y %2 mm. Then give what you measured:\n"
              "vantrel --print-calibration --measured=X,Y\n"
              "Vantrel keeps the two factors and draws every template with them, never any other page."))
          .arg(kCalibrationRulerX)
          .arg(kCalibrationRulerY));
  // The X ruler across the paper, the Y ruler along it, a tick every millimetre.
  auto ruler = [&](QPointF origin, QPointF along, QPointF across, double length, const QString& name) {
    painter.setPen(QPen(clBlack, 0.15 * mm, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(P(origin.x(), origin.y()),
                     P(origin.x() + along.x() * length, origin.y() + along.y() * length));
    painter.setFont(PrintFont(6));
    // Includes both ends, so the last mark lies exactly one ruler length from 0. Ticks are 5 mm at
    // the tens, 3.5 mm at the other fives and 2 mm elsewhere: mark 15 gets 3.5.
    for (int i = 0; i <= static_cast<int>(length); ++i) {
      const double tick = i % 10 == 0 ? 5 : i % 5 == 0 ? 3.5 : 2;
      const QPointF a = origin + along * i, b = a + across * tick;
      painter.drawLine(P(a.x(), a.y()), P(b.x(), b.y()));
      if (i % 10 == 0) {
        const QPointF t = a + across * 7.5;
        painter.drawText(QRectF(P(t.x() - 4, t.y() - 2), P(t.x() + 4, t.y() + 2)), Qt::AlignCenter,
                         QString::number(i));
      }
    }
    painter.setFont(PrintFont(kBodyPoints, Bold));
    const QPointF n = origin + along * (length / 2) + across * 12;
    painter.drawText(QRectF(P(n.x() - 20, n.y() - 3), P(n.x() + 20, n.y() + 3)), Qt::AlignCenter, name);
  };
  ruler(QPointF(30, 62), QPointF(1, 0), QPointF(0, 1), kCalibrationRulerX,
        TemplateText(QT_TRANSLATE_NOOP("Template", "X (across the paper)")));
  // Starts at 80 to clear the X ruler, whose name is centred 12 mm below 62 and reaches down to
  // 77.
  ruler(QPointF(30, 80), QPointF(0, 1), QPointF(1, 0), kCalibrationRulerY,
        TemplateText(QT_TRANSLATE_NOOP("Template", "Y (along the paper)")));
  painter.end();
  return true;
}

// The factor is the nominal length over the measured one: a 150 mm ruler that measures 147 gives
// about 1.0204, which stretches later templates to true size. Lengths under half or over twice the
// nominal are refused, as is a value that is not a number, and one bad length voids the pair.
Calibration CalibrationFromMeasured(double measuredX, double measuredY) {
  auto factor = [](double ruler, double measured) {
    return measured >= ruler / 2 && measured <= ruler * 2 ? ruler / measured : 0.0;
  };
  const Calibration k{factor(kCalibrationRulerX, measuredX), factor(kCalibrationRulerY, measuredY)};
  if (k.x == 0 || k.y == 0) return {0, 0};
  return k;
}

Calibration RememberedCalibration() {
  QSettings settings = RememberedSettings();
  bool okX = false, okY = false;
  const double x = settings.value(QLatin1String(kCalibrationXKey)).toDouble(&okX);
  const double y = settings.value(QLatin1String(kCalibrationYKey)).toDouble(&okY);
  // The same range as CalibrationFromMeasured can give, 0.5 to 2. Both factors must read and lie
  // in it, or the default Calibration is used for both, so a damaged entry cannot be combined with
  // a good one.
  if (!okX || !okY || !(x >= 0.5 && x <= 2) || !(y >= 0.5 && y <= 2)) return {};
  return {x, y};
}

// Stores the pair as given, without a range check; RememberedCalibration does the checking when it
// reads.
void RememberCalibration(const Calibration& k) {
  QSettings settings = RememberedSettings();
  settings.setValue(QLatin1String(kCalibrationXKey), k.x);
  settings.setValue(QLatin1String(kCalibrationYKey), k.y);
}
