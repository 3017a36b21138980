// The board drawing held to boards built in three dimensions from vectors:
// each board's faces and edges as lines in space, the cut as a plane, the
// marking lengths as where the plane meets the edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "calc/BoardDrawing.h"
#include "calc/JointCuts.h"
#include "calc/Joint.h"

namespace {

// The mitre of two boards of one thickness, leg 1 or 2.
LegCut MitreOfEqualBoards(const JointResults& r, int leg, Extended t) {
  const JointCuts cuts = ComputeJointCuts(r, JointKind::Miter, t, t);
  return leg == 1 ? cuts.leg1 : cuts.leg2;
}

struct V {
  long double x = 0, y = 0, z = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V operator*(long double s, V a) { return {s * a.x, s * a.y, s * a.z}; }
long double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V Unit(V a) { return (1 / std::sqrt(Dot(a, a))) * a; }
constexpr long double kPi = 3.14159265358979323846264338327950288L;
long double Deg(long double r) { return r * 180 / kPi; }

struct Plane {
  V point, normal;
};

// Where the line p + s * dir meets the plane: s.
long double Meet(const Plane& plane, V p, V dir) {
  return Dot(plane.normal, plane.point - p) / Dot(plane.normal, dir);
}

// A board in space: its frame and its cut plane.
struct Board {
  V origin, u, v, n;
  long double d = 0, t = 0;
  Plane cut;
};

// Along each edge line of the board, where the cut plane meets it (u from the origin).
struct Corners {
  long double faceLower, faceUpper, backLower, backUpper;
};

Corners CornersOf(const Board& b) {
  return {Meet(b.cut, b.origin, b.u), Meet(b.cut, b.origin + b.d * b.v, b.u),
          Meet(b.cut, b.origin + b.t * b.n, b.u), Meet(b.cut, b.origin + b.d * b.v + b.t * b.n, b.u)};
}

// The mitre of two boards of thickness t: the joint built from its four
// inputs, the cut plane through the connection line and the line where the
// two back faces meet.
std::array<Board, 2> MiteredJoint(long double A, long double h, long double a1, long double a2,
                                  long double t) {
  const long double r = A * kPi / 180;
  const V z{0, 0, 1};
  const V edge1{1, 0, 0}, edge2{std::cos(r), std::sin(r), 0};
  const V in1{0, 1, 0}, in2{std::sin(r), -std::cos(r), 0};
  const V upper{(a2 + a1 * std::cos(r)) / std::sin(r), a1, h};
  Board b1, b2;
  b1.u = edge1;
  b1.v = Unit(a1 * in1 + h * z);
  b1.n = -1 * Cross(b1.u, b1.v);  // leg 1 is left-handed
  b2.u = edge2;
  b2.v = Unit(a2 * in2 + h * z);
  b2.n = Cross(b2.u, b2.v);
  b1.d = std::sqrt(a1 * a1 + h * h);
  b2.d = std::sqrt(a2 * a2 + h * h);
  b1.t = b2.t = t;
  // The upper joint point lies in both drawn faces, at each board's width.
  EXPECT_NEAR(Dot(upper, b1.n), 0, 1e-9L);
  EXPECT_NEAR(Dot(upper, b2.n), 0, 1e-9L);
  // The back faces meet on a line along the connection line: a point of it
  // is t into both boards. Solve p = x n1 + y n2 + w (n1 x n2) with p.n1 = p.n2 = t.
  const long double k = Dot(b1.n, b2.n);
  // With no thickness the plane is the same as with any equal one.
  const long double coef = (t > 0 ? t : 1) / (1 + k);
  const V onBacks = coef * (b1.n + b2.n);
  const V normal = Unit(Cross(upper, onBacks));
  // Turned toward each board's side of the plane (its +u).
  b1.cut = {{}, Dot(normal, b1.u) > 0 ? normal : -1 * normal};
  b2.cut = {{}, Dot(normal, b2.u) > 0 ? normal : -1 * normal};
  return {b1, b2};
}

// The cut line's angle to the lower edge on the drawn face, from the plane.
long double CutAngleOnFace(const Board& b) {
  const V along = Unit(Cross(b.cut.normal, b.n));  // in the face and in the plane
  const long double angle = Deg(std::atan2(Dot(along, b.v), Dot(along, b.u)));
  return angle < 0 ? angle + 180 : angle;
}

// A board in its own frame with any cut plane: its LegCut is measured from
// the plane itself.
Board FrameBoard(long double d, long double t, V normal, V point) {
  Board b;
  b.u = {1, 0, 0};
  b.v = {0, 1, 0};
  b.n = {0, 0, 1};
  b.d = d;
  b.t = t;
  b.cut = {point, Unit(normal)};
  return b;
}

LegCut MeasuredCut(const Board& b) {
  LegCut cut;
  const long double C = CutAngleOnFace(b);
  cut.Miter = 90 - C;
  cut.Setback = Meet(b.cut, b.origin, b.u);
  // Square to the cut line in the face, toward +u; the bevel is the plane's
  // tilt from the plane square to the face through the cut line: positive
  // when the plane leans toward +u going into the thickness.
  const V m{std::sin(C * kPi / 180), -std::cos(C * kPi / 180), 0};
  cut.Bevel = Deg(std::atan2(-Dot(b.cut.normal, b.n), Dot(b.cut.normal, m)));
  cut.Thickness = b.t;
  return cut;
}

void ExpectDrawingOf(const Board& b, const BoardDrawing& w, const char* what) {
  SCOPED_TRACE(what);
  const Corners k = CornersOf(b);
  const long double least = b.t > 0 ? std::min({k.faceLower, k.faceUpper, k.backLower, k.backUpper})
                                    : std::min(k.faceLower, k.faceUpper);
  constexpr long double tol = 1e-4L;
  EXPECT_NEAR(w.squareU, least, tol);
  EXPECT_NEAR(w.faceLower, k.faceLower - least, tol);
  EXPECT_NEAR(w.faceUpper, k.faceUpper - least, tol);
  EXPECT_NEAR(w.setback, k.faceLower, tol);
  EXPECT_NEAR(w.faceCut.from.u, k.faceLower, tol);
  EXPECT_NEAR(w.faceCut.to.u, k.faceUpper, tol);
  EXPECT_NEAR(w.faceCut.to.v, b.d, tol);
  EXPECT_EQ(w.back, b.t > 0);
  if (b.t > 0) {
    EXPECT_NEAR(w.backLower, k.backLower - least, tol);
    EXPECT_NEAR(w.backUpper, k.backUpper - least, tol);
    EXPECT_NEAR(w.backCut.from.u, k.backLower, tol);
    EXPECT_NEAR(w.backCut.to.u, k.backUpper, tol);
    // The edge view: the trace on the lower edge from the drawn face to the back.
    EXPECT_NEAR(w.lowerEdgeTrace.from.u, k.faceLower, tol);
    EXPECT_NEAR(w.lowerEdgeTrace.to.u, k.backLower, tol);
    EXPECT_NEAR(w.lowerEdgeTrace.to.v, b.t, tol);
    // The long point is the corner at the square line, and on the face the sign says.
    const std::array<long double, 4> all = {k.faceLower, k.faceUpper, k.backLower, k.backUpper};
    const auto corner = static_cast<std::size_t>(w.longCorner);
    EXPECT_NEAR(all[corner], least, tol);
    const bool onBack = w.longCorner == BoardCorner::BackLower || w.longCorner == BoardCorner::BackUpper;
    if (std::fabs(w.bevel) > 1e-6L) {
      EXPECT_EQ(onBack, w.bevel < 0);
    }
  }
  // Every marking length is 0 or more; the long point's is 0.
  for (long double m : {w.faceLower, w.faceUpper, w.backLower, w.backUpper}) EXPECT_GE(m, -1e-12L);
}

TEST(BoardDrawing, MitredBoardsAgainstTheJointInSpace) {
  struct Row {
    long double A, b, a1, a2, t;
  };
  const Row rows[] = {
      {90, 30, 150, 150, 22}, {60, 30, 150, 150, 40}, {120, 30, 150, 75, 18},   // the square cut
      {135, 20, 100, 60, 30},                                                   // an obtuse cut angle
      {45, 50, 80, 120, 10},  {30, 10, 40, 20, 5},    {90, 300, 100, 100, 45},  // steep
      {170, 5, 400, 300, 25}, {90, 30, 100, 200, 0},                            // flat; no thickness
  };
  for (const Row& row : rows) {
    const JointResults r = ComputeJoint({row.A, row.b, row.a1, row.a2});
    const auto boards = MiteredJoint(row.A, row.b, row.a1, row.a2, row.t);
    for (int leg = 1; leg <= 2; ++leg) {
      const Board& b = boards[leg - 1];
      const BoardDrawing w = DrawBoard(MitreOfEqualBoards(r, leg, row.t), leg == 1 ? r.d1 : r.d2);
      const std::string what = std::to_string(static_cast<double>(row.A)) + " " +
                               std::to_string(static_cast<double>(row.a1)) + " leg " + std::to_string(leg);
      ExpectDrawingOf(b, w, what.c_str());
      // The drawn cut line's angle to the lower edge is C.
      const long double du = w.faceCut.to.u - w.faceCut.from.u, dv = w.faceCut.to.v - w.faceCut.from.v;
      EXPECT_NEAR(Deg(std::atan2(dv, du)), leg == 1 ? r.C1 : r.C2, 1e-6L) << what;
      EXPECT_NEAR(CutAngleOnFace(b), leg == 1 ? r.C1 : r.C2, 1e-6L) << what;
    }
    // The figures of both legs, in the table's order.
    const JointCuts cuts{JointKind::Miter, MitreOfEqualBoards(r, 1, row.t), MitreOfEqualBoards(r, 2, row.t)};
    const MarkFigures f = MarkFiguresOf(cuts, r);
    for (int leg = 0; leg < 2; ++leg) {
      const Corners k = CornersOf(boards[leg]);
      const long double least = row.t > 0 ? std::min({k.faceLower, k.faceUpper, k.backLower, k.backUpper})
                                          : std::min(k.faceLower, k.faceUpper);
      EXPECT_NEAR(f.values[leg * 5], k.faceLower - least, 1e-4L);
      EXPECT_NEAR(f.values[leg * 5 + 1], k.faceUpper - least, 1e-4L);
      EXPECT_EQ(f.known[leg * 5 + 2], row.t > 0);
      if (row.t > 0) {
        EXPECT_NEAR(f.values[leg * 5 + 2], k.backLower - least, 1e-4L);
        EXPECT_NEAR(f.values[leg * 5 + 3], k.backUpper - least, 1e-4L);
      }
      EXPECT_NEAR(f.values[leg * 5 + 4], 0, 1e-9L);
    }
  }
}

// Any plane, as a butt or an uneven joint would give: the drawing from the
// LegCut measured off the plane meets the edges where the plane does.
TEST(BoardDrawing, AnyCutPlaneInTheBoardsFrame) {
  std::mt19937 random(32);
  std::uniform_real_distribution<double> unit(-1, 1);
  int drawn = 0;
  for (int i = 0; i < 400; ++i) {
    const long double d = 20 + 300 * (unit(random) + 1), t = (i % 5 == 0) ? 0 : 5 + 40 * (unit(random) + 1);
    const V normal{0.2L + std::fabs(unit(random)), unit(random), unit(random)};
    const V point{100 * unit(random), 0, 0};
    const Board b = FrameBoard(d, t, normal, point);
    const LegCut cut = MeasuredCut(b);
    if (std::fabs(cut.Miter) > 80 || std::fabs(cut.Bevel) > 75) continue;
    ExpectDrawingOf(b, DrawBoard(cut, d), ("plane " + std::to_string(i)).c_str());
    ++drawn;
  }
  EXPECT_GT(drawn, 100);
}

TEST(BoardDrawing, RefusesWhatCannotBeDrawn) {
  LegCut cut;
  EXPECT_THROW(DrawBoard(cut, 0), FloatFault);
  cut.Miter = 90;
  EXPECT_THROW(DrawBoard(cut, 100), FloatFault);
  // A cut that cannot be made flat: only the drawn face's line is drawn.
  cut.Miter = 10;
  cut.Thickness = 20;
  cut.Bevel = 95;
  cut.Flat = false;
  const BoardDrawing w = DrawBoard(cut, 100);
  EXPECT_FALSE(w.back);
  EXPECT_EQ(w.backLower, 0);
}

}  // namespace

TEST(BoardDrawing, MarkFigureNamesInTheirPlaces) {
  for (std::size_t i = 0; i < kMarkFigureCount; ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kMarkFigures[i].figure), i);
    const std::string name = kMarkFigures[i].name;
    EXPECT_NE(name.find(i < 5 ? '1' : '2'), std::string::npos) << name;
  }
}
