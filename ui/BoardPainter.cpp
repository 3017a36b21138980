#include "ui/BoardPainter.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "calc/NumberText.h"
#include "platform/qt/Language.h"
#include "ui/Look.h"

namespace {

QString BoardText(const char* text) { return QCoreApplication::translate("BoardPainter", text); }

QFont TypeOf(const BoardPaintStyle& style, int weight = Regular) {
  QFont font = Arial(12, weight);
  font.setPointSizeF(style.points);
  return font;
}

QPen PenOf(const QColor& colour, double mm, const BoardPaintStyle& style, Qt::PenStyle line = Qt::SolidLine) {
  QPen pen(colour, mm * style.devicePerMm, line, Qt::FlatCap, Qt::MiterJoin);
  return pen;
}

QPointF At(const QTransform& t, BoardPoint p) {
  return t.map(QPointF(static_cast<double>(p.u), static_cast<double>(p.v)));
}

QPointF At(const QTransform& t, Extended u, Extended v) { return t.map(QPointF(double(u), double(v))); }

// A unit vector from a to b, and the one square to it.
QPointF Along(QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length = std::hypot(d.x(), d.y());
  return length > 0 ? d / length : QPointF(1, 0);
}

// Text centred on `centre`, of the painter's font.
void TextAt(QPainter& painter, QPointF centre, const QString& text) {
  const QFontMetricsF metrics(painter.font(), painter.device());
  const QRectF box(0, 0, metrics.horizontalAdvance(text) + 1, metrics.height());
  painter.drawText(box.translated(centre - box.center()), Qt::AlignCenter, text);
}

// A marking length: its line `offset` device units off the edge (toward
// `outward`), ticks at both ends, its value beyond the line.
void Measure(QPainter& painter, QPointF from, QPointF to, QPointF outward, double offset, const QString& text,
             const BoardPaintStyle& style) {
  const QPointF a = from + outward * offset, b = to + outward * offset;
  const double tick = 1.5 * style.devicePerMm;
  painter.setPen(PenOf(kBoardMeasureColour, 0.15, style));
  painter.drawLine(a, b);
  painter.drawLine(a - outward * tick, a + outward * tick);
  painter.drawLine(b - outward * tick, b + outward * tick);
  const QFontMetricsF metrics(painter.font(), painter.device());
  TextAt(painter, (a + b) / 2 + outward * (metrics.height() * 0.6), text);
}

}  // namespace

bool BoardSeenMirrored(int leg, BoardFace face) { return (leg == 2) != (face == BoardFace::Back); }

QTransform BoardToDevice(const BoardDrawing& w, bool mirrored, QPointF lowerStart, double scaleX,
                         double scaleY) {
  const double start = static_cast<double>(w.viewStart);
  const double sx = mirrored ? -scaleX : scaleX;
  // x = lowerStart.x + sx (u - start), y = lowerStart.y - scaleY v
  return QTransform(sx, 0, 0, -scaleY, lowerStart.x() - sx * start, lowerStart.y());
}

QString BoardLengthText(Extended length, const BoardPaintStyle& style) {
  const QString text = vantrel::LocalFigure(FormatLength(length, style.lengths));
  if (style.lengths != LengthFormat::Decimal || style.unit == LengthUnit::None) return text;
  return text + QLatin1Char(' ') + QLatin1String(LengthUnitName(style.unit).data());
}

double BoardPaintMargin(const BoardPaintStyle& style) {
  // A line of the type is about 1.3 times its size; a point is 25.4 / 72 mm.
  const double line = 1.3 * style.points * 25.4 / 72 * style.devicePerMm;
  return 5 * style.devicePerMm + 2.6 * line;
}

void PaintBoardFace(QPainter& painter, const BoardDrawing& w, BoardFace face, const QTransform& t,
                    const BoardPaintStyle& style) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setFont(TypeOf(style));
  const bool back = face == BoardFace::Back && w.back;
  const BoardLine& cut = back ? w.backCut : w.faceCut;
  const BoardLine& other = back ? w.faceCut : w.backCut;

  // The edges, from the cut to the view's end.
  painter.setPen(PenOf(kBoardEdgeColour, 0.35, style));
  painter.drawLine(At(t, w.lowerEdge.from), At(t, w.lowerEdge.to));
  painter.drawLine(At(t, w.upperEdge.from), At(t, w.upperEdge.to));
  // The far end is only where the drawing stops: a thin line.
  painter.setPen(PenOf(kBoardMeasureColour, 0.1, style, Qt::DashDotLine));
  painter.drawLine(At(t, w.lowerEdge.to), At(t, w.upperEdge.to));

  if (w.back) {
    painter.setPen(PenOf(kBoardOtherCutColour, 0.25, style, Qt::DashLine));
    painter.drawLine(At(t, other.from), At(t, other.to));
  }
  painter.setPen(PenOf(kBoardCutColour, 0.35, style));
  painter.drawLine(At(t, cut.from), At(t, cut.to));
  painter.setPen(PenOf(kBoardSquareColour, 0.25, style));
  painter.drawLine(At(t, w.squareLine.from), At(t, w.squareLine.to));

  // Which way is out of the board, below the lower edge and above the upper.
  const QPointF lower0 = At(t, w.squareU, 0), upper0 = At(t, w.squareU, w.width);
  const QPointF down = Along(upper0, lower0);
  const double gap = 5 * style.devicePerMm;
  const Extended lowerMark = back ? w.backLower : w.faceLower;
  const Extended upperMark = back ? w.backUpper : w.faceUpper;
  const QFontMetricsF metrics(painter.font(), painter.device());
  if (lowerMark > 0)
    Measure(painter, lower0, At(t, cut.from), down, gap, BoardLengthText(lowerMark, style), style);
  if (upperMark > 0)
    Measure(painter, upper0, At(t, cut.to), -down, gap, BoardLengthText(upperMark, style), style);

  // The long point.
  const bool longOnBack = w.longCorner == BoardCorner::BackLower || w.longCorner == BoardCorner::BackUpper;
  const QPointF longAt = At(t, w.longPoint);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBoardCutColour);
  const double dot = 0.9 * style.devicePerMm;
  painter.drawEllipse(longAt, dot, dot);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(kBoardEdgeColour);
  const QString longText =
      longOnBack == back ? BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Long point"))
      : back             ? BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Long point (on the drawn face)"))
                         : BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Long point (on the back face)"));
  const bool atLower = w.longPoint.v == 0;
  const QPointF beside = atLower ? down : -down;
  TextAt(painter, longAt + beside * (gap + 1.8 * metrics.height()), longText);

  // The edges' names, toward the view's end.
  const QPointF farLower = At(t, w.lowerEdge.to), farUpper = At(t, w.upperEdge.to);
  const QPointF inward = Along(farLower, At(t, w.lowerEdge.from));
  const double nameWidth =
      std::max(metrics.horizontalAdvance(BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Lower edge"))),
               metrics.horizontalAdvance(BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Upper edge"))));
  TextAt(painter, farLower + inward * (nameWidth / 2 + gap) + down * metrics.height() * 0.8,
         BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Lower edge")));
  TextAt(painter, farUpper + inward * (nameWidth / 2 + gap) - down * metrics.height() * 0.8,
         BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Upper edge")));
  // A butting board's stand-back from the connection line.
  if (w.setback != 0) {
    // Into the board from the square line, never beyond the board's end.
    TextAt(painter, (lower0 + upper0) / 2 - inward * (nameWidth / 2 + gap),
           BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Face cut stands back %1 from the connection line"))
               .arg(BoardLengthText(w.setback, style)));
  }
  painter.restore();
}

void PaintBoard(QPainter& painter, const QRectF& rect, const BoardDrawing& w, int leg,
                const BoardPaintStyle& style) {
  painter.save();
  painter.setClipRect(rect);
  painter.setFont(TypeOf(style));
  const QFontMetricsF metrics(painter.font(), painter.device());
  const double margin = BoardPaintMargin(style);
  const double length = static_cast<double>(w.viewEnd - w.viewStart);
  const double width = static_cast<double>(w.width), thick = static_cast<double>(w.thickness);
  // The face view and the edge view one above the other, at one scale.
  const double edgeRoom = 3 * metrics.height();
  const double across = width + (w.back ? thick : 0);
  // At each end room for half the long point's name, which stands centred on it.
  double sideRoom = margin;
  for (const char* text : {QT_TRANSLATE_NOOP("BoardPainter", "Long point (on the drawn face)"),
                           QT_TRANSLATE_NOOP("BoardPainter", "Long point (on the back face)")})
    sideRoom = std::max(sideRoom, metrics.horizontalAdvance(BoardText(text)) / 2 + style.devicePerMm);
  // And for a butting board's stand-back, which stands beside the square line.
  if (w.setback != 0)
    sideRoom = std::max(
        sideRoom,
        metrics.horizontalAdvance(
            BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Face cut stands back %1 from the connection line"))
                .arg(BoardLengthText(w.setback, style))) /
                2 +
            style.devicePerMm);
  const double scale =
      std::min((rect.width() - 2 * sideRoom) / length,
               (rect.height() - 2 * margin - edgeRoom * (w.back ? 1 : 0.5)) / std::max(across, 1e-9));
  if (!(scale > 0)) {
    painter.restore();
    return;
  }
  const bool mirrored = BoardSeenMirrored(leg, BoardFace::Drawn);
  const double left = rect.left() + sideRoom, right = left + length * scale;
  const double faceBottom = rect.top() + margin + width * scale;
  const QTransform t = BoardToDevice(w, mirrored, QPointF(mirrored ? right : left, faceBottom), scale, scale);
  PaintBoardFace(painter, w, BoardFace::Drawn, t, style);

  // The edge view: the lower edge's face seen square, the drawn face on top
  // and the back face `t` below; the cut's trace across it shows the bevel.
  const double top = faceBottom + margin + metrics.height();
  painter.setPen(kBoardEdgeColour);
  if (!w.back) {
    painter.drawText(QRectF(rect.left(), top - metrics.height(), rect.width(), 2 * metrics.height()),
                     Qt::AlignCenter | Qt::TextWordWrap,
                     BoardText(QT_TRANSLATE_NOOP("BoardPainter",
                                                 "No thickness given: the back face's cut is not known.")));
    painter.restore();
    return;
  }
  auto edgeAt = [&](Extended u, Extended n) {
    const double x = static_cast<double>(u - w.viewStart) * scale;
    return QPointF(mirrored ? right - x : left + x, top + static_cast<double>(n) * scale);
  };
  painter.setPen(PenOf(kBoardEdgeColour, 0.35, style));
  painter.drawLine(edgeAt(std::min(w.lowerEdgeTrace.from.u, w.lowerEdgeTrace.to.u), 0), edgeAt(w.viewEnd, 0));
  painter.drawLine(edgeAt(std::min(w.lowerEdgeTrace.from.u, w.lowerEdgeTrace.to.u), w.thickness),
                   edgeAt(w.viewEnd, w.thickness));
  painter.setPen(PenOf(kBoardCutColour, 0.35, style));
  painter.drawLine(edgeAt(w.lowerEdgeTrace.from.u, 0), edgeAt(w.lowerEdgeTrace.to.u, w.thickness));
  painter.setPen(kBoardEdgeColour);
  const QString bevel = vantrel::LocalFigure(FormatResult(w.bevel));
  painter.drawText(
      QRectF(rect.left(), top + thick * scale + 0.3 * metrics.height(), rect.width(), metrics.height()),
      Qt::AlignCenter,
      BoardText(QT_TRANSLATE_NOOP("BoardPainter", "Edge view (lower edge): thickness %1, bevel %2°"))
          .arg(BoardLengthText(w.thickness, style), bevel));
  painter.restore();
}
