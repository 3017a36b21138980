#include "calc/TemplatePages.h"

#include <cmath>

namespace {

// How many windows of `room`, each overlapping the next by `overlap`, cover `length`.
int Count(double length, double room, double overlap) {
  if (length <= room) return 1;
  return 1 + static_cast<int>(std::ceil((length - room) / (room - overlap) - 1e-9));
}

TemplateLayout Turned(double width, double height, double pageWidth, double pageHeight, bool landscape,
                      const TemplateFrame& f, const Calibration& k) {
  TemplateLayout l;
  l.landscape = landscape;
  l.pageWidth = pageWidth;
  l.pageHeight = pageHeight;
  // The paper in the drawing's millimetres: a printer that stretches by 1/k
  // is given k times the true length.
  const double w = pageWidth / k.x, h = pageHeight / k.y;
  l.areaLeft = f.margin;
  l.areaTop = f.margin + f.heading;
  l.areaWidth = w - 2 * f.margin;
  l.areaHeight = h - 2 * f.margin - f.heading - f.footer;
  l.overlap = f.overlap;
  l.drawingWidth = width;
  l.drawingHeight = height;
  if (!(l.areaWidth > f.overlap) || !(l.areaHeight > f.overlap) || !(width > 0) || !(height > 0)) {
    l.columns = l.rows = 0;
    return l;
  }
  l.columns = Count(width, l.areaWidth, f.overlap);
  l.rows = Count(height, l.areaHeight, f.overlap);
  return l;
}

}  // namespace

TemplateLayout LayOutTemplate(double width, double height, PaperSize paper, const TemplateFrame& frame,
                              const Calibration& calibration) {
  if (!(calibration.x > 0) || !(calibration.y > 0)) return Turned(0, 0, paper.width, paper.height, false, frame, {});
  const TemplateLayout upright = Turned(width, height, paper.width, paper.height, false, frame, calibration);
  const TemplateLayout turned = Turned(width, height, paper.height, paper.width, true, frame, calibration);
  if (upright.Pages() == 0) return turned;
  if (turned.Pages() == 0) return upright;
  return turned.Pages() < upright.Pages() ? turned : upright;
}

TemplateTile TileOf(const TemplateLayout& l, int page) {
  TemplateTile t;
  if (l.columns <= 0) return t;
  t.column = page % l.columns;
  t.row = page / l.columns;
  t.x = t.column * (l.areaWidth - l.overlap);
  t.y = t.row * (l.areaHeight - l.overlap);
  return t;
}

std::vector<TemplateCross> AlignmentCrosses(const TemplateLayout& l, double step) {
  std::vector<TemplateCross> crosses;
  if (l.columns <= 0 || !(step > 0)) return crosses;
  // Along each overlap, from a little inside the drawing to its end.
  auto along = [&](double length) {
    std::vector<double> at;
    for (double p = step / 2; p < length; p += step) at.push_back(p);
    return at;
  };
  for (int c = 1; c < l.columns; ++c) {
    const double x = c * (l.areaWidth - l.overlap) + l.overlap / 2;
    for (double y : along(l.drawingHeight)) crosses.push_back({x, y});
  }
  for (int r = 1; r < l.rows; ++r) {
    const double y = r * (l.areaHeight - l.overlap) + l.overlap / 2;
    for (double x : along(l.drawingWidth)) crosses.push_back({x, y});
  }
  return crosses;
}
