// The label factory: one row of a form's label table to a label.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>

#include "ui/Look.h"

// One fixed label of a form.
struct LabelRow {
  const char* name;  // object name, as on the form
  QRect geometry;    // left, top within the parent; an empty size: sized to its text
  const char* text;  // Latin-1 or UTF-8
  QFont font;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  QColor textColour = clBlack;  // invalid: the palette's
  bool filled = false;          // filled behind the text ...
  QColor fill = QColor();       // ... with this colour, or the parent's when invalid
  bool wrap = false;            // lines wrap at the label's width
};

// When a label with an empty size is sized to its text: at once, or by the
// caller when the label is first shown (measuring looks the font up).
enum class LabelSizing { Now, Later };

// A plain-text label without margins, built from the row.
QLabel* MakeLabel(QWidget* parent, const LabelRow& row, LabelSizing sizing = LabelSizing::Now);
// Gives a label made elsewhere the row's look and place.
void ShapeLabel(QLabel* label, const LabelRow& row, LabelSizing sizing = LabelSizing::Now);
