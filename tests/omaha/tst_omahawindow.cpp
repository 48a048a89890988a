// The Omaha table window: its own form on the table window's parts, four
// hole cards per seat with the Omaha places, the winning cards numbered from
// the hole cards, the buy-in dialog's game, and cards dealt over the test
// peer through the Omaha presenter.

#include "MoneyEditWindow.h"
#include "OmahaGameTableWindow.h"
#include "OmahaTableLayout.h"
#include "ResourcePaths.h"
#include "TableTestSupport.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QTranslator>
#include <QtTest>

using namespace TableTest;

namespace {
// Makes cards of one colour with rising numbers: Hand(1, 2, 4) is 1:2, 1:3, 1:4, 1:5. A count of
// zero gives an empty list and not a null pointer.
CardListPtr Hand(int colour, int from, int count)
{
    CardListPtr cards(new CardList);
    for (int i = 0; i < count; ++i)
        cards->append(CardPtr(new Card(colour, from + i)));
    return cards;
}

// A pot-limit table of category 2, the one the Omaha presenter accepts. The capacity is a code and
// not a number of seats: in seatLayouts() 1 stands for nine seats, 2 for six and 3 for two.
GameTablePtr OmahaTable(quint16 port, int capacity = 1)
{
    boost::shared_ptr<TexasPokerGameTable> table = MakeTable(port, -1, 2);
    table->SetGameCapacity(capacity);
    table->SetGameLimitType(3);
    table->SetTableName(QStringLiteral("Omaha 10/20"));
    return table;
}

// Finds a child at any depth by object name and type. It returns null when the name is missing or
// belongs to a widget of another class, so a renamed widget in the form shows up here. A base
// class such as QWidget also finds derived widgets.
template <typename T> T *Widget(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}
}

// The tests act as the presenter does, through IGameTableView, and read the result from the child
// widgets by object name. The object names of the form are therefore part of what is tested.
class TestOmahaWindow : public QObject
{
    Q_OBJECT

private:
    TestWebServer m_web;

    // A window with a table but without a server, for tests that call the view directly. Setting
    // the table is what applies the seat layout for the capacity.
    static boost::shared_ptr<OmahaGameTableWindow> Window(int capacity = 1)
    {
        boost::shared_ptr<OmahaGameTableWindow> window = CreateOmahaGameTableWindow(nullptr, Qt::WindowFlags());
        // Nobody listens on port 9: the presenter's connection only retries.
        window->SetGameTable(OmahaTable(9, capacity));
        return window;
    }

private slots:
    void initTestCase()
    {
        SetUpWindowProcess(m_web);
    }

    // A sample of widgets from the different groups of the form. The geometry is relative to the
    // parent widget, which is why the card faces have small coordinates: they lie inside their
    // seat panel.
    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("left-hand seat panel") << "playerSit_5" << "QGroupBox" << QRect(318, 363, 157, 100);
        QTest::newRow("right-hand seat panel") << "playerSit_9" << "QGroupBox" << QRect(493, 36, 157, 100);
        QTest::newRow("fourth card back") << "pixmapLabel_card9d" << "QLabel" << QRect(532, 152, 20, 27);
        QTest::newRow("left-hand fourth face") << "big_thumbnail1d" << "QLabel" << QRect(84, 10, 50, 70);
        QTest::newRow("right-hand fourth face") << "big_thumbnail6d" << "QLabel" << QRect(76, 10, 50, 70);
        // The label is 101 wide and starts at 25, so it ends at 126, the same edge as the fourth
        // face on the right-hand side (76 + 50). A narrower one would leave the last card
        // uncovered.
        QTest::newRow("folded cards over four faces") << "label_fold_7" << "QLabel" << QRect(25, 10, 101, 70);
        QTest::newRow("sit button") << "sitButton3" << "QImageButton" << QRect(14, 47, 46, 46);
        QTest::newRow("winnings stack") << "label_potAmountChipWin" << "ChipLabel" << QRect(374, 261, 70, 40);
        QTest::newRow("first board card") << "pixmapLabel_publicCard1" << "QLabel" << QRect(279, 215, 50, 70);
        QTest::newRow("auto-action boxes") << "groupBox_checkboxes" << "QGroupBox" << QRect(430, 570, 341, 111);
        QTest::newRow("check box") << "label_checkBox_c" << "QCheckBox" << QRect(200, 37, 110, 17);
        QTest::newRow("action panel") << "groupBox_12" << "QGroupBox" << QRect(412, 581, 400, 145);
    }

    void form()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QRect, geometry);
        // No table is set here, so the widgets are still where the form puts them; a six-seat or
        // two-seat table would have moved some of them.
        boost::shared_ptr<OmahaGameTableWindow> window = CreateOmahaGameTableWindow(nullptr, Qt::WindowFlags());
        QWidget *widget = Widget<QWidget>(window.get(), name);
        QVERIFY(widget);
        // The class name is compared as text, which tells a derived label such as ChipLabel from a
        // plain QLabel; a cast would accept both.
        QCOMPARE(QString(widget->metaObject()->className()), className);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(window->objectName(), QString("OmahaGameTableWindow"));
        // Equal minimum and maximum sizes make the window a fixed 1024 by 738.
        QCOMPARE(window->minimumSize(), QSize(1024, 738));
        QCOMPARE(window->maximumSize(), QSize(1024, 738));
        QCOMPARE(window->windowTitle(), QString("MainWindow"));
    }

    void fourCardsPerSeatInTheForm()
    {
        QMainWindow form;
        // The form is set up on a plain main window, so the counts below cover what setupForm()
        // creates and nothing that the table window adds itself.
        OmahaGameTableWindowVariant().setupForm(&form);
        QMainWindow *window = &form;
        int backs = 0;
        int faces = 0;
        for (int seat = 1; seat <= 9; ++seat)
            for (QChar letter : QString("abcd")) {
                // A found widget adds 1 and a missing one 0; nine seats with the letters a to d
                // make 36 backs and 36 faces.
                backs += Widget<QLabel>(window, QString("pixmapLabel_card%1%2").arg(seat).arg(letter)) != nullptr;
                faces += Widget<QLabel>(window, QString("big_thumbnail%1%2").arg(seat).arg(letter)) != nullptr;
            }
        QCOMPARE(backs, 36);
        QCOMPARE(faces, 36);
        int plainLabels = 0;
        // findChildren() also returns classes derived from QLabel and labels without a name, and
        // the condition leaves both out. Adding a named plain label to the form, or removing one,
        // changes the total of 229.
        for (QLabel *label : window->findChildren<QLabel *>())
            plainLabels += QString(label->metaObject()->className()) == "QLabel" && !label->objectName().isEmpty();
        QCOMPARE(plainLabels, 229);
    }

    void fourHoleCardsShown()
    {
        boost::shared_ptr<OmahaGameTableWindow> window = Window();
        IGameTableView *view = window.get();
        view->ShowPlayerCards(5, Hand(1, 2, 4));
        for (QChar letter : QString("abcd")) {
            QLabel *face = Widget<QLabel>(window.get(), QString("big_thumbnail5%1").arg(letter));
            // isHidden() reports the widget's own state, so the check works even when the window
            // is not on the screen; isVisible() would also need every parent to be visible.
            QVERIFY(!face->isHidden());
            QVERIFY(!face->pixmap(Qt::ReturnByValue).isNull());
        }
    }

    // With fewer seats some panels move together with their cards, puck and bets, and the unused
    // seats are hidden. Seats 2 and 8 are the ones used at the two-seat table.
    void seatLayouts_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nine seats, seat 5") << 1 << "playerSit_5" << QPoint(318, 363) << true;
        QTest::newRow("six seats, seat 4 moved") << 2 << "playerSit_4" << QPoint(147, 360) << true;
        QTest::newRow("six seats, seat 4's fourth card") << 2 << "pixmapLabel_card4d" << QPoint(242, 369) << true;
        QTest::newRow("six seats, seat 6's puck") << 2 << "textLabel_Button6" << QPoint(494, 379) << true;
        // A hidden seat is tested for its position too: it has to stay where it was and not be
        // moved along with the seats in use.
        QTest::newRow("six seats, seat 3 stays away") << 2 << "playerSit_3" << QPoint(1, 238) << false;
        QTest::newRow("two seats, seat 2 moved") << 3 << "playerSit_2" << QPoint(1, 209) << true;
        QTest::newRow("two seats, seat 2's second card") << 3 << "pixmapLabel_card2b" << QPoint(161, 261) << true;
        QTest::newRow("two seats, seat 8's first card") << 3 << "pixmapLabel_card8a" << QPoint(613, 236) << true;
        QTest::newRow("two seats, seat 8's bets") << 3 << "textLabel_Set8" << QPoint(546, 261) << true;
        QTest::newRow("two seats, seat 4 stays away") << 3 << "playerSit_4" << QPoint(121, 351) << false;
    }

    void seatLayouts()
    {
        QFETCH(int, capacity);
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QFETCH(bool, shown);
        boost::shared_ptr<OmahaGameTableWindow> window = Window(capacity);
        QWidget *widget = Widget<QWidget>(window.get(), name);
        QVERIFY(widget);
        QCOMPARE(widget->pos(), position);
        QCOMPARE(!widget->isHidden(), shown);
    }

    void winningCardsCountTheHoleCardsFirst()
    {
        boost::shared_ptr<OmahaGameTableWindow> window = Window();
        IGameTableView *view = window.get();
        view->ShowPlayerCards(5, Hand(1, 2, 4));
        view->SetPublicCards(Hand(3, 8, 5));
        QList<int> ys;
        // The index in this list is the card's position in the winners' list, 0 to 3. The places
        // are noted before the highlight, because the raise is measured against them.
        const QStringList faces{"big_thumbnail5a", "big_thumbnail5b", "big_thumbnail5c", "big_thumbnail5d"};
        for (const QString &name : faces)
            ys << Widget<QLabel>(window.get(), name)->y();
        const QStringList board{"pixmapLabel_publicCard1", "pixmapLabel_publicCard2", "pixmapLabel_publicCard3",
                                "pixmapLabel_publicCard4", "pixmapLabel_publicCard5"};
        QList<int> boardYs;
        for (const QString &name : board)
            boardYs << Widget<QLabel>(window.get(), name)->y();
        // A winning card moves up by 10 pixels, that is to a smaller y. Positions 0 and 3 are the
        // faces a and d; 4, 5 and 8 are the board cards with index 0, 1 and 4, found by taking off
        // the four hole cards. Face b is not listed and must stay where it is.
        view->HighlightWinningCards(5, boost::shared_ptr<QList<int>>(new QList<int>{0, 3, 4, 5, 8}));
        QCOMPARE(Widget<QLabel>(window.get(), faces[0])->y(), ys[0] - 10);
        QCOMPARE(Widget<QLabel>(window.get(), faces[1])->y(), ys[1]);
        QCOMPARE(Widget<QLabel>(window.get(), faces[3])->y(), ys[3] - 10);
        // Positions 4 to 8 are the board's first to fifth card.
        const QList<int> raised{10, 10, 0, 0, 10};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(Widget<QLabel>(window.get(), board[i])->y(), boardYs[i] - raised[i]);
    }

    // The same window with and without the translation. Without it the source texts must appear,
    // so a text that is fixed in one language by mistake would fail one of the two rows.
    void captions_data()
    {
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sitTip");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("lobby");
        QTest::addColumn<QString>("fold");
        QTest::newRow("source texts") << false << "MainWindow" << "click to sit" << "Omaha" << "Go to game lobby"
                                      << "Fold";
        QTest::newRow("Chinese") << true << QString::fromUtf8("奥马哈牌桌") << QString::fromUtf8("点击入座")
                                 << QString::fromUtf8("奥马哈") << QString::fromUtf8("返回游戏大厅")
                                 << QString::fromUtf8("弃牌");
    }

    void captions()
    {
        QFETCH(bool, translated);
        QFETCH(QString, title);
        QFETCH(QString, sitTip);
        QFETCH(QString, game);
        QFETCH(QString, lobby);
        QFETCH(QString, fold);
        QTranslator translator;
        if (translated) {
            QVERIFY(translator.load("texaspoker_zh", qEnvironmentVariable("KARVEMO_PROGRAM_DIR")));
            // Installed before the window is made, so that the captions set while it is being
            // built are already translated.
            QCoreApplication::installTranslator(&translator);
        }
        boost::shared_ptr<OmahaGameTableWindow> window = CreateOmahaGameTableWindow(nullptr, Qt::WindowFlags());
        const QString shownTitle = window->windowTitle();
        window->SetGameTable(OmahaTable(9));
        // This call creates the buy-in dialog, so it has to come before GetBuyInDialog() is used.
        window->GetMoneyTaken(3, false, false, 0);
        const QString shownGame = window->GetBuyInDialog()->findChild<QLabel *>("label_gameType")->text();
        window->GetBuyInDialog()->ShowWithCounter(false, false);
        IGameTableView *view = window.get();
        // Seat 2 gets a player before the fold is shown; the text then stands in that seat's
        // status label.
        view->SetPlayer(2, PlayerPtr(new Player));
        view->SetFoldPlayer(2);
        const QString shownFold = Widget<QLabel>(window.get(), "label_PlayerStatus2")->text();
        // The title, the game and the fold text have been copied by now. The translator is removed
        // before the first comparison, since a failing QCOMPARE returns and would skip the
        // removal. The tool tip and the lobby caption are read afterwards and must still have the
        // language they were set in.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(shownTitle, title);
        QCOMPARE(Widget<QWidget>(window.get(), "sitButton1")->toolTip(), sitTip);
        // These two captions are the same in both rows, so their expected texts stand here and not
        // in the data.
        QCOMPARE(Widget<QPushButton>(window.get(), "pushButton_topChat")->text(), QString::fromUtf8("聊 天"));
        QCOMPARE(Widget<QPushButton>(window.get(), "pushButton_Fold")->text(), QString::fromUtf8("弃牌\n\nFOLD"));
        QCOMPARE(shownGame, game);
        // The texts of the window's parts are the Omaha window's too.
        QCOMPARE(Widget<QPushButton>(window.get(), "pushButton_gotolobby")->text(), lobby);
        QCOMPARE(shownFold, fold);
    }

    // The game name in the dialog must come from the Omaha variant. No translator is installed
    // here, so the source text is expected.
    void buyInNamesTheGame()
    {
        boost::shared_ptr<OmahaGameTableWindow> window = Window();
        window->GetMoneyTaken(3, false, false, 0);
        QVERIFY(window->GetBuyInDialog());
        QLabel *game = window->GetBuyInDialog()->findChild<QLabel *>("label_gameType");
        QVERIFY(game);
        QCOMPARE(game->text(), QString("Omaha"));
        window->GetBuyInDialog()->ShowWithCounter(false, false);
    }

    void dealtAndRaisedOverThePeer()
    {
        // The peer is declared before the window, so it is destroyed after it and the window has a
        // server until its own end.
        TestPeer peer;
        QVERIFY(peer.listen());
        boost::shared_ptr<OmahaGameTableWindow> window = CreateOmahaGameTableWindow(nullptr, Qt::WindowFlags());
        window->SetGameTable(OmahaTable(peer.port()));
        // The status request shows that the connection is up; the snapshot is sent after it, as
        // its answer.
        QVERIFY(peer.waitForCommand(20));
        peer.send(20, Snapshot({TableTest::Seat(3, MY_ID, 1000), TableTest::Seat(5, 1005, 980, {{"BET_AMOUNT", 20}})},
                               "Preflop", {{"GAME_LIMIT_TYPE", 3}, {"POT_AMOUNT", 30}}));
        // Seeing the 980 in seat 5 proves that the snapshot has been handled before the deal is
        // sent.
        QTRY_COMPARE(Widget<QLabel>(window.get(), "textLabel_Cash5")->text(), QString("980"));
        QVariantList cards;
        for (int i = 0; i < 4; ++i)
            cards << CardEntry(2, 10 + i);
        // The deal holds the connection; my turn is read once the deal's
        // animation has ended.
        peer.sendRaw(TestPeer::plainLine(11, {{"CARD_TYPE", 0}, {"CARDS", cards}})
                     + TestPeer::plainLine(7, {{"PLAYER_ID", MY_ID}, {"SEAT_NO", 3}, {"AVAILABLE_ACTIONS", QVariantList{2, 3, 5}},
                                               {"BALANCE", 1000}, {"BET_AMOUNT", 0}, {"CALL_AMOUNT", 20},
                                               {"RAISE_AMOUNT", 40}}));
        QLabel *myFirst = Widget<QLabel>(window.get(), "big_thumbnail3a");
        // The cards appear in the course of the animation, hence the waiting check with up to ten
        // seconds. Once my first face is shown with a picture, the other three are expected to be
        // there too.
        QTRY_VERIFY_WITH_TIMEOUT(!myFirst->pixmap(Qt::ReturnByValue).isNull() && !myFirst->isHidden(), 10000);
        for (QChar letter : QString("bcd")) {
            QLabel *face = Widget<QLabel>(window.get(), QString("big_thumbnail3%1").arg(letter));
            QVERIFY(!face->isHidden());
            QVERIFY(!face->pixmap(Qt::ReturnByValue).isNull());
        }
        // The other player's fourth card back, which shows that the deal covers four cards at
        // every seat in play and not just at mine.
        QVERIFY(!Widget<QLabel>(window.get(), "pixmapLabel_card5d")->isHidden());

        // Pot limit: the slider reaches twice the call plus the pot.
        QPushButton *raise = Widget<QPushButton>(window.get(), "pushButton_BetRaise");
        // The button is enabled when the turn message has been read, so this also waits for the
        // end of the hold.
        QTRY_VERIFY_WITH_TIMEOUT(!raise->isHidden() && raise->isEnabled(), 5000);
        QSlider *slider = Widget<QSlider>(window.get(), "horizontalSlider_bet");
        QLineEdit *box = Widget<QLineEdit>(window.get(), "lineEdit_betValue");
        // The slider starts at the minimum raise, and the text box shows it as 40, the
        // RAISE_AMOUNT of the message.
        QCOMPARE(slider->value(), slider->minimum());
        QCOMPARE(box->text(), QString("40"));
        // The maximum is 2 * 20 + 30 = 70, well below my 1000 chips. Moving the slider must update
        // both the box and the caption of the button, and the click must send the same 70.
        slider->setValue(slider->maximum());
        QCOMPARE(box->text(), QString("70"));
        QCOMPARE(raise->text(), QString("Raise to\n\n70"));
        QTest::mouseClick(raise, Qt::LeftButton);
        QVERIFY(peer.waitForCommand(16, 2000));
        QCOMPARE(peer.received(16).first().body.value("RAISE_AMOUNT").toLongLong(), 70LL);
    }
};

// With the widgets module in use this creates a QApplication, which the windows need. The moc file
// is included after the class because the class is defined in a .cpp file.
QTEST_MAIN(TestOmahaWindow)
#include "tst_omahawindow.moc"
