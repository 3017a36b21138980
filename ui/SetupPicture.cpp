#include "ui/SetupPicture.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The blade line's angle from square, degrees, positive when its front end
// (towards the person) lies right of its far end.
double BladeAngle(const SawSetup& s) {
  if (s.kind == SawKind::CircularSaw || s.way == SetupWay::ByHand || s.way == SetupWay::NotFlat) {
    // Pushed away from the person along the marked line, which runs from the
    // near edge into the board's body: its far end leans to the kept side.
    const double fromSquare = 90 - static_cast<double>(s.mark);
    return s.keep == Side::Right ? -fromSquare : fromSquare;
  }
  const double t = static_cast<double>(s.turnFromSquare);
  return s.turnSide == Side::Right ? t : -t;
}

}  // namespace

void PaintSetup(QPainter& painter, const QRectF& rect, const SawSetup& s, double perMm) {
  const double side = std::min(rect.width(), rect.height());
  if (side <= 0) return;
  const QPointF centre = rect.center();
  const QRectF square(centre.x() - side / 2, centre.y() - side / 2, side, side);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setClipRect(square);

  // The table (a bench for a circular saw).
  painter.setPen(QPen(kSetupFenceColour, 0.2 * perMm));
  painter.setBrush(kSetupTableColour);
  painter.drawRect(square.adjusted(side * 0.02, side * 0.02, -side * 0.02, -side * 0.02));

  // The board across the table: against the fence behind it (a miter saw),
  // ahead of the gauge in front of it (a table saw), alone on a bench.
  const bool onEdge = s.way == SetupWay::OnEdge;
  const double depth = side * (onEdge ? kSetupBoardDepth * 0.4 : kSetupBoardDepth);
  const double left = square.left() + side * 0.06, right = square.right() - side * 0.06;
  double top = 0;
  const bool table = s.kind == SawKind::TableSaw;
  const bool fence = s.kind == SawKind::MiterSaw && s.way != SetupWay::ByHand && s.way != SetupWay::NotFlat;
  const bool gauge = table && s.way != SetupWay::ByHand && s.way != SetupWay::NotFlat;
  const double holderTop = table ? centre.y() + side * 0.2 : centre.y() - side * 0.26;
  const double holderDepth = side * 0.06;
  if (table)
    top = holderTop - depth;
  else if (fence)
    top = holderTop + holderDepth;
  else
    top = centre.y() - depth / 2;
  // The board always covers the blade line's turning point.
  if (top > centre.y() - side * 0.02) top = centre.y() - side * 0.02;
  if (top + depth < centre.y() + side * 0.02) top = centre.y() + side * 0.02 - depth;
  const QRectF board(left, top, right - left, depth);
  if (fence || gauge) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSetupFenceColour);
    const double holderLeft = gauge ? left + side * 0.08 : square.left() + side * 0.02;
    const double holderRight = gauge ? right - side * 0.08 : square.right() - side * 0.02;
    painter.drawRect(QRectF(holderLeft, holderTop, holderRight - holderLeft, holderDepth));
  }
  // A block between the fence and the board: a wedge, thick end on its side.
  if (s.block > 0 && (fence || gauge)) {
    const double y0 = table ? holderTop : holderTop + holderDepth;
    const double t = std::min(side * 0.05, depth * 0.4);
    const double sign = table ? -1 : 1;
    QPolygonF wedge;
    const bool thickLeft = s.blockSide == Side::Left;
    wedge << QPointF(left, y0) << QPointF(right, y0)
          << QPointF(thickLeft ? right : right, y0 + sign * (thickLeft ? 0 : t))
          << QPointF(left, y0 + sign * (thickLeft ? t : 0));
    painter.setBrush(kSetupFenceColour.lighter(150));
    painter.drawPolygon(wedge);
  }

  // The blade line through the middle, turned.
  const double angle = BladeAngle(s) * kPi / 180;
  const QPointF along(std::sin(angle), std::cos(angle));  // far end to front end
  const double half = side * 0.46;
  const QPointF far = centre - along * half, front = centre + along * half;

  // The board, the kept piece shaded: the half-plane of the blade line on the kept side.
  painter.setPen(QPen(kSetupFenceColour, 0.2 * perMm));
  painter.setBrush(kSetupBoardColour);
  painter.drawRect(board);
  if (s.way != SetupWay::NotFlat) {
    const QPointF normal(along.y(),
                         -along.x());  // square to the line, to the right on screen... of far->front
    // Pointing right of the picture for a line at square: (cos, -sin) has x > 0.
    const QPointF toKeep = s.keep == Side::Right ? normal : -normal;
    QPolygonF half;
    half << far - along * side << front + along * side << front + along * side + toKeep * 2 * side
         << far - along * side + toKeep * 2 * side;
    QPainterPath kept;
    kept.addRect(board);
    QPainterPath halfPath;
    halfPath.addPolygon(half);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSetupKeptColour);
    painter.drawPath(kept.intersected(halfPath));
  }

  // The edge against the fence (the gauge) when flat: the drawn face's lower
  // edge in the mark's colour, wherever it lies.
  if (s.way == SetupWay::Flat && (fence || gauge)) {
    const bool lowerOnHolder = s.fenceEdge == Edge::Lower;
    const bool holderAbove = fence;  // the fence behind the board; the gauge in front of it
    const double edgeY = (lowerOnHolder == holderAbove) ? top : top + depth;
    painter.setPen(QPen(kSetupFaceColour, 0.6 * perMm, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(left, edgeY), QPointF(right, edgeY));
  }

  // The drawn face's mark: a filled triangle when the drawn face is up (or,
  // on edge, against the fence), an open one when it is down (or away).
  {
    const bool shown = onEdge ? s.fenceFace == Face::Drawn : s.faceUp;
    const double m = std::min(depth * 0.7, side * 0.12);
    const QPointF at(left + side * 0.1, top + depth / 2);
    QPolygonF mark;
    mark << QPointF(at.x() - m / 2, at.y() + m / 2) << QPointF(at.x() + m / 2, at.y() + m / 2)
         << QPointF(at.x(), at.y() - m / 2);
    painter.setPen(QPen(kSetupFaceColour, 0.3 * perMm));
    painter.setBrush(shown ? QBrush(kSetupFaceColour) : QBrush(Qt::NoBrush));
    painter.drawPolygon(mark);
  }

  if (s.way != SetupWay::NotFlat) {
    painter.setPen(QPen(kSetupBladeColour, 0.45 * perMm,
                        s.way == SetupWay::ByHand ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(far, front);
  }

  // The tilt: from the far end of the blade line, square to it, the way the top leans.
  if (s.way != SetupWay::NotFlat && s.tilt > 0) {
    const QPointF rightOfLine(along.y(), -along.x());
    const QPointF dir = s.tiltSide == Side::Right ? rightOfLine : -rightOfLine;
    const QPointF start = centre - along * (side * 0.36);
    const QPointF end = start + dir * (side * 0.24);
    painter.setPen(QPen(kSetupArrowColour, 0.45 * perMm, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(start, end - dir * (side * 0.05));
    QPolygonF head;
    const QPointF across(-dir.y(), dir.x());
    head << end << end - dir * (side * 0.08) + across * (side * 0.04)
         << end - dir * (side * 0.08) - across * (side * 0.04);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSetupArrowColour);
    painter.drawPolygon(head);
  }
  painter.restore();
}
