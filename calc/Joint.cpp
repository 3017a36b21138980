#include "calc/Joint.h"

using namespace ext;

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
  // obtuse one: the arc sine alone gives its acute supplement.
  Extended C1r = ArcSine(Div(d1, c));
  if (x < 0) C1r = Sub(FlatAngle, C1r);
  Extended C2r = ArcSine(Div(d2, c));
  const Extended x2 = Add(Div(a1, sinA), Div(a2, tanA));
  if (x2 < 0) C2r = Sub(FlatAngle, C2r);

  // The true connection angle is the angle between the two board surfaces in a
  // plane square to the connection line. Through the upper joint point draw, in
  // each board's surface, the line square to the connection line, down to where
  // it meets the line of that board's lower edge: p1 and p2 are how far those
  // meeting points lie from the lower joint point, e their distance (law of
  // cosines at the angle A between the edges), q1 and q2 the lengths of the two
  // square lines. The triangle q1, q2, e gives D, the cosine of the angle between
  // the square lines, which is the true connection angle.
  const Extended p1 = Div(c, Cos(C1r));
  const Extended p2 = Div(c, Cos(C2r));
  const Extended e = Sqrt(Sub(Add(Mul(p1, p1), Mul(p2, p2)), Mul(Mul(Mul(p1, 2), p2), Cos(Ar))));
  const Extended q1 = Mul(c, Tangent(C1r));
  const Extended q2 = Mul(c, Tangent(C2r));
  const Extended D = Div(Sub(Add(Mul(q1, q1), Mul(q2, q2)), Mul(e, e)), Mul(Mul(q1, 2), q2));
  const Extended Tr = D > -1 ? ArcCosine(D) : FlatAngle;

  JointResults r;
  r.B1 = RadiansToDegrees(B1r);
  r.C1 = RadiansToDegrees(C1r);
  r.d1 = d1;
  r.B2 = RadiansToDegrees(B2r);
  r.C2 = RadiansToDegrees(C2r);
  r.d2 = d2;
  r.c = c;
  r.TrueAngle = RadiansToDegrees(Tr);
  return r;
}
