/*
 * Shifts a window by the mouse's movement between events, in global coordinates because the window
 * itself moves under the pointer.
 */
#include "WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

WindowDrag::WindowDrag()
    : m_origin(0, 0),
      m_dragging(false)
{
}

void WindowDrag::Press(const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_origin = event->globalPos();
}

void WindowDrag::Move(QWidget *window, const QMouseEvent *event)
{
    // A move event carries no button of its own, so the held buttons are tested instead.
    if (!window || !(event->buttons() & Qt::LeftButton) || !m_dragging || m_origin.isNull())
        return;
    window->move(window->pos() + (event->globalPos() - m_origin));
    m_origin = event->globalPos();
}

void WindowDrag::Release(const QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void WindowDrag::Reset()
{
    m_origin = QPoint(0, 0);
    m_dragging = false;
}
