// On a real X server, with and without a window manager: a dialog that a
// window waits for stays above the windows that are opened or raised after
// it, and what the screen shows in its place is the dialog.
#include "DialogStacking.h"
#include "XServerBarrier.h"

#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace
{
// With a parent this makes a QDialog that the parent owns and deletes; without one it makes a
// plain QWidget that the caller must delete. The window is filled with one flat colour, so a
// single pixel of the screen tells which window is on top there.
QWidget *MakeWindow(const QColor &colour, const QRect &geometry, QWidget *parent = nullptr,
                    Qt::WindowFlags flags = Qt::Window)
{
    QWidget *window = parent ? new QDialog(parent, flags) : new QWidget(nullptr, flags);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, colour);
    window->setPalette(palette);
    window->setGeometry(geometry);
    return window;
}

// A message that the window waits for, not shown yet.
QDialog *MakeMessage(const QColor &colour, QWidget *blocked)
{
    // The cast holds only because MakeWindow builds a QDialog when the parent is not null, so
    // blocked must not be null. The rectangle spans x 300 to 499 and y 250 to 369, and its middle
    // (399, 309) lies inside the 600 by 400 windows of these tests, so whichever window is on top
    // decides the colour there.
    QDialog *message = static_cast<QDialog *>(MakeWindow(colour, QRect(300, 250, 200, 120), blocked,
                                                         Qt::Dialog | Qt::FramelessWindowHint));
    // Set while the dialog is still hidden, since Qt applies a change of modality only at the next
    // show.
    message->setWindowModality(Qt::WindowModal);
    return message;
}

// The colour the screen shows in the middle of a window.
QColor ShownAt(const QWidget *window)
{
    // Reads the screen itself, not the widget, so a window that covers this one gives its own
    // colour. The geometry stays valid while the window is hidden, so a test can also ask what
    // shows in its place.
    const QPoint middle = window->geometry().center();
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage();
    // A failed grab gives an invalid colour, which equals none of the expected ones, so a
    // QTRY_COMPARE keeps polling.
    return shot.isNull() ? QColor() : QColor(shot.pixel(0, 0));
}
}

// A full check of the stack takes three steps: QTRY_COMPARE waits for the expected colour, the
// barrier is passed, and a plain QCOMPARE reads the screen once more. The last read catches a
// colour that was right for a moment and then covered by a later restacking.
class TestDialogStacking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here keeps the other tests from running, since without X there is no stack to
        // look at.
        QVERIFY2(QGuiApplication::platformName() == "xcb", "needs a real X server");
        DialogStacking::Install();
        // The second call must not add another object under qApp, which the count below shows.
        DialogStacking::Install();
        QCOMPARE(qApp->findChildren<DialogStacking *>().size(), 1);
    }

    void dialogStaysOnTop_data()
    {
        QTest::addColumn<QString>("after");
        QTest::newRow("a window opens over it") << "open";
        QTest::newRow("the window it blocks is raised") << "raise blocked";
        QTest::newRow("another window is raised") << "raise other";
        QTest::newRow("it is shown again after a window opened") << "show again";
        QTest::newRow("the window it blocks was minimised") << "minimised";
    }
    void dialogStaysOnTop()
    {
        QFETCH(QString, after);
        const QColor blockedColour(20, 40, 160), otherColour(180, 30, 30), dialogColour(30, 170, 60);
        QScopedPointer<QWidget> blocked(MakeWindow(blockedColour, QRect(100, 100, 600, 400)));
        blocked->show();
        QVERIFY(QTest::qWaitForWindowExposed(blocked.data()));
        // The blocked window owns the dialog and deletes it at the end of the row.
        QWidget *dialog = MakeMessage(dialogColour, blocked.data());
        QScopedPointer<QWidget> other(MakeWindow(otherColour, QRect(150, 150, 600, 400)));
        // In the "open" row this window stays hidden for now, because there its first show has to
        // come after the dialog's.
        if (after != "open") {
            other->show();
            QVERIFY(QTest::qWaitForWindowExposed(other.data()));
        }
        if (after == "minimised") {
            blocked->showMinimized();
            QTRY_VERIFY(blocked->isMinimized());
            dialog->show();
            // The test never restores the blocked window itself; showing its dialog has to bring
            // it back.
            QTRY_VERIFY(!blocked->isMinimized());
            QTRY_COMPARE(ShownAt(dialog), dialogColour);
            return;
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(DialogStacking::IsWaitedFor(dialog));
        QTRY_COMPARE(ShownAt(dialog), dialogColour);

        if (after == "open") {
            other->show();
            QVERIFY(QTest::qWaitForWindowExposed(other.data()));
        } else if (after == "raise blocked") {
            blocked->raise();
        } else if (after == "raise other") {
            other->raise();
        } else {
            // The third window lives only in this branch and is deleted on leaving it, so this row
            // makes its final checks here and returns.
            dialog->hide();
            QScopedPointer<QWidget> third(MakeWindow(otherColour, QRect(120, 120, 600, 400)));
            third->show();
            QVERIFY(QTest::qWaitForWindowExposed(third.data()));
            // Waits until the hidden dialog is gone from the screen. Otherwise the next comparison
            // could pass on the old picture.
            QTRY_COMPARE(ShownAt(dialog), otherColour);
            dialog->show();
            QTRY_COMPARE(ShownAt(dialog), dialogColour);
            QVERIFY2(m_barrier.Pass(), m_barrier.Failure());
            QCOMPARE(ShownAt(dialog), dialogColour);
            return;
        }
        QTRY_COMPARE(ShownAt(dialog), dialogColour);
        QVERIFY2(m_barrier.Pass(), m_barrier.Failure());
        QCOMPARE(ShownAt(dialog), dialogColour);
    }

    // A window hidden and shown again comes up in front of the windows
    // opened meanwhile, as a new one does.
    void windowShownAgainInFront()
    {
        const QColor againColour(200, 180, 20), otherColour(180, 30, 30);
        // The middle of this window is (299, 249), which the other window also covers (x 150 to
        // 749, y 150 to 549), so the colour there tells which of the two is in front.
        QScopedPointer<QWidget> again(MakeWindow(againColour, QRect(100, 100, 400, 300)));
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.data()));
        again->hide();
        QScopedPointer<QWidget> other(MakeWindow(otherColour, QRect(150, 150, 600, 400)));
        other->show();
        QVERIFY(QTest::qWaitForWindowExposed(other.data()));
        again->show();
        QTRY_COMPARE(ShownAt(again.data()), againColour);
        QVERIFY2(m_barrier.Pass(), m_barrier.Failure());
        QCOMPARE(ShownAt(again.data()), againColour);
    }

    // A window manager raises a message's own window with the message: once
    // the message is answered, the window that was in front is in front
    // again, the window opened last as much as one brought forward for the
    // player while the message was open.
    void frontAfterMessage_data()
    {
        QTest::addColumn<bool>("broughtForward");
        QTest::newRow("the window opened last") << false;
        QTest::newRow("a window brought forward while the message is open") << true;
    }
    void frontAfterMessage()
    {
        QFETCH(bool, broughtForward);
        const QColor lobbyColour(20, 40, 160), frontColour(180, 30, 30), dialogColour(30, 170, 60);
        QScopedPointer<QWidget> lobby(MakeWindow(lobbyColour, QRect(100, 100, 600, 400)));
        lobby->show();
        QVERIFY(QTest::qWaitForWindowExposed(lobby.data()));
        QScopedPointer<QWidget> front(MakeWindow(frontColour, QRect(150, 150, 600, 400)));
        if (!broughtForward) {
            front->show();
            QVERIFY(QTest::qWaitForWindowExposed(front.data()));
        }
        // The lobby window owns the message, so no scoped pointer holds it.
        QDialog *message = MakeMessage(dialogColour, lobby.data());
        message->show();
        QVERIFY(QTest::qWaitForWindowExposed(message));
        if (broughtForward) {
            // Opened and brought forward while the message waits, this window must still end up
            // below the message.
            front->show();
            DialogStacking::BringToFront(front.data());
            QVERIFY(QTest::qWaitForWindowExposed(front.data()));
        }
        QTRY_COMPARE(ShownAt(message), dialogColour);

        // The click counts as the player acting in the message. The message has no button to close
        // it, so accept() does that.
        QTest::mouseClick(message, Qt::LeftButton);
        message->accept();
        // The middle of the front window, (449, 349), also lies inside the message and the lobby.
        // Its colour shows there only when the message is gone and the lobby is not on top.
        QTRY_COMPARE(ShownAt(front.data()), frontColour);
        QVERIFY2(m_barrier.Pass(), m_barrier.Failure());
        QCOMPARE(ShownAt(front.data()), frontColour);
        // The keyboard focus is checked only for the window brought forward; for the other row
        // just the stacking counts.
        if (broughtForward)
            QTRY_VERIFY(front->isActiveWindow());
    }

    // A window brought forward for the player stays in front of the
    // client's other windows until he acts in it or in another; while it
    // waits for him, a later one comes forward only after it.
    void broughtForwardStaysInFront_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("staysInFront");
        QTest::newRow("another window is raised") << "raise other" << true;
        QTest::newRow("another window opens") << "open other" << true;
        QTest::newRow("a later window is brought forward") << "bring other" << true;
        QTest::newRow("the player presses in another window, which is raised") << "press other" << false;
        QTest::newRow("the player acts in it, then another window is raised") << "press brought" << false;
        QTest::newRow("the player acts in it while a later one waits") << "bring other, press brought" << false;
    }
    void broughtForwardStaysInFront()
    {
        QFETCH(QString, after);
        QFETCH(bool, staysInFront);
        const QColor broughtColour(200, 180, 20), otherColour(180, 30, 30);
        QScopedPointer<QWidget> other(MakeWindow(otherColour, QRect(150, 150, 600, 400)));
        if (after != "open other") {
            other->show();
            QVERIFY(QTest::qWaitForWindowExposed(other.data()));
        }
        QScopedPointer<QWidget> brought(MakeWindow(broughtColour, QRect(100, 100, 600, 400)));
        brought->show();
        DialogStacking::BringToFront(brought.data());
        QVERIFY(QTest::qWaitForWindowExposed(brought.data()));
        // Where the two windows overlap.
        QWidget *const probe = other.data();
        // The probe is the middle of the other window, (449, 349), which the brought window covers
        // too. It works in the "open other" row as well, where that window is still hidden but
        // already has its geometry.
        QTRY_COMPARE(ShownAt(probe), broughtColour);

        if (after == "raise other") {
            other->raise();
        } else if (after == "open other") {
            other->show();
            QVERIFY(QTest::qWaitForWindowExposed(other.data()));
        } else if (after == "bring other") {
            // The brought window still waits for the player, so this request must not cover it
            // yet.
            DialogStacking::BringToFront(other.data());
        } else if (after == "press other") {
            // The press ends the hold of the brought window, so the raise that follows may now
            // succeed.
            QTest::mouseClick(other.data(), Qt::LeftButton);
            other->raise();
        } else if (after == "press brought") {
            QTest::mouseClick(brought.data(), Qt::LeftButton);
            other->raise();
        } else {
            // The other window has to wait its turn: first the brought colour must hold, then the
            // press in the brought window alone must let the other one come up, with no further
            // raise.
            DialogStacking::BringToFront(other.data());
            QVERIFY2(m_barrier.Pass(), m_barrier.Failure());
            QCOMPARE(ShownAt(probe), broughtColour);
            QTest::mouseClick(brought.data(), Qt::LeftButton);
        }
        const QColor expected = staysInFront ? broughtColour : otherColour;
        QTRY_COMPARE(ShownAt(probe), expected);
        QVERIFY2(m_barrier.Pass(), m_barrier.Failure());
        QCOMPARE(ShownAt(probe), expected);
    }

    // A dialog modal to nothing blocks nothing, and a window that is not
    // modal is nobody's to wait for.
    void whatIsWaitedFor()
    {
        QWidget window;
        window.show();
        // It asks for window modality but has no parent, so there is no window it could block.
        QDialog modalToNothing;
        modalToNothing.setWindowModality(Qt::WindowModal);
        modalToNothing.show();
        QVERIFY(!DialogStacking::IsWaitedFor(&modalToNothing));
        QDialog free(&window);
        free.show();
        QVERIFY(!DialogStacking::IsWaitedFor(&free));
        // Declared after its parent window, so it is destroyed first and the parent never deletes
        // an object on the stack.
        QDialog waited(&window);
        waited.setWindowModality(Qt::WindowModal);
        // The same dialog is asked before and after show(): a hidden one is not waited for, even
        // with its modality and parent set.
        QVERIFY(!DialogStacking::IsWaitedFor(&waited));
        waited.show();
        QVERIFY(DialogStacking::IsWaitedFor(&waited));
    }

private:
    XServerBarrier m_barrier;
};

QTEST_MAIN(TestDialogStacking)
#include "tst_dialogstacking.moc"
