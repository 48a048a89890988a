#ifndef DIALOGSTACKING_H
#define DIALOGSTACKING_H

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps every dialog that a window waits for on top. Without a window
// manager the X server stacks a window by nothing but the order windows
// are made and raised: a table that opens, or a window raised to the front,
// covers the message its own or another window waits for, and the window
// blocked by that unseen message takes no click. With a window manager a
// dialog stays above its own window, but a newly opened window still covers
// it. So whenever a window is shown or raised, the dialogs that block a
// window are raised after it, in the order they were shown, the latest on
// top. A window shown again after it was hidden comes up in front, as a new
// one does (without a window manager it would stay where it lay). A window
// the player brings to the front himself is left in front.
// A minimised window comes back when a dialog it waits for is shown: a
// window manager hides the dialog with it.
class DialogStacking : public QObject
{
    Q_OBJECT
public:
    // Watches every window of the application from now on (once).
    static void Install();

    // Whether window is a dialog that some window waits for: a shown modal
    // dialog with a window it blocks.
    static bool IsWaitedFor(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DialogStacking(QObject *parent);
    void RestackSoon();
    void Restack();

    QList<QPointer<QWidget>> m_dialogs;   // in the order they were shown
    QList<QPointer<QWidget>> m_shown;     // windows shown since the last restack
    bool m_pending = false;
    bool m_restacking = false;
};

#endif
