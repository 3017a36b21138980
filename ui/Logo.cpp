#include "ui/Logo.h"

#include <algorithm>
#include <cmath>

namespace {

// Distance from (x, y) to the segment from (ax, ay) to (bx, by).
double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// Whether the logo is black at (x, y), in the bitmap's pixel coordinates.
bool Black(double x, double y) {
  // the two boards, meeting at the ridge
  if (SegmentDistance(x, y, 4, 29, 30.5, 5) < 1.8) return true;
  if (SegmentDistance(x, y, 60, 29, 33.5, 5) < 1.8) return true;
  // the base line
  if (std::abs(y - 31) < 0.5 && x > 1.5 && x < 62.5) return true;
  // the height b: a dashed plumb line under the ridge
  const double row = std::floor(y + 0.5);
  if (std::abs(x - 32) < 0.5 && row >= 7 && row <= 30 && static_cast<int>(row) / 2 % 2 == 0) return true;
  // the slope angle B at the foot of the left board
  const double r = std::hypot(x - 4, y - 30);
  const double a = std::atan2(30 - y, x - 4) * 180 / M_PI;
  return r >= 13.4 && r <= 14.4 && a >= 2 && a <= 38;
}

}  // namespace

QImage LogoPicture(qreal ratio) {
  const int width = static_cast<int>(std::lround(kLogoWidth * ratio));
  const int height = static_cast<int>(std::lround(kLogoHeight * ratio));
  QImage image(width, height, QImage::Format_RGB32);
  for (int j = 0; j < height; ++j)
    for (int i = 0; i < width; ++i) {
      const double x = (i + 0.5) / ratio - 0.5, y = (j + 0.5) / ratio - 0.5;
      image.setPixel(i, j, Black(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  image.setDevicePixelRatio(ratio);
  return image;
}
