/*
 * Checks the updater's window by itself, without network or files: its layout as built, the
 * progress bar's arithmetic, dragging by mouse, and its Chinese texts. Each test builds its own
 * Velmoor object, finds child widgets by object name, calls methods or sends events directly, and
 * reads the result back from the widgets. The window is not shown, so visibility is asked relative
 * to the parent. The translation test needs KARVEMO_PROGRAM_DIR to name the folder with
 * velmoor_zh.qm.
 */
#include "Velmoor.h"

#include <QDir>
#include <QLabel>
#include <QTranslator>
#include <QMouseEvent>
#include <QProgressBar>
#include <QtTest>
#include <limits>

class TestVelmoorWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void formAsBuilt();
    void progressOfOneFile_data();
    void progressOfOneFile();
    void dragging_data();
    void dragging();
    void chineseTranslation();
};

void TestVelmoorWindow::formAsBuilt()
{
    Velmoor window;
    QCOMPARE(window.size(), QSize(524, 193));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    // isVisible would be false for any child of a window not shown; isVisibleTo tells whether the
    // bar would appear if the window were.
    QVERIFY(!window.findChild<QProgressBar *>("progressBar")->isVisibleTo(&window));
    auto *message = window.findChild<QLabel *>("label_message");
    QCOMPARE(message->pixmap(Qt::ReturnByValue).size(), QSize(92, 15));
    QCOMPARE(message->geometry(), QRect(70, 107, 355, 21));
    QCOMPARE(window.findChild<QLabel *>("label")->pixmap(Qt::ReturnByValue).size(), QSize(524, 193));
    // The first argument is the number of files still to come: 3 of 3 left reads as 0 / 3, and 1
    // of 3 left, further down, as 2 / 3.
    window.SetProgressText(3, 3);
    QCOMPARE(message->text(), QString("files need downloaded: 0 / 3"));
    // A picture is saved only when this variable is set; it has no influence on the result.
    const QString shots = qEnvironmentVariable("KARVEMO_SCREENSHOT_DIR");
    if (!shots.isEmpty() && QDir().mkpath(shots))
        window.grab().save(shots + "/velmoor_window.png");
    window.SetProgressText(1, 3);
    QCOMPARE(message->text(), QString("files need downloaded: 2 / 3"));
}

void TestVelmoorWindow::progressOfOneFile_data()
{
    QTest::addColumn<qint64>("bytesRead");
    QTest::addColumn<qint64>("totalBytes");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // The limit at which the scale changes. One byte more gives 2147483648, counted as 1073741824
    // steps of two. 5 GiB would still be too large in twos (2684354560), so it is counted in
    // threes, giving 1789569706.
    const qint64 intMax = std::numeric_limits<int>::max();
    QTest::newRow("size known") << qint64(100) << qint64(400) << 400 << 100;
    QTest::newRow("size not given") << qint64(100) << qint64(-1) << 65536 << 100;
    QTest::newRow("size not given, more read") << qint64(100000) << qint64(-1) << 65536 << 65536;
    QTest::newRow("largest counted by bytes") << intMax << intMax << int(intMax) << int(intMax);
    // Counted in steps of two bytes, then three.
    QTest::newRow("one byte more") << qint64(1000) << intMax + 1 << int((intMax + 1) / 2) << 500;
    QTest::newRow("3 GiB") << qint64(1) << (qint64(3) << 30) << (3 << 29) << 0;
    QTest::newRow("3 GiB, a third") << (qint64(1) << 30) << (qint64(3) << 30) << (3 << 29) << (1 << 29);
    QTest::newRow("5 GiB, all read") << (qint64(5) << 30) << (qint64(5) << 30) << int((qint64(5) << 30) / 3)
                                    << int((qint64(5) << 30) / 3);
}

void TestVelmoorWindow::progressOfOneFile()
{
    QFETCH(qint64, bytesRead);
    QFETCH(qint64, totalBytes);
    QFETCH(int, maximum);
    QFETCH(int, value);
    Velmoor window;
    // Called by name, so the method must be known to the meta-object with exactly these argument
    // types; otherwise invokeMethod returns false and the test stops here.
    QVERIFY(QMetaObject::invokeMethod(&window, "UpdateDataReadProgress", Q_ARG(QString, "a.dll"),
                                      Q_ARG(qint64, bytesRead), Q_ARG(qint64, totalBytes)));
    auto *bar = window.findChild<QProgressBar *>("progressBar");
    QCOMPARE(bar->minimum(), 0);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->value(), value);
}

void TestVelmoorWindow::dragging_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("moved");
    QTest::newRow("left button drags") << int(Qt::LeftButton) << QPoint(30, 20);
    QTest::newRow("right button does not") << int(Qt::RightButton) << QPoint(0, 0);
}

void TestVelmoorWindow::dragging()
{
    QFETCH(int, button);
    QFETCH(QPoint, moved);
    Velmoor window;
    window.move(100, 100);
    const QPoint start = window.pos();
    const Qt::MouseButton b = Qt::MouseButton(button);
    // The global position goes from (200, 200) to (230, 220) in the move below, which is the
    // offset (30, 20) expected for the left button.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(200, 200), b, b, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 30), QPointF(230, 220), Qt::NoButton, b, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(40, 30), QPointF(230, 220), b, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &release);
    QCOMPARE(window.pos() - start, moved);
    // After the release a move drags nothing.
    QMouseEvent later(QEvent::MouseMove, QPointF(50, 50), QPointF(260, 260), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    // This event still reports the left button as held, so the window must go by the release it
    // has seen and not by the button state.
    QCoreApplication::sendEvent(&window, &later);
    QCOMPARE(window.pos() - start, moved);
}

void TestVelmoorWindow::chineseTranslation()
{
    QTranslator translator;
    QVERIFY(translator.load("velmoor_zh", qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
    // Has to happen before the window is built, as its title is translated during construction.
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(QCoreApplication::translate("Velmoor", "download failed, please try again"),
             QString::fromUtf8("下载失败，请重试"));
    // Texts are looked up by class name as well as wording, so this one is found only under
    // VelmoorPresenter.
    QCOMPARE(QCoreApplication::translate("VelmoorPresenter", "connecting upgrade server %1 time...").arg(2),
             QString::fromUtf8("第 2 次连接升级服务器..."));
    Velmoor window;
    QCOMPARE(window.windowTitle(), QString::fromUtf8("Velmoor 更新程序"));
    // Taken out again so that the translation does not reach beyond this test.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestVelmoorWindow)
#include "tst_velmoorwindow.moc"
