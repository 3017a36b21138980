// Each setup followed as a person at the saw would follow its words: the
// board of the joint built in 3-D from A, b, a1, a2, its cut plane found from
// the vectors, the board laid on a model saw as the words say, and the blade
// turned and tilted about the saw's own axes by the words' amounts.
//
// The saw's axes (as in calc/SawSetup.h): x to the person's right, y away
// from the person, z up. Miter saw: the fence behind the board; the blade at
// square in x = 0; "turn right" t turns it counter-clockwise seen from above
// (its front to the right), "tilt left" s leans its top to -x, the tilt
// carried by the table. Table saw: the blade fixed, the gauge's face between
// the person and the board; the gauge "turned right" turns the board
// clockwise seen from above. A block's thick end on the left turns the board
// counter-clockwise. Circular saw: pushed along +y on the marked line.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "calc/JointCuts.h"
#include "calc/JointSheet.h"
#include "calc/SawSetup.h"
#include "cli/FigureOutput.h"
#include "cli/Options.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
double Rad(double d) { return d * kPi / 180; }
double Deg(double r) { return r * 180 / kPi; }

struct V {
  double x = 0, y = 0, z = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V operator*(V a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V Cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V Unit(V a) { return a * (1 / std::sqrt(Dot(a, a))); }
V TurnZ(V a, double degrees) {  // counter-clockwise seen from above
  const double c = std::cos(Rad(degrees)), s = std::sin(Rad(degrees));
  return {a.x * c - a.y * s, a.x * s + a.y * c, a.z};
}
// The angle between two planes by their normals, degrees.
double PlaneAngle(V a, V b) {
  return Deg(std::atan2(std::sqrt(Dot(Cross(a, b), Cross(a, b))), std::fabs(Dot(a, b))));
}

const V kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

// One board of the joint: its frame and its cut plane, all from vectors.
struct Board {
  V u, v, n;  // along the lower edge into the board; up the drawn face; into the thickness
  V cut;      // the cut plane's unit normal, towards the board's body
  double width = 0, thickness = 0;
};

struct JointModel {
  Board legs[2];
};

enum class Kind { Miter, Butt1, Butt2 };

// Leg 1's lower edge along x from the lower joint point, leg 2's at A from it;
// the upper joint point at height b, a1 and a2 in from the two lower edges on
// the inside of A. Each drawn face holds its lower edge and the upper joint
// point; its thickness lies towards the other board (the inside of the joint).
JointModel BuildJoint(double A, double b, double a1, double a2, Kind kind, double t1, double t2) {
  const V e[2] = {kX, {std::cos(Rad(A)), std::sin(Rad(A)), 0}};
  const V P{(a2 + a1 * std::cos(Rad(A))) / std::sin(Rad(A)), a1, b};
  JointModel j;
  const double t[2] = {t1, t2};
  for (int i = 0; i < 2; ++i) {
    Board& g = j.legs[i];
    g.u = e[i];
    g.v = Unit(P - g.u * Dot(P, g.u));
    g.n = Unit(Cross(g.u, g.v));
    if (Dot(g.n, e[1 - i]) < 0) g.n = g.n * -1;
    g.width = Dot(P, g.v);
    g.thickness = t[i];
  }
  const V n1 = j.legs[0].n, n2 = j.legs[1].n;
  switch (kind) {
    case Kind::Miter:
      if (t1 > 0 && t2 > 0 && t1 != t2) {
        // Through the connection line and the line where the back faces meet
        // (n1.Q = t1, n2.Q = t2, Q square to the connection line).
        const double c = Dot(n1, n2);
        const double alpha = (t1 - c * t2) / (1 - c * c), beta = (t2 - c * t1) / (1 - c * c);
        const V Q = n1 * alpha + n2 * beta;
        j.legs[0].cut = j.legs[1].cut = Unit(Cross(P, Q));
      } else {  // the plane halving the inside angle between the drawn faces
        j.legs[0].cut = Unit(n2 - n1);
        j.legs[1].cut = Unit(n1 - n2);
      }
      break;
    case Kind::Butt1:  // leg 2 through, ends in leg 1's drawn face; leg 1 on leg 2's back face
      j.legs[1].cut = n1;
      j.legs[0].cut = n2;
      break;
    case Kind::Butt2:
      j.legs[0].cut = n2;
      j.legs[1].cut = n1;
      break;
  }
  for (Board& g : j.legs) {
    if (Dot(g.cut, g.u) < 0) g.cut = g.cut * -1;  // the body lies along +u
  }
  return j;
}

// The cut's Miter and Bevel by their definitions, read off the plane.
LegCut CutOf(const Board& g) {
  const double Nu = Dot(g.cut, g.u), Nv = Dot(g.cut, g.v), Nn = Dot(g.cut, g.n);
  LegCut c;
  c.Miter = Deg(std::atan(-Nv / Nu));  // the drawn face's line leans over the body
  c.Bevel = Deg(std::asin(-Nn));       // the back face's line further along +u
  c.Thickness = g.thickness;
  return c;
}

double Handedness(const Board& g) { return Dot(g.u, Cross(g.v, g.n)) > 0 ? 1 : -1; }

// ---- The words, read back.

struct Words {
  enum class Way { Flat, OnEdge, ByHand, Circular } way = Way::Flat;
  bool faceUp = true, fenceLower = true, downLower = true, fenceDrawn = true, gauge = false;
  double block = 0;
  bool blockLeft = true, keepRight = true, turnRight = true, tiltLeft = true;
  double turn = 0, tilt = 0, mark = 0;
  bool markLower = true, longDrawn = true;
};

bool Read(const std::string& text, Words& w) {
  static const std::regex setup(
      "(?:block (\\d+\\.\\d\\d) (left|right); )?"
      "(?:flat; face (up|down); (lower|upper) edge on (fence|gauge)"
      "|on edge; (lower|upper) edge down; (drawn|back) face on (fence|gauge))"
      "; keep (left|right); (turn|gauge) (left|right) (\\d+\\.\\d\\d); tilt (left|right) (\\d+\\.\\d\\d)"
      "; long point (drawn|back) face");
  static const std::regex hand(
      "by hand; mark (\\d+\\.\\d\\d) from (lower|upper) edge; tilt (\\d+\\.\\d\\d); long point (drawn|back) "
      "face");
  static const std::regex circular(
      "mark (\\d+\\.\\d\\d) from (lower|upper) edge; face up; cut from (lower|upper) edge; keep (left|right)"
      "; tilt (left|right) (\\d+\\.\\d\\d); long point (drawn|back) face");
  std::smatch m;
  if (std::regex_match(text, m, setup)) {
    w.block = m[1].matched ? std::stod(m[1]) : 0;
    w.blockLeft = m[2] == "left";
    w.way = m[3].matched ? Words::Way::Flat : Words::Way::OnEdge;
    w.faceUp = m[3] == "up";
    w.fenceLower = m[4] == "lower";
    w.downLower = m[6] == "lower";
    w.fenceDrawn = m[7] == "drawn";
    const std::string holder = m[5].matched ? m[5] : m[8];
    w.gauge = holder == "gauge";
    if ((m[10] == "gauge") != w.gauge) return false;
    w.keepRight = m[9] == "right";
    w.turnRight = m[11] == "right";
    w.turn = std::stod(m[12]);
    w.tiltLeft = m[13] == "left";
    w.tilt = std::stod(m[14]);
    w.longDrawn = m[15] == "drawn";
    return true;
  }
  if (std::regex_match(text, m, hand)) {
    w.way = Words::Way::ByHand;
    w.mark = std::stod(m[1]);
    w.markLower = m[2] == "lower";
    w.tilt = std::stod(m[3]);
    w.longDrawn = m[4] == "drawn";
    return true;
  }
  if (std::regex_match(text, m, circular)) {
    w.way = Words::Way::Circular;
    w.mark = std::stod(m[1]);
    w.markLower = m[2] == "lower";
    if (m[3] != m[2]) return false;  // started at the mark's edge
    w.keepRight = m[4] == "right";
    w.tiltLeft = m[5] == "left";
    w.tilt = std::stod(m[6]);
    w.longDrawn = m[7] == "drawn";
    return true;
  }
  return false;
}

// ---- The saw, followed.

constexpr double kTolerance = 0.01;  // degrees

// Where the board's frame goes on the saw when its v and n go to vw and nw:
// a turn, never a mirror, so u follows from the board's own handedness.
struct Laid {
  V u, v, n;
  V Map(V a, const Board& g) const { return u * Dot(a, g.u) + v * Dot(a, g.v) + n * Dot(a, g.n); }
};
Laid Lay(const Board& g, V vw, V nw) { return {Cross(vw, nw) * Handedness(g), vw, nw}; }

// The angle, from the drawn face's edge the words name, between that edge
// (running into the body) and the face's cut line, from the plane alone.
double MarkAngle(const Board& g, bool fromLower) {
  const double Nu = Dot(g.cut, g.u), Nv = Dot(g.cut, g.v);
  return Deg(fromLower ? std::atan2(Nu, -Nv) : std::atan2(Nu, Nv));
}

double GeometricBevel(const Board& g) { return Deg(std::asin(-Dot(g.cut, g.n))); }

// Follows the words on the saw; every check fails with `where` in its message.
void Follow(const std::string& text, const Board& g, const SawProfile& p, const std::string& where) {
  SCOPED_TRACE(where + ": " + text);
  Words w;
  ASSERT_TRUE(Read(text, w)) << "does not read as setup words";
  const bool table = p.kind == SawKind::TableSaw;
  const double bevel = GeometricBevel(g);
  if (std::fabs(bevel) > kTolerance) {
    EXPECT_EQ(w.longDrawn, bevel > 0) << "long point";
  }
  if (w.way == Words::Way::ByHand) {
    EXPECT_NEAR(w.mark, MarkAngle(g, w.markLower), kTolerance);
    EXPECT_LE(w.mark, 90);
    EXPECT_NEAR(w.tilt, std::fabs(bevel), kTolerance);
    return;
  }
  double tiltLeft = w.tiltLeft ? w.tilt : -w.tilt;
  EXPECT_LE(w.tilt, w.tiltLeft ? p.tiltLeft : p.tiltRight) << "tilt past the stop";
  V blade{std::cos(Rad(tiltLeft)), 0, std::sin(Rad(tiltLeft))};
  V body;  // the cut's normal towards the body, on the saw
  if (w.way == Words::Way::Circular) {
    EXPECT_NEAR(w.mark, MarkAngle(g, w.markLower), kTolerance);
    // The marked line from its edge into the board, pushed along +y, face up.
    const double mu = Rad(w.mark);
    const V line = g.u * std::cos(mu) + g.v * (w.markLower ? std::sin(mu) : -std::sin(mu));
    const V side = Cross(line, g.n);
    auto map = [&](V a) { return kY * Dot(a, line) + kZ * -Dot(a, g.n) + kX * -Dot(a, side); };
    body = map(g.cut);
  } else {
    EXPECT_EQ(w.gauge, table);
    const Laid laid = w.way == Words::Way::Flat
                          ? Lay(g, kY * ((w.fenceLower != table) ? -1 : 1), kZ * (w.faceUp ? -1 : 1))
                          : Lay(g, kZ * (w.downLower ? 1 : -1), kY * ((w.fenceDrawn != table) ? -1 : 1));
    body = laid.Map(g.cut, g);
    if (w.block > 0) body = TurnZ(body, w.blockLeft ? w.block : -w.block);
    if (table) {
      const double fromSquare = p.gaugeReads90 ? 90 - w.turn : w.turn;
      EXPECT_GE(fromSquare, -1e-9);
      EXPECT_LE(fromSquare, w.turnRight ? p.turnRight : p.turnLeft) << "gauge past the stop";
      body = TurnZ(body, w.turnRight ? -fromSquare : fromSquare);  // the gauge turns the board
    } else {
      EXPECT_LE(w.turn, w.turnRight ? p.turnRight : p.turnLeft) << "turn past the stop";
      blade = TurnZ(blade, w.turnRight ? w.turn : -w.turn);
    }
  }
  EXPECT_LE(PlaneAngle(blade, body), kTolerance) << "the blade is not in the cut's plane";
  EXPECT_EQ(w.keepRight, Dot(blade, body) > 0) << "the kept piece is on the other side";
}

// What a profile must drive the setup to.
enum class Expect { Any, First, OtherFlat, OnEdge, Block, ByHand };

void CheckWay(const SawSetup& s, Expect e, const std::string& where) {
  SCOPED_TRACE(where);
  switch (e) {
    case Expect::Any:
      break;
    case Expect::First:
      EXPECT_EQ(s.reason, SetupReason::None);
      EXPECT_EQ(s.way, SetupWay::Flat);
      EXPECT_EQ(s.block, 0);
      break;
    case Expect::OtherFlat:
      EXPECT_NE(s.reason, SetupReason::None);
      EXPECT_EQ(s.way, SetupWay::Flat);
      EXPECT_EQ(s.block, 0);
      break;
    case Expect::OnEdge:
      EXPECT_EQ(s.way, SetupWay::OnEdge);
      EXPECT_EQ(s.block, 0);
      break;
    case Expect::Block:
      EXPECT_GT(s.block, 0);
      break;
    case Expect::ByHand:
      EXPECT_EQ(s.way, SetupWay::ByHand);
      break;
  }
}

SawProfile Miter(double turnL, double turnR, double tiltL, double tiltR) {
  SawProfile p;
  p.turnLeft = turnL;
  p.turnRight = turnR;
  p.tiltLeft = tiltL;
  p.tiltRight = tiltR;
  return p;
}

SawProfile Table(Side side, bool reads90) {
  SawProfile p = SawProfile::TableSaw(side, 45);
  p.gaugeReads90 = reads90;
  return p;
}

struct Case {
  double A, b, a1, a2;
  Kind kind;
  double t1, t2;
  SawProfile saw;
  Expect leg1, leg2;
  const char* what;
};

std::string Name(const Case& c) {
  char text[160];
  std::snprintf(text, sizeof text, "%s (%g %g %g %g)", c.what, c.A, c.b, c.a1, c.a2);
  return text;
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {90, 30, 100, 100, Kind::Miter, 0, 0, SawProfile::MiterSaw(), Expect::First, Expect::First,
       "hip, default saw"},
      {90, 30, 100, 100, Kind::Miter, 0, 0, Miter(50, 50, 0, 45), Expect::OtherFlat, Expect::OtherFlat,
       "single bevel tilting right only"},
      {90, 30, 100, 100, Kind::Miter, 0, 0, Miter(50, 50, 45, 45), Expect::First, Expect::First,
       "tilts both ways"},
      {90, 30, 100, 100, Kind::Miter, 0, 0, Miter(30, 50, 45, 0), Expect::Any, Expect::Any,
       "turns 30 left, 50 right"},
      {120, 30, 150, 75, Kind::Miter, 0, 0, SawProfile::MiterSaw(), Expect::First, Expect::Block,
       "square cut and a turn past 50"},
      {135, 20, 100, 60, Kind::Miter, 0, 0, SawProfile::MiterSaw(), Expect::First, Expect::Block,
       "obtuse cut, negative miter"},
      {60, 50, 40, 90, Kind::Miter, 0, 0, SawProfile::MiterSaw(), Expect::Block, Expect::First,
       "acute A, steep, unequal"},
      {80, 30, 100, 100, Kind::Miter, 0, 0, Miter(45, 45, 45, 0), Expect::Block, Expect::Block,
       "saw turns 45 only"},
      {80, 30, 100, 100, Kind::Miter, 0, 0, SawProfile::MiterSaw(), Expect::First, Expect::First,
       "miter 48.78 within 50"},
      {90, 30, 100, 100, Kind::Miter, 0, 0, Table(Side::Left, true), Expect::First, Expect::First,
       "table saw reading 90"},
      {90, 30, 100, 100, Kind::Miter, 0, 0, Table(Side::Right, false), Expect::OtherFlat, Expect::OtherFlat,
       "table saw reading 0, tilting right"},
      {135, 20, 100, 60, Kind::Miter, 0, 0, Table(Side::Left, true), Expect::First, Expect::First,
       "table saw, negative miter"},
      {110, 30, 100, 30, Kind::Butt1, 20, 20, SawProfile::MiterSaw(), Expect::OnEdge, Expect::Any,
       "shallow butt past 45: on edge"},
      {110, 50, 50, 100, Kind::Butt1, 20, 32, SawProfile::MiterSaw(), Expect::Any, Expect::OnEdge,
       "through board past 45: on edge"},
      {110, 50, 100, 50, Kind::Butt2, 32, 20, SawProfile::MiterSaw(), Expect::OnEdge, Expect::Any,
       "leg 2 butts, mirror"},
      {110, 30, 100, 30, Kind::Butt1, 20, 20, Table(Side::Left, true), Expect::OnEdge, Expect::Any,
       "butt on edge at the gauge"},
      {90, 30, 100, 100, Kind::Butt1, 22, 32, SawProfile::MiterSaw(), Expect::Block, Expect::Block,
       "butted fascia: on edge and a block"},
      {150, 10, 100, 100, Kind::Butt1, 20, 20, Miter(30, 30, 30, 0), Expect::ByHand, Expect::ByHand,
       "past every saw: by hand"},
      {90, 30, 100, 100, Kind::Miter, 0, 0, Miter(10, 10, 10, 0), Expect::ByHand, Expect::ByHand,
       "small saw: by hand"},
      {90, 30, 100, 100, Kind::Miter, 0, 0, SawProfile::CircularSaw(Side::Left, 45), Expect::Any, Expect::Any,
       "circular saw"},
      {135, 20, 100, 60, Kind::Miter, 0, 0, SawProfile::CircularSaw(Side::Right, 45), Expect::Any,
       Expect::Any, "circular saw tilting right, negative miter"},
      {90, 60, 100, 100, Kind::Butt1, 20, 20, SawProfile::CircularSaw(Side::Left, 56), Expect::Any,
       Expect::Any, "circular saw whose shoe reaches 56"},
      {90, 60, 100, 100, Kind::Butt1, 20, 20, SawProfile::CircularSaw(Side::Left, 45), Expect::ByHand,
       Expect::ByHand, "circular saw short of the bevel"},
      {90, 100, 100, 100, Kind::Miter, 0, 0, SawProfile::MiterSaw(), Expect::Any, Expect::Any,
       "square hopper, 45 degree sides"},
      {135, 100, 57.735026919, 57.735026919, Kind::Miter, 0, 0, SawProfile::MiterSaw(), Expect::First,
       Expect::First, "8 sides, 60 degree sides"},
      {90, 30, 100, 100, Kind::Miter, 10, 50, SawProfile::MiterSaw(), Expect::Any, Expect::Any,
       "mitre of boards 1:5"},
      {120, 30, 150, 75, Kind::Miter, 50, 10, SawProfile::MiterSaw(), Expect::Any, Expect::Any,
       "mitre of boards 5:1, unequal legs"},
      {135, 20, 100, 60, Kind::Miter, 22, 32, Table(Side::Right, true), Expect::Any, Expect::Any,
       "uneven mitre on a table saw tilting right"},
  };
  return cases;
}

TEST(SawSetup, EverySetupFollowedOnAModelSaw) {
  for (const Case& c : Cases()) {
    const JointModel j = BuildJoint(c.A, c.b, c.a1, c.a2, c.kind, c.t1, c.t2);
    for (int leg = 1; leg <= 2; ++leg) {
      const Board& g = j.legs[leg - 1];
      const std::string where = Name(c) + " leg " + std::to_string(leg);
      const SawSetup s = ComputeSawSetup(CutOf(g), leg, g.width, g.thickness, c.saw);
      CheckWay(s, leg == 1 ? c.leg1 : c.leg2, where);
      Follow(SetupWords(s), g, c.saw, where);
    }
  }
}

// The setups as the command line writes them, for today's mitre of equal
// boards: read back from --setup's lines and followed against the joint.
TEST(SawSetup, CommandLineWordsFollowedOnAModelSaw) {
  struct Row {
    const char* A;
    const char* b;
    const char* a1;
    const char* a2;
    std::vector<std::string> options;
    SawProfile saw;
  };
  const Row rows[] = {
      {"90", "30", "100", "100", {}, SawProfile::MiterSaw()},
      {"120", "30", "150", "75", {}, SawProfile::MiterSaw()},
      {"135", "20", "100", "60", {"--tilt-stops=0,45"}, Miter(50, 50, 0, 45)},
      {"60", "50", "40", "90", {"--turn-stops=45,45", "--tilt-stops=45,45"}, Miter(45, 45, 45, 45)},
      {"80", "30", "100", "100", {"--turn-stops=5,5", "--tilt-stops=2.5,0"}, Miter(5, 5, 2.5, 0)},
      {"100", "5", "100", "20", {"--turn-stops=60,60"}, Miter(60, 60, 45, 0)},
  };
  for (const Row& r : rows) {
    std::vector<std::string> args = {"vantrel", "--calc", "--setup"};
    args.insert(args.end(), r.options.begin(), r.options.end());
    args.insert(args.end(), {r.A, r.b, r.a1, r.a2});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(line.mode, CommandLine::Mode::Calc) << line.error;
    const JointSheet sheet = SheetFromTexts({r.A, r.b, r.a1, r.a2});
    ASSERT_TRUE(sheet.computed);
    std::string out;
    AppendFigureLines(sheet, line.output, out);
    const JointModel j =
        BuildJoint(std::stod(r.A), std::stod(r.b), std::stod(r.a1), std::stod(r.a2), Kind::Miter, 0, 0);
    for (int leg = 1; leg <= 2; ++leg) {
      const std::string name = "Setup" + std::to_string(leg) + "\t";
      const std::size_t at = out.find("\n" + name);
      ASSERT_NE(at, std::string::npos) << out;
      const std::size_t start = at + 1 + name.size();
      const std::string words = out.substr(start, out.find('\n', start) - start);
      Follow(words, j.legs[leg - 1], r.saw, std::string(r.A) + " " + r.b + " " + r.a1 + " " + r.a2);
    }
  }
}

// Set to the saw's marks, the setup says how far off the cut is: the angle
// the model saw leaves between the rounded blade and the true cut, and that
// angle's width across the board's thickness.
TEST(SawSetup, RoundedToTheMarksSaysTheGap) {
  const JointModel j = BuildJoint(90, 30, 100, 100, Kind::Miter, 20, 20);
  for (const double step : {0.01, 0.1, 0.5, 1.0}) {
    for (const SawProfile& base : {SawProfile::MiterSaw(), Miter(45, 45, 45, 0), Table(Side::Left, true)}) {
      SawProfile p = base;
      p.step = step;
      for (int leg = 1; leg <= 2; ++leg) {
        const Board& g = j.legs[leg - 1];
        const SawSetup s = ComputeSawSetup(CutOf(g), leg, g.width, g.thickness, p);
        const std::string where = "step " + std::to_string(step) + " leg " + std::to_string(leg);
        SCOPED_TRACE(where + ": " + SetupWords(s));
        ASSERT_TRUE(s.rounded);
        for (const Extended value : {s.turn, s.tilt, s.block}) {
          const double marks = static_cast<double>(value) / step;
          EXPECT_NEAR(marks, std::round(marks), 1e-6)
              << "not on the saw's marks: " << static_cast<double>(value);
        }
        // The blade as set, on the model saw (flat or with a block; no case here goes on edge).
        Words w;
        ASSERT_TRUE(Read(SetupWords(s), w));
        ASSERT_EQ(w.way, Words::Way::Flat);
        const bool table = p.kind == SawKind::TableSaw;
        const Laid laid = Lay(g, kY * ((w.fenceLower != table) ? -1 : 1), kZ * (w.faceUp ? -1 : 1));
        V body = TurnZ(laid.Map(g.cut, g), w.blockLeft ? w.block : -w.block);
        const double tiltLeft = static_cast<double>(w.tiltLeft ? s.tilt : -s.tilt);
        V blade{std::cos(Rad(tiltLeft)), 0, std::sin(Rad(tiltLeft))};
        const double turn = static_cast<double>(s.turnFromSquare);
        if (table)
          body = TurnZ(body, w.turnRight ? -turn : turn);
        else
          blade = TurnZ(blade, w.turnRight ? turn : -turn);
        const double off = PlaneAngle(blade, body);
        EXPECT_NEAR(static_cast<double>(s.gapDegrees), off, 1e-6);
        EXPECT_LE(off, step);  // the nearest marks are never more than a step away
        EXPECT_NEAR(static_cast<double>(s.gapWidth), 20 * std::tan(Rad(off)), 1e-6);
        EXPECT_LE(s.turnFromSquare, s.turnSide == Side::Left ? p.turnLeft : p.turnRight);
        EXPECT_LE(s.tilt, s.tiltSide == Side::Left ? p.tiltLeft : p.tiltRight);
      }
    }
  }
}

// The window's sentences carry the same setup as the words: each number and
// each side of the words stands in the sentences of the same setup.
TEST(SawSetup, WindowTextSaysWhatTheWordsSay) {
  for (const Case& c : Cases()) {
    const JointModel j = BuildJoint(c.A, c.b, c.a1, c.a2, c.kind, c.t1, c.t2);
    for (int leg = 1; leg <= 2; ++leg) {
      const Board& g = j.legs[leg - 1];
      const SawSetup s = ComputeSawSetup(CutOf(g), leg, g.width, g.thickness, c.saw);
      const std::string text = SetupText(s), words = SetupWords(s);
      SCOPED_TRACE(Name(c) + " leg " + std::to_string(leg) + ": " + words + " / " + text);
      Words w;
      ASSERT_TRUE(Read(words, w));
      auto has = [&text](const std::string& part) { return text.find(part) != std::string::npos; };
      const std::string tilt = FormatResult(w.tilt);
      if (w.way == Words::Way::ByHand) {
        EXPECT_TRUE(
            has("at " + FormatResult(w.mark) + "° from the " + (w.markLower ? "lower" : "upper") + " edge"));
        EXPECT_TRUE(has("tilted " + tilt + "°"));
        EXPECT_NE(s.reason, SetupReason::None);
        continue;
      }
      EXPECT_TRUE(has(std::string("Keep the piece on the ") + (w.keepRight ? "right" : "left")));
      if (w.way == Words::Way::Circular) {
        EXPECT_TRUE(has("leans " + tilt + "° to the " + (w.tiltLeft ? "left" : "right")));
        continue;
      }
      EXPECT_TRUE(has("Tilt the blade " + tilt + "° to the " + (w.tiltLeft ? "left" : "right")));
      if (w.gauge)
        EXPECT_TRUE(has("miter gauge to " + FormatResult(w.turn) + ", turned to the " +
                        (w.turnRight ? "right" : "left")));
      else
        EXPECT_TRUE(
            has("Turn the saw " + FormatResult(w.turn) + "° to the " + (w.turnRight ? "right" : "left")));
      if (w.block > 0) {
        EXPECT_TRUE(has("block of " + FormatResult(w.block) + "°"));
      }
      EXPECT_TRUE(has(w.way == Words::Way::Flat
                          ? (w.faceUp ? "drawn face up" : "drawn face down")
                          : (w.fenceDrawn ? "drawn face against" : "back face against")));
    }
  }
}

// A shoe that tilts one way only: a leg that would need the other tilt from
// its mark's edge is cut from the other edge, not by hand (the hopper of the
// help, leg 2); the model saw above holds the words to the cut's plane.
TEST(SawSetup, AOneWayShoeCutsFromTheOtherEdgeBeforeByHand) {
  const JointSheet sheet = SheetFromTexts({"8 sides", "100", "60°", "60°"}, JointChoice{});
  ASSERT_TRUE(sheet.computed);
  const SawProfile shoe = SawProfile::CircularSaw(Side::Left, 45);
  const SawSetup leg1 = ComputeSawSetup(sheet.cuts.leg1, 1, sheet.results.d1, 0, shoe);
  const SawSetup leg2 = ComputeSawSetup(sheet.cuts.leg2, 2, sheet.results.d2, 0, shoe);
  EXPECT_NE(leg1.way, SetupWay::ByHand);
  EXPECT_NE(leg2.way, SetupWay::ByHand);
  EXPECT_NE(leg1.markEdge, leg2.markEdge);
  EXPECT_EQ(leg2.tiltSide, Side::Left);
  EXPECT_NEAR(static_cast<double>(leg1.mark + leg2.mark), 180.0, 1e-9);
}

TEST(SawSetup, CutThatIsNotFlatIsSaidInWords) {
  LegCut cut;
  cut.Miter = 10;
  cut.Bevel = 95;
  cut.Flat = false;
  const SawSetup s = ComputeSawSetup(cut, 1, 100, 20, SawProfile::MiterSaw());
  EXPECT_EQ(s.way, SetupWay::NotFlat);
  EXPECT_EQ(SetupText(s), "This cut cannot be made flat on a saw: its bevel is 90 degrees or more.");
}

}  // namespace
