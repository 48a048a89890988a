// Where the program's windows come up: the lobby centred, the windows opened
// from it cascaded from its corner, every one on the screen.
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void centre_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("smaller than the screen") << QSize(300, 200);
        QTest::newRow("as large as the screen") << QSize(0, 0);
        QTest::newRow("larger than the screen") << QSize(5000, 4000);
    }
    void centre()
    {
        QFETCH(QSize, size);
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        if (size.isEmpty())
            size = room.size();
        QWidget window;
        window.resize(size);
        WindowPlacement::Centre(&window);
        if (size.width() <= room.width() && size.height() <= room.height()) {
            QCOMPARE(window.geometry().center(), room.center());
            QVERIFY(room.contains(window.geometry()));
        } else {
            // Its corner, with its title strip and buttons, stays in sight.
            QCOMPARE(window.pos(), room.topLeft());
        }
    }

    void cascade_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<QPoint>("expected");   // from the screen's corner, in steps
        // The anchor lies two steps from the corner; the window leaves room
        // for five steps from the corner.
        QTest::newRow("first") << 1 << QPoint(3, 3);
        QTest::newRow("last that fits") << 3 << QPoint(5, 5);
        QTest::newRow("round again from the corner") << 4 << QPoint(0, 0);
        QTest::newRow("and on") << 5 << QPoint(1, 1);
        QTest::newRow("another round") << 10 << QPoint(0, 0);
    }
    void cascade()
    {
        QFETCH(int, steps);
        QFETCH(QPoint, expected);
        const int step = WindowPlacement::CascadeStep;
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget anchor;
        anchor.resize(100, 100);
        anchor.move(room.topLeft() + QPoint(2, 2) * step);
        QWidget window;
        window.resize(room.width() - 5 * step, room.height() - 5 * step - 3);
        WindowPlacement::Cascade(&window, &anchor, steps);
        QCOMPARE(window.pos(), room.topLeft() + expected * step);
        QVERIFY(room.contains(window.geometry()));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
