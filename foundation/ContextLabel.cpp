#include "ContextLabel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "FunctionTrace.h"

ContextLabel::ContextLabel(QWidget *parent) : QLabel(parent), m_menu(new QMenu(this))
{
}

// The menu is released here, before the label's children are, so it is
// deleted once.
ContextLabel::~ContextLabel()
{
    m_menu.reset();
}

void ContextLabel::AddMenuAction(QAction *action)
{
    m_menu->addAction(action);
}

void ContextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit mouseClicked();
    event->accept();
}

void ContextLabel::contextMenuEvent(QContextMenuEvent *event)
{
    TRACE_FUNCTION("ContextLabel::contextMenuEvent");
    m_menu->exec(event->globalPos());
    event->accept();
}
