#ifndef WINDOWPLACEMENT_H
#define WINDOWPLACEMENT_H

class QWidget;

// Where a window the program opens comes up, with or without a window
// manager, always wholly on the screen where it fits: the lobby centred on
// the screen, and the tables and tournament lobbies opened from it each a
// step lower and to the right than the one before, so that the title strip
// of every window, with its buttons, stays in sight.
namespace WindowPlacement
{
// The distance between two cascaded windows, in pixels: a title strip.
const int CascadeStep = 28;

// Moves a window that is not shown yet to the centre of the screen of from
// (the primary screen without it).
void Centre(QWidget *window, const QWidget *from = nullptr);

// Moves a window that is not shown yet steps cascade steps lower and to the
// right of anchor's top left corner, on anchor's screen; where that would
// leave the screen the cascade starts again at the screen's top left.
void Cascade(QWidget *window, const QWidget *anchor, int steps);
}

#endif
