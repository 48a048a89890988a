// On a real X server: once a window is on the screen, the program holds the
// position the X server gives it, also when a window manager took the window
// into its frame while the program was reading where the window lies, so
// that a drag or a cascade starts from where the player sees it.
#include "ScriptedWindowManager.h"
#include "WindowPlacement.h"
#include "WindowPositionSync.h"

#include <QDialog>
#include <QGuiApplication>
#include <QWidget>
#include <QtTest>

#include <memory>

class TestWindowPositionSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == "xcb", "needs a real X server");
        WindowPositionSync::Install();
        WindowPositionSync::Install();
        QCOMPARE(qApp->findChildren<WindowPositionSync *>().size(), 1);
    }

    void positionOnceShown_data()
    {
        QTest::addColumn<QString>("manager");   // none, reparenting, or with a title strip
        QTest::addColumn<bool>("dialog");       // placed over its window as it is shown, or cascaded before
        QTest::addColumn<int>("shows");
        QTest::newRow("a dialog without a window manager") << "none" << true << 2;
        QTest::newRow("a dialog over its window") << "reparenting" << true << 1;
        QTest::newRow("a dialog shown again after it was hidden") << "titled" << true << 2;
        QTest::newRow("a cascaded window without a window manager") << "none" << false << 1;
        QTest::newRow("a cascaded window under a title strip") << "titled" << false << 1;
    }
    void positionOnceShown()
    {
        QFETCH(QString, manager);
        QFETCH(bool, dialog);
        QFETCH(int, shows);
        ScriptedWindowManager screen;
        const bool managed = manager != "none";
        if (managed)
            QVERIFY2(screen.Start(), "another window manager runs");

        QWidget owner(nullptr, Qt::Window | Qt::FramelessWindowHint);
        owner.setGeometry(240, 180, 640, 480);
        owner.show();
        if (managed)
            QCOMPARE(screen.TakeIn(false), static_cast<quint32>(owner.winId()));
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        std::unique_ptr<QWidget> window;
        if (dialog) {
            window.reset(new QDialog(&owner, Qt::Dialog | Qt::FramelessWindowHint));
            window->resize(300, 200);
        } else {
            window.reset(new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint));
            window->resize(400, 300);
            WindowPlacement::Cascade(window.get(), &owner, 1);
        }
        for (int show = 1; show <= shows; ++show) {
            if (show > 1) {
                window->hide();
                if (managed)
                    QVERIFY(screen.Release(static_cast<quint32>(window->winId())));
            }
            window->show();
            if (managed)
                QCOMPARE(screen.TakeIn(manager == "titled"), static_cast<quint32>(window->winId()));
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            const QPoint onScreen = screen.ScreenPosition(static_cast<quint32>(window->winId()));
            QCOMPARE(window->geometry().topLeft(), onScreen);
            if (managed) {
                // Read in the frame's corner, the position was taken again
                // from the X server; the window manager confirms it, and the
                // window stays where it is.
                QVERIFY(screen.AnswerConfigure(static_cast<quint32>(window->winId())));
                QCOMPARE(screen.ScreenPosition(static_cast<quint32>(window->winId())), onScreen);
                QCOMPARE(window->geometry().topLeft(), onScreen);
            }
            if (dialog)
                QVERIFY(owner.geometry().contains(window->geometry()));
            else
                QCOMPARE(onScreen, owner.geometry().topLeft() + QPoint(1, 1) * WindowPlacement::CascadeStep);
        }
    }
};

QTEST_MAIN(TestWindowPositionSync)
#include "tst_windowpositionsync.moc"
