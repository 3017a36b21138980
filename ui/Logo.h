// The About box's logo: two boards seen from their ends meeting at the ridge,
// the base line, the height as a dashed plumb line, the slope angle at the foot.
#pragma once

#include <QImage>

inline constexpr int kLogoWidth = 65;
inline constexpr int kLogoHeight = 35;

// The logo black on white at a device pixel ratio: each device pixel takes the
// colour of the shape at its centre. At 1 it is the 65 x 35 bitmap of
// resources/logo.png pixel for pixel; at 2 every line is twice as wide, drawn
// at the device's resolution.
QImage LogoPicture(qreal ratio);
