#include "calc/BoardDrawing.h"

#include <algorithm>
#include <array>

namespace {

// The cut line on a face at `offset` (square to the line, toward +u) from the
// drawn face's: where it meets v = 0 and v = d.
struct FaceCut {
  Extended lower;  // u at v = 0
  Extended upper;  // u at v = d
};

FaceCut CutOnFace(Extended setback, Extended cotC, Extended cscC, Extended width, Extended offset) {
  // The drawn face's line runs from (setback, 0) at angle C to the lower edge;
  // a parallel line `offset` away meets each edge offset / sin C further on.
  const Extended shift = ext::Mul(offset, cscC);
  const Extended lower = ext::Add(setback, shift);
  return {lower, ext::Add(lower, ext::Mul(width, cotC))};
}

// The sine and cosine of `degrees`, each from an angle of at most 45 degrees
// when |degrees| < 90: the library's long-double sine then needs no
// reduction of its argument, which costs more than the sine itself (the batch
// with --cuts meets both boards' cuts on every line).
void SinCosDegrees(Extended degrees, Extended& sine, Extended& cosine) {
  const Extended size = degrees < 0 ? -degrees : degrees;
  if (size <= 45) {
    const Extended r = DegreesToRadians(degrees);
    sine = ext::Sin(r);
    cosine = ext::Cos(r);
    return;
  }
  const Extended r = DegreesToRadians(ext::Sub(90, size));
  sine = degrees < 0 ? -ext::Cos(r) : ext::Cos(r);
  cosine = ext::Sin(r);
}

// Where the cut meets the edges, on the drawn face and (when `hasBack`) on
// the back face, and the corner nearest the joint: the drawing and the
// marking figures both start from it.
struct CutCorners {
  FaceCut face;
  FaceCut back;
  bool hasBack = false;
  Extended thickness = 0;
  Extended bevelOffset = 0;
  std::array<Extended, 4> corners{};  // face lower, face upper, back lower, back upper
  std::size_t count = 2;              // of them that are known
  std::size_t nearest = 0;
  Extended squareU = 0;
};

CutCorners CornersOfCut(const LegCut& cut, Extended width) {
  if (!(width > 0)) ext::Fault(FloatFault::Kind::InvalidOperation);
  CutCorners k;
  k.thickness = cut.Thickness > 0 ? cut.Thickness : 0;
  k.hasBack = k.thickness > 0 && cut.Flat;

  // C = 90 - Miter, between the lower edge (+u) and the cut line: sin C is
  // cos Miter, cos C is sin Miter.
  if (!(cut.Miter < 90 && cut.Miter > -90)) ext::Fault(FloatFault::Kind::InvalidOperation);
  Extended cosC = 0, sinC = 0;
  SinCosDegrees(cut.Miter, cosC, sinC);
  if (!(sinC > 0)) ext::Fault(FloatFault::Kind::InvalidOperation);
  const Extended cotC = ext::Div(cosC, sinC);
  const Extended cscC = ext::Div(1, sinC);

  k.face = CutOnFace(cut.Setback, cotC, cscC, width, 0);
  k.back = k.face;
  if (k.hasBack) {
    Extended sinBevel = 0, cosBevel = 0;
    SinCosDegrees(cut.Bevel, sinBevel, cosBevel);  // a flat cut's bevel is below 90 either way
    k.bevelOffset = ext::Mul(k.thickness, ext::Div(sinBevel, cosBevel));
    k.back = CutOnFace(cut.Setback, cotC, cscC, width, k.bevelOffset);
  }

  // The long point: the corner nearest the joint.
  k.corners = {k.face.lower, k.face.upper, k.back.lower, k.back.upper};
  k.count = k.hasBack ? 4 : 2;
  for (std::size_t i = 1; i < k.count; ++i)
    if (k.corners[i] < k.corners[k.nearest]) k.nearest = i;
  k.squareU = k.corners[k.nearest];
  return k;
}

}  // namespace

BoardDrawing DrawBoard(const LegCut& cut, Extended width) {
  const CutCorners k = CornersOfCut(cut, width);
  const FaceCut& face = k.face;
  const FaceCut& back = k.back;
  const std::array<Extended, 4>& corners = k.corners;
  const std::size_t count = k.count, nearest = k.nearest;
  BoardDrawing w;
  w.width = width;
  w.thickness = k.thickness;
  w.miter = cut.Miter;
  w.bevel = cut.Bevel;
  w.setback = cut.Setback;
  w.back = k.hasBack;
  w.bevelOffset = k.bevelOffset;
  w.longCorner = static_cast<BoardCorner>(nearest);
  w.squareU = k.squareU;
  w.longPoint = {w.squareU, (nearest == 1 || nearest == 3) ? width : 0};

  w.faceLower = ext::Sub(face.lower, w.squareU);
  w.faceUpper = ext::Sub(face.upper, w.squareU);
  if (w.back) {
    w.backLower = ext::Sub(back.lower, w.squareU);
    w.backUpper = ext::Sub(back.upper, w.squareU);
  }

  // In view: the cut, then as much board again as it is wide, at least.
  Extended farthest = corners[0];
  for (std::size_t i = 1; i < count; ++i) farthest = std::max(farthest, corners[i]);
  w.viewStart = w.squareU;
  w.viewEnd = ext::Add(farthest, ext::Mul(width, 0.5L));
  if (ext::Sub(w.viewEnd, w.viewStart) < width) w.viewEnd = ext::Add(w.viewStart, width);

  w.lowerEdge = {{face.lower, 0}, {w.viewEnd, 0}};
  w.upperEdge = {{face.upper, width}, {w.viewEnd, width}};
  if (w.back) {
    w.lowerEdge.from.u = std::min(face.lower, back.lower);
    w.upperEdge.from.u = std::min(face.upper, back.upper);
  }
  w.faceCut = {{face.lower, 0}, {face.upper, width}};
  w.backCut = {{back.lower, 0}, {back.upper, width}};
  w.squareLine = {{w.squareU, 0}, {w.squareU, width}};
  w.lowerEdgeTrace = {{face.lower, 0}, {back.lower, w.thickness}};
  w.upperEdgeTrace = {{face.upper, 0}, {back.upper, w.thickness}};
  return w;
}

MarkFigures MarkFiguresOf(const JointCuts& cuts, const JointResults& results) {
  // The drawing's own corners, without the rest of the drawing: the batch
  // with --cuts takes these on every line.
  MarkFigures f;
  const LegCut* legs[] = {&cuts.leg1, &cuts.leg2};
  const Extended widths[] = {results.d1, results.d2};
  for (std::size_t leg = 0; leg < 2; ++leg) {
    const CutCorners k = CornersOfCut(*legs[leg], widths[leg]);
    const std::size_t at = leg * 5;
    f.values[at] = ext::Sub(k.face.lower, k.squareU);
    f.values[at + 1] = ext::Sub(k.face.upper, k.squareU);
    if (k.hasBack) {
      f.values[at + 2] = ext::Sub(k.back.lower, k.squareU);
      f.values[at + 3] = ext::Sub(k.back.upper, k.squareU);
    }
    f.values[at + 4] = legs[leg]->Setback;
    f.known[at] = f.known[at + 1] = f.known[at + 4] = true;
    f.known[at + 2] = f.known[at + 3] = k.hasBack;
  }
  return f;
}
