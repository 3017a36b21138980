// How one leg's cut is put on a saw: how the board lies, what the scales read,
// and when the saw cannot reach the cut, the first way round that works.
//
// Directions are as the person at the saw sees them. The saw's axes, fixed
// once here and in the setup test:
//   x  to the person's right;  y  away from the person;  z  up.
// Miter saw: the fence stands behind the board (the board between the person
// and the fence), the blade at square in the plane x = 0. "Turn right" by t
// turns the blade about z so that its front (the handle) moves right: seen
// from above, counter-clockwise. "Tilt left" by s leans the top of the blade
// left, about the blade's line on the table; the tilt turns with the table.
// Table saw: the blade fixed at square in x = 0, tilting about its line; the
// miter gauge's face between the person and the board, the board ahead of it;
// the gauge "turned right" turns clockwise seen from above (the face's right
// end comes towards the person). Circular or hand saw: pushed away from the
// person along the marked line; "tilt left" leans the top of the blade left.
// "Keep left": the piece kept (the board's body, +u of its cut) lies left of
// the blade. "Face up": the drawn face up. A block of k degrees stands between
// the fence and the board, its thick end on the side named: thick end left
// turns the board counter-clockwise, so a left turn reads k less (thick end
// right, a right turn).
#pragma once

#include <string>

#include "calc/Extended.h"
#include "calc/JointCuts.h"

enum class SawKind {
  MiterSaw,     // compound miter saw: table reads 0 at square
  TableSaw,     // table saw with a miter gauge
  CircularSaw,  // circular or hand saw along a marked line
};

enum class Side { Left, Right };
enum class Edge { Lower, Upper };
enum class Face { Drawn, Back };

struct SawProfile {
  SawKind kind = SawKind::MiterSaw;
  // Degrees each way from square. Miter saw: its table; table saw: its gauge.
  // The circular saw has none.
  Extended turnLeft = 50, turnRight = 50;
  // Degrees each way the blade (the circular saw's shoe) tilts; 0 where it
  // does not tilt that way.
  Extended tiltLeft = 45, tiltRight = 0;
  // Table saw: the gauge reads 90 at square (else 0).
  bool gaugeReads90 = true;
  // The scales' marks the settings are rounded to: 0 for none, or 0.01, 0.1,
  // 0.5 or 1 degree.
  Extended step = 0;

  bool TiltsBothWays() const { return tiltLeft > 0 && tiltRight > 0; }

  static SawProfile MiterSaw();                                                // 50, 50; tilts 45 left
  static SawProfile TableSaw(Side tiltSide = Side::Left, Extended stop = 45);  // gauge 60, 60; reads 90
  static SawProfile CircularSaw(Side tiltSide = Side::Left, Extended stop = 45);
};

// How the setup was reached: the first of these that works.
enum class SetupWay {
  Flat,     // flat on the table
  OnEdge,   // standing on an edge against the fence (gauge): turn and tilt trade places
  ByHand,   // past every setting of the saw: mark the line and cut by hand
  NotFlat,  // the cut cannot be made flat on any saw (LegCut::Flat false)
};

// Why the setup is not the first one tried.
enum class SetupReason {
  None,          // the first placement works
  TiltOtherWay,  // the saw does not tilt the way needed: turned over or the other side kept
  TurnPastStop,  // the turn lies past the saw's stop
  TiltPastStop,  // the tilt lies past the saw's stop
  Beyond,        // past the stops flat, on edge and with a block
  NotFlat,       // a bevel of 90 or more
};

struct SawSetup {
  SawKind kind = SawKind::MiterSaw;
  SetupWay way = SetupWay::Flat;
  SetupReason reason = SetupReason::None;

  // Flat: the drawn face up or down, and the edge on the fence (gauge).
  bool faceUp = true;
  Edge fenceEdge = Edge::Lower;
  // On edge: the edge it stands on, and the face against the fence (gauge).
  Edge downEdge = Edge::Lower;
  Face fenceFace = Face::Drawn;
  // A block between the fence and the board: 0 for none; its thick end.
  Extended block = 0;
  Side blockSide = Side::Left;

  Side keep = Side::Right;
  // The turn as the scale reads it: the miter saw's table from 0; the table
  // saw's gauge from 90 or 0 as the profile says. turnFromSquare is the angle
  // itself, whatever the scale, for a picture.
  Side turnSide = Side::Right;
  Extended turn = 0;
  Extended turnFromSquare = 0;
  Side tiltSide = Side::Left;
  Extended tilt = 0;

  // Where the long point is: on the drawn or the back face; at the lower or
  // the upper edge (longEdgeKnown false for a square cut line).
  Face longFace = Face::Drawn;
  Edge longEdge = Edge::Lower;
  bool longEdgeKnown = false;

  // By hand and the circular saw: the cut line marked on the drawn face at
  // `mark` degrees from `markEdge` (inside the board), reaching the other edge
  // `markRun` further along it (unit of the inputs); the circular saw is
  // started at markEdge.
  Extended mark = 0;
  Edge markEdge = Edge::Lower;
  Extended markRun = 0;

  // Rounded to the profile's marks: the angle between the cut so set and the
  // true one, degrees, and the gap it opens across the board's thickness
  // (0 when none is given).
  bool rounded = false;
  Extended gapDegrees = 0;
  Extended gapWidth = 0;
};

// The setup of leg `leg` (1 or 2) for the profile. `width` is the board's
// width d, `thickness` its thickness (0 for none). Checked Extended steps:
// throws FloatFault only for a cut at the limits of the range.
SawSetup ComputeSawSetup(const LegCut& cut, int leg, Extended width, Extended thickness,
                         const SawProfile& profile);

// The setup in fixed English words, as the command line writes it (for a
// miter saw, the grammar of --setup; the table saw and the circular saw in
// words of their own). One line, no tab, no line end.
std::string SetupWords(const SawSetup& setup);

// The setup as the window says it, through the installed translator: short
// sentences joined by blanks, the reason first when there is one.
std::string SetupText(const SawSetup& setup);
