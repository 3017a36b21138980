// Captions in a fixed place: a text wider than its room is drawn in a smaller
// size of its face, never clipped, as long results are. A text that fits keeps
// the face as it was, so the English window does not move by a pixel.
#pragma once

#include <QFont>
#include <QString>

class QLabel;

// The face at the largest pixel size, not above its own, at which every line of
// `text` is at most `room` pixels wide; `font` itself when the text fits.
QFont FittedFont(const QFont& font, const QString& text, int room);

// Gives the label the fitted face for its text in `room` pixels (its contents'
// width when `room` is negative). Call again after the text changes.
void FitLabelText(QLabel* label, int room = -1);
