#include "calc/JointCuts.h"

using namespace ext;

namespace {

// The sine and cosine of an angle from 0 to pi, each formed from an angle of
// at most pi/4: the library's slow argument reduction, which larger angles
// take, would cost more than the rest of the cuts together.
struct SineCosine {
  Extended sin, cos;
};
SineCosine SineCosineOf(Extended r) {
  constexpr Extended kQuarter = HalfPi / 2;
  if (r <= kQuarter) return {Sin(r), Cos(r)};
  if (r < Sub(FlatAngle, kQuarter)) {
    const Extended x = Sub(r, HalfPi);  // sin r = cos x, cos r = -sin x
    return {Cos(x), -Sin(x)};
  }
  const Extended x = Sub(FlatAngle, r);  // sin r = sin x, cos r = -cos x
  return {Sin(x), -Cos(x)};
}

// The sine alone, the same way.
Extended SineOf(Extended r) {
  constexpr Extended kQuarter = HalfPi / 2;
  if (r <= kQuarter) return Sin(r);
  if (r < Sub(FlatAngle, kQuarter)) return Cos(Sub(r, HalfPi));
  return Sin(Sub(FlatAngle, r));
}

// The angle inside board 1 between its drawn face and the plane through the
// connection line and the line where the back faces meet: in the section
// square to the connection line the two faces part at the true angle T, and the
// meeting point of the back faces lies t1 from face 1 and t2 from face 2, so
// tan(phi1) = t1 sin T / (t2 + t1 cos T). Radians, 0 to pi, without a quotient
// that could overflow: the smaller of the two parts goes over the larger.
Extended MitreFaceAngle(Extended Tr, Extended t1, Extended t2) {
  const SineCosine T = SineCosineOf(Tr);
  const Extended y = Mul(t1, T.sin);
  const Extended x = Add(t2, Mul(t1, T.cos));
  const Extended ax = x < 0 ? -x : x;
  const Extended ay = y < 0 ? -y : y;
  if (ax >= ay) {
    const Extended r = ArcTan(Div(y, x));
    return x > 0 ? r : Add(FlatAngle, r);
  }
  return Sub(HalfPi, ArcTan(Div(x, y)));
}

// How far a butting board's face cut stands back along its lower edge: the
// through board's thickness, seen square to the connection line in the butting
// board's face (t / sin T), then along the edge that meets the line at C. The
// sine of C is the board's width over the connection length (d / c), obtuse
// or not, which needs no sine formed; at a right cut it may come out a hair
// above 1.
Extended Setback(Extended Tr, Extended d, Extended c, Extended through) {
  if (through == 0) return 0;
  Extended sinC = Div(d, c);
  if (sinC > 1) sinC = 1;
  return Div(through, Mul(SineOf(Tr), sinC));
}

// A bevel that shows as 90.00 (two decimals) is no more a setting than 90 itself.
constexpr Extended kFlatLimit = 89.995L;

void Finish(LegCut& cut, Extended B, Extended C, Extended faceAngle, Extended thickness) {
  cut.Miter = Sub(90, C);
  cut.Bevel = Sub(90, faceAngle);
  cut.Rip = Sub(90, B);
  cut.Thickness = thickness;
  cut.Flat = cut.Bevel > -kFlatLimit && cut.Bevel < kFlatLimit;
}

}  // namespace

JointCuts ComputeJointCuts(const JointResults& results, JointKind kind, Extended t1, Extended t2) {
  if (t1 == 0) t1 = t2;
  if (t2 == 0) t2 = t1;
  const Extended T = results.TrueAngle;
  JointCuts cuts;
  cuts.kind = kind;
  if (kind == JointKind::Miter) {
    Extended phi1, phi2;
    if (t1 == t2) {
      // Boards of one thickness: the plane that halves the angle, as the saw
      // settings have always given it.
      phi1 = phi2 = Div(T, 2);
    } else {
      phi1 = RadiansToDegrees(MitreFaceAngle(DegreesToRadians(T), t1, t2));
      phi2 = Sub(T, phi1);
    }
    Finish(cuts.leg1, results.B1, results.C1, phi1, t1);
    Finish(cuts.leg2, results.B2, results.C2, phi2, t2);
    return cuts;
  }
  // A butt: the through board's end lies in the butting board's drawn face,
  // the butting board's end in the through board's back face, which is
  // parallel to its drawn face: in both boards the cut plane meets the drawn
  // face at the true angle.
  Finish(cuts.leg1, results.B1, results.C1, T, t1);
  Finish(cuts.leg2, results.B2, results.C2, T, t2);
  LegCut& butting = kind == JointKind::Butt1 ? cuts.leg1 : cuts.leg2;
  const Extended d = kind == JointKind::Butt1 ? results.d1 : results.d2;
  const Extended through = kind == JointKind::Butt1 ? t2 : t1;
  // Boards laid flat on each other (no flat cut) have no setback to give.
  if (butting.Flat) butting.Setback = Setback(DegreesToRadians(T), d, results.c, through);
  return cuts;
}
