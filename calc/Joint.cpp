#include "calc/Joint.h"

using namespace ext;

namespace {

// Below this d / c the cut angle is under 0.0006 degrees.
constexpr Extended kSmallRatio = 0.00001L;

// The cosine of the angle between the two board surfaces from their slopes and
// A. Out of line: inlined, the sine of B1r would be formed together with the
// cosine of step 3 on every joint, though few joints come here.
[[gnu::noinline]] Extended TrueAngleCosineFromSlopes(Extended B1r, Extended B2r, Extended Ar) {
  return Sub(Mul(Mul(Sin(B1r), Sin(B2r)), Cos(Ar)), Mul(Cos(B1r), Cos(B2r)));
}

}  // namespace

bool InputsAcceptable(const JointInputs& in) {
  if (!(in.A >= 1)) return false;
  if (!(in.b >= 1)) return false;
  if (!(in.a1 >= 1)) return false;
  if (!(in.a2 >= 1)) return false;
  if (!(in.A <= 179)) return false;
  if (in.b > Mul(in.a1, 1000)) return false;
  if (in.b > Mul(in.a2, 1000)) return false;
  return true;
}

JointResults ComputeJoint(const JointInputs& in) {
  const Extended A = in.A, b = in.b, a1 = in.a1, a2 = in.a2;

  const Extended B1r = ArcTan(Div(b, a1));
  const Extended Ar = DegreesToRadians(A);
  const Extended d1 = Div(a1, Cos(B1r));
  const Extended d2 = Sqrt(Add(Mul(b, b), Mul(a2, a2)));
  const Extended B2r = ArcSine(Div(b, d2));
  // The sine, cosine and tangent of A are the same numbers each time they are
  // used; they are formed once.
  const Extended sinA = Sin(Ar);
  const Extended tanA = Tangent(Ar);
  // Seen from above: how far along leg 1's edge the point square opposite the
  // upper joint point lies. Negative when it lies behind the lower joint point.
  const Extended x = Add(Div(a2, sinA), Div(a1, tanA));
  const Extended c = Sqrt(Add(Mul(x, x), Mul(d1, d1)));

  // Where the connection line leans back over a lower edge, the cut angle is the
  // obtuse one: the arc sine alone gives its acute supplement. Where the line
  // stands square to an edge, d / c comes out as 1, or a hair above it, and the
  // cut is a right angle.
  const Extended r1 = Div(d1, c);
  const Extended r2 = Div(d2, c);
  const Extended C1r = r1 >= 1 ? HalfPi : ArcSine(r1);
  const Extended C2r = r2 >= 1 ? HalfPi : ArcSine(r2);
  const bool obtuse1 = x < 0;
  const Extended x2 = Add(Div(a1, sinA), Div(a2, tanA));
  const bool obtuse2 = x2 < 0;

  Extended D;
  if (r1 >= 1 || r2 >= 1 || r1 < kSmallRatio || r2 < kSmallRatio) {
    // A right or vanishing cut angle leaves the triangle below without a
    // size: its sides grow without bound or shrink to nothing. The cosine of
    // the angle between the surfaces then comes from their slopes and A.
    D = TrueAngleCosineFromSlopes(B1r, B2r, Ar);
  } else {
    // The true connection angle is the angle between the two board surfaces
    // in a plane square to the connection line. Through the upper joint point
    // draw, in each board's surface, the line square to the connection line,
    // down to where it meets the line of that board's lower edge: p1 and p2
    // are how far those meeting points lie from the lower joint point, e
    // their distance (law of cosines at the angle A between the edges), q1
    // and q2 the lengths of the two square lines. The triangle q1, q2, e
    // gives D, the cosine of the angle between the square lines, which is
    // the true connection angle. For an obtuse cut, p and q are those of the
    // acute angle with the sign turned: the meeting point lies behind the
    // lower joint point, and the square line runs out of the board.
    auto turnedFor = [](bool obtuse, Extended v) { return obtuse ? -v : v; };
    const Extended p1 = turnedFor(obtuse1, Div(c, Cos(C1r)));
    const Extended p2 = turnedFor(obtuse2, Div(c, Cos(C2r)));
    const Extended e = Sqrt(Sub(Add(Mul(p1, p1), Mul(p2, p2)), Mul(Mul(Mul(p1, 2), p2), Cos(Ar))));
    const Extended q1 = turnedFor(obtuse1, Mul(c, Tangent(C1r)));
    const Extended q2 = turnedFor(obtuse2, Mul(c, Tangent(C2r)));
    D = Div(Sub(Add(Mul(q1, q1), Mul(q2, q2)), Mul(e, e)), Mul(Mul(q1, 2), q2));
  }
  const Extended Tr = D > -1 ? ArcCosine(D) : FlatAngle;

  JointResults r;
  r.B1 = RadiansToDegrees(B1r);
  r.C1 = RadiansToDegrees(obtuse1 ? Sub(FlatAngle, C1r) : C1r);
  r.d1 = d1;
  r.B2 = RadiansToDegrees(B2r);
  r.C2 = RadiansToDegrees(obtuse2 ? Sub(FlatAngle, C2r) : C2r);
  r.d2 = d2;
  r.c = c;
  r.TrueAngle = RadiansToDegrees(Tr);
  return r;
}
