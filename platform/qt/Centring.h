// Centring a window on its screen.
#pragma once

class QWidget;

// Moves the window so that its frame's centre is the centre of its screen's
// available area.
void CentreOnScreen(QWidget* window);

// Centres the window now and once more when the window manager has put its
// frame around it: before that the frame's size is not known, and a window
// centred by its client area alone sits high by half the title bar.
void CentreWhenFramed(QWidget* window);
