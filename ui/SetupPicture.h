// A leg's saw setup as a small picture, seen from above as the person at the
// saw sees it: the table, the fence (the miter gauge's face for a table saw;
// nothing for a circular saw), the board as it lies with its drawn face
// marked (a triangle, filled when the drawn face is up) and its lower edge
// drawn in the mark's colour, the blade line turned, the kept piece shaded and the tilt as an
// arrow. No words: the setup's words stand beside it.
//
// In the picture the person stands below the table: up is away from them,
// right is their right. The blade line runs through the middle of the table,
// square to the fence at square and turned by the setup's angle from square
// (turn right: its front end, nearer the person, moves right). The tilt arrow
// starts at the blade line's far end and points square to it, to the side the
// top of the blade leans.
#pragma once

#include <QColor>
#include <QRectF>

#include "calc/SawSetup.h"

class QPainter;

// The colours a reader of the picture finds each part by.
inline constexpr QColor kSetupTableColour(235, 235, 235);
inline constexpr QColor kSetupFenceColour(90, 90, 90);
inline constexpr QColor kSetupBoardColour(222, 190, 140);
inline constexpr QColor kSetupKeptColour(150, 110, 50);
inline constexpr QColor kSetupFaceColour(0, 110, 0);  // the drawn face's mark
inline constexpr QColor kSetupBladeColour(230, 90, 0);
inline constexpr QColor kSetupArrowColour(0, 120, 150);

// The part of the picture's square the board lies in across the table, from
// its fence side: a fraction of the square's side (flat; on edge it is
// thinner). The middle of the square is the blade line's turning point.
inline constexpr double kSetupBoardDepth = 0.34;

// Draws the setup into the square of side min(width, height) centred in
// `rect`; `devicePerMm` sets the lines' widths.
void PaintSetup(QPainter& painter, const QRectF& rect, const SawSetup& setup, double devicePerMm);
