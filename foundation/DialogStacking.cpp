#include "DialogStacking.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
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

// A key or button the player pressed himself.
bool IsPlayerInput(const QEvent *event)
{
    if (!event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::TouchBegin:
        return true;
    case QEvent::KeyPress:
        // A key held down since before a window came forward is no answer
        // to it.
        return !static_cast<const QKeyEvent *>(event)->isAutoRepeat();
    default:
        return false;
    }
}

bool IsShownInFront(const QWidget *window)
{
    return window && window->isVisible() && !window->isMinimized();
}
}

DialogStacking::DialogStacking(QObject *parent)
    : QObject(parent)
{
}

DialogStacking *DialogStacking::Instance()
{
    QCoreApplication *application = QCoreApplication::instance();
    return application ? application->findChild<DialogStacking *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void DialogStacking::Install()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || Instance())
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

void DialogStacking::BringToFront(QWidget *window)
{
    if (!window)
        return;
    window = window->window();
    if (window->isMinimized())
        window->showNormal();
    if (DialogStacking *stacking = Instance()) {
        stacking->Claim(window);
        return;
    }
    window->raise();
    window->activateWindow();
}

void DialogStacking::Claim(QWidget *window)
{
    if (!m_claims.contains(window))
        m_claims.append(window);
    RestackSoon();
}

void DialogStacking::PlayerActs(QWidget *window)
{
    QWidget *const waiting = Waiting();
    QWidget *acted = window;
    if (IsWaitedFor(window)) {
        // Answering a message is acting in the window it blocks; the message
        // of another window than the one waiting for him leaves the front
        // as it was.
        acted = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        if (!acted || acted != waiting)
            return;
    }
    if (acted == waiting) {
        m_claims.removeAll(acted);
        // The next window waiting for him comes forward now.
        if (!m_claims.isEmpty())
            RestackSoon();
    } else {
        m_claims.clear();
    }
    m_front = acted;
}

QWidget *DialogStacking::Waiting() const
{
    for (const QPointer<QWidget> &claim : m_claims) {
        if (IsShownInFront(claim))
            return claim;
    }
    return nullptr;
}

QWidget *DialogStacking::Front() const
{
    if (QWidget *waiting = Waiting())
        return waiting;
    return IsShownInFront(m_front) ? m_front.data() : nullptr;
}

bool DialogStacking::eventFilter(QObject *watched, QEvent *event)
{
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (IsPlayerInput(event)) {
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (IsStackedWindow(window))
            PlayerActs(window);
    } else if (type == QEvent::Show || type == QEvent::ZOrderChange) {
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
            if (!m_restacking) {
                if (!IsWaitedFor(window))
                    m_front = window;
                RestackSoon();
            }
        }
    } else if (type == QEvent::Hide) {
        // A message answered gives the front back to the window it was
        // raised over.
        QWidget *window = static_cast<QWidget *>(watched);
        if (m_dialogs.contains(window) || m_claims.contains(window))
            RestackSoon();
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
    QList<QPointer<QWidget>> claims;
    for (const QPointer<QWidget> &claim : m_claims) {
        if (claim && claim->isVisible())
            claims.append(claim);
    }
    m_claims = claims;
    QWidget *const waiting = Waiting();
    QWidget *const front = Front();
    if (front)
        front->raise();
    QList<QPointer<QWidget>> kept;
    bool waitedFor = false;
    for (const QPointer<QWidget> &dialog : m_dialogs) {
        if (!dialog || !dialog->isVisible())
            continue;
        kept.append(dialog);
        if (IsWaitedFor(dialog)) {
            dialog->raise();
            waitedFor = true;
        }
    }
    m_dialogs = kept;
    // The keyboard follows a window brought forward for the player, once
    // no message stands before it.
    if (waiting && !waitedFor && !waiting->isActiveWindow())
        waiting->activateWindow();
    m_restacking = false;
}
