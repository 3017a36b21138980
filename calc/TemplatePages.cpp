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
  if (!(calibration.x > 0) || !(calibration.y > 0))
    return Turned(0, 0, paper.width, paper.height, false, frame, {});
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

std::vector<TemplateCross> AlignmentCrosses(const TemplateLayout& l) {
  std::vector<TemplateCross> crosses;
  if (l.columns <= 0) return crosses;
  const double stepX = l.areaWidth - l.overlap, stepY = l.areaHeight - l.overlap;
  // The two crosses' places along the overlap, 0.1 to 0.45 of it and 0.55 to
  // 0.9, their own for each pair: the golden ratio and the plastic number
  // times the square of the pair's number, whose fractions never repeat and,
  // being of squares, do not step evenly either (so one shift never lays two
  // crosses of one page on two of another but for true neighbours).
  auto place = [](double ratio, int pair) {
    const double f = ratio * (pair + 1.0) * (pair + 1.0);
    return f - std::floor(f);
  };
  auto first = [&](int pair) { return 0.1 + 0.35 * place(0.6180339887498949, pair); };
  auto second = [&](int pair) { return 0.55 + 0.35 * place(0.7548776662466927, pair); };
  for (int r = 0; r < l.rows; ++r) {
    for (int c = 0; c < l.columns; ++c) {
      const int pair = 2 * (r * l.columns + c);
      // With the page to the right, and with the page below.
      if (c + 1 < l.columns) {
        const double x = (c + 1) * stepX + l.overlap / 2;
        crosses.push_back({x, r * stepY + l.areaHeight * first(pair)});
        crosses.push_back({x, r * stepY + l.areaHeight * second(pair)});
      }
      if (r + 1 < l.rows) {
        const double y = (r + 1) * stepY + l.overlap / 2;
        crosses.push_back({c * stepX + l.areaWidth * first(pair + 1), y});
        crosses.push_back({c * stepX + l.areaWidth * second(pair + 1), y});
      }
    }
  }
  return crosses;
}
