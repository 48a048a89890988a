#ifndef WINDOWDRAG_H
#define WINDOWDRAG_H

#include <QPoint>

class QMouseEvent;
class QWidget;

// Moves a frameless window with the left mouse button: a press on the window
// stores the global position, each move with the button held shifts the
// window by the distance to it; a move before any press (origin still the
// null point) is ignored.
class WindowDrag
{
public:
    WindowDrag();

    void Press(const QMouseEvent *event);
    void Move(QWidget *window, const QMouseEvent *event);
    void Release(const QMouseEvent *event);

    bool IsDragging() const { return m_dragging; }
    QPoint GetOrigin() const { return m_origin; }

private:
    QPoint m_origin;
    bool m_dragging;
};

#endif
