// What a table window paints when its frame is drawn: the table area's
// background picture covers the area, so what lies under it is not painted
// with every frame, unless the picture lets it show through.
#include "GameTableWindow.h"
#include "PresentedTableWindows.h"
#include "TableTestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QtTest>

namespace
{
// Counts the paint events of one widget.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

boost::shared_ptr<GameTableWindow> OpenWindow(bool omaha)
{
    boost::shared_ptr<GameTableWindow> window = TableTest::CreateTableWindow(omaha);
    // Nobody listens on port 9: the presenter's connection only retries.
    window->SetGameTable(TableTest::MakeTable(9, -1, omaha ? 2 : 1));
    window->ShowWindow(true);
    return window;
}
}

class TestTablePainting : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(TableTest::SetUpOfflineWindowProcess()); }

    void tableAreaUnderItsPictureIsNotPainted_data() { TableTest::AddBothGames(); }
    void tableAreaUnderItsPictureIsNotPainted()
    {
        QFETCH(bool, omaha);
        const boost::shared_ptr<GameTableWindow> window = OpenWindow(omaha);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QGroupBox *area = window->findChild<QGroupBox *>("groupBox");
        QVERIFY(area);
        PaintCounter areaPaints;
        area->installEventFilter(&areaPaints);
        PaintCounter windowPaints;
        window->installEventFilter(&windowPaints);
        window->repaint();
        QVERIFY(windowPaints.count > 0);
        QCOMPARE(areaPaints.count, 0);
        window->CloseGameTable();
    }

    // A background from the web host replaces the skin's; only one that
    // covers the whole area with opaque pixels hides what lies under it.
    void downloadedBackground_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("withHole");
        QTest::addColumn<bool>("coversArea");
        QTest::newRow("opaque, the area's size") << QSize(796, 704) << false << true;
        QTest::newRow("opaque, larger") << QSize(900, 800) << false << true;
        QTest::newRow("opaque, narrower") << QSize(700, 704) << false << false;
        QTest::newRow("opaque, lower") << QSize(796, 600) << false << false;
        QTest::newRow("one transparent pixel") << QSize(796, 704) << true << false;
    }
    void downloadedBackground()
    {
        QFETCH(QSize, size);
        QFETCH(bool, withHole);
        QFETCH(bool, coversArea);
        const boost::shared_ptr<GameTableWindow> window = OpenWindow(false);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(20, 90, 40));
        if (withHole)
            image.setPixel(size.width() / 2, size.height() / 2, qRgba(0, 0, 0, 0));
        QPixmap picture = QPixmap::fromImage(image);
        window->SetTableBackground(&picture);
        QLabel *background = window->findChild<QLabel *>("label_background");
        QVERIFY(background);
        QCOMPARE(background->pixmap(Qt::ReturnByValue).size(), size);
        QGroupBox *area = window->findChild<QGroupBox *>("groupBox");
        PaintCounter areaPaints;
        area->installEventFilter(&areaPaints);
        window->repaint();
        QCOMPARE(areaPaints.count == 0, coversArea);
        window->CloseGameTable();
    }
};

QTEST_MAIN(TestTablePainting)
#include "tst_tablepainting.moc"
