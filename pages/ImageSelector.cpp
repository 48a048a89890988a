/*
 * Draws a selection frame over a picture and lets the mouse move or resize it. A press on a handle
 * sets one of two flags, mouse moves act on that flag, and a release clears both. Each accepted
 * change alters the widget's own geometry first and then calls Report, which derives the selection
 * from that geometry. SetImageRect supplies the picture's rectangle against which later drags are
 * checked.
 */
#include "ImageSelector.h"

#include "ClipGeometry.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

using namespace ClipGeometry;

ImageSelector::ImageSelector(QWidget *parent)
    : QLabel(parent),
      m_moving(false),
      m_resizing(false)
{
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // over the handles.
    setMouseTracking(true);
}

void ImageSelector::SetImageRect(const QRect &rect)
{
    m_imageRect = rect;
    resize(SelectorSize, SelectorSize);
    move(StartPosition(rect));
    Report();
}

void ImageSelector::Report()
{
    // The signal takes a non-const reference, so it needs a named variable.
    QRect selection = SelectionOf(geometry());
    emit SignalRectanglePos(selection);
}

bool ImageSelector::OnMoveHandle(const QPoint &pos) const
{
    return pos.x() < HandleSize && pos.y() < HandleSize;
}

bool ImageSelector::OnResizeHandle(const QPoint &pos) const
{
    return pos.x() > width() - HandleSize && pos.x() < width() && pos.y() > height() - HandleSize
           && pos.y() < height();
}

// Any button grabs a handle.
void ImageSelector::mousePressEvent(QMouseEvent *event)
{
    qDebug() << "mouse pressed...";
    if (OnMoveHandle(event->pos()))
        m_moving = true;
    else if (OnResizeHandle(event->pos()))
        m_resizing = true;
}

void ImageSelector::mouseReleaseEvent(QMouseEvent *)
{
    qDebug() << "mouse released...";
    m_moving = false;
    m_resizing = false;
}

void ImageSelector::mouseMoveEvent(QMouseEvent *event)
{
    qDebug() << "mouse moving...";
    const QPoint pos = event->pos();
    if (OnMoveHandle(pos))
        setCursor(Qt::SizeAllCursor);
    else if (OnResizeHandle(pos))
        setCursor(Qt::SizeFDiagCursor);
    else
        setCursor(Qt::ArrowCursor);

    if (m_moving) {
        // The point (5, 5) of the frame stays under the mouse.
        const QPoint wanted = mapToParent(pos - QPoint(HandleSize / 2, HandleSize / 2));
        // A refused position leaves the frame where it is but keeps the flag, so the drag goes on
        // when the mouse returns.
        if (MayMoveTo(wanted, size(), m_imageRect)) {
            move(wanted);
            Report();
        }
    } else if (m_resizing) {
        const QPoint mouse = mapToParent(pos);
        if (IsResizeBeyondPicture(mouse, m_imageRect))
            return;
        // The top-left corner stays fixed; only the size follows the mouse.
        resize(ResizedSize(mouse, this->pos()));
        Report();
    }
    update();
}

void ImageSelector::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    // The outline runs through the middle of both handles, half a handle inside the widget's
    // edges.
    painter.drawRect(HandleSize / 2, HandleSize / 2, width() - HandleSize, height() - HandleSize);
    painter.fillRect(0, 0, HandleSize, HandleSize, Qt::black);
    painter.fillRect(width() - HandleSize, height() - HandleSize, HandleSize, HandleSize, Qt::black);
}
