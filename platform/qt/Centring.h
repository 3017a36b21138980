// Centring a window on its screen.
#pragma once

class QWidget;

// Moves the window so that its frame's centre is the centre of its screen's
// available area.
void CentreOnScreen(QWidget* window);

// Centres the window now and again when the window manager has put its frame
// around it, however late that comes: before that the frame's size is not
// known, and a window centred by its client area alone sits high by half the
// title bar. Once the frame is centred the window is left to the user.
void CentreWhenFramed(QWidget* window);
