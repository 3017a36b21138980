// The drawing: every text clear of lines and arcs and inside the picture, the
// arcs' sweeps, the open side, and drawing twice giving the same picture.
#include <gtest/gtest.h>

#include <cmath>

#include <QFontInfo>

#include "ui/Logo.h"
#include "ui/VantrelDiagram.h"

namespace {

QImage Draw(DiagramParts parts, int times = 1) {
  QImage image(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  TCanvas canvas(image);
  for (int i = 0; i < times; ++i) RunDiagram(canvas, parts);
  return image;
}

bool IsWhite(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(255, 255, 255); }

TEST(Diagram, FontIsTheOneChosen) {
  // A missing face would be replaced silently, and the measurements below
  // would hold for the wrong one.
  EXPECT_EQ(QFontInfo(DiagramFont()).family(), "Liberation Sans");
}

TEST(Diagram, TextsStayInsideThePictureAndClearOfLines) {
  const QImage lines = Draw(DiagramParts::Lines);
  const QImage texts = Draw(DiagramParts::Texts);
  QImage scratch(1, 1, QImage::Format_RGB32);
  TCanvas measure(scratch);
  measure.Font.Font = DiagramFont();

  std::vector<QRect> cells;
  for (const DiagramStep& s : DiagramSteps()) {
    if (s.op != DiagramStep::Op::TextOut) continue;
    const QRect cell = measure.TextCell(s.args[0], s.args[1], QString::fromLatin1(s.text));
    SCOPED_TRACE(s.text);
    EXPECT_TRUE(QRect(0, 0, kDiagramWidth, kDiagramHeight).contains(cell)) << cell.right();
    int hits = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
      for (int x = cell.left(); x <= cell.right(); ++x)
        if (x < kDiagramWidth && y < kDiagramHeight && !IsWhite(lines, x, y)) ++hits;
    EXPECT_EQ(hits, 0) << "line pixels under the text cell";
    cells.push_back(cell);
  }
  ASSERT_EQ(cells.size(), 12u);

  // Every letter's pixel lies in its cell, and every text left a mark.
  std::vector<int> inked(cells.size(), 0);
  for (int y = 0; y < kDiagramHeight; ++y)
    for (int x = 0; x < kDiagramWidth; ++x) {
      if (IsWhite(texts, x, y)) continue;
      bool inside = false;
      for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].contains(x, y)) {
          inside = true;
          ++inked[i];
        }
      EXPECT_TRUE(inside) << "text pixel outside every cell at " << x << "," << y;
    }
  for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_GT(inked[i], 0) << "text " << i;
}

// The pixels of one colour, as angles around a centre, counter-clockwise with
// y up.
std::vector<double> AnglesOf(const QImage& img, QRgb colour, QPoint centre, int radius) {
  std::vector<double> angles;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixel(x, y) != colour) continue;
      const double dx = x - centre.x(), dy = centre.y() - y;
      if (std::abs(std::hypot(dx, dy) - radius) > 1.0) continue;
      double a = std::atan2(dy, dx) * 180 / M_PI;
      if (a < 0) a += 360;
      angles.push_back(a);
    }
  return angles;
}

TEST(Diagram, ArcsSweepCounterClockwiseBetweenTheirRays) {
  QImage img(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
  struct Row {
    std::array<int, 8> box;
    QPoint centre;
    int radius;
    double from, to;  // degrees, counter-clockwise
  } rows[] = {
      {{90, 50, 130, 90, 210, 10, 10, 10}, {110, 70}, 20, 31, 149},
      {{10, 165, 90, 245, 150, 205, 150, 165}, {50, 205}, 40, 0, 22},
      {{160, 300, 200, 340, 150, 260, 60, 320}, {180, 320}, 20, 117, 180},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.from);
    img.fill(Qt::white);
    TCanvas c(img);
    c.Pen.Color = Qt::blue;
    const auto& b = r.box;
    c.Arc(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7]);
    const std::vector<double> angles = AnglesOf(img, qRgb(0, 0, 255), r.centre, r.radius);
    ASSERT_FALSE(angles.empty());
    double lo = 360, hi = 0;
    for (double a : angles) {
      lo = std::min(lo, a);
      hi = std::max(hi, a);
    }
    EXPECT_NEAR(lo, r.from, 2.0);
    EXPECT_NEAR(hi, r.to, 2.0);
    // Gap-free: about one pixel per pixel of arc length.
    const double length = (r.to - r.from) * M_PI / 180 * r.radius;
    EXPECT_GE(angles.size(), std::size_t(length * 0.7));
    EXPECT_LE(angles.size(), std::size_t(length * 1.2 + 2));
  }
}

TEST(Diagram, LinesAreOnePixelWithoutSmoothing) {
  const QImage img = Draw(DiagramParts::Lines);
  // Only the pen colours appear: no blended pixels.
  const QRgb allowed[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 0, 128), qRgb(0, 0, 255)};
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      ASSERT_NE(std::find(std::begin(allowed), std::end(allowed), img.pixel(x, y)), std::end(allowed))
          << x << "," << y;
  // The vertical joint line, one pixel wide.
  EXPECT_FALSE(IsWhite(img, 110, 100));
  EXPECT_TRUE(IsWhite(img, 109, 100));
  EXPECT_TRUE(IsWhite(img, 111, 100));
  // The bottom view is open on its left.
  for (int y = 261; y < 320; ++y) EXPECT_TRUE(IsWhite(img, 60, y)) << y;
  // The dotted horizontal has gaps; the solid slope has none.
  int set = 0;
  for (int x = 50; x < 150; ++x) set += !IsWhite(img, x, 205);
  EXPECT_GT(set, 20);
  EXPECT_LT(set, 60);
}

// The logo's shapes at a ratio of 1 give the shipped bitmap pixel for pixel.
TEST(Logo, AtOneIsTheShippedBitmap) {
  const QImage shipped = QImage(":/vantrel/logo.png").convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shipped.size(), QSize(65, 35));
  EXPECT_EQ(LogoPicture(1), shipped);
}

TEST(Diagram, DrawingTwiceGivesTheSamePicture) {
  EXPECT_EQ(Draw(DiagramParts::All, 1), Draw(DiagramParts::All, 2));
}

}  // namespace
