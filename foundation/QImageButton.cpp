/*
 * Draws a button from up to four pictures instead of the platform style. Mouse events keep
 * m_mouseOver current, CurrentPixmap picks the picture from that flag and the button's own state,
 * and paintEvent draws it and notes the mouse state it used. SetMouseOver compares against that
 * note to avoid needless repaints.
 */
#include "QImageButton.h"

#include <QMouseEvent>
#include <QPainter>

#include "FunctionTrace.h"

QImageButton::QImageButton(QWidget *parent) : QPushButton(parent)
{
}

QImageButton::QImageButton(const QString &normal, const QString &hover, const QString &pressed,
                           const QString &checked)
    : QPushButton(nullptr), m_normal(normal), m_hover(hover), m_pressed(pressed)
{
    TRACE_FUNCTION("QImageButton::QImageButton");
    if (!checked.isEmpty())
        m_checked = QPixmap(checked);
    // The size follows the normal picture once, here; SetImages and SetPixmaps leave it alone.
    setFixedSize(m_normal.size());
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

void QImageButton::SetImages(const QString &normal, const QString &hover, const QString &pressed,
                             const QString &checked)
{
    TRACE_FUNCTION("QImageButton::SetImages");
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    m_normal = QPixmap(normal);
    m_hover = QPixmap(hover);
    m_pressed = QPixmap(pressed);
    // An empty path keeps the checked picture set before rather than clearing it.
    if (!checked.isEmpty())
        m_checked = QPixmap(checked);
    update();
}

void QImageButton::SetPixmaps(const QPixmap &normal, const QPixmap &hover, const QPixmap &pressed,
                              const QString &checked)
{
    TRACE_FUNCTION("QImageButton::SetPixmaps");
    m_normal = normal;
    m_hover = hover;
    m_pressed = pressed;
    if (!checked.isEmpty())
        m_checked = QPixmap(checked);
    update();
}

QSize QImageButton::sizeHint() const
{
    return m_normal.size();
}

QSize QImageButton::minimumSizeHint() const
{
    return sizeHint();
}

void QImageButton::mousePressEvent(QMouseEvent *event)
{
    QPushButton::mousePressEvent(event);
}

void QImageButton::mouseReleaseEvent(QMouseEvent *event)
{
    QPushButton::mouseReleaseEvent(event);
}

// Repaints only when the mouse crosses the button's edge; moves that stay on
// one side of it leave the picture as it is.
void QImageButton::mouseMoveEvent(QMouseEvent *event)
{
    SetMouseOver(rect().contains(event->pos()));
}

void QImageButton::enterEvent(QEvent *event)
{
    QPushButton::enterEvent(event);
    SetMouseOver(true);
}

void QImageButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    SetMouseOver(false);
}

void QImageButton::SetMouseOver(bool over)
{
    m_mouseOver = over;
    // Compares with what was last painted, not with the previous flag. Before the first paint the
    // stored -1 differs from both 0 and 1, so an update is asked for in either case.
    if (m_lastUnderMouse != (over ? 1 : 0))
        update();
}

// Checked wins over held down, and held down over mouse over. A missing checked or pressed picture
// falls through to the next choice, so a checked button without its own picture still reacts to
// the mouse.
const QPixmap &QImageButton::CurrentPixmap() const
{
    if (isChecked() && !m_checked.isNull())
        return m_checked;
    if (isDown() && !m_pressed.isNull())
        return m_pressed;
    if (m_mouseOver)
        return m_hover;
    return m_normal;
}

void QImageButton::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    // Copies just the exposed part from the same place in the picture: an area at (10, 5) is drawn
    // from (10, 5). The picture therefore sits at the top left, unscaled.
    painter.drawPixmap(area.topLeft(), CurrentPixmap(), area);
    m_lastUnderMouse = m_mouseOver ? 1 : 0;
}
