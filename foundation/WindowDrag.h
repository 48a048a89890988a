#ifndef WINDOWDRAG_H
#define WINDOWDRAG_H

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a window that has no system frame when the player drags it with the
// left mouse button. The window forwards its mouse press, move and release
// events here: a press stores the global position, each move with the button
// held shifts the window by the distance to it and stores the new position,
// the release ends the drag. A stored position of (0, 0) counts as none, so a
// move before any press is ignored.
class WindowDrag
{
public:
    WindowDrag();

    void Press(const QMouseEvent *event);
    void Move(QWidget *window, const QMouseEvent *event);
    void Release(const QMouseEvent *event);
    // Forgets the stored position and ends a drag in progress.
    void Reset();

    bool IsDragging() const { return m_dragging; }
    QPoint GetOrigin() const { return m_origin; }

private:
    QPoint m_origin;
    bool m_dragging;
};

#endif
