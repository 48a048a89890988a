#include "DialogStacking.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace
{
// Windows in the stacking order: main windows and dialogs. Menus, tool tips
// and the like come and go above everything on their own.
bool IsStackedWindow(const QWidget *widget)
{
    if (!widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Window || type == Qt::Dialog;
}
}

DialogStacking::DialogStacking(QObject *parent)
    : QObject(parent)
{
}

void DialogStacking::Install()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || application->findChild<DialogStacking *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    application->installEventFilter(new DialogStacking(application));
}

bool DialogStacking::IsWaitedFor(const QWidget *window)
{
    if (!window || !window->isWindow() || !window->isVisible())
        return false;
    switch (window->windowModality()) {
    case Qt::ApplicationModal:
        return true;
    case Qt::WindowModal:
        // Window-modal to nothing blocks nothing.
        return window->parentWidget() != nullptr;
    default:
        return false;
    }
}

bool DialogStacking::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::ZOrderChange) && watched->isWidgetType()) {
        QWidget *window = static_cast<QWidget *>(watched);
        if (IsStackedWindow(window)) {
            if (type == QEvent::Show && !m_shown.contains(window))
                m_shown.append(window);
            if (type == QEvent::Show && window->windowModality() != Qt::NonModal) {
                m_dialogs.removeAll(window);
                m_dialogs.append(window);
                // A window manager hides a dialog with its minimised window.
                QWidget *blocked = window->parentWidget() ? window->parentWidget()->window() : nullptr;
                if (blocked && IsWaitedFor(window) && blocked->isMinimized())
                    blocked->showNormal();
            }
            // The dialogs raised here come back as their own ZOrderChange.
            if (!m_restacking)
                RestackSoon();
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogStacking::RestackSoon()
{
    if (m_pending)
        return;
    m_pending = true;
    // Once the window that was shown or raised is on the screen: raised
    // before it is mapped, a dialog would still end up beneath it.
    QTimer::singleShot(0, this, &DialogStacking::Restack);
}

void DialogStacking::Restack()
{
    m_pending = false;
    m_restacking = true;
    for (const QPointer<QWidget> &window : m_shown) {
        if (window && window->isVisible())
            window->raise();
    }
    m_shown.clear();
    QList<QPointer<QWidget>> kept;
    for (const QPointer<QWidget> &dialog : m_dialogs) {
        if (!dialog || !dialog->isVisible())
            continue;
        kept.append(dialog);
        if (IsWaitedFor(dialog))
            dialog->raise();
    }
    m_dialogs = kept;
    m_restacking = false;
}
