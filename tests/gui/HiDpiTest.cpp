// The window on a screen at twice the pixels (QT_SCALE_FACTOR=2): the drawing
// and the About logo are drawn at the device's resolution, lines twice as wide,
// not a 1x picture blown up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "WindowFixture.h"
#include "ui/Logo.h"
#include "ui/MinAbout.h"
#include "ui/VantrelDiagram.h"

namespace {

bool Ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

int BlackPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += Ink(image, x, y);
  return n;
}

// The 1x picture with each pixel made a 2 x 2 block: what a blown-up picture is.
QImage BlownUp(const QImage& oneX) {
  QImage plain = oneX.convertToFormat(QImage::Format_RGB32);
  plain.setDevicePixelRatio(1);
  return plain.scaled(plain.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

using HiDpiWindow = WindowFixture;

TEST_F(HiDpiWindow, DrawingIsDrawnAtTheDeviceResolution) {
  ASSERT_EQ(w->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
  ShowAndActivate();
  QImage picture = Child<TImage>(w, "Image1")->Picture();
  ASSERT_EQ(picture.devicePixelRatio(), 2.0);
  ASSERT_EQ(picture.size(), QSize(450, 666));
  picture.setDevicePixelRatio(1);
  // The joint line at x 110 is two device pixels wide.
  for (int y : {160, 200, 250}) {
    SCOPED_TRACE(y);
    EXPECT_FALSE(Ink(picture, 219, y));
    EXPECT_TRUE(Ink(picture, 220, y));
    EXPECT_TRUE(Ink(picture, 221, y));
    EXPECT_FALSE(Ink(picture, 222, y));
  }
  // Drawn, not blown up: the sloping lines step by device pixels.
  QImage oneX(kDiagramWidth, kDiagramHeight, QImage::Format_RGB32);
  oneX.fill(Qt::white);
  TCanvas canvas(oneX);
  RunDiagram(canvas, DiagramParts::Lines);
  QImage lines(450, 666, QImage::Format_RGB32);
  lines.fill(Qt::white);
  lines.setDevicePixelRatio(2);
  TCanvas fine(lines);
  RunDiagram(fine, DiagramParts::Lines);
  lines.setDevicePixelRatio(1);
  EXPECT_NE(lines, BlownUp(oneX));
  const double ratio = double(BlackPixels(lines)) / BlackPixels(oneX);
  EXPECT_GT(ratio, 3.0) << "twice as long and twice as wide";
  EXPECT_LT(ratio, 5.0);
  // A step of the slope from (50, 205) to (150, 165) that a blown-up picture
  // cannot have: an ink run starting on an odd device column.
  bool oddStart = false;
  for (int y = 2 * 166; y < 2 * 204; ++y)
    for (int x = 101; x < 299; x += 2) oddStart = oddStart || (Ink(lines, x, y) && !Ink(lines, x - 1, y));
  EXPECT_TRUE(oddStart);
}

TEST(HiDpiAbout, LogoIsDrawnAtTheDeviceResolution) {
  TDodOrBox box;
  box.show();
  ASSERT_EQ(box.devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
  QImage logo = box.ProgramIcon->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(logo.devicePixelRatio(), 2.0);
  ASSERT_EQ(logo.size(), QSize(130, 70));
  logo.setDevicePixelRatio(1);
  const QImage oneX = QImage(":/vantrel/logo.png").convertToFormat(QImage::Format_RGB32);
  EXPECT_NE(logo, BlownUp(oneX));
  const double ratio = double(BlackPixels(logo)) / BlackPixels(oneX);
  EXPECT_GT(ratio, 3.0);
  EXPECT_LT(ratio, 5.0);
}

}  // namespace
