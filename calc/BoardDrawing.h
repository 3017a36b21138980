// One board's end near its cut, to scale, as a carpenter marks it: the drawn
// face seen square (the back face's cut seen through the board), the marking
// lengths, the long point and the edge view that shows the bevel.
//
// Everything is in the leg's board frame of calc/JointCuts.h: u along the
// lower edge into the board (away from the joint), v across the drawn face to
// the upper edge (0 <= v <= d), n into the thickness (0 <= n <= t). Lengths are
// in the unit of the inputs.
//
// The square line is the line square to the edges, around the board, through
// the cut's point nearest the joint: the smallest u of the cut's corners on
// the two edges, on the drawn face and (with a thickness) on the back face.
// That corner is the long point. Every marking length runs along an edge from
// the square line to the cut, so each is 0 or more and the long point's is 0.
#pragma once

#include <array>
#include <cstddef>

#include "calc/Extended.h"
#include "calc/Joint.h"
#include "calc/JointCuts.h"
#include "calc/Say.h"

struct BoardPoint {
  Extended u = 0;
  Extended v = 0;
};

struct BoardLine {
  BoardPoint from;
  BoardPoint to;
};

// Where the long point is.
enum class BoardCorner { FaceLower, FaceUpper, BackLower, BackUpper };

struct BoardDrawing {
  Extended width = 0;      // d
  Extended thickness = 0;  // t, 0 when none is given
  bool back = false;       // the back face's cut is known: a thickness and a flat cut
  Extended miter = 0;      // the LegCut's Miter and Bevel, degrees
  Extended bevel = 0;

  // The part of the board in view: from the square line to `viewEnd`.
  Extended viewStart = 0;
  Extended viewEnd = 0;
  BoardLine lowerEdge;   // v = 0, from the cut to viewEnd
  BoardLine upperEdge;   // v = d
  BoardLine faceCut;     // on the drawn face, lower edge to upper edge
  BoardLine backCut;     // where the cut plane leaves the back face (when `back`)
  BoardLine squareLine;  // u = squareU, across the board

  Extended squareU = 0;
  BoardCorner longCorner = BoardCorner::FaceLower;
  BoardPoint longPoint;

  // From the square line to the cut along each edge; the back face's two only
  // when `back`.
  Extended faceLower = 0;
  Extended faceUpper = 0;
  Extended backLower = 0;
  Extended backUpper = 0;
  // Along the lower edge, from the connection line to the drawn face's cut: a
  // butting board's stand-back (0 for a mitre).
  Extended setback = 0;

  // The edge view: the lower edge's face seen square, u along it and n across
  // (0 <= n <= t): the cut's trace from the drawn face to the back face. The
  // upper edge's trace is the same line moved by faceUpper - faceLower.
  BoardLine lowerEdgeTrace;  // (u, n) points
  BoardLine upperEdgeTrace;
  // Square to the cut line, how far the back face's cut lies from the drawn
  // face's: t x tan(Bevel); positive toward +u.
  Extended bevelOffset = 0;
};

// The drawing of one leg's end from its cut and its width d. Checked Extended
// steps: throws FloatFault where the values are at their limits; a width that
// is not above 0 or a miter of 90 or more (a cut line along the edges) is an
// invalid operation.
BoardDrawing DrawBoard(const LegCut& cut, Extended width);

// The marking lengths of both legs as figures, for the figure table (`--cuts`
// and `--header`): per leg along the lower and the upper edge from the square
// line to the cut on the drawn face, the same on the back face (known only
// with a thickness), and the butting board's stand-back. Lengths, in the unit
// of the inputs.
enum class MarkFigure {
  Mark1Lower,
  Mark1Upper,
  Mark1BackLower,
  Mark1BackUpper,
  Setback1,
  Mark2Lower,
  Mark2Upper,
  Mark2BackLower,
  Mark2BackUpper,
  Setback2,
};
inline constexpr std::size_t kMarkFigureCount = 10;

struct MarkFigureRow {
  MarkFigure figure;
  const char* name;     // as the command line writes it
  const char* caption;  // in English (context "Figures")
};

inline constexpr std::array<MarkFigureRow, kMarkFigureCount> kMarkFigures = {{
    {MarkFigure::Mark1Lower, "Mark1Lower", VANTREL_TR_NOOP("Figures", "Leg 1: Mark, lower edge")},
    {MarkFigure::Mark1Upper, "Mark1Upper", VANTREL_TR_NOOP("Figures", "Leg 1: Mark, upper edge")},
    {MarkFigure::Mark1BackLower, "Mark1BackLower",
     VANTREL_TR_NOOP("Figures", "Leg 1: Mark, back face, lower edge")},
    {MarkFigure::Mark1BackUpper, "Mark1BackUpper",
     VANTREL_TR_NOOP("Figures", "Leg 1: Mark, back face, upper edge")},
    {MarkFigure::Setback1, "Setback1", VANTREL_TR_NOOP("Figures", "Leg 1: Setback")},
    {MarkFigure::Mark2Lower, "Mark2Lower", VANTREL_TR_NOOP("Figures", "Leg 2: Mark, lower edge")},
    {MarkFigure::Mark2Upper, "Mark2Upper", VANTREL_TR_NOOP("Figures", "Leg 2: Mark, upper edge")},
    {MarkFigure::Mark2BackLower, "Mark2BackLower",
     VANTREL_TR_NOOP("Figures", "Leg 2: Mark, back face, lower edge")},
    {MarkFigure::Mark2BackUpper, "Mark2BackUpper",
     VANTREL_TR_NOOP("Figures", "Leg 2: Mark, back face, upper edge")},
    {MarkFigure::Setback2, "Setback2", VANTREL_TR_NOOP("Figures", "Leg 2: Setback")},
}};

struct MarkFigures {
  std::array<Extended, kMarkFigureCount> values{};
  // False for the back face's marks without a thickness (or with a cut that
  // cannot be made flat): no figure to write.
  std::array<bool, kMarkFigureCount> known{};
};

// From the joint's cuts and the results (for d1 and d2); FloatFault as DrawBoard.
MarkFigures MarkFiguresOf(const JointCuts& cuts, const JointResults& results);
