// One board's end drawn to scale with its cut lines and marking lengths, on
// any painter: the cut sheet and the printed job's sheets fit it into a
// rectangle, the full-size templates draw it at 1:1 over their pages. Texts in
// the window's language (context "BoardPainter").
#pragma once

#include <QColor>
#include <QRectF>
#include <QTransform>

#include "calc/BoardDrawing.h"
#include "calc/CutSheet.h"
#include "calc/LengthUnit.h"

class QPainter;

enum class BoardFace { Drawn, Back };

// The colours of the drawing's lines: a reader of a printed page finds each
// line by its colour.
inline constexpr QColor kBoardEdgeColour(0, 0, 0);
inline constexpr QColor kBoardCutColour(204, 0, 0);       // the cut on the face in view
inline constexpr QColor kBoardOtherCutColour(0, 0, 204);  // the other face's, dashed
inline constexpr QColor kBoardSquareColour(0, 128, 0);    // the square line
inline constexpr QColor kBoardMeasureColour(77, 77, 77);  // the marking lengths' lines

struct BoardPaintStyle {
  LengthFormat lengths = LengthFormat::Decimal;
  LengthUnit unit = LengthUnit::None;  // named after decimal lengths when known
  double devicePerMm = 1;              // the device's units in a millimetre: pens and gaps
  double points = 8;                   // the type
};

// Leg 2's drawn face and leg 1's back face are seen with u to the left: the
// view is the board as it lies in front of the carpenter, never its mirror.
bool BoardSeenMirrored(int leg, BoardFace face);

// The board's frame (u, v) into the device: u along the lower edge (to the
// right, or to the left when mirrored), v up; `scale` device units per unit
// of the inputs, (viewStart, 0) at `lowerStart` (its left end, or its right
// end when mirrored).
QTransform BoardToDevice(const BoardDrawing& w, bool mirrored, QPointF lowerStart, double scaleX,
                         double scaleY);

// The face view: the edges, the cut on the face in view (solid) and on the
// other (dashed, where known), the square line, the long point, the marking
// lengths with their lines below the lower and above the upper edge, the
// edges' names. Draws in device units; the painter's own transform is left
// as it was. The room it takes beyond the board: `BoardPaintMargin`.
void PaintBoardFace(QPainter& painter, const BoardDrawing& w, BoardFace face, const QTransform& toDevice,
                    const BoardPaintStyle& style);
// Device units that the marking lengths and names take below and above the board.
double BoardPaintMargin(const BoardPaintStyle& style);

// The whole drawing of one leg fitted to scale into `rect`: the drawn face's
// view and, below it, the edge view with the bevel. Nothing is drawn outside
// the rectangle.
void PaintBoard(QPainter& painter, const QRectF& rect, const BoardDrawing& w, int leg,
                const BoardPaintStyle& style);

// A length as the drawing writes it: the lengths choice, the unit named after
// a decimal length when it is known.
QString BoardLengthText(Extended length, const BoardPaintStyle& style);
