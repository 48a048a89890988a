#ifndef FRAMELESSDRAG_H
#define FRAMELESSDRAG_H

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a window that has no title bar when the player drags its background
// with the left button. The window forwards its own mouse events here.
class FramelessDrag
{
public:
    FramelessDrag();

    void Press(QMouseEvent *event);
    void Move(QWidget *window, QMouseEvent *event);
    void Release(QMouseEvent *event);

    QPoint GetOrigin() const { return m_origin; }
    bool IsDragging() const { return m_dragging; }
    void Reset();

private:
    // A null origin never moves the window, not even after a press at the
    // screen's corner: the next press elsewhere starts the drag.
    QPoint m_origin;
    bool m_dragging;
};

#endif
