// Each leg's cut held to a model of the joint built from vectors: the boards
// stand in three dimensions from A, b, a1 and a2 alone, their back faces at
// their thicknesses, and the plane the figures describe must be the plane the
// joint itself asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>

#include "calc/Joint.h"
#include "calc/JointCuts.h"

namespace {

struct Vec {
  double x, y, z;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(double s, Vec a) { return {s * a.x, s * a.y, s * a.z}; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Norm(Vec a) { return std::sqrt(Dot(a, a)); }
Vec Unit(Vec a) { return (1 / Norm(a)) * a; }

constexpr double kPi = 3.14159265358979323846;
double Rad(double d) { return d * kPi / 180; }
double Deg(double r) { return r * 180 / kPi; }

struct Plane {
  Vec normal;     // unit
  double offset;  // normal . X = offset
};
Plane PlaneThrough(Vec point, Vec normal) {
  const Vec n = Unit(normal);
  return {n, Dot(n, point)};
}
double Distance(const Plane& p, Vec x) { return Dot(p.normal, x) - p.offset; }

// A board in the joint: its frame (origin at the lower joint point) and thickness.
struct Board {
  Vec u, v, n;
  double t;
  Vec World(double cu, double cv, double cn) const { return cu * u + cv * v + cn * n; }
  Plane Face() const { return PlaneThrough({0, 0, 0}, n); }
  Plane Back() const { return PlaneThrough(t * n, n); }
};

// Both boards from the four inputs: leg 1's lower edge along x, leg 2's at A
// from it, the upper edges at height b, a1 and a2 inside the lower ones.
struct Model {
  Board leg1, leg2;
  Vec upper;  // the upper joint point
};
Model Build(double A, double b, double a1, double a2, double t1, double t2) {
  const Vec z{0, 0, 1};
  const Vec e1{1, 0, 0}, h1{0, 1, 0};
  const Vec e2{std::cos(Rad(A)), std::sin(Rad(A)), 0}, h2{std::sin(Rad(A)), -std::cos(Rad(A)), 0};
  Model m;
  m.leg1.u = e1;
  m.leg1.v = Unit(a1 * h1 + b * z);
  m.leg1.n = -1 * Cross(m.leg1.u, m.leg1.v);
  m.leg1.t = t1;
  m.leg2.u = e2;
  m.leg2.v = Unit(a2 * h2 + b * z);
  m.leg2.n = Cross(m.leg2.u, m.leg2.v);
  m.leg2.t = t2;
  // The point at height b that lies a1 inside edge 1 and a2 inside edge 2.
  const double along = (a2 + a1 * std::cos(Rad(A))) / std::sin(Rad(A));
  m.upper = Vec{along, a1, b};
  return m;
}

// The plane a leg's figures describe, in the joint's axes: the face's cut
// line through the setback on the lower edge, turned from square by Miter, the
// blade tilted from square to the face by Bevel.
Plane FigurePlane(const Board& board, const LegCut& cut) {
  const double m = Rad(static_cast<double>(cut.Miter)), bev = Rad(static_cast<double>(cut.Bevel));
  const Vec w = board.World(std::sin(m), std::cos(m), 0);   // the face's cut line, upwards
  const Vec p = board.World(std::cos(m), -std::sin(m), 0);  // square to it in the face, into the board
  const Vec g = std::sin(bev) * p + std::cos(bev) * board.n;
  return PlaneThrough(board.World(static_cast<double>(cut.Setback), 0, 0), Cross(w, g));
}

// Miter, Bevel and setback of a plane as a board meets it, read in its frame.
struct Reading {
  double miter, bevel, setback;
};
Reading Read(const Board& board, const Plane& plane) {
  const Vec N{Dot(plane.normal, board.u), Dot(plane.normal, board.v), Dot(plane.normal, board.n)};
  Vec w = Cross(N, Vec{0, 0, 1});  // in the face (n = 0)
  if (w.y < 0) w = -1 * w;
  w = Unit(w);
  const Vec p{w.y, -w.x, 0};  // into the board (+u)
  Vec g = Cross(N, w);
  if (g.z < 0) g = -1 * g;
  return {Deg(std::atan2(w.x, w.y)), Deg(std::atan2(Dot(g, p), g.z)), plane.offset / N.x};
}

bool SamePlane(const Plane& p, const Plane& q, double size) {
  const double d = Dot(p.normal, q.normal);
  const double sign = d < 0 ? -1 : 1;
  return Deg(std::acos(std::fmin(1.0, std::fabs(d)))) < 0.001 &&
         std::fabs(p.offset - sign * q.offset) < 1e-7 * size;
}

struct Row {
  double A, b, a1, a2, t1, t2;
};

const Row kRows[] = {
    {90, 30, 150, 150, 20, 20},  {90, 30, 150, 150, 10, 50}, {90, 30, 150, 150, 50, 10},
    {60, 40, 100, 100, 22, 32},  {30, 80, 50, 120, 18, 18},  {150, 10, 40, 90, 40, 8},
    {120, 30, 150, 75, 20, 30},                               // the square cut
    {135, 20, 100, 60, 25, 25},                               // leg 1's cut angle obtuse
    {135, 20, 100, 60, 10, 50},  {90, 1000, 10, 10, 20, 30},  // steep
    {100, 2, 300, 250, 15, 45},                               // flat
    {45, 50, 20, 200, 12, 60},   {170, 25, 60, 70, 30, 6},   {10, 60, 80, 30, 6, 30},
    {90, 100, 100, 100, 19, 19},  // the 45-degree hopper of four sides
};

const char* Name(JointKind kind) {
  return kind == JointKind::Miter ? "miter" : kind == JointKind::Butt1 ? "butt1" : "butt2";
}

TEST(ComputeJointCuts, EveryKindMeetsTheJointItself) {
  for (const Row& row : kRows) {
    const JointResults results = ComputeJoint({row.A, row.b, row.a1, row.a2});
    const Model m = Build(row.A, row.b, row.a1, row.a2, row.t1, row.t2);
    const double size = std::fmax(row.b, std::fmax(row.a1, row.a2));
    for (const JointKind kind : {JointKind::Miter, JointKind::Butt1, JointKind::Butt2}) {
      SCOPED_TRACE(std::to_string(row.A) + " " + std::to_string(row.b) + " " + std::to_string(row.a1) + " " +
                   std::to_string(row.a2) + " t " + std::to_string(row.t1) + ":" + std::to_string(row.t2) +
                   " " + Name(kind));
      const JointCuts cuts = ComputeJointCuts(results, kind, row.t1, row.t2);
      ASSERT_EQ(cuts.kind, kind);
      const Plane cut1 = FigurePlane(m.leg1, cuts.leg1), cut2 = FigurePlane(m.leg2, cuts.leg2);
      // What the joint asks of each board's end.
      Plane want1, want2;
      if (kind == JointKind::Miter) {
        // Through the connection line and the line where the back faces meet.
        const Vec along = Cross(m.leg1.n, m.leg2.n);
        const Plane b1 = m.leg1.Back(), b2 = m.leg2.Back();
        // A point on both back faces: in the plane square to `along` through the origin.
        const Vec q = (1 / Dot(along, along)) * Cross(b1.offset * b2.normal - b2.offset * b1.normal, along);
        ASSERT_LT(std::fabs(Distance(b1, q)), 1e-9 * size);
        ASSERT_LT(std::fabs(Distance(b2, q)), 1e-9 * size);
        want1 = want2 = PlaneThrough({0, 0, 0}, Cross(m.upper, q));
        EXPECT_TRUE(SamePlane(cut1, cut2, size)) << "both cut faces one plane";
        EXPECT_LT(std::fabs(Distance(cut1, q)), 1e-7 * size) << "the back faces meet on it";
        EXPECT_LT(std::fabs(Distance(cut1, q + 3 * along)), 1e-7 * size);
        EXPECT_LT(std::fabs(Distance(cut1, m.upper)), 1e-7 * size) << "through the connection line";
      } else {
        const Board& through = kind == JointKind::Butt1 ? m.leg2 : m.leg1;
        const Board& butting = kind == JointKind::Butt1 ? m.leg1 : m.leg2;
        Plane& throughWant = kind == JointKind::Butt1 ? want2 : want1;
        Plane& buttingWant = kind == JointKind::Butt1 ? want1 : want2;
        throughWant = butting.Face();
        buttingWant = through.Back();
        EXPECT_TRUE(SamePlane(kind == JointKind::Butt1 ? cut2 : cut1, throughWant, size))
            << "the through board's end in the other's drawn face";
        EXPECT_TRUE(SamePlane(kind == JointKind::Butt1 ? cut1 : cut2, buttingWant, size))
            << "the butting board's end on the through board's back face";
      }
      const Board* boards[] = {&m.leg1, &m.leg2};
      const LegCut* legs[] = {&cuts.leg1, &cuts.leg2};
      const Plane* wants[] = {&want1, &want2};
      for (int i = 0; i < 2; ++i) {
        const Reading r = Read(*boards[i], *wants[i]);
        EXPECT_NEAR(static_cast<double>(legs[i]->Miter), r.miter, 0.01) << "leg " << i + 1;
        EXPECT_NEAR(static_cast<double>(legs[i]->Bevel), r.bevel, 0.01) << "leg " << i + 1;
        EXPECT_NEAR(static_cast<double>(legs[i]->Setback), r.setback, 1e-6 * size) << "leg " << i + 1;
        EXPECT_EQ(static_cast<double>(legs[i]->Thickness), i == 0 ? row.t1 : row.t2);
        EXPECT_TRUE(legs[i]->Flat);
        // The edges sit level when the rip tilts the blade by the face's slope off the vertical.
        const double slope = Deg(std::asin(Dot(boards[i]->v, {0, 0, 1})));
        EXPECT_NEAR(static_cast<double>(legs[i]->Rip), 90 - slope, 1e-6);
      }
    }
  }
}

TEST(ComputeJointCuts, OneThicknessOrNoneIsTheEqualMitre) {
  const JointResults results = ComputeJoint({135, 20, 100, 60});
  const JointCuts none = ComputeJointCuts(results, JointKind::Miter, 0, 0);
  // Today's bevel, to the last bit: 90 - TrueAngle / 2.
  const Extended today = 90 - results.TrueAngle / 2;
  EXPECT_EQ(none.leg1.Bevel, today);
  EXPECT_EQ(none.leg2.Bevel, today);
  EXPECT_EQ(none.leg1.Miter, 90 - results.C1);
  EXPECT_EQ(none.leg2.Miter, 90 - results.C2);
  EXPECT_EQ(none.leg1.Thickness, 0);
  for (const auto& [t1, t2] : {std::pair<Extended, Extended>{0, 19}, {19, 0}, {19, 19}}) {
    const JointCuts one = ComputeJointCuts(results, JointKind::Miter, t1, t2);
    EXPECT_EQ(one.leg1.Bevel, today);
    EXPECT_EQ(one.leg2.Bevel, today);
    EXPECT_EQ(one.leg1.Thickness, 19);
    EXPECT_EQ(one.leg2.Thickness, 19);
  }
  // A butt without thickness: the angle of the cut is known, its place is the connection line.
  const JointCuts butt = ComputeJointCuts(results, JointKind::Butt2, 0, 0);
  EXPECT_EQ(butt.leg2.Setback, 0);
  EXPECT_EQ(butt.leg1.Bevel, 90 - results.TrueAngle);
}

TEST(ComputeJointCuts, ACutThatCannotBeMadeFlatSaysSo) {
  // Boards nearly flat on each other: the true angle is close to 180 degrees,
  // and a butt's cut would stand at 90 degrees from square.
  const JointResults flat = ComputeJoint({175, 2, 100, 100});
  ASSERT_GT(flat.TrueAngle, 175);
  const JointCuts butt = ComputeJointCuts(flat, JointKind::Butt1, 20, 20);
  EXPECT_TRUE(butt.leg1.Flat && butt.leg2.Flat);  // still under 90
  // So near 90 that it shows as 90.00: no setting either.
  const JointCuts nearly = ComputeJointCuts(ComputeJoint({179, 1, 100000, 100000}), JointKind::Butt2, 20, 20);
  EXPECT_GT(nearly.leg1.Bevel, -90);
  EXPECT_FALSE(nearly.leg1.Flat || nearly.leg2.Flat);
  JointResults beyond = flat;
  beyond.TrueAngle = 180;
  const JointCuts none = ComputeJointCuts(beyond, JointKind::Butt1, 20, 20);
  EXPECT_FALSE(none.leg1.Flat);
  EXPECT_FALSE(none.leg2.Flat);
  EXPECT_EQ(none.leg1.Setback, 0);
  // A mitre of equal boards there halves the angle; between a thin and a
  // thick board the thin one's share is a sliver, its bevel at 90.00.
  const JointCuts equal = ComputeJointCuts(flat, JointKind::Miter, 20, 20);
  EXPECT_TRUE(equal.leg1.Flat && equal.leg2.Flat);
  const JointCuts mitre = ComputeJointCuts(flat, JointKind::Miter, 1, 50);
  EXPECT_FALSE(mitre.leg1.Flat);
  EXPECT_TRUE(mitre.leg2.Flat);
  EXPECT_GT(mitre.leg1.Bevel, mitre.leg2.Bevel);
}

}  // namespace

#include "calc/JointSheet.h"
#include "calc/NumberText.h"

namespace {

TEST(JointSheetRoad, SidesSlopesAndThicknessesComeThroughTheRoad) {
  // A hopper of four sides whose boards lean at 45 degrees.
  const JointSheet hopper = SheetFromTexts({"4 sides", "10", "45°", "45°"}, JointChoice{});
  ASSERT_TRUE(hopper.computed) << hopper.message;
  EXPECT_EQ(hopper.sides, 4);
  EXPECT_EQ(FigureText(hopper, Figure::LegMiter1, LengthFormat::Decimal), "35.26");
  EXPECT_EQ(FigureText(hopper, Figure::LegMiter2, LengthFormat::Decimal), "35.26");
  EXPECT_EQ(FigureText(hopper, Figure::LegBevel1, LengthFormat::Decimal), "30.00");
  EXPECT_EQ(FigureText(hopper, Figure::LegBevel2, LengthFormat::Decimal), "30.00");
  EXPECT_EQ(FigureText(hopper, Figure::Rip1, LengthFormat::Decimal), "45.00");
  EXPECT_EQ(FigureText(hopper, Figure::Joint, LengthFormat::Decimal), "miter");
  // The same joint by its angle; 6 and 8 sides are 120 and 135.
  for (const auto& [sides, angle] : {std::pair<const char*, const char*>{"4 sides", "90"},
                                     {"6 SIDES", "120"},
                                     {" 8sides ", "135"},
                                     {"3 sides", "60"},
                                     {"360 sides", "179"}}) {
    const JointSheet bySides = SheetFromTexts({sides, "30", "150", "120"});
    const JointSheet byAngle = SheetFromTexts({angle, "30", "150", "120"});
    ASSERT_TRUE(bySides.computed) << sides << bySides.message;
    EXPECT_EQ(FormatResult(bySides.inputs.A), FormatResult(byAngle.inputs.A)) << sides;
    EXPECT_EQ(FigureText(bySides, Figure::C1, LengthFormat::Decimal),
              FigureText(byAngle, Figure::C1, LengthFormat::Decimal));
  }
  // The window language's word, passed in.
  JointChoice danish;
  danish.sidesWord = "sider";
  EXPECT_TRUE(SheetFromTexts({"6 sider", "30", "150", "150"}, danish).computed);
  EXPECT_FALSE(SheetFromTexts({"6 sider", "30", "150", "150"}, JointChoice{}).computed);
  // A butt of unequal boards: the figures follow the kind and thicknesses.
  JointChoice butt{JointKind::Butt1, "3/4", "1 1/2\"", {}};
  const JointSheet sheet = SheetFromTexts({"90", "30", "150", "150"}, butt);
  ASSERT_TRUE(sheet.computed) << sheet.message;
  EXPECT_EQ(sheet.thicknesses[0], 0.75L);
  EXPECT_EQ(sheet.thicknesses[1], 1.5L);
  EXPECT_EQ(sheet.thicknessTexts[1], "1 1/2\"");
  EXPECT_TRUE(NeedsLegCuts(sheet));
  EXPECT_EQ(sheet.cuts.leg1.Bevel, 90 - sheet.results.TrueAngle);
  EXPECT_GT(sheet.cuts.leg1.Setback, 1.5L);
  EXPECT_FALSE(
      NeedsLegCuts(SheetFromTexts({"90", "30", "150", "150"}, JointChoice{JointKind::Miter, "2", "", {}})));
}

TEST(JointSheetRoad, RefusalsNameTheirField) {
  struct Case {
    const char* A;
    JointChoice choice;
    const char* message;
  };
  const Case cases[] = {
      {"90", {JointKind::Miter, "0", "", {}}, "You must enter a valid thickness t1 (above 0)."},
      {"90", {JointKind::Miter, "2", "-1", {}}, "You must enter a valid thickness t2 (above 0)."},
      {"90",
       {JointKind::Miter, "35°", "", {}},
       "You must enter a number in Leg 1: Thickness t (Vantrel cannot read \"35°\")."},
      {"90",
       {JointKind::Miter, "", "8:12", {}},
       "You must enter a number in Leg 2: Thickness t (Vantrel cannot read \"8:12\")."},
      {"2 sides", {}, "You must enter 3 to 360 sides in Angle A (degrees)."},
      {"361 sides", {}, "You must enter 3 to 360 sides in Angle A (degrees)."},
      {"99999999999 sides", {}, "You must enter 3 to 360 sides in Angle A (degrees)."},
      {"6.5 sides", {}, "You must enter a number in Angle A (degrees) (Vantrel cannot read \"6.5 sides\")."},
  };
  for (const Case& c : cases) {
    const JointSheet sheet = SheetFromTexts({c.A, "30", "150", "150"}, c.choice);
    EXPECT_FALSE(sheet.computed) << c.A;
    EXPECT_EQ(sheet.message, c.message);
    if (c.choice.t1.empty() && c.choice.t2.empty())
      EXPECT_EQ(FieldCheckMessage(InputField::Angle, c.A), c.message);
  }
  EXPECT_EQ(FieldCheckMessage(InputField::Thickness1, " "), "");
  EXPECT_EQ(FieldCheckMessage(InputField::Thickness2, "0,0"),
            "You must enter a valid thickness t2 (above 0).");
  EXPECT_EQ(FieldCheckMessage(InputField::Angle, "5 sides"), "");
  // An earlier joint's figures go with a refusal.
  JointSheet sheet = SheetFromTexts({"90", "30", "150", "150"}, JointChoice{JointKind::Butt2, "2", "3", {}});
  ASSERT_TRUE(sheet.computed);
  FillSheet(sheet, {"90", "30", "150", "150"}, JointChoice{JointKind::Butt2, "x", "3", {}});
  EXPECT_FALSE(sheet.computed);
  EXPECT_EQ(sheet.cuts.leg1.Bevel, 0);
  EXPECT_EQ(sheet.thicknesses[1], 0);
}

}  // namespace

namespace {

// The road without a choice gives the cuts ComputeJointCuts gives a mitre
// without thickness, to the last bit.
TEST(JointSheetRoad, TheOldRoadsCutsAreTheMitres) {
  for (const auto& texts : {std::array<std::string_view, 4>{"90", "30", "150", "150"},
                            std::array<std::string_view, 4>{"135", "20", "100", "60"},
                            std::array<std::string_view, 4>{"179", "1", "1", "5000"}}) {
    const JointSheet sheet = SheetFromTexts(texts);
    ASSERT_TRUE(sheet.computed);
    const JointCuts want = ComputeJointCuts(sheet.results, JointKind::Miter, 0, 0);
    for (const auto& [got, cut] :
         {std::pair{sheet.cuts.leg1, want.leg1}, std::pair{sheet.cuts.leg2, want.leg2}}) {
      EXPECT_EQ(got.Miter, cut.Miter);
      EXPECT_EQ(got.Bevel, cut.Bevel);
      EXPECT_EQ(got.Rip, cut.Rip);
      EXPECT_EQ(got.Setback, cut.Setback);
      EXPECT_EQ(got.Flat, cut.Flat);
    }
    EXPECT_EQ(SheetFromTexts(texts, JointChoice{}).cuts.leg2.Bevel, want.leg2.Bevel);
  }
}

}  // namespace

namespace {

// The planes the joint asks of each board's end (as EveryKindMeetsTheJointItself builds them).
std::array<Plane, 2> WantedPlanes(const Model& m, JointKind kind) {
  if (kind == JointKind::Miter) {
    const Vec along = Cross(m.leg1.n, m.leg2.n);
    const Plane b1 = m.leg1.Back(), b2 = m.leg2.Back();
    const Vec q = (1 / Dot(along, along)) * Cross(b1.offset * b2.normal - b2.offset * b1.normal, along);
    const Plane cut = PlaneThrough({0, 0, 0}, Cross(m.upper, q));
    return {cut, cut};
  }
  if (kind == JointKind::Butt1) return {m.leg2.Back(), m.leg1.Face()};
  return {m.leg2.Face(), m.leg1.Back()};
}

// Along the board's edge line at (cv, cn), where the plane meets it: u.
double MeetEdge(const Board& board, const Plane& plane, double cv, double cn) {
  const Vec start = board.World(0, cv, cn);
  return (plane.offset - Dot(plane.normal, start)) / Dot(plane.normal, board.u);
}

// The marking lengths on the sheet (the road, then FillMarks) are where the
// joint's own cut planes meet each board's four edges, measured from the
// square line through the nearest corner; the setback is the drawn face's
// lower corner from the connection line.
TEST(JointSheetRoad, TheMarksMeetTheBoardsEdges) {
  const Figure firsts[] = {Figure::Mark1Lower, Figure::Mark2Lower};
  for (const Row& row : kRows) {
    const Model m = Build(row.A, row.b, row.a1, row.a2, row.t1, row.t2);
    const double size = std::fmax(row.b, std::fmax(row.a1, row.a2));
    const std::string texts[] = {std::to_string(row.A),  std::to_string(row.b),  std::to_string(row.a1),
                                 std::to_string(row.a2), std::to_string(row.t1), std::to_string(row.t2)};
    for (const JointKind kind : {JointKind::Miter, JointKind::Butt1, JointKind::Butt2}) {
      SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3] + " t " + texts[4] + ":" +
                   texts[5] + " " + Name(kind));
      JointSheet sheet =
          SheetFromTexts({texts[0], texts[1], texts[2], texts[3]}, {kind, texts[4], texts[5], {}});
      ASSERT_TRUE(sheet.computed) << sheet.message;
      FillMarks(sheet);
      ASSERT_FALSE(sheet.marksFault);
      const std::array<Plane, 2> wants = WantedPlanes(m, kind);
      const Board* boards[] = {&m.leg1, &m.leg2};
      const double widths[] = {std::hypot(row.a1, row.b), std::hypot(row.a2, row.b)};
      for (int leg = 0; leg < 2; ++leg) {
        const Board& board = *boards[leg];
        const double d = widths[leg], t = board.t;
        const double corners[] = {MeetEdge(board, wants[leg], 0, 0), MeetEdge(board, wants[leg], d, 0),
                                  MeetEdge(board, wants[leg], 0, t), MeetEdge(board, wants[leg], d, t)};
        const double least = *std::min_element(std::begin(corners), std::end(corners));
        const std::size_t first = PlaceOf(firsts[leg]);
        for (std::size_t i = 0; i < 4; ++i) {
          const Figure figure = kFigureTable[first + i].figure;
          ASSERT_TRUE(MarkKnown(sheet, figure)) << kFigureTable[first + i].name;
          EXPECT_NEAR(static_cast<double>(FigureValue(sheet, figure)), corners[i] - least, 1e-6 * size)
              << kFigureTable[first + i].name;
        }
        EXPECT_NEAR(static_cast<double>(FigureValue(sheet, kFigureTable[first + 4].figure)), corners[0],
                    1e-6 * size)
            << "setback";
      }
    }
  }
}

// What cannot be marked says why, in the words --cuts and the CSV write; a
// sheet that no one asked for its marks holds none.
TEST(JointSheetRoad, MarksThatAreNotKnownSayWhy) {
  JointSheet none = SheetFromTexts({"90", "30", "150", "150"});
  EXPECT_FALSE(MarkKnown(none, Figure::Mark1Lower));
  FillMarks(none);
  EXPECT_TRUE(MarkKnown(none, Figure::Mark1Lower));
  EXPECT_TRUE(MarkKnown(none, Figure::Setback2));
  EXPECT_EQ(UnknownMarkText(none, Figure::Mark1Lower), "");
  EXPECT_EQ(UnknownMarkText(none, Figure::Mark1BackLower), "no thickness");
  EXPECT_EQ(UnknownMarkText(none, Figure::Mark2BackUpper), "no thickness");
  JointSheet steep = SheetFromTexts({"179", "1", "100000", "100000"}, {JointKind::Butt2, "20", "20", {}});
  ASSERT_TRUE(steep.computed);
  FillMarks(steep);
  EXPECT_EQ(UnknownMarkText(steep, Figure::Mark1BackLower), "not flat");
  EXPECT_EQ(UnknownMarkText(steep, Figure::Mark2BackUpper), "not flat");
  EXPECT_TRUE(MarkKnown(steep, Figure::Mark2Upper));  // the drawn face's line still marks
  // A new joint through the same sheet leaves nothing of the old one's marks.
  FillSheet(steep, {"90", "30", "150", "150"});
  EXPECT_FALSE(MarkKnown(steep, Figure::Mark2Upper));
  // A refused joint has none to give.
  JointSheet refused = SheetFromTexts({"90", "30", "0", "150"});
  FillMarks(refused);
  EXPECT_FALSE(MarkKnown(refused, Figure::Mark1Lower));
}

}  // namespace
