#include "ui/VantrelDiagram.h"

#include "ui/Fitting.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace {

// Angle of (dx, dy-up) in degrees, 0 <= angle < 360, counter-clockwise from +x.
double AngleOf(double dx, double dyUp) {
  double a = std::atan2(dyUp, dx) * 180.0 / M_PI;
  if (a < 0) a += 360.0;
  if (a >= 360.0) a -= 360.0;
  return a;
}

}  // namespace

TCanvas::TCanvas(QImage& image) : image_(image) {}

bool TCanvas::PixelExact() const { return image_.devicePixelRatio() == 1; }

// On a HiDPI picture the pen draws through QPainter at the device's
// resolution: lines as wide as the ratio, no pixels blown up.
QPen TCanvas::DevicePen() const {
  QPen pen(Pen.Color, Pen.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  if (Pen.Style == TPenStyle::Dot) pen.setDashPattern({1, 2});
  return pen;
}

void TCanvas::Plot(int x, int y) {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
  image_.setPixelColor(x, y, Pen.Color);
}

void TCanvas::MoveTo(int x, int y) {
  pos_ = QPoint(x, y);
  dotPhase_ = 0;
}

// Bresenham from the current position; the end pixel is left for the next
// line, so joined lines set their corners once.
void TCanvas::LineTo(int x, int y) {
  if (!PixelExact()) {
    QPainter p(&image_);
    p.setPen(DevicePen());
    p.drawLine(QPointF(pos_) + QPointF(0.5, 0.5), QPointF(x, y) + QPointF(0.5, 0.5));
    pos_ = QPoint(x, y);
    return;
  }
  int x0 = pos_.x(), y0 = pos_.y();
  const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (x0 != x || y0 != y) {
    // The dotted pen: one pixel set, two left, carried on across joined lines.
    const bool on = Pen.Style == TPenStyle::Solid || dotPhase_ % 3 == 0;
    if (on) Plot(x0, y0);
    ++dotPhase_;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  pos_ = QPoint(x, y);
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  const double rx = std::abs(x2 - x1) / 2.0, ry = std::abs(y2 - y1) / 2.0;
  if (rx <= 0 || ry <= 0) return;
  const double start = AngleOf(x3 - cx, cy - y3);
  const double end = AngleOf(x4 - cx, cy - y4);
  double sweep = std::fmod(end - start + 360.0, 360.0);
  if (sweep == 0) sweep = 360.0;  // equal rays: the whole ellipse

  if (!PixelExact()) {
    QPainter p(&image_);
    p.setPen(DevicePen());
    const QRectF box(cx - rx + 0.5, cy - ry + 0.5, 2 * rx, 2 * ry);
    p.drawArc(box, static_cast<int>(std::lround(start * 16)), static_cast<int>(std::lround(sweep * 16)));
    return;
  }

  // The ellipse's pixels: stepping along x where it is flat, along y where it
  // is steep, so the curve is one pixel thick and has no gaps.
  std::set<std::pair<int, int>> pixels;
  for (int px = int(std::ceil(cx - rx)); px <= int(std::floor(cx + rx)); ++px) {
    const double dx = px - cx;
    const double t = 1.0 - dx * dx / (rx * rx);
    if (t < 0) continue;
    const double dy = ry * std::sqrt(t);
    if (ry * ry * std::abs(dx) > rx * rx * dy) continue;
    pixels.insert({px, int(std::lround(cy - dy))});
    pixels.insert({px, int(std::lround(cy + dy))});
  }
  for (int py = int(std::ceil(cy - ry)); py <= int(std::floor(cy + ry)); ++py) {
    const double dy = py - cy;
    const double t = 1.0 - dy * dy / (ry * ry);
    if (t < 0) continue;
    const double dx = rx * std::sqrt(t);
    if (rx * rx * std::abs(dy) > ry * ry * dx) continue;
    pixels.insert({int(std::lround(cx - dx)), py});
    pixels.insert({int(std::lround(cx + dx)), py});
  }
  for (const auto& [px, py] : pixels) {
    const double a = AngleOf(px - cx, cy - py);
    if (std::fmod(a - start + 360.0, 360.0) <= sweep + 1e-9) Plot(px, py);
  }
}

QRect TCanvas::TextCell(int x, int y, const QString& text) const {
  const QFontMetrics fm(Font.Font);
  return QRect(x, y, fm.horizontalAdvance(text), fm.height());
}

void TCanvas::TextOut(int x, int y, const QString& text) {
  const QRect cell = TextCell(x, y, text);
  QPainter p(&image_);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.fillRect(cell, clWhite);
  p.setFont(Font.Font);
  p.setPen(Font.Color);
  p.drawText(QPoint(x, y + QFontMetrics(Font.Font).ascent()), text);
}

QFont DiagramFont() {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(11);
  f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

namespace {

using Op = DiagramStep::Op;

DiagramStep Pc(QColor c) { return {Op::PenColor, {}, c}; }
DiagramStep Pw(int w) { return {Op::PenWidth, {w}}; }
DiagramStep Ps(TPenStyle s) { return {Op::PenStyle, {}, {}, s}; }
DiagramStep Pm() { return {Op::PenMode, {}}; }
DiagramStep Mv(int x, int y) { return {Op::MoveTo, {x, y}}; }
DiagramStep Ln(int x, int y) { return {Op::LineTo, {x, y}}; }
DiagramStep Ar(int a, int b, int c, int d, int e, int f, int g, int h) {
  return {Op::Arc, {a, b, c, d, e, f, g, h}};
}
DiagramStep Tc(QColor c) { return {Op::TextColor, {}, c}; }
// A letter, the same in every language.
DiagramStep Tx(int x, int y, const char* t) { return {Op::TextOut, {x, y}, {}, {}, t}; }
// Words, with the width they may take before they meet a line or the
// picture's edge.
DiagramStep Tx(int x, int y, const char* t, int room) { return {Op::TextOut, {x, y}, {}, {}, t, room}; }

const std::array<DiagramStep, 60> kSteps = {{
    Pc(clBlack),
    Pw(1),
    Ps(TPenStyle::Solid),
    Pm(),
    // seen from above: the two V-shaped edges and the line where the legs meet
    Mv(10, 10),
    Ln(110, 70),
    Ln(210, 10),
    Mv(10, 70),
    Ln(110, 130),
    Ln(210, 70),
    Mv(110, 70),
    Ln(110, 130),
    Pc(clBlack),
    // seen from the end: the slope and the dotted horizontal under it
    Mv(50, 205),
    Ln(150, 165),
    Ps(TPenStyle::Dot),
    Mv(50, 205),
    Ln(150, 205),
    Ps(TPenStyle::Solid),
    // seen square to the surface, open on the left
    Mv(60, 260),
    Ln(150, 260),
    Ln(180, 320),
    Ln(60, 320),
    Tc(clBlack),
    Tx(57, 10, QT_TRANSLATE_NOOP("VantrelDiagram", "Vantrel seen from above"), 132),
    Tx(52, 70, QT_TRANSLATE_NOOP("VantrelDiagram", "Leg 1"), 57),
    Tx(142, 70, QT_TRANSLATE_NOOP("VantrelDiagram", "Leg 2"), 47),
    Tx(55, 145, QT_TRANSLATE_NOOP("VantrelDiagram", "One leg seen from end"), kDiagramWidth - 55),
    Tx(15, 237, QT_TRANSLATE_NOOP("VantrelDiagram", "One leg seen at right angle to the surface"),
       kDiagramWidth - 15),
    // the inputs, in purple
    Tc(clPurple),
    Pc(clPurple),
    Ps(TPenStyle::Solid),
    Ar(90, 50, 130, 90, 210, 10, 10, 10),
    Tx(105, 35, "A"),
    Mv(50, 209),
    Ln(50, 220),
    Mv(150, 209),
    Ln(150, 220),
    Tx(98, 207, "a"),
    Mv(154, 165),
    Ln(165, 165),
    Mv(154, 205),
    Ln(165, 205),
    Tx(156, 180, "b"),
    // the results, in blue
    Tc(clBlue),
    Pc(clBlue),
    Ar(10, 165, 90, 245, 150, 205, 150, 165),
    Tx(93, 189, "B"),
    Ar(160, 300, 200, 340, 150, 260, 60, 320),
    Tx(152, 298, "C"),
    Mv(154, 258),
    Ln(163, 254),
    Mv(184, 318),
    Ln(193, 314),
    Tx(170, 278, "c"),
    Mv(45, 260),
    Ln(56, 260),
    Mv(45, 320),
    Ln(56, 320),
    Tx(48, 283, "d"),
}};

}  // namespace

const std::array<DiagramStep, 60>& DiagramSteps() { return kSteps; }

DiagramText DiagramTextOf(const DiagramStep& step) {
  if (step.room <= 0) return {QString::fromLatin1(step.text), DiagramFont()};
  const QString text = QCoreApplication::translate("VantrelDiagram", step.text);
  return {text, FittedFont(DiagramFont(), text, step.room)};
}

void RunDiagram(TCanvas& canvas, DiagramParts parts) {
  canvas.Font.Font = DiagramFont();
  for (const DiagramStep& s : kSteps) {
    switch (s.op) {
      case Op::PenColor:
        canvas.Pen.Color = s.color;
        break;
      case Op::PenWidth:
        canvas.Pen.Width = s.args[0];
        break;
      case Op::PenStyle:
        canvas.Pen.Style = s.style;
        break;
      case Op::PenMode:
        canvas.Pen.Mode = TPenMode::Copy;
        break;
      case Op::MoveTo:
        canvas.MoveTo(s.args[0], s.args[1]);
        break;
      case Op::LineTo:
        if (parts == DiagramParts::Texts)
          canvas.MoveTo(s.args[0], s.args[1]);
        else
          canvas.LineTo(s.args[0], s.args[1]);
        break;
      case Op::Arc:
        if (parts != DiagramParts::Texts)
          canvas.Arc(s.args[0], s.args[1], s.args[2], s.args[3], s.args[4], s.args[5], s.args[6], s.args[7]);
        break;
      case Op::TextColor:
        canvas.Font.Color = s.color;
        break;
      case Op::TextOut:
        if (parts != DiagramParts::Lines) {
          const DiagramText text = DiagramTextOf(s);
          canvas.Font.Font = text.font;
          canvas.TextOut(s.args[0], s.args[1], text.text);
          canvas.Font.Font = DiagramFont();
        }
        break;
    }
  }
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

TCanvas& TImage::Canvas() {
  if (picture_.isNull()) {
    // At the screen's resolution: on a HiDPI screen the drawing is drawn, not
    // blown up.
    const qreal ratio = devicePixelRatioF();
    picture_ = QImage(QSize(width(), height()) * ratio, QImage::Format_RGB32);
    picture_.setDevicePixelRatio(ratio);
    picture_.fill(clWhite);
    canvas_ = std::make_unique<TCanvas>(picture_);
  }
  update();
  return *canvas_;
}

void TImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter p(this);
  p.drawImage(QPoint(0, 0), picture_);
}
