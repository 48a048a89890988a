/*
 * Feeds scripted mouse steps to WindowDrag and checks where the window ends and whether a drag is
 * still on. Each row of drag_data starts afresh with a window at (50, 50), and drag turns its
 * steps into mouse events, in order. The window is not shown, as its position can be set and read
 * without that.
 */
#include "WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

namespace
{
// One mouse step: "press", "move", "moveWithoutButton", "release", "rightPress"
// at a global position, or "reset".
struct Step
{
    QString kind;
    QPoint global;
};
}
// Lets a test table column hold the list. It stands outside the unnamed namespace because it
// specialises a template of the global one.
Q_DECLARE_METATYPE(QList<Step>)

class TestWindowDrag : public QObject
{
    Q_OBJECT

private slots:
    void drag_data();
    void drag();
};

void TestWindowDrag::drag_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("dragging");
    // The press grabs the window 50 right of and 50 below its corner, so the move to (130, 95)
    // puts the corner at (80, 45).
    QTest::newRow("press, two moves") << QList<Step>{{"press", {100, 100}}, {"move", {110, 105}}, {"move", {130, 95}}}
                                      << QPoint(80, 45) << true;
    QTest::newRow("released") << QList<Step>{{"press", {100, 100}}, {"move", {110, 100}}, {"release", {110, 100}},
                                             {"move", {200, 200}}}
                              << QPoint(60, 50) << false;
    QTest::newRow("move before any press") << QList<Step>{{"move", {300, 300}}} << QPoint(50, 50) << false;
    QTest::newRow("move without the button") << QList<Step>{{"press", {100, 100}}, {"moveWithoutButton", {150, 150}}}
                                             << QPoint(50, 50) << true;
    QTest::newRow("right button") << QList<Step>{{"rightPress", {100, 100}}, {"move", {150, 150}}} << QPoint(50, 50) << false;
    // The press at (0, 0) starts a drag, yet the row expects the move after it to leave the window
    // in place.
    QTest::newRow("origin at the null point") << QList<Step>{{"press", {0, 0}}, {"move", {40, 40}}} << QPoint(50, 50) << true;
    QTest::newRow("reset while dragging") << QList<Step>{{"press", {100, 100}}, {"reset", {}}, {"move", {150, 150}}}
                                          << QPoint(50, 50) << false;
}

void TestWindowDrag::drag()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QPoint, position);
    QFETCH(bool, dragging);
    QWidget window;
    window.move(50, 50);
    WindowDrag drag;
    for (const Step &step : steps) {
        const QPointF at(step.global);
        if (step.kind == "reset") {
            drag.Reset();
        } else if (step.kind == "press" || step.kind == "rightPress") {
            const Qt::MouseButton button = step.kind == "press" ? Qt::LeftButton : Qt::RightButton;
            QMouseEvent event(QEvent::MouseButtonPress, at, at, at, button, button, Qt::NoModifier);
            drag.Press(&event);
        } else if (step.kind == "release") {
            QMouseEvent event(QEvent::MouseButtonRelease, at, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            drag.Release(&event);
        } else {
            const Qt::MouseButtons held = step.kind == "move" ? Qt::LeftButton : Qt::NoButton;
            // A move names no button of its own; the held ones come in the set after it, and that
            // set decides whether the window follows.
            QMouseEvent event(QEvent::MouseMove, at, at, at, Qt::NoButton, held, Qt::NoModifier);
            drag.Move(&window, &event);
        }
    }
    QCOMPARE(window.pos(), position);
    QCOMPARE(drag.IsDragging(), dragging);
}

QTEST_MAIN(TestWindowDrag)
#include "tst_windowdrag.moc"
