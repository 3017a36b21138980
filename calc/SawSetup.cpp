/*
 * Finds saw settings by carrying the normal of the cut's plane from the board's axes to the saw's
 * and reading turn and tilt off it. ComputeSawSetup is the way in: cuts that cannot be made flat
 * get hand-cut data, a circular saw goes through CircularSetup, and the other saws try a fixed
 * list of board placements until one stays within the stops. During the search angles are signed,
 * turn positive to the right and tilt positive to the left; the finished SawSetup holds magnitudes
 * with a side beside each. SetupWords and SetupText only read that result and turn it into text,
 * so a change of sign or side belongs in the search, not there.
 */
#include "calc/SawSetup.h"

#include <array>
#include <cmath>

#include "calc/NumberText.h"
#include "calc/Say.h"

using namespace ext;

// The miter saw is the struct's own default values, so changing a default in SawProfile changes
// this profile, and also whatever TableSaw leaves unset.
SawProfile SawProfile::MiterSaw() { return SawProfile{}; }

// Only the named side gets the tilt stop; the other gets 0, which makes any tilt that way fail the
// stop test. gaugeReads90 keeps its default, true.
SawProfile SawProfile::TableSaw(Side tiltSide, Extended stop) {
  SawProfile p;
  p.kind = SawKind::TableSaw;
  p.turnLeft = p.turnRight = 60;
  p.tiltLeft = tiltSide == Side::Left ? stop : 0;
  p.tiltRight = tiltSide == Side::Right ? stop : 0;
  return p;
}

// Takes the one-sided tilt stops from TableSaw, then clears the turn stops: this saw follows a
// marked line and CircularSetup reads only the tilt stops and the step.
SawProfile SawProfile::CircularSaw(Side tiltSide, Extended stop) {
  SawProfile p = TableSaw(tiltSide, stop);
  p.kind = SawKind::CircularSaw;
  p.turnLeft = p.turnRight = 0;
  return p;
}

namespace {

struct Vec {
  Extended x = 0, y = 0, z = 0;
};

Extended Dot(const Vec& a, const Vec& b) { return Add(Add(Mul(a.x, b.x), Mul(a.y, b.y)), Mul(a.z, b.z)); }

Vec Cross(const Vec& a, const Vec& b) {
  return {Sub(Mul(a.y, b.z), Mul(a.z, b.y)), Sub(Mul(a.z, b.x), Mul(a.x, b.z)),
          Sub(Mul(a.x, b.y), Mul(a.y, b.x))};
}

Vec Scaled(const Vec& a, Extended s) { return {Mul(a.x, s), Mul(a.y, s), Mul(a.z, s)}; }
Vec Sum(const Vec& a, const Vec& b) { return {Add(a.x, b.x), Add(a.y, b.y), Add(a.z, b.z)}; }

// Counter-clockwise seen from above, by `degrees`.
Vec TurnedAboutZ(const Vec& a, Extended degrees) {
  // The plain rotation in the x-y plane: (1, 0, 0) turned by 90 gives (0, 1, 0). z is passed
  // through unchanged, so turning a blade normal never alters its tilt.
  const Extended r = DegreesToRadians(degrees);
  const Extended c = Cos(r), s = Sin(r);
  return {Sub(Mul(a.x, c), Mul(a.y, s)), Add(Mul(a.x, s), Mul(a.y, c)), a.z};
}

Extended Degrees(Extended radians) { return RadiansToDegrees(radians); }

// Where the board's u, v and n point on the saw: unit vectors along the saw's axes.
struct Placement {
  // u runs along the board towards the piece kept, v from the lower edge to the upper, n from the
  // drawn face into the thickness. Each is plus or minus one saw axis.
  Vec u, v, n;
  bool faceUp = true;  // flat
  // fenceEdge and faceUp count only when the board lies flat, downEdge and fenceFace only when
  // onEdge is true. The unused pair keeps its defaults and is still copied to the SawSetup.
  Edge fenceEdge = Edge::Lower;
  Edge downEdge = Edge::Lower;  // on edge
  Face fenceFace = Face::Drawn;
  bool onEdge = false;
  Side keep = Side::Right;
};

constexpr Vec kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
Vec Signed(const Vec& axis, bool positive) { return positive ? axis : Scaled(axis, -1); }

// Exact comparison is enough here because the vectors compared have only 0, 1 and -1 as
// components, whose products are exact; a negative zero equals zero.
bool SameVec(const Vec& a, const Vec& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A real board is turned, never mirrored: leg 1's frame is left-handed
// (u x v = -n), leg 2's right-handed.
bool Possible(const Placement& p, int leg) {
  // With u and n fixed, just one of the two directions of v passes this test, which is how the
  // placement lists drop mirrored boards.
  const Vec uv = Cross(p.u, p.v);
  return SameVec(uv, leg == 2 ? p.n : Scaled(p.n, -1));
}

// The placements a saw offers, in the order they are tried: drawn face down
// with the piece kept left first (on a saw that tilts left, a cut whose long
// point is on the drawn face is then set at once), then the other side kept,
// then turned over.
std::array<Placement, 4> FlatPlacements(int leg, bool table) {
  // Eight combinations are tried and exactly four pass Possible, one edge for each pair of face
  // and side kept, so the array is filled without gaps. Another choice in the loops would need a
  // larger array.
  std::array<Placement, 4> out;
  std::size_t count = 0;
  for (const bool up : {false, true}) {
    for (const Side keep : {Side::Left, Side::Right}) {
      for (const Edge edge : {Edge::Lower, Edge::Upper}) {
        Placement p;
        p.faceUp = up;
        p.keep = keep;
        p.fenceEdge = edge;
        p.u = Signed(kX, keep == Side::Right);
        // Face down, the thickness rises from the drawn face, so n points up. For leg 1 on a miter
        // saw the first entry is then u = -x, n = +z, v = +y: face down, piece kept left, upper
        // edge on the fence.
        p.n = Signed(kZ, !up);
        // The miter saw's fence is behind the board, the gauge in front of it:
        // the board runs from the edge on it away from it.
        p.v = Signed(kY, (edge == Edge::Upper) != table);
        if (Possible(p, leg)) out[count++] = p;
      }
    }
  }
  return out;
}

// Same scheme as the flat list, with v upright and n along y. The edge stood on and the side kept
// fix v and u, and Possible then admits one of the two faces, which again gives four entries.
// Their order is the order of preference.
std::array<Placement, 4> EdgePlacements(int leg, bool table) {
  std::array<Placement, 4> out;
  std::size_t count = 0;
  for (const Edge down : {Edge::Lower, Edge::Upper}) {
    for (const Side keep : {Side::Left, Side::Right}) {
      for (const Face face : {Face::Drawn, Face::Back}) {
        Placement p;
        p.onEdge = true;
        p.downEdge = down;
        p.fenceFace = face;
        p.keep = keep;
        p.u = Signed(kX, keep == Side::Right);
        p.v = Signed(kZ, down == Edge::Lower);
        // The thickness runs away from the face on the fence.
        p.n = Signed(kY, (face == Face::Back) != table);
        if (Possible(p, leg)) out[count++] = p;
      }
    }
  }
  return out;
}

// The cut's normal in the board's frame, towards the body (+u).
Vec BoardNormal(const LegCut& cut) {
  // The result has length 1. A miter of 30 with no bevel gives (0.87, -0.5, 0); a positive bevel
  // makes the n part negative, so the body reaches further on the drawn face.
  const Extended m = DegreesToRadians(cut.Miter), b = DegreesToRadians(cut.Bevel);
  const Extended cb = Cos(b);
  return {Mul(cb, Cos(m)), -Mul(cb, Sin(m)), -Sin(b)};
}

// Changes axes only: the placement's vectors are perpendicular units, so the normal keeps its
// length 1, which BladeAngles relies on when it takes the arc sine of z.
Vec OnSaw(const Vec& nb, const Placement& p) {
  return Sum(Sum(Scaled(p.u, nb.x), Scaled(p.v, nb.y)), Scaled(p.n, nb.z));
}

// Turn (right positive) and tilt (left positive) that lay the blade in the
// plane of normal `n`, whose x is positive.
struct Angles {
  Extended turn = 0, tilt = 0;
};

// The inverse of BladeNormal. The caller must make x positive first: the arc tangent sees only the
// ratio y/x and cannot tell a normal from its opposite, while the sign of z would come out
// reversed.
Angles BladeAngles(const Vec& n) { return {Degrees(ArcTan(Div(n.y, n.x))), Degrees(ArcSine(n.z))}; }

Vec BladeNormal(Extended turn, Extended tilt) {
  // Tilt is applied first and turn second, because the tilt axis turns with the table. The other
  // order would describe a different plane whenever both angles are set.
  const Extended s = DegreesToRadians(tilt);
  return TurnedAboutZ({Cos(s), 0, Sin(s)}, turn);
}

// The two signs run opposite ways: a negative turn is to the left, a negative tilt to the right.
// Zero takes the right stop for a turn and the left stop for a tilt.
Extended TurnStop(const SawProfile& p, Extended turn) { return turn < 0 ? p.turnLeft : p.turnRight; }
Extended TiltStop(const SawProfile& p, Extended tilt) { return tilt < 0 ? p.tiltRight : p.tiltLeft; }
// A value equal to the stop counts as reachable.
bool Within(Extended value, Extended stop) { return std::fabs(value) <= stop; }

// To the profile's marks: the nearest, or the next towards square where the
// nearest lies past the stop.
Extended ToMarks(Extended value, Extended step, Extended stop) {
  const Extended magnitude = std::fabs(value);
  // Rounding works on the magnitude, so left and right settings round alike. With step 1 and stop
  // 44.9, a value of 44.8 rounds to 45, which is past the stop, and falls back to 44. The fallback
  // stays within the stop only if the value itself does, so test the stops before calling this.
  Extended r = Mul(std::roundl(Div(magnitude, step)), step);
  if (r > stop) r = Mul(std::floor(Div(magnitude, step)), step);
  return value < 0 ? -r : r;
}

// The angle between two planes given by unit normals, degrees.
Extended AngleBetween(const Vec& a, const Vec& b) {
  // The cross product's length is the sine and the dot product the cosine. Taking the angle from
  // both keeps the tiny angles of rounded settings accurate, where an arc cosine near 1 loses
  // digits. The absolute value treats opposite normals as the same plane, so the result lies
  // between 0 and 90.
  const Vec c = Cross(a, b);
  const Extended s = Sqrt(Dot(c, c));
  const Extended d = std::fabs(Dot(a, b));
  // Perpendicular planes are answered directly, since the quotient would divide by zero.
  return d == 0 ? 90 : Degrees(ArcTan(Div(s, d)));
}

// A bevel of 0 counts as the drawn face. At miter 0 longEdge is still set, to Upper, but means
// nothing; readers must look at longEdgeKnown first.
void SetLongPoint(SawSetup& s, const LegCut& cut) {
  s.longFace = cut.Bevel >= 0 ? Face::Drawn : Face::Back;
  s.longEdgeKnown = cut.Miter != 0;
  s.longEdge = cut.Miter > 0 ? Edge::Lower : Edge::Upper;
}

// The cut line on the drawn face from the edge where its angle inside the
// board is not obtuse.
void SetMark(SawSetup& s, const LegCut& cut, Extended width) {
  s.markEdge = cut.Miter >= 0 ? Edge::Lower : Edge::Upper;
  // Miter 30 on a board 100 wide gives a mark of 60 degrees and a run of 100 x tan 30 = 57.74. The
  // sign of the miter only chooses the edge.
  s.mark = Sub(90, std::fabs(cut.Miter));
  s.markRun = Mul(width, std::fabs(Tangent(DegreesToRadians(cut.Miter))));
}

void SetGap(SawSetup& s, const Vec& wanted, const Vec& set, Extended thickness) {
  // Says that the settings were put to marks, not that they changed: it is set even when the gap
  // comes out as 0.
  s.rounded = true;
  s.gapDegrees = AngleBetween(wanted, set);
  // For thickness 20 and an error of 0.5 degrees the gap is 20 x tan 0.5 = 0.17, in the unit of
  // the thickness.
  s.gapWidth = thickness > 0 ? Mul(thickness, Tangent(DegreesToRadians(s.gapDegrees))) : 0;
}

// Gives the marking data and the bare bevel without testing any stop, so it also serves cuts the
// saw cannot reach. tiltSide is merely the side with the larger stop, and neither text prints it
// for a hand cut.
SawSetup ByHand(const LegCut& cut, const SawProfile& profile, Extended width, SetupReason reason) {
  SawSetup s;
  s.kind = profile.kind;
  s.way = SetupWay::ByHand;
  s.reason = reason;
  SetLongPoint(s, cut);
  SetMark(s, cut, width);
  s.tilt = std::fabs(cut.Bevel);
  s.tiltSide = profile.tiltRight > profile.tiltLeft ? Side::Right : Side::Left;
  return s;
}

SawSetup CircularSetup(const LegCut& cut, int leg, Extended width, Extended thickness, const SawProfile& p) {
  // Pushed along the line from the mark's edge: from the lower edge the body
  // lies left of a right-handed board's line, and the blade leans towards the
  // body for a long point on the drawn face.
  SawSetup s;
  s.kind = SawKind::CircularSaw;
  SetLongPoint(s, cut);
  SetMark(s, cut, width);
  const int hand = leg == 2 ? 1 : -1;
  // From the other edge the same line is cut with the blade leaning the other
  // way: a shoe that tilts one way only takes the cut from that edge.
  const auto tiltFrom = [&](Edge edge, bool& bodyRight) {
    // Leg 2 from the lower edge gives 1 x 1, so the body lies left, and a bevel of 20 becomes a
    // tilt of -20, to the right. From the upper edge both flip: body right, tilt 20 to the left.
    bodyRight = hand * (edge == Edge::Lower ? 1 : -1) < 0;
    return bodyRight ? cut.Bevel : -cut.Bevel;  // left positive
  };
  bool bodyRight = false;
  Extended tilt = tiltFrom(s.markEdge, bodyRight);
  // The mark's own edge is preferred; the other is tried only when this tilt is past its stop. If
  // both fail, the cut is left to the hand.
  if (!Within(tilt, TiltStop(p, tilt))) {
    const Edge other = s.markEdge == Edge::Lower ? Edge::Upper : Edge::Lower;
    bool otherRight = false;
    const Extended otherTilt = tiltFrom(other, otherRight);
    if (!Within(otherTilt, TiltStop(p, otherTilt))) return ByHand(cut, p, width, SetupReason::TiltPastStop);
    // The same line makes the supplementary angle with the other edge, into the board.
    s.markEdge = other;
    // Miter 30 gives 60 degrees from the first edge and 120 from the other. markRun needs no
    // change, as it is a length without direction.
    s.mark = Sub(180, s.mark);
    tilt = otherTilt;
    bodyRight = otherRight;
  }
  s.keep = bodyRight ? Side::Right : Side::Left;
  s.tiltSide = tilt < 0 || (tilt == 0 && p.tiltRight > p.tiltLeft) ? Side::Right : Side::Left;
  s.tilt = std::fabs(tilt);
  // Only the tilt is set on a scale here, so its rounding error is the angle between the two
  // planes and AngleBetween is not needed.
  if (p.step > 0) {
    const Extended r = ToMarks(tilt, p.step, TiltStop(p, tilt));
    s.tilt = std::fabs(r);
    s.rounded = true;
    s.gapDegrees = std::fabs(Sub(tilt, r));
    s.gapWidth = thickness > 0 ? Mul(thickness, Tangent(DegreesToRadians(s.gapDegrees))) : 0;
  }
  return s;
}

}  // namespace

SawSetup ComputeSawSetup(const LegCut& cut, int leg, Extended width, Extended thickness,
                         const SawProfile& profile) {
  // The negated comparison also catches a bevel that is not a number. Such cuts must leave before
  // BoardNormal, whose x would be 0 at a bevel of 90 and leave BladeAngles nothing to divide by.
  if (!cut.Flat || !(std::fabs(cut.Bevel) < 90)) {
    SawSetup s = ByHand(cut, profile, width, SetupReason::NotFlat);
    // ByHand has stored the size of the bevel in tilt, and SetupWords prints it from there. Only
    // the way is replaced.
    s.way = SetupWay::NotFlat;
    return s;
  }
  if (profile.kind == SawKind::CircularSaw) return CircularSetup(cut, leg, width, thickness, profile);
  const bool table = profile.kind == SawKind::TableSaw;
  const Vec nb = BoardNormal(cut);

  struct Try {
    Placement place;
    Vec normal;  // on the saw, after the block, x positive
    Angles angles;
    Extended block = 0;  // signed: thick end left (counter-clockwise) positive
  };
  // Writes `out` only on success, so `found` holds a usable placement only when `ok` is true.
  auto tryPlacement = [&](const Placement& p, bool withBlock, Try& out) {
    Vec n = OnSaw(nb, p);
    // A plane has two opposite normals; this picks the one pointing right, as BladeAngles needs.
    // Which side the body lies on is not lost, since the placement keeps it in `keep`.
    if (n.x < 0) n = Scaled(n, -1);
    Angles a = BladeAngles(n);
    // Tested before any block is considered: a block turns the board about z and leaves the tilt
    // as it is, so it cannot help here.
    if (!Within(a.tilt, TiltStop(profile, a.tilt))) return false;
    Extended block = 0;
    if (!Within(a.turn, TurnStop(profile, a.turn))) {
      if (!withBlock) return false;
      // Whole blocks of 5 degrees, up to 45. Thick end left turns the board
      // counter-clockwise, as a right turn turns the blade: it takes off a
      // left turn, thick end right a right one.
      const Extended excess = Sub(std::fabs(a.turn), TurnStop(profile, a.turn));
      // A turn of 62 right against a stop of 50 has an excess of 12, which rounds up to a block of
      // 15. The block is stored as -15, thick end right, and the turn drops to 47.
      const Extended k = Mul(std::ceil(Div(excess, 5)), 5);
      if (k > 45) return false;
      block = a.turn > 0 ? -k : k;
      a.turn = Add(a.turn, block);
      // Rounding up can carry a small turn across zero to the other side, whose stop may be
      // shorter, so the new turn is tested again.
      if (!Within(a.turn, TurnStop(profile, a.turn))) return false;
      // The normal must turn with the board, or the gap worked out later would count the block as
      // an error.
      n = TurnedAboutZ(n, block);
    }
    out = {p, n, a, block};
    return true;
  };

  const auto flat = FlatPlacements(leg, table);
  const auto onEdge = EdgePlacements(leg, table);
  Try found;
  bool ok = false;
  SetupReason reason = SetupReason::None;
  // The order is the preference: flat, then on edge, and only after all eight fail the same eight
  // with a block. Miter 0 with bevel 48 on the default miter saw fails flat at tilt 48, then
  // stands on edge with turn 48 and tilt 0.
  for (const bool withBlock : {false, true}) {
    for (const auto* set : {&flat, &onEdge}) {
      for (const Placement& p : *set) {
        if (tryPlacement(p, withBlock, found)) {
          ok = true;
          break;
        }
      }
      if (ok) break;
    }
    if (ok) break;
  }
  {
    // Why the first placement would not do.
    Vec n = OnSaw(nb, flat[0]);
    if (n.x < 0) n = Scaled(n, -1);
    const Angles a = BladeAngles(n);
    // Looks at the first flat placement alone, whatever was found, and names the tilt before the
    // turn when both fail. For a bevel of -20 on a saw tilting only left, the tilt is 20 right;
    // the left stop would hold it, so the reason is TiltOtherWay. If the first placement fits, the
    // reason stays None.
    if (!Within(a.tilt, TiltStop(profile, a.tilt)))
      reason =
          Within(a.tilt, TiltStop(profile, -a.tilt)) ? SetupReason::TiltOtherWay : SetupReason::TiltPastStop;
    else if (!Within(a.turn, TurnStop(profile, a.turn)))
      reason = SetupReason::TurnPastStop;
  }
  // The reason worked out above is dropped here: Beyond takes its place.
  if (!ok) return ByHand(cut, profile, width, SetupReason::Beyond);

  SawSetup s;
  s.kind = profile.kind;
  s.way = found.place.onEdge ? SetupWay::OnEdge : SetupWay::Flat;
  s.reason = reason;
  s.faceUp = found.place.faceUp;
  s.fenceEdge = found.place.fenceEdge;
  s.downEdge = found.place.downEdge;
  s.fenceFace = found.place.fenceFace;
  s.keep = found.place.keep;
  s.block = std::fabs(found.block);
  // No block gives Left, so blockSide has meaning only when block is above 0.
  s.blockSide = found.block < 0 ? Side::Right : Side::Left;
  SetLongPoint(s, cut);
  SetMark(s, cut, width);

  Extended turn = found.angles.turn, tilt = found.angles.tilt;
  if (profile.step > 0) {
    // The signs must still be on at this point, because they choose the stop for each scale. Sides
    // and magnitudes are split off only afterwards.
    turn = ToMarks(turn, profile.step, TurnStop(profile, turn));
    tilt = ToMarks(tilt, profile.step, TiltStop(profile, tilt));
    SetGap(s, found.normal, BladeNormal(turn, tilt), thickness);
  }
  s.turnSide = turn < 0 ? Side::Left : Side::Right;
  s.turnFromSquare = std::fabs(turn);
  // With a gauge reading 90 at square, a turn of 30 is stored as 60 and no turn as 90.
  // turnFromSquare keeps the 30.
  s.turn = table && profile.gaugeReads90 ? Sub(90, s.turnFromSquare) : s.turnFromSquare;
  // A tilt of nothing stands on the side the saw tilts.
  s.tiltSide = tilt < 0 || (tilt == 0 && profile.tiltRight > profile.tiltLeft) ? Side::Right : Side::Left;
  s.tilt = std::fabs(tilt);
  return s;
}

namespace {

const char* SideWord(Side s) { return s == Side::Left ? "left" : "right"; }
const char* EdgeWord(Edge e) { return e == Edge::Lower ? "lower" : "upper"; }
const char* FaceWord(Face f) { return f == Face::Drawn ? "drawn" : "back"; }

// Drops the sign, since the words beside a number carry its direction.
std::string Number(Extended v) { return FormatResult(std::fabs(v)); }

void AppendLongPoint(const SawSetup& s, std::string& out) {
  out += "; long point ";
  out += FaceWord(s.longFace);
  out += " face";
}

void AppendByHand(const SawSetup& s, std::string& out) {
  out +=
      "by hand; mark " + Number(s.mark) + " from " + EdgeWord(s.markEdge) + " edge; tilt " + Number(s.tilt);
  AppendLongPoint(s, out);
}

}  // namespace

// Fixed wording that does not pass through the translator. Leg 1 with miter 30 and bevel 20 on the
// default miter saw gives "flat; face down; upper edge on fence; keep left; turn right 30.00; tilt
// left 20.00; long point drawn face".
std::string SetupWords(const SawSetup& s) {
  std::string out;
  if (s.way == SetupWay::NotFlat) return "not flat; bevel " + Number(s.tilt) + "; by hand";
  if (s.way == SetupWay::ByHand) {
    AppendByHand(s, out);
    return out;
  }
  // The mark's edge is named twice because the cut also starts there. This kind must be handled
  // before the code below, which reads placement fields that CircularSetup leaves at their
  // defaults.
  if (s.kind == SawKind::CircularSaw) {
    out += "mark " + Number(s.mark) + " from " + EdgeWord(s.markEdge) + " edge; face up; cut from " +
           EdgeWord(s.markEdge) + " edge; keep " + SideWord(s.keep) + "; tilt " + SideWord(s.tiltSide) + " " +
           Number(s.tilt);
    AppendLongPoint(s, out);
    return out;
  }
  const char* holder = s.kind == SawKind::TableSaw ? "gauge" : "fence";
  if (s.block > 0) out += "block " + Number(s.block) + " " + SideWord(s.blockSide) + "; ";
  if (s.way == SetupWay::Flat) {
    out += std::string("flat; face ") + (s.faceUp ? "up" : "down") + "; " + EdgeWord(s.fenceEdge) +
           " edge on " + holder;
  } else {
    out += std::string("on edge; ") + EdgeWord(s.downEdge) + " edge down; " + FaceWord(s.fenceFace) +
           " face on " + holder;
  }
  out += std::string("; keep ") + SideWord(s.keep);
  // Prints the scale reading, so a table saw whose gauge reads 90 shows "gauge right 60.00" for a
  // turn of 30 from square.
  out += std::string(s.kind == SawKind::TableSaw ? "; gauge " : "; turn ") + SideWord(s.turnSide) + " " +
         Number(s.turn);
  out += std::string("; tilt ") + SideWord(s.tiltSide) + " " + Number(s.tilt);
  AppendLongPoint(s, out);
  return out;
}

namespace {

// Looks texts up under the context "SawSetup", the same one the literals in the macros name. The
// two must stay equal for a text to be found.
std::string Tr(const char* text) { return say::Tr("SawSetup", text); }

// Gives the untranslated text; SetupText translates it. Null means there is nothing to explain.
// Apart from NotFlat, the sentences end in a colon and need RemedyText after them.
const char* ReasonText(const SawSetup& s) {
  switch (s.reason) {
    case SetupReason::None:
      return nullptr;
    case SetupReason::TiltOtherWay:
      return VANTREL_TR_NOOP("SawSetup", "The saw does not tilt the way this cut needs:");
    case SetupReason::TurnPastStop:
      return VANTREL_TR_NOOP("SawSetup", "The turn lies past the saw's stop:");
    case SetupReason::TiltPastStop:
      return VANTREL_TR_NOOP("SawSetup", "The tilt lies past the saw's stop:");
    case SetupReason::Beyond:
      return VANTREL_TR_NOOP("SawSetup", "No setting of this saw reaches this cut:");
    case SetupReason::NotFlat:
      return VANTREL_TR_NOOP("SawSetup",
                             "This cut cannot be made flat on a saw: its bevel is 90 degrees or more.");
  }
  return nullptr;
}

// What was done about it.
const char* RemedyText(const SawSetup& s) {
  // The order of the tests matters: a hand cut first, then block and edge together before either
  // alone. What is left is a flat placement other than the first, without a block.
  if (s.way == SetupWay::ByHand) return VANTREL_TR_NOOP("SawSetup", "mark the cut line and cut by hand.");
  const bool table = s.kind == SawKind::TableSaw;
  if (s.block > 0 && s.way == SetupWay::OnEdge)
    return table ? VANTREL_TR_NOOP("SawSetup",
                                   "the board stands on edge, and a block against the miter gauge turns it.")
                 : VANTREL_TR_NOOP("SawSetup",
                                   "the board stands on edge, and a block against the fence turns it.");
  if (s.block > 0)
    return table ? VANTREL_TR_NOOP("SawSetup", "a block against the miter gauge turns the board.")
                 : VANTREL_TR_NOOP("SawSetup", "a block against the fence turns the board.");
  if (s.way == SetupWay::OnEdge)
    return VANTREL_TR_NOOP("SawSetup", "the board stands on edge, where turn and tilt trade places.");
  return VANTREL_TR_NOOP("SawSetup", "the board is turned over or the other side kept.");
}

const char* LieText(const SawSetup& s) {
  const bool table = s.kind == SawKind::TableSaw;
  if (s.way == SetupWay::Flat) {
    // Face down adds 2 and the upper edge adds 1, so face down with the upper edge is entry 3.
    // Both tables must keep this order.
    const int i = (s.faceUp ? 0 : 2) + (s.fenceEdge == Edge::Lower ? 0 : 1);
    static const char* const fence[] = {
        VANTREL_TR_NOOP("SawSetup", "Lay the board flat, drawn face up, its lower edge against the fence."),
        VANTREL_TR_NOOP("SawSetup", "Lay the board flat, drawn face up, its upper edge against the fence."),
        VANTREL_TR_NOOP("SawSetup", "Lay the board flat, drawn face down, its lower edge against the fence."),
        VANTREL_TR_NOOP("SawSetup", "Lay the board flat, drawn face down, its upper edge against the fence."),
    };
    static const char* const gauge[] = {
        VANTREL_TR_NOOP("SawSetup",
                        "Lay the board flat, drawn face up, its lower edge against the miter gauge."),
        VANTREL_TR_NOOP("SawSetup",
                        "Lay the board flat, drawn face up, its upper edge against the miter gauge."),
        VANTREL_TR_NOOP("SawSetup",
                        "Lay the board flat, drawn face down, its lower edge against the miter gauge."),
        VANTREL_TR_NOOP("SawSetup",
                        "Lay the board flat, drawn face down, its upper edge against the miter gauge."),
    };
    return table ? gauge[i] : fence[i];
  }
  // Here the upper edge down adds 2 and the back face adds 1: standing on the lower edge with the
  // back face at the fence is entry 1.
  const int i = (s.downEdge == Edge::Lower ? 0 : 2) + (s.fenceFace == Face::Drawn ? 0 : 1);
  static const char* const fence[] = {
      VANTREL_TR_NOOP("SawSetup", "Stand the board on its lower edge, drawn face against the fence."),
      VANTREL_TR_NOOP("SawSetup", "Stand the board on its lower edge, back face against the fence."),
      VANTREL_TR_NOOP("SawSetup", "Stand the board on its upper edge, drawn face against the fence."),
      VANTREL_TR_NOOP("SawSetup", "Stand the board on its upper edge, back face against the fence."),
  };
  static const char* const gauge[] = {
      VANTREL_TR_NOOP("SawSetup", "Stand the board on its lower edge, drawn face against the miter gauge."),
      VANTREL_TR_NOOP("SawSetup", "Stand the board on its lower edge, back face against the miter gauge."),
      VANTREL_TR_NOOP("SawSetup", "Stand the board on its upper edge, drawn face against the miter gauge."),
      VANTREL_TR_NOOP("SawSetup", "Stand the board on its upper edge, back face against the miter gauge."),
  };
  return table ? gauge[i] : fence[i];
}

const char* LongPointText(const SawSetup& s) {
  if (!s.longEdgeKnown)
    return s.longFace == Face::Drawn ? VANTREL_TR_NOOP("SawSetup", "The long point is on the drawn face.")
                                     : VANTREL_TR_NOOP("SawSetup", "The long point is on the back face.");
  // The back face adds 2 and the upper edge 1. A square cut line has returned above, so longEdge
  // is meaningful here.
  const int i = (s.longFace == Face::Drawn ? 0 : 2) + (s.longEdge == Edge::Lower ? 0 : 1);
  static const char* const texts[] = {
      VANTREL_TR_NOOP("SawSetup", "The long point is on the drawn face, at the lower edge."),
      VANTREL_TR_NOOP("SawSetup", "The long point is on the drawn face, at the upper edge."),
      VANTREL_TR_NOOP("SawSetup", "The long point is on the back face, at the lower edge."),
      VANTREL_TR_NOOP("SawSetup", "The long point is on the back face, at the upper edge."),
  };
  return texts[i];
}

// Puts a blank between sentences but none at the start. It shares its name with the number Add
// used further up; the argument types tell them apart.
void Add(std::string& out, const std::string& sentence) {
  if (!out.empty()) out += ' ';
  out += sentence;
}

}  // namespace

// Sentences come in working order: reason, block, how the board lies, side kept, turn, tilt, long
// point, rounding error. Each choice picks a whole sentence rather than joining words, which
// leaves a translation free in its word order.
std::string SetupText(const SawSetup& s) {
  std::string out;
  if (const char* reason = ReasonText(s)) {
    std::string text = Tr(reason);
    // The NotFlat sentence is complete in itself and gets no remedy; it is then the whole text,
    // since the function returns just below.
    if (s.reason != SetupReason::NotFlat) text += ' ' + Tr(RemedyText(s));
    Add(out, text);
  }
  if (s.way == SetupWay::NotFlat) return out;
  const std::string mark = Number(s.mark), tilt = Number(s.tilt);
  if (s.way == SetupWay::ByHand) {
    Add(out, say::Fill(s.markEdge == Edge::Lower
                           ? Tr(VANTREL_TR_NOOP("SawSetup",
                                                "Mark the cut line on the drawn face at %1° from the lower "
                                                "edge and cut by hand, the blade tilted %2°."))
                           : Tr(VANTREL_TR_NOOP("SawSetup",
                                                "Mark the cut line on the drawn face at %1° from the upper "
                                                "edge and cut by hand, the blade tilted %2°.")),
                       {mark, tilt}));
  } else if (s.kind == SawKind::CircularSaw) {
    Add(out,
        say::Fill(s.markEdge == Edge::Lower
                      ? Tr(VANTREL_TR_NOOP("SawSetup",
                                           "Mark the cut line on the drawn face at %1° from the lower edge; "
                                           "lay the board drawn face up and start the saw at that edge."))
                      : Tr(VANTREL_TR_NOOP("SawSetup",
                                           "Mark the cut line on the drawn face at %1° from the upper edge; "
                                           "lay the board drawn face up and start the saw at that edge.")),
                  {mark}));
    Add(out,
        Tr(s.keep == Side::Left ? VANTREL_TR_NOOP("SawSetup", "Keep the piece on the left of the blade.")
                                : VANTREL_TR_NOOP("SawSetup", "Keep the piece on the right of the blade.")));
    Add(out,
        say::Fill(
            s.tiltSide == Side::Left
                ? Tr(VANTREL_TR_NOOP("SawSetup", "Tilt the shoe so that the blade leans %1° to the left."))
                : Tr(VANTREL_TR_NOOP("SawSetup", "Tilt the shoe so that the blade leans %1° to the right.")),
            {tilt}));
  } else {
    const bool table = s.kind == SawKind::TableSaw;
    if (s.block > 0) {
      const std::string block = Number(s.block);
      // Only the pattern is chosen here; it is translated first and filled afterwards, so the
      // lookup sees the text with its %1 still in it.
      const char* pattern =
          table ? (s.blockSide == Side::Left ? VANTREL_TR_NOOP("SawSetup",
                                                               "Put a block of %1° between the miter gauge "
                                                               "and the board, its thick end on the left.")
                                             : VANTREL_TR_NOOP("SawSetup",
                                                               "Put a block of %1° between the miter gauge "
                                                               "and the board, its thick end on the right."))
                : (s.blockSide == Side::Left
                       ? VANTREL_TR_NOOP(
                             "SawSetup",
                             "Put a block of %1° between the fence and the board, its thick end on the left.")
                       : VANTREL_TR_NOOP("SawSetup",
                                         "Put a block of %1° between the fence and the board, its thick end "
                                         "on the right."));
      Add(out, say::Fill(Tr(pattern), {block}));
    }
    Add(out, Tr(LieText(s)));
    Add(out,
        Tr(s.keep == Side::Left ? VANTREL_TR_NOOP("SawSetup", "Keep the piece on the left of the blade.")
                                : VANTREL_TR_NOOP("SawSetup", "Keep the piece on the right of the blade.")));
    const std::string turn = Number(s.turn);
    // The gauge sentence has no degree sign and gives the scale reading, 60.00 for a turn of 30
    // when square reads 90. The miter saw's sentence gives the turn itself.
    if (table) {
      Add(out,
          say::Fill(s.turnSide == Side::Left
                        ? Tr(VANTREL_TR_NOOP("SawSetup", "Set the miter gauge to %1, turned to the left."))
                        : Tr(VANTREL_TR_NOOP("SawSetup", "Set the miter gauge to %1, turned to the right.")),
                    {turn}));
    } else {
      Add(out, say::Fill(s.turnSide == Side::Left
                             ? Tr(VANTREL_TR_NOOP("SawSetup", "Turn the saw %1° to the left."))
                             : Tr(VANTREL_TR_NOOP("SawSetup", "Turn the saw %1° to the right.")),
                         {turn}));
    }
    Add(out, say::Fill(s.tiltSide == Side::Left
                           ? Tr(VANTREL_TR_NOOP("SawSetup", "Tilt the blade %1° to the left."))
                           : Tr(VANTREL_TR_NOOP("SawSetup", "Tilt the blade %1° to the right.")),
                       {tilt}));
  }
  Add(out, Tr(LongPointText(s)));
  // Not reached with a hand cut's gap, as ByHand never sets `rounded`. Without a thickness
  // gapWidth is 0, and only the angle is told.
  if (s.rounded) {
    const std::string gap = Number(s.gapDegrees);
    if (s.gapWidth > 0)
      Add(out,
          say::Fill(
              Tr(VANTREL_TR_NOOP(
                  "SawSetup",
                  "Set to the saw's marks, the cut is %1° off: a gap of %2 across the board's thickness.")),
              {gap, Number(s.gapWidth)}));
    else
      Add(out,
          say::Fill(Tr(VANTREL_TR_NOOP("SawSetup", "Set to the saw's marks, the cut is %1° off.")), {gap}));
  }
  return out;
}
