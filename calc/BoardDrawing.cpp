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

}  // namespace

BoardDrawing DrawBoard(const LegCut& cut, Extended width) {
  if (!(width > 0)) ext::Fault(FloatFault::Kind::InvalidOperation);
  BoardDrawing w;
  w.width = width;
  w.thickness = cut.Thickness > 0 ? cut.Thickness : 0;
  w.miter = cut.Miter;
  w.bevel = cut.Bevel;
  w.setback = cut.Setback;
  w.back = w.thickness > 0 && cut.Flat;

  // C = 90 - Miter, between the lower edge (+u) and the cut line.
  const Extended c = DegreesToRadians(ext::Sub(90, cut.Miter));
  const Extended sinC = ext::Sin(c);
  if (!(sinC > 0)) ext::Fault(FloatFault::Kind::InvalidOperation);
  const Extended cotC = ext::Div(ext::Cos(c), sinC);
  const Extended cscC = ext::Div(1, sinC);

  const FaceCut face = CutOnFace(cut.Setback, cotC, cscC, width, 0);
  FaceCut back = face;
  if (w.back) {
    const Extended bevel = DegreesToRadians(cut.Bevel);
    w.bevelOffset = ext::Mul(w.thickness, Tangent(bevel));
    back = CutOnFace(cut.Setback, cotC, cscC, width, w.bevelOffset);
  }

  // The long point: the corner nearest the joint.
  std::array<Extended, 4> corners = {face.lower, face.upper, back.lower, back.upper};
  const std::size_t count = w.back ? 4 : 2;
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < count; ++i)
    if (corners[i] < corners[nearest]) nearest = i;
  w.longCorner = static_cast<BoardCorner>(nearest);
  w.squareU = corners[nearest];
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

LegCut EqualMiterLegCut(const JointResults& results, int leg, Extended thickness) {
  LegCut cut;
  cut.Miter = ext::Sub(90, leg == 2 ? results.C2 : results.C1);
  cut.Bevel = ext::Sub(90, ext::Div(results.TrueAngle, 2));
  cut.Rip = ext::Sub(90, leg == 2 ? results.B2 : results.B1);
  cut.Setback = 0;
  cut.Thickness = thickness > 0 ? thickness : 0;
  cut.Flat = cut.Bevel < 90 && cut.Bevel > -90;
  return cut;
}

MarkFigures MarkFiguresOf(const JointCuts& cuts, const JointResults& results) {
  MarkFigures f;
  const BoardDrawing legs[] = {DrawBoard(cuts.leg1, results.d1), DrawBoard(cuts.leg2, results.d2)};
  for (std::size_t leg = 0; leg < 2; ++leg) {
    const BoardDrawing& w = legs[leg];
    const std::size_t at = leg * 5;
    f.values[at] = w.faceLower;
    f.values[at + 1] = w.faceUpper;
    f.values[at + 2] = w.backLower;
    f.values[at + 3] = w.backUpper;
    f.values[at + 4] = w.setback;
    f.known[at] = f.known[at + 1] = f.known[at + 4] = true;
    f.known[at + 2] = f.known[at + 3] = w.back;
  }
  return f;
}
