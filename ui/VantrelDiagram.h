// The explanatory drawing beside the fields, and the small canvas it is drawn on.
//
// TCanvas draws into a QImage pixel by pixel (on a HiDPI picture through
// QPainter at the device's resolution instead): one-pixel lines with no smoothing,
// the last pixel of a line left out, a dotted pen, arcs of the ellipse inscribed
// in a box swept counter-clockwise (as seen on the screen) from a start ray to an
// end ray, and texts whose cells are filled white behind the letters.
#pragma once

#include <array>
#include <memory>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "ui/Look.h"

enum class TPenStyle { Solid, Dot };
enum class TPenMode { Copy };

struct TPen {
  QColor Color = Qt::black;
  int Width = 1;
  TPenStyle Style = TPenStyle::Solid;
  TPenMode Mode = TPenMode::Copy;
};

struct TCanvasFont {
  QFont Font;
  QColor Color = Qt::black;
};

class TCanvas {
 public:
  explicit TCanvas(QImage& image);

  TPen Pen;
  TCanvasFont Font;

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void TextOut(int x, int y, const QString& text);

  // The cell TextOut fills for this text at (x, y) in the current font.
  QRect TextCell(int x, int y, const QString& text) const;

 private:
  // Whether the picture is at 1 device pixel a pixel: then every pixel is set
  // as listed here; on a HiDPI picture QPainter draws at the device's resolution.
  bool PixelExact() const;
  QPen DevicePen() const;
  void Plot(int x, int y);

  QImage& image_;
  QPoint pos_;
  int dotPhase_ = 0;
};

inline constexpr int kDiagramWidth = 225;
inline constexpr int kDiagramHeight = 333;

// The face the drawing's texts use: small enough that every text stays inside
// the picture and clear of every line and arc.
QFont DiagramFont();

// One step of the drawing list.
struct DiagramStep {
  enum class Op { PenColor, PenWidth, PenStyle, PenMode, MoveTo, LineTo, Arc, TextColor, TextOut };
  Op op;
  std::array<int, 8> args{};  // coordinates, or the width
  QColor color{};
  TPenStyle style = TPenStyle::Solid;
  const char* text = nullptr;
  int room = 0;  // words: the width they may take; 0 for a letter
};

// The 60 steps, in order.
const std::array<DiagramStep, 60>& DiagramSteps();

// What a text step writes in the language, and the face: words wider than
// their room are drawn smaller.
struct DiagramText {
  QString text;
  QFont font;
};
DiagramText DiagramTextOf(const DiagramStep& step);

// Which steps to run: all of them, or (to check the layout) only the pen and
// line work, or only the texts.
enum class DiagramParts { All, Lines, Texts };

// Runs the drawing list on the canvas. It does not clear the picture first.
void RunDiagram(TCanvas& canvas, DiagramParts parts = DiagramParts::All);

// The picture area: shows its picture unscaled from its top-left pixel, and
// nothing (the parent shows through) until a picture exists.
class TImage : public QWidget {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);

  // The picture; null until Canvas() is first asked for.
  const QImage& Picture() const { return picture_; }
  // The drawing surface; makes a white picture of the area's size the first time.
  TCanvas& Canvas();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  std::unique_ptr<TCanvas> canvas_;
};
