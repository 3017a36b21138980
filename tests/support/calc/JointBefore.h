// ComputeJoint as it was before right and vanishing cut angles were handled:
// every joint through the triangle of the square lines, and an obtuse cut as
// FlatAngle minus its supplement in every step. The tests hold today's
// ComputeJoint to it bit for bit where both cut angles are acute, and the
// benchmark measures today's against it.
#pragma once

#include "calc/Joint.h"

inline JointResults ComputeJointBefore(const JointInputs& in) {
  using namespace ext;
  const Extended A = in.A, b = in.b, a1 = in.a1, a2 = in.a2;

  const Extended B1r = ArcTan(Div(b, a1));
  const Extended Ar = DegreesToRadians(A);
  const Extended d1 = Div(a1, Cos(B1r));
  const Extended d2 = Sqrt(Add(Mul(b, b), Mul(a2, a2)));
  const Extended B2r = ArcSine(Div(b, d2));
  const Extended sinA = Sin(Ar);
  const Extended tanA = Tangent(Ar);
  const Extended x = Add(Div(a2, sinA), Div(a1, tanA));
  const Extended c = Sqrt(Add(Mul(x, x), Mul(d1, d1)));

  Extended C1r = ArcSine(Div(d1, c));
  if (x < 0) C1r = Sub(FlatAngle, C1r);
  Extended C2r = ArcSine(Div(d2, c));
  const Extended x2 = Add(Div(a1, sinA), Div(a2, tanA));
  if (x2 < 0) C2r = Sub(FlatAngle, C2r);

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
