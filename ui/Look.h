// The colours and faces the windows share.
#pragma once

#include <QColor>
#include <QFont>

// The named colours of the forms and the drawing.
inline constexpr QColor clBlack(0, 0, 0);
inline constexpr QColor clPurple(128, 0, 128);
inline constexpr QColor clBlue(0, 0, 255);
inline constexpr QColor clNavy(0, 0, 128);
inline constexpr QColor clWhite(255, 255, 255);
// The system colours, at their usual values: the forms fix them rather than
// take them from the desktop's palette.
inline constexpr QColor clBtnFace(240, 240, 240);
inline constexpr QColor clBtnShadow(160, 160, 160);

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, Underline = 4 };

// A face by the name the layout was drawn with, at a height in pixels. Liberation
// Sans has Arial's metrics and stands in wherever the named face is missing.
QFont Face(const char* family, int pixels, int style = Regular);
inline QFont Arial(int pixels, int style = Regular) { return Face("Arial", pixels, style); }

// Fills the widget's background with the colour.
void Fill(QWidget* widget, const QColor& colour);
// Sets the colour the widget writes its text in.
void SetTextColour(QWidget* widget, const QColor& colour);
