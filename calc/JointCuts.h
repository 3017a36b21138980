// Each leg's cut as a plane that Vantrel knows, for every kind of joint and
// board thickness: the saw settings of a leg, the setups and the drawings of
// the boards all start from it.
//
// Each leg is described in its own board frame:
//   origin  the lower joint point (where the two lower edges meet);
//   u       along the leg's lower edge, pointing into the board (away from the joint);
//   v       in the drawn face, square to the lower edge, towards the upper edge;
//   n       square to the drawn face, into the board's thickness (towards the back face,
//           the side where the true connection angle is measured).
// The board occupies 0 <= v <= d and 0 <= n <= t, on the side of its cut plane
// towards +u. Leg 2's frame is the mirror of leg 1's: the same numbers
// describe mirror-image boards. In the joint's own axes (leg 1's lower edge
// along x, the upper joint point at height b above the inside of angle A),
// leg 1's (u, v, n) is left-handed (u x v = -n) and leg 2's right-handed
// (u x v = n): the back faces lie on the inside of the joint.
#pragma once

#include "calc/Extended.h"
#include "calc/Joint.h"

enum class JointKind {
  Miter,  // both boards cut in one plane: the connection line and the line where the back faces meet
  Butt1,  // leg 1 butts: it stops against leg 2's back face; leg 2 runs through, its end in leg 1's drawn
          // face
  Butt2,  // leg 2 butts, the other way round
};

struct LegCut {
  // 90 - C: the cut line on the drawn face counted from square to the edges, degrees.
  // Positive when the cut line's point on the lower edge lies nearer the joint
  // (smaller u) than its point on the upper edge: the lower edge is the long one.
  Extended Miter = 0;
  // The blade's tilt from square to the drawn face, measured square to the cut
  // line, degrees. Positive when the long point is on the drawn face (the back
  // face's cut line lies further along +u), negative when it is on the back face.
  Extended Bevel = 0;
  // 90 - B: the rip bevel that sets the lower and upper edges level, degrees.
  Extended Rip = 0;
  // Along the lower edge (u), from the lower joint point to where the drawn
  // face's cut line meets the lower edge; 0 but for a butting board, whose face
  // cut stands back from the connection line. Unit of the inputs.
  Extended Setback = 0;
  // The board's thickness, 0 when none is given (then only the drawn face's cut
  // line is known, and Bevel is that of boards of equal thickness).
  Extended Thickness = 0;
  // False when the cut cannot be made flat on a saw (a bevel of 90 or more,
  // or one so near it that it shows as 90.00).
  bool Flat = true;
};

struct JointCuts {
  JointKind kind = JointKind::Miter;
  LegCut leg1;
  LegCut leg2;
};

// From the results (degrees and lengths as ComputeJoint gives them), the kind
// and the thicknesses (0 for none; one given stands for both). Every step is a
// checked Extended step: throws FloatFault only where the results themselves
// are at their limits.
JointCuts ComputeJointCuts(const JointResults& results, JointKind kind, Extended t1, Extended t2);
