#ifndef SCRIPTEDWINDOWMANAGER_H
#define SCRIPTEDWINDOWMANAGER_H

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QPoint>
#include <QtGlobal>
#include <xcb/xcb.h>

// A reparenting window manager on the test's X server that does each step
// when the test says so, on a connection of its own: it takes a window into
// a frame at the screen's corner, lets the program read what happened so
// far while the frame is still there, and only then moves the frame so that
// the window lies where it asked to be and shows it, telling the window
// nothing more, since it lies where it asked. A configuration asked of a
// window it holds is done and confirmed, as a window manager confirms it.
class ScriptedWindowManager : public QAbstractNativeEventFilter
{
public:
    // Connects to the X server; Start makes it the window manager.
    ScriptedWindowManager();
    ~ScriptedWindowManager() override;

    // False when the X server has another window manager, or none to reach.
    bool Start();

    // Answers what the program asked until a window asks to be shown, and
    // takes that one in as told above. With a title strip, the window is
    // moved down inside its frame once it is in, below the strip. Returns the
    // window, or 0 when none asked in time.
    quint32 TakeIn(bool titled);
    // Waits until the program asks to configure window, and answers it.
    bool AnswerConfigure(quint32 window);
    // Waits until the program hides window, and gives it back to the screen.
    bool Release(quint32 window);

    // Where the X server has window, in screen coordinates.
    QPoint ScreenPosition(quint32 window) const;

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

private:
    xcb_generic_event_t *NextEvent();
    // The next event of that type about window; those before it go unanswered.
    xcb_generic_event_t *WaitFor(int type, quint32 window);
    // Until the program has read every event sent to window so far.
    bool WaitUntilRead(quint32 window);
    // Until the X server has done everything asked of it so far.
    void Sync();
    void Configure(const xcb_generic_event_t *request);

    xcb_connection_t *m_connection = nullptr;
    quint32 m_root = 0;
    quint32 m_mark = 0;         // the property changed to see the program read
    quint32 m_marksSent = 0;
    int m_marksRead = 0;
    struct Frame
    {
        quint32 id;
        QPoint inset;   // of the window inside the frame
    };
    QHash<quint32, Frame> m_frames;   // by the window it holds
};

#endif
