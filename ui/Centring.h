// Centring a window on its screen.
#pragma once

class QWidget;

// Moves the window so that its frame's centre is the centre of its screen's
// available area.
void CentreOnScreen(QWidget* window);
