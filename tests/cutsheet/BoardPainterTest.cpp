// The board painter fitted into a rectangle: nothing outside it, the cut line
// at the cut angle to the edges, leg 2 seen as it lies (the mirror of leg 1),
// and with a thickness the edge view below the face.
#include <gtest/gtest.h>

#include <cmath>

#include <QImage>
#include <QPainter>

#include "calc/BoardDrawing.h"
#include "calc/JointCuts.h"
#include "calc/Joint.h"
#include "ui/BoardPainter.h"

namespace {

// The mitre of two boards of one thickness, leg 1 or 2.
LegCut MitreOfEqualBoards(const JointResults& r, int leg, Extended t) {
  const JointCuts cuts = ComputeJointCuts(r, JointKind::Miter, t, t);
  return leg == 1 ? cuts.leg1 : cuts.leg2;
}

struct Pixels {
  int count = 0;
  double sx = 0, sy = 0, sxx = 0, sxy = 0, syy = 0;
  int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
  void Add(int x, int y) {
    ++count;
    sx += x, sy += y, sxx += double(x) * x, sxy += double(x) * y, syy += double(y) * y;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  // The angle of the line through them to the x axis, degrees, y up.
  double Angle() const {
    const double mx = sx / count, my = sy / count;
    const double cxx = sxx / count - mx * mx, cxy = sxy / count - mx * my, cyy = syy / count - my * my;
    return std::atan2(-2 * cxy, cxx - cyy) / 2 * 180 / 3.14159265358979;
  }
};

QImage Painted(const BoardDrawing& w, int leg, const QRect& rect) {
  QImage image(900, 700, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  BoardPaintStyle style;
  style.unit = LengthUnit::Millimetre;
  style.devicePerMm = 3;
  PaintBoard(painter, rect, w, leg, style);
  painter.end();
  if (qEnvironmentVariableIsSet("BOARD_PICTURE"))
    image.save(QString::fromLocal8Bit(qgetenv("BOARD_PICTURE")) + QString::number(leg) +
               QString::number(w.back) + ".png");
  return image;
}

TEST(BoardPainter, ToScaleInsideItsRectangleAndSeenAsTheBoardLies) {
  const JointResults r = ComputeJoint({90, 30, 100, 200});
  const QRect rect(100, 80, 700, 540);
  for (int leg : {1, 2}) {
    for (double t : {0.0, 30.0}) {
      const BoardDrawing w = DrawBoard(MitreOfEqualBoards(r, leg, t), leg == 1 ? r.d1 : r.d2);
      const QImage image = Painted(w, leg, rect);
      Pixels cut;
      int outside = 0, red = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const QRgb p = image.pixel(x, y);
          if (p == qRgb(255, 255, 255)) continue;
          if (!rect.contains(x, y)) ++outside;
          // The face's cut: the red line, not the long point's dot near its end.
          if (qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90) {
            ++red;
            cut.Add(x, y);
          }
        }
      }
      EXPECT_EQ(outside, 0) << leg;
      ASSERT_GT(red, 100) << leg;
      // The cut rises from the lower edge at C; leg 2 the other way round.
      const double C = static_cast<double>(leg == 1 ? r.C1 : r.C2);
      const double angle = cut.Angle();
      const double expected = leg == 1 ? C : 180 - C;
      const double seen = angle < 0 ? angle + 180 : angle;
      if (t == 0) {
        EXPECT_NEAR(seen, expected, 1.0) << "leg " << leg;
      }
      // With a thickness the edge view's trace is red too, below the face: more of it, lower down.
      if (t > 0) {
        const QImage plain =
            Painted(DrawBoard(MitreOfEqualBoards(r, leg, 0), leg == 1 ? r.d1 : r.d2), leg, rect);
        int lowest = 0;
        for (int y = 0; y < plain.height(); ++y)
          for (int x = 0; x < plain.width(); ++x)
            if (qRed(plain.pixel(x, y)) > 150 && qGreen(plain.pixel(x, y)) < 90) lowest = std::max(lowest, y);
        EXPECT_GT(cut.maxY, lowest) << "leg " << leg;
      }
      // The square line is drawn, in green.
      int green = 0;
      for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
          const QRgb p = image.pixel(x, y);
          green += qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40;
        }
      EXPECT_GT(green, 50);
    }
  }
}

}  // namespace
