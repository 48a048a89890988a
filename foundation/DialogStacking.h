#ifndef DIALOGSTACKING_H
#define DIALOGSTACKING_H

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps every dialog that a window waits for on top, and the window the
// player works in in front of the client's other windows.
//
// Without a window manager the X server stacks a window by nothing but the
// order windows are made and raised: a table that opens, or a window raised
// to the front, covers the message its own or another window waits for, and
// the window blocked by that unseen message takes no click. With a window
// manager a dialog stays above its own window, but a newly opened window
// still covers it. So whenever a window is shown or raised, the dialogs that
// block a window are raised after it, in the order they were shown, the
// latest on top. A minimised window comes back when a dialog it waits for is
// shown: a window manager hides the dialog with it.
//
// A window manager raises a dialog's own window with the dialog, over the
// window in front. So the window in front is remembered, and raised again
// once the dialog is answered: the latest window shown or raised, or that the
// player pressed a key or a button in. A window shown again after it was
// hidden comes up in front, as a new one does (without a window manager it
// would stay where it lay).
//
// A window brought to the front for the player (a table that opens for him,
// or that the lobby brings forward again) comes in front of the others once
// no other window's dialog is waited for, takes the keyboard, and stays in
// front until he acts in it or in another window. While one waits for him
// so, a later one comes to the front only after he acted in the earlier.
class DialogStacking : public QObject
{
    Q_OBJECT
public:
    // Watches every window of the application from now on (once).
    static void Install();

    // Whether window is a dialog that some window waits for: a shown modal
    // dialog with a window it blocks.
    static bool IsWaitedFor(const QWidget *window);

    // Brings a window forward for the player, as told above; without Install
    // it is raised and activated at once.
    static void BringToFront(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit DialogStacking(QObject *parent);
    static DialogStacking *Instance();
    void Claim(QWidget *window);
    void PlayerActs(QWidget *window);
    // The first window brought forward for the player that is still shown.
    QWidget *Waiting() const;
    // The window to keep in front: the one waiting for the player, else the
    // latest window in front.
    QWidget *Front() const;
    void RestackSoon();
    void Restack();

    QList<QPointer<QWidget>> m_dialogs;   // in the order they were shown
    QList<QPointer<QWidget>> m_shown;     // windows shown since the last restack
    QList<QPointer<QWidget>> m_claims;    // brought forward for the player, in order
    QPointer<QWidget> m_front;
    bool m_pending = false;
    bool m_restacking = false;
};

#endif
