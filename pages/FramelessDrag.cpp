/*
 * Turns left-button mouse events into window moves. Each move shifts the window by the distance
 * since the last one and then renews the origin: from (100, 100) to (110, 105) shifts it by (10,
 * 5).
 */
#include "FramelessDrag.h"

#include <QMouseEvent>
#include <QWidget>

FramelessDrag::FramelessDrag()
    : m_origin(0, 0),
      m_dragging(false)
{
}

void FramelessDrag::Reset()
{
    m_origin = QPoint(0, 0);
    m_dragging = false;
}

void FramelessDrag::Press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_origin = event->globalPos();
}

void FramelessDrag::Move(QWidget *window, QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_dragging || m_origin.isNull())
        return;
    window->move(window->pos() + (event->globalPos() - m_origin));
    m_origin = event->globalPos();
}

void FramelessDrag::Release(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}
