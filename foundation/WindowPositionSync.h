#ifndef WINDOWPOSITIONSYNC_H
#define WINDOWPOSITIONSYNC_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

class QWidget;
class QWindow;
struct xcb_connection_t;

// Keeps the program's idea of where each of its windows lies in line with
// the X server's, so that a window dragged by its own title strip, or placed
// from another one, starts from where the player sees it.
//
// Qt takes a window's position from the X server whenever the window is
// configured. A window manager that puts a new window into a frame of its own
// reparents it into the frame first and moves the frame into place after; a
// configuration Qt reads in between (the window's own placement right after
// it was made, or the window manager's) leaves Qt with the frame's passing
// corner. The window manager, having put the window where it asked to be,
// tells it nothing more. So once a window is on the screen after each show,
// where it lies is asked of the X server again and taken where Qt holds
// another position.
class WindowPositionSync : public QObject
{
    Q_OBJECT
public:
    // Watches every window of the application from now on (once).
    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowPositionSync(QObject *parent);
    ~WindowPositionSync() override;
    static WindowPositionSync *Instance();
    void Sync(QWidget *window);
    xcb_connection_t *Connection();

    QList<QPointer<QWidget>> m_shown;   // shown, not on the screen yet
    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    bool m_connectionTried = false;
};

#endif
