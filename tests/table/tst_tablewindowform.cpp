/*
 * Checks the table window's generated form, the per-seat tables filled from it, and the layout
 * that shows, hides and moves seats for a given capacity. Each test builds a fresh Form, so a seat
 * moved or hidden for one data row cannot affect the next. TableSeatLayout works on that Form's
 * window and tables, and the tests read the outcome back from the widgets and from the same
 * tables. The window itself is not shown, so visibility is asked relative to it or read from a
 * widget's own hidden flag.
 */
#include "ChipLabel.h"
#include "ConfigStore.h"
#include "QImageButton.h"
#include "GameTableWindowVariant.h"
#include "TableSeatLayout.h"
#include "TableSeatTables.h"
#include "ui_GameTableWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>

// The table window's form and its seat tables and layouts, on a bare main
// window, without a presenter.
class TestTableWindowForm : public QObject
{
    Q_OBJECT
private:
    struct Form
    {
        QMainWindow window;
        Ui_GameTableWindow ui;
        TableSeatTables tables;
        // The order matters: the widgets exist only once setupUi has run, Fill needs the window
        // that holds them, and InitCardGeometry is given no window and runs on the filled tables.
        Form()
        {
            ui.setupUi(&window);
            tables.Fill(&window, GameTableWindowVariant::Texas());
            tables.InitCardGeometry();
        }
    };
    // Qt paints siblings in the order of their parent's child list, so a higher index lies further
    // in front. Two results compare meaningfully only for widgets of the same parent, and the
    // widget must have one.
    static int StackIndex(QWidget *widget) { return widget->parentWidget()->children().indexOf(widget); }

private slots:
    // Turns QStandardPaths to its test locations, so that paths looked up through it are not the
    // user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Rectangles are relative to each widget's parent. The sixth star of seat 6, for instance, is
    // at (76, 72) inside its seat panel, not inside the window.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("table area") << "groupBox" << "QGroupBox" << QRect(10, 25, 796, 704);
        QTest::newRow("seat 7 panel") << "playerSit_7" << "QGroupBox" << QRect(636, 261, 161, 87);
        QTest::newRow("seat 6 sixth star") << "label_star_6_6" << "QLabel" << QRect(76, 72, 16, 16);
        QTest::newRow("seat 8 first face") << "big_thumbnail8a" << "QLabel" << QRect(94, 11, 50, 70);
        QTest::newRow("seat 3 second face") << "big_thumbnail3b" << "QLabel" << QRect(16, 11, 50, 70);
        QTest::newRow("seat 9 sit button") << "sitButton9" << "QImageButton" << QRect(101, 34, 46, 46);
        QTest::newRow("seat 5 bet chips") << "textLabel_Set5" << "ChipLabel" << QRect(356, 356, 70, 40);
        QTest::newRow("board card 5") << "pixmapLabel_publicCard5" << "QLabel" << QRect(487, 219, 50, 70);
        QTest::newRow("fold button") << "pushButton_Fold" << "QPushButton" << QRect(0, 72, 125, 65);
        QTest::newRow("bet input") << "lineEdit_betValue" << "BetInputLineEdit" << QRect(138, 38, 73, 22);
        QTest::newRow("call-the-amount box") << "label_checkBox_cbb" << "QCheckBox" << QRect(200, 38, 110, 17);
        QTest::newRow("its backing") << "label_cbb" << "QLabel" << QRect(196, 36, 126, 20);
        QTest::newRow("chat view") << "textBrowser_Chat" << "QWebView" << QRect(0, 0, 382, 85);
        QTest::newRow("chat tab") << "pushButton_topChat" << "QPushButton" << QRect(2, -1, 97, 26);
        QTest::newRow("lobby button") << "pushButton_gotolobby" << "QPushButton" << QRect(0, 174, 201, 33);
        QTest::newRow("close") << "btn_close" << "QImageButton" << QRect(967, 1, 44, 17);
    }
    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, rect);
        Form form;
        QWidget *widget = form.window.findChild<QWidget *>(name);
        QVERIFY2(widget, qPrintable(name));
        // The search by QWidget accepts every widget class, so the class is checked apart; this
        // shows that custom ones such as ChipLabel were really created and not a plain base
        // widget.
        QCOMPARE(QString(widget->metaObject()->className()), className);
        QCOMPARE(widget->geometry(), rect);
    }

    void windowAndControls()
    {
        Form form;
        // Equal minimum and maximum sizes keep the window from being resized, which the fixed
        // pixel positions rely on.
        QCOMPARE(form.window.minimumSize(), QSize(1024, 738));
        QCOMPARE(form.window.maximumSize(), QSize(1024, 738));
        QCOMPARE(form.window.objectName(), QString("GameTableWindow"));
        QCOMPARE(form.ui.horizontalSlider_bet->minimum(), 0);
        QCOMPARE(form.ui.horizontalSlider_bet->maximum(), 99999);
        QCOMPARE(form.ui.horizontalSlider_bet->value(), 10);
        QCOMPARE(form.ui.horizontalSlider_bet->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form.ui.pushButton_CallCheck->text(), QString::fromUtf8("跟注\n\n"));
        QCOMPARE(form.ui.label_counter->text(), QString::fromUtf8("出牌时间\n\n15"));
        QVERIFY(form.ui.label_checkBox_wb->isChecked());
        QVERIFY(form.ui.pushButton_topChat->isChecked());
        QCOMPARE(form.ui.sitButton4->toolTip(), QString("click to sit"));
    }

    // From back to front: card backs and dealer buttons, then seat panels, then bet chips. Each
    // seat is compared with all nine panels, not just its own, so an overlap with a neighbour
    // keeps the same order.
    void stacking()
    {
        Form form;
        for (int seat = 1; seat <= 9; ++seat) {
            const int chips = StackIndex(form.tables.betChipLabels[seat]);
            for (int other = 1; other <= 9; ++other) {
                const int panel = StackIndex(form.tables.seatPanels[other]);
                QVERIFY(StackIndex(form.tables.cardBackLabels[seat][0]) < panel);
                QVERIFY(StackIndex(form.tables.dealerButtons[seat]) < panel);
                QVERIFY(chips > panel);
            }
            // The two backs overlap, so their order shows: in seat 7 the second is 4 pixels right
            // of and below the first, and only its edge looks out from behind.
            QVERIFY(StackIndex(form.tables.cardBackLabels[seat][0]) > StackIndex(form.tables.cardBackLabels[seat][1]));
            QVERIFY(StackIndex(form.tables.potChipLabels[seat]) > StackIndex(form.tables.boardCardLabels[0]));
        }
    }

    void seatTablesComplete()
    {
        Form form;
        for (int seat = 1; seat <= 9; ++seat) {
            QVERIFY(form.tables.infoLabels[seat] && form.tables.nameLabels[seat] && form.tables.dealerButtons[seat]);
            QVERIFY(form.tables.cashLabels[seat] && form.tables.foldLabels[seat] && form.tables.seatLabels[seat]);
            QVERIFY(form.tables.freeSeatLabels[seat] && form.tables.statusLabels[seat] && form.tables.potChipLabels[seat]);
            QVERIFY(form.tables.certificationLabels[seat] && form.tables.sitButtons[seat]);
            // isHidden reads the label's own state; isVisible would be false for everything here,
            // as the window is not shown.
            QVERIFY(form.tables.certificationLabels[seat]->isHidden() && form.tables.freeSeatLabels[seat]->isHidden());
            QCOMPARE(form.tables.cardBackLabels[seat].size(), 2);
            QVERIFY(form.tables.cardBackLabels[seat][1] && form.tables.cardFaceLabels[seat][1]);
            for (int star = 0; star < 6; ++star)
                QCOMPARE(form.tables.starLabels[seat][star]->parentWidget(), form.tables.seatPanels[seat]);
        }
        QCOMPARE(form.tables.cardBackRects[7][0], QRect(622, 302, 20, 27));
        QCOMPARE(form.tables.cardBackRects[7][1], QRect(626, 306, 20, 27));
        // This point is not the chip label's corner: the form places the label at (356, 356), the
        // table holds (356, 390).
        QCOMPARE(form.tables.betChipPoints[5], QPoint(356, 390));
        // Seats count from 1 and are used directly as indexes, so entry 0 belongs to no seat and
        // stays empty.
        QCOMPARE(form.tables.cardBackRects[0][0], QRect(0, 0, 0, 0));
    }

    // The capacity is a code, not a number of seats: 1 means nine seats, 2 six and 3 two, while 0
    // and 4 show none. Smaller tables keep the nine-seat numbering, so two players sit at 2 and 8.
    void seatsShown_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("none") << 0 << QList<int>();
        QTest::newRow("nine") << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("six") << 2 << QList<int>{1, 2, 4, 6, 8, 9};
        QTest::newRow("two") << 3 << QList<int>{2, 8};
        QTest::newRow("unknown") << 4 << QList<int>();
    }
    void seatsShown()
    {
        QFETCH(int, capacity);
        QFETCH(QList<int>, shown);
        Form form;
        TableSeatLayout layout(&form.window, form.tables);
        // Everything is hidden first, so whatever is visible afterwards was shown by
        // ShowPlayerSeats. Seat 0 is included and must be tolerated.
        for (int seat = 0; seat <= 9; ++seat)
            layout.ShowPlayerSeatDetail(seat, false);
        layout.ShowPlayerSeats(capacity);
        for (int seat = 1; seat <= 9; ++seat) {
            const bool visible = shown.contains(seat);
            QCOMPARE(form.tables.seatPanels[seat]->isVisibleTo(&form.window), visible);
            // Backs, dealer button and chips are siblings of the panel, not its children, so they
            // do not follow its visibility and are checked one by one.
            QCOMPARE(form.tables.cardBackLabels[seat][1]->isVisibleTo(&form.window), visible);
            QCOMPARE(form.tables.dealerButtons[seat]->isVisibleTo(&form.window), visible);
            QCOMPARE(form.tables.betChipLabels[seat]->isVisibleTo(&form.window), visible);
        }
    }

    // Seat 8 stands at the same place for two and for six seats, 82 pixels lower than at a table
    // of nine (229 against 147).
    void movedSeats_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("seat");
        QTest::addColumn<QPoint>("panel");
        QTest::addColumn<QRect>("secondCard");
        QTest::addColumn<QPoint>("betPoint");
        QTest::newRow("two, seat 2") << 3 << 2 << QPoint(1, 229) << QRect(161, 261, 20, 27) << QPoint(180, 261);
        QTest::newRow("two, seat 8") << 3 << 8 << QPoint(637, 229) << QRect(617, 260, 20, 27) << QPoint(616, 261);
        QTest::newRow("six, seat 4") << 2 << 4 << QPoint(147, 370) << QRect(234, 361, 20, 27) << QPoint(275, 334);
        QTest::newRow("six, seat 6") << 2 << 6 << QPoint(492, 370) << QRect(545, 361, 20, 27) << QPoint(529, 334);
        QTest::newRow("six, seat 8") << 2 << 8 << QPoint(637, 229) << QRect(617, 260, 20, 27) << QPoint(616, 261);
        QTest::newRow("nine, seat 8") << 1 << 8 << QPoint(636, 147) << QRect(621, 206, 20, 27) << QPoint(618, 213);
    }
    void movedSeats()
    {
        QFETCH(int, capacity);
        QFETCH(int, seat);
        QFETCH(QPoint, panel);
        QFETCH(QRect, secondCard);
        QFETCH(QPoint, betPoint);
        Form form;
        TableSeatLayout layout(&form.window, form.tables);
        layout.ShowPlayerSeats(capacity);
        QCOMPARE(form.tables.seatPanels[seat]->pos(), panel);
        // Read from the form's own tables: moving a seat must update the stored card and bet
        // positions along with the panel, or cards and chips would go to the old place.
        QCOMPARE(form.tables.cardBackRects[seat][1], secondCard);
        QCOMPARE(form.tables.betChipPoints[seat], betPoint);
    }

    void backgroundKeptForNullPicture()
    {
        Form form;
        TableSeatLayout layout(&form.window, form.tables);
        QPixmap red(20, 20);
        red.fill(Qt::red);
        layout.SetTableBackground(&red);
        // The cache key identifies the pixmap's data, so an equal key later means the very same
        // picture was kept, not a similar one set again.
        const qint64 key = form.ui.label_background->pixmap(Qt::ReturnByValue).cacheKey();
        QPixmap none;
        // A null pixmap and a null pointer are separate cases, and neither may clear the
        // background.
        layout.SetTableBackground(&none);
        layout.SetTableBackground(nullptr);
        QCOMPARE(form.ui.label_background->pixmap(Qt::ReturnByValue).cacheKey(), key);
    }
};

QTEST_MAIN(TestTableWindowForm)
#include "tst_tablewindowform.moc"
