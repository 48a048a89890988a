#include "ChipLabel.h"
#include "BetInputLineEdit.h"
#include "CommonInfoDialog.h"
#include "ConfigStore.h"
#include "FakeTableHost.h"
#include "Player.h"
#include "QImageButton.h"
#include "RecordingSoundPlayer.h"
#include "ResourcePaths.h"
#include "SoundPlayback.h"
#include "TableActionPanel.h"
#include "TableCardsView.h"
#include "TableChipsView.h"
#include "GameTableWindowVariant.h"
#include "TableLayout.h"
#include "TableSeatLayout.h"
#include "TableSeatTables.h"
#include "TableSeatsView.h"
#include "TexasPokerGameTable.h"
#include "WebPageUrls.h"
#include "ui_GameTableWindow.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <QGroupBox>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QtTest>

// The parts of the table window on its form, driven as the presenter drives
// them, against a fake table.
class TestTableSeams : public QObject
{
    Q_OBJECT
private:
    // A complete window for one test. Building one per test keeps blink states, pots and host
    // calls from leaking into the next test, and two can live side by side, as
    // eachWindowBlinksOnItsOwn needs.
    struct Table
    {
        QMainWindow window;
        Ui_GameTableWindow ui;
        TableSeatTables tables;
        FakeTableHost host;
        TableSeatLayout *layout;
        TableCardsView *cards;
        TableChipsView *chips;
        TableSeatsView *seats;
        TableActionPanel *panel;
        // The order matters: setupUi puts the form on the window before Fill is given that window,
        // and the layout, the views and the panel are built on the filled tables. The seats view
        // comes after the layout, cards and chips because it takes references to them. The game
        // table is set last, so a test can change its blind and limit type straight away.
        Table()
        {
            ui.setupUi(&window);
            tables.Fill(&window, GameTableWindowVariant::Texas());
            tables.InitCardGeometry();
            layout = new TableSeatLayout(&window, tables);
            layout->LoadTableImages();
            cards = new TableCardsView(tables, host, &window);
            chips = new TableChipsView(tables, host, &window);
            seats = new TableSeatsView(tables, host, *layout, *cards, *chips, &window);
            panel = new TableActionPanel(&window, &window, host, &window);
            host.table.reset(new TexasPokerGameTable);
        }
        // The layout is the one part freed by hand. The views and the panel are handed the window
        // when they are created, and the game table belongs to the smart pointer in the host.
        ~Table() { delete layout; }
        // isHidden reports whether a widget itself was hidden, whatever the state of its window.
        // That is why the tests can check labels on a window that was not shown, where isVisible
        // would be false throughout.
        bool Shown(QWidget *widget) { return !widget->isHidden(); }
    };
    // The balance is fixed at 1500, which is where the cash text in seatingAPlayer comes from. The
    // user name is not set here; avatarUrl adds it afterwards because it enters the hash.
    static boost::shared_ptr<Player> MakePlayer(qint64 id, const QString &nick, int thumbnail, int stars, int roles)
    {
        boost::shared_ptr<Player> player(new Player);
        player->SetPlayerId(id);
        player->SetUserNick(nick);
        player->SetBalance(1500);
        player->SetUserThumbnail(thumbnail);
        player->SetStarCount(stars);
        player->SetUserRoles(roles);
        return player;
    }
    static CardListPtr Cards(std::initializer_list<std::pair<int, int>> cards)
    {
        CardListPtr list(new CardList);
        for (const auto &card : cards)
            list->append(CardPtr(new Card(card.first, card.second)));
        return list;
    }
    // The player set by SetSoundPlayer is a plain pointer to this member, so cleanupTestCase takes
    // it back before the test object goes away.
    RecordingSoundPlayer m_sounds;

private slots:
    void initTestCase()
    {
        // Test mode moves the standard paths to separate test locations. It is switched on before
        // the configuration store is first touched, so the setting written below does not land
        // among the user's own settings.
        QStandardPaths::setTestModeEnabled(true);
        // The table images and sounds are looked up through this variable, so it has to be set
        // before the first Table loads its pictures.
        qputenv(kResourceDirectoryVariable, qgetenv("KARVEMO_PROGRAM_DIR"));
        // Avatars are asked of a port where nothing listens.
        ConfigStore::Instance().Set(WebPageUrls::SETTING_KEY, "http://127.0.0.1:9");
        SetSoundPlayer(&m_sounds);
    }
    void cleanupTestCase() { SetSoundPlayer(nullptr); }
    // Qt Test calls this before each test function and each data row, so a sound list checked in a
    // test holds sounds from that run alone.
    void init() { m_sounds.Clear(); }

    // An uploaded avatar lies under the first three pairs of digits of the
    // MD5 of "<player id>_<user name>": md5("42_") is a34f767d..., md5("42_ann")
    // is 628ef0ec...
    void avatarUrl_data()
    {
        QTest::addColumn<int>("thumbnail");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<QString>("url");
        // A thumbnail number other than 0 names a stock picture directly: 7 gives 7.jpg, and the
        // player id and user name play no part. With 0 the path is built from the hash and the
        // file is named after the player id.
        QTest::newRow("stock") << 7 << "ann" << "http://127.0.0.1:9/images/thumbnail/7.jpg";
        // An empty user name still leaves the underscore in the hashed text. "42_" hashes to
        // a34f76..., which splits into a3/4f/76.
        QTest::newRow("uploaded, no user name") << 0 << "" << "http://127.0.0.1:9/images/thumbnail/a3/4f/76/42.jpg";
        QTest::newRow("uploaded") << 0 << "ann" << "http://127.0.0.1:9/images/thumbnail/62/8e/f0/42.jpg";
    }
    void avatarUrl()
    {
        QFETCH(int, thumbnail);
        QFETCH(QString, userName);
        QFETCH(QString, url);
        // The nick "x" appears in none of the expected addresses; the hash takes the user name set
        // on the next line.
        const boost::shared_ptr<Player> player = MakePlayer(42, "x", thumbnail, 0, 0);
        player->SetUserName(userName);
        QCOMPARE(TableSeatsView::AvatarUrl(*player), url);
    }

    void seatingAPlayer()
    {
        Table t;
        // The nick holds markup on purpose: the label must show the tags as typed, so its format
        // is checked to be plain text as well. The star count 103 stands for three stars, and the
        // roles value 3 brings up the certification label.
        t.seats->SetPlayer(4, MakePlayer(42, "<b>Ann</b>", 7, 103, 3));
        QCOMPARE(t.tables.nameLabels[4]->text(), QString("<b>Ann</b>"));
        QCOMPARE(t.tables.nameLabels[4]->textFormat(), Qt::PlainText);
        QCOMPARE(t.tables.cashLabels[4]->text(), QString("1500"));
        QVERIFY(t.tables.seatLabels[4]->isHidden());
        QVERIFY(!t.tables.certificationLabels[4]->isHidden());
        // With 103 the star labels 0, 1 and 2 carry a picture and 3, 4 and 5 are empty.
        for (int star = 0; star < 6; ++star)
            QCOMPARE(!t.tables.starLabels[4][star]->pixmap(Qt::ReturnByValue).isNull(), star < 3);
        const QString url = t.seats->GetAvatarUrl(4);
        QVERIFY(url.endsWith("/images/thumbnail/7.jpg"));
        // Stars outside the ranges keep what is shown.
        t.seats->SetPlayerStars(4, 107);
        // Had 107 been applied or had it cleared the row, the third star could have changed; it
        // still has its picture from 103.
        QVERIFY(!t.tables.starLabels[4][2]->pixmap(Qt::ReturnByValue).isNull());
        t.seats->RemovePlayer(4);
        QCOMPARE(t.seats->GetAvatarUrl(4), QString());
        QVERIFY(!t.tables.seatLabels[4]->isHidden());
        // Seats 0 and 10 lie just outside the seats 1 to 9 used in these tests. Nothing is checked
        // afterwards: the calls have to return without touching a label that does not exist.
        t.seats->SetPlayer(0, MakePlayer(1, "y", 1, 1, 0));
        t.seats->SetPlayer(10, MakePlayer(1, "y", 1, 1, 0));
    }

    void actionTexts()
    {
        Table t;
        for (int seat : {3, 5, 7}) {
            // Seating a player in the view and listing the seat at the host are separate steps.
            // The host's list has to agree, because ClearPlayerActions treats a seat missing from
            // it as free.
            t.seats->SetPlayer(seat, MakePlayer(seat, QString("p%1").arg(seat), 1, 0, 0));
            t.host.takenSeats << seat;
        }
        // An action text takes the place of the name in its seat, so the name label is hidden
        // while "Call" is shown.
        t.seats->SetCallPlayer(3);
        QCOMPARE(t.tables.statusLabels[3]->text(), QString("Call"));
        QVERIFY(t.tables.nameLabels[3]->isHidden());
        // The next action ends the previous one's display: when seat 5 folds, seat 3 gets its name
        // back and loses its status.
        t.seats->SetFoldPlayer(5);
        QVERIFY(!t.tables.nameLabels[3]->isHidden());
        QVERIFY(t.tables.statusLabels[3]->isHidden());
        QCOMPARE(t.tables.statusLabels[5]->text(), QString("Fold"));
        // Winners behave differently from ordinary actions. A second winner does not clear the
        // first, so a split pot shows both, and the "Fold" at seat 5 stays.
        t.seats->SetWinnerPlayer(3);
        t.seats->SetWinnerPlayer(7);
        QCOMPARE(t.tables.statusLabels[3]->text(), QString("Winner"));
        QCOMPARE(t.tables.statusLabels[7]->text(), QString("Winner"));
        QCOMPARE(t.tables.statusLabels[5]->text(), QString("Fold"));
        // One sound for the call and one for the fold, in that order; the two winners add none.
        QCOMPARE(m_sounds.Paths(), QStringList({GetBetSoundPath(), GetFoldSoundPath()}));
        // Seat 5 is taken and gets its name back. Seat 1 is free, so its seat label has to show
        // instead, without a status text over it.
        t.seats->ClearPlayerActions();
        QVERIFY(!t.tables.nameLabels[5]->isHidden());
        QVERIFY(!t.tables.seatLabels[1]->isHidden());
        QVERIFY(t.tables.statusLabels[1]->isHidden());
    }

    void myFoldDimsMyCards()
    {
        Table t;
        // The host must know my seat before the fold, since the dimming applies to my own cards.
        t.host.mySeat = 2;
        t.seats->SetFoldPlayer(2);
        QVERIFY(!t.tables.foldLabels[2]->pixmap(Qt::ReturnByValue).isNull());
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(t.tables.cardFaceLabels[2][0]->graphicsEffect());
        // The opacity reaches 0.8 over time, so the check waits for it. Resetting takes effect at
        // once, which is why a plain comparison is enough further down.
        QTRY_COMPARE(effect->opacity(), 0.8);
        t.cards->ResetThumbnailOpacity(2);
        QCOMPARE(effect->opacity(), 1.0);
    }

    void awayDisplay()
    {
        Table t;
        // A short interval of 50 ms keeps the test quick. It is set before the timer is renewed
        // and before a seat goes away, so that the away texts below run on it.
        t.seats->SetAwayDisplayInterval(50);
        t.seats->RenewAwayTimer();
        t.seats->SetPlayer(4, MakePlayer(4, "p4", 1, 0, 0));
        t.seats->SetPlayer(6, MakePlayer(6, "p6", 1, 0, 0));
        t.seats->SetPlayerAway(4);
        t.seats->SetPlayerAway(6);
        // Seat 6 acts while its away text is still up, which replaces "Away" with "Check". When
        // the away display runs out, it must restore seat 4 and leave seat 6 alone; clearing both
        // would wipe an action the players still need to see.
        t.seats->SetCheckPlayer(6);
        QCOMPARE(t.tables.statusLabels[4]->text(), QString("Away"));
        QTRY_VERIFY(t.tables.statusLabels[4]->isHidden());
        QVERIFY(!t.tables.nameLabels[4]->isHidden());
        QCOMPARE(t.tables.statusLabels[6]->text(), QString("Check"));
        QVERIFY(!t.tables.statusLabels[6]->isHidden());
    }

    void highlightBlinks()
    {
        Table t;
        // Copies of a pixmap share its cache key, so equal keys prove that a label shows the
        // layout's own picture. This is cheaper and stricter than comparing pixels, but it relies
        // on PanelPixmap handing out the same pixmap on repeated calls.
        const qint64 normal = t.layout->PanelPixmap(2, false).cacheKey();
        const qint64 highlight = t.layout->PanelPixmap(2, true).cacheKey();
        t.seats->UnHighlightPlayer(2);
        QList<qint64> seen;
        for (int i = 0; i < 4; ++i) {
            // Each call flips between the two pictures, so one call is one half of a blink. Four
            // calls give a pattern such as A, B, A, B, which the check below tests without fixing
            // which picture comes first.
            t.seats->HighlightPlayer(2);
            seen << t.tables.infoLabels[2]->pixmap(Qt::ReturnByValue).cacheKey();
        }
        QVERIFY(seen[0] != seen[1] && seen[0] == seen[2] && seen[1] == seen[3]);
        QVERIFY(QList<qint64>({normal, highlight}).contains(seen[0]));
        // Another seat must draw from its own pair of panel pictures, not from the pair of seat 2.
        t.seats->HighlightPlayer(7);
        QVERIFY(QList<qint64>({t.layout->PanelPixmap(7, false).cacheKey(), t.layout->PanelPixmap(7, true).cacheKey()})
                    .contains(t.tables.infoLabels[7]->pixmap(Qt::ReturnByValue).cacheKey()));
    }

    void dealerPucks()
    {
        Table t;
        t.seats->SetDealer(5);
        // Naming a new dealer does not take the puck from the old one: seat 5 keeps its picture.
        t.seats->SetDealer(7);
        QVERIFY(!t.tables.dealerButtons[5]->pixmap(Qt::ReturnByValue).isNull());
        // Clearing removes the puck at the latest dealer seat, 7, and leaves the one at 5. A
        // caller that moves the puck therefore has to clear before it sets the next seat.
        t.seats->ClearDealer();
        QVERIFY(t.tables.dealerButtons[7]->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!t.tables.dealerButtons[5]->pixmap(Qt::ReturnByValue).isNull());
        // Seat 0 is ignored, and clearing the puck did not forget the seat either, so the dealer
        // seat is still 7.
        t.seats->SetDealer(0);
        QCOMPARE(t.seats->GetDealerSeat(), 7);
    }

    void blinds()
    {
        Table t;
        // Seat 0 is dropped before anything reaches the host; the call list below holds the blind
        // of seat 2 alone. That blind goes two ways, to the host's bet amount and to the chips in
        // front of the seat.
        t.seats->SetSmallBlind(0, 50);
        t.seats->SetSmallBlind(2, 50);
        QCOMPARE(t.host.calls, QStringList({"AddBetAmount 2 50"}));
        QCOMPARE(t.tables.betChipLabels[2]->Amount(), qint64(50));
    }

    void seatClicks_data()
    {
        QTest::addColumn<bool>("clickable");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("meAtTable");
        QTest::addColumn<bool>("opensBuyIn");
        QTest::newRow("before the snapshot") << false << false << false << false;
        QTest::newRow("free seat") << true << false << false << true;
        QTest::newRow("already seated") << true << false << true << false;
        QTest::newRow("taken seat") << true << true << false << false;
    }
    void seatClicks()
    {
        QFETCH(bool, clickable);
        QFETCH(bool, taken);
        QFETCH(bool, meAtTable);
        QFETCH(bool, opensBuyIn);
        Table t;
        QSignalSpy takeSeat(t.seats, &TableSeatsView::SignalTakeSeat);
        t.seats->SetSeatsClickable(clickable);
        if (taken)
            t.host.takenSeats << 3;
        t.host.meAtTable = meAtTable;
        // The round button and the text label of a seat are two ways to the same request, so one
        // click on each gives two signals, both carrying the seat number.
        t.tables.sitButtons[3]->click();
        t.tables.seatLabels[3]->click();
        QCOMPARE(takeSeat.count(), opensBuyIn ? 2 : 0);
        if (opensBuyIn)
            QCOMPARE(takeSeat.at(0).at(0).toInt(), 3);
    }

    // Cards go round by falling seat number, starting below the dealer and ending with the dealer.
    // With dealer 5 the seats run 4, 3, 2, 1, 9, 8, 7, 6, 5, so the hands at 2, 5 and 8 are served
    // as 2, 8, 5. With no dealer, 0, the round starts at 9.
    void dealOrder_data()
    {
        QTest::addColumn<int>("dealer");
        QTest::addColumn<QList<int>>("inHand");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("dealer 5") << 5 << QList<int>{2, 5, 8} << QList<int>{2, 8, 5};
        QTest::newRow("dealer 1") << 1 << QList<int>{1, 2, 9} << QList<int>{9, 2, 1};
        QTest::newRow("no dealer") << 0 << QList<int>{1, 4, 9} << QList<int>{9, 4, 1};
        QTest::newRow("nobody") << 3 << QList<int>{} << QList<int>{};
    }
    void dealOrder()
    {
        QFETCH(int, dealer);
        QFETCH(QList<int>, inHand);
        QFETCH(QList<int>, order);
        Table t;
        t.host.dealer = dealer;
        for (int seat : inHand)
            t.host.takenSeats << seat, t.host.inGameSeats << seat;
        t.host.takenSeats << 6; // seated, not in the hand
        // My seat is the first one in the hand, or 0 when nobody is in it, which makes the last
        // row also try private cards for no seat.
        const int me = inHand.value(0);
        t.host.mySeat = me;
        t.cards->SetPrivateCard(me, Cards({{1, 12}, {4, 1}}));
        // The sequence is examined before the event loop runs again, while the animations are in
        // place but have not finished.
        const QSequentialAnimationGroup &deal = t.cards->DealSequence();
        QCOMPARE(deal.animationCount(), 2 * order.size());
        for (int i = 0; i < deal.animationCount(); ++i) {
            auto *animation = qobject_cast<QPropertyAnimation *>(deal.animationAt(i));
            // Two rounds of one card per seat: the remainder picks the seat and the quotient the
            // card. With three seats, animation 4 is seat order[1] and card 1. With no seats the
            // loop does not run, so nothing is divided by zero.
            const int seat = order[i % order.size()];
            QCOMPARE(animation->targetObject(), t.tables.cardBackLabels[seat][i / order.size()]);
            QCOMPARE(animation->endValue().toRect(), t.tables.cardBackRects[seat][i / order.size()]);
        }
        // The dealing sound is requested once with a repeat count, one per card, instead of once
        // for each animation: three hands give 6.
        if (!order.isEmpty())
            QCOMPARE(m_sounds.Sounds().value(0).times, 2 * order.size());
        // The release comes once, at the end of the deal. The row without hands expects it too,
        // because the host would otherwise wait for an animation that does not exist.
        QTRY_COMPARE(t.host.unblocks, 1);
        // Once the deal is over, my card backs give way to the faces.
        if (me != 0) {
            QVERIFY(!t.tables.cardFaceLabels[me][0]->isHidden());
            QVERIFY(t.tables.cardBackLabels[me][0]->isHidden());
            QVERIFY(!t.tables.cardFaceLabels[me][1]->pixmap(Qt::ReturnByValue).isNull());
        }
    }

    void boardCards()
    {
        Table t;
        // Each street blocks the host until its cards lie on the board, so the next one is sent
        // only after the count has risen. The flop fills labels 0 to 2, the turn 3 and the river
        // 4.
        t.cards->SetFlopCards(Cards({{1, 2}, {2, 3}, {3, 4}}));
        QTRY_COMPARE(t.host.unblocks, 1);
        t.cards->SetTurnCards(Cards({{4, 5}}));
        QTRY_COMPARE(t.host.unblocks, 2);
        t.cards->SetRiverCards(Cards({{4, 6}}));
        QTRY_COMPARE(t.host.unblocks, 3);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(t.tables.boardCardLabels[i]->geometry(), TableLayout::BoardCardRects[i]);
            QVERIFY(!t.tables.boardCardLabels[i]->pixmap(Qt::ReturnByValue).isNull());
        }
        // Five cards but three sounds: one for each street.
        QCOMPARE(m_sounds.Paths().count(GetPublicCardSoundPath()), 3);
    }

    void winningCards()
    {
        Table t;
        // Raising is measured from the resting places, so board and hand cards are put there
        // first.
        t.cards->ResetPublicCardPositions();
        t.cards->ResetPlayerCardPositions();
        // Positions 0 to 4 are board cards, 5 and 6 the winner's two hand cards. A winning card
        // moves up by 10: board card 0 goes from 219 to 209, and the second hand card, position 6,
        // from 10 to 0. Board card 3 is not listed and stays.
        boost::shared_ptr<QList<int>> positions(new QList<int>({0, 1, 2, 5, 6}));
        t.cards->HighlightWinningCards(3, positions);
        QCOMPARE(t.tables.boardCardLabels[0]->y(), 209);
        QCOMPARE(t.tables.boardCardLabels[3]->y(), 219);
        QCOMPARE(t.tables.cardFaceLabels[3][1]->y(), 0);
        // A second winner raises his own hand card but leaves the board as the first winner set
        // it. Card 0 is not lifted again to 199, and card 3 stays at 219 although position 3 is in
        // this list.
        t.cards->HighlightWinningCards(7, boost::shared_ptr<QList<int>>(new QList<int>({0, 1, 2, 3, 5})));
        QCOMPARE(t.tables.boardCardLabels[0]->y(), 209);
        QCOMPARE(t.tables.boardCardLabels[3]->y(), 219);
        QCOMPARE(t.tables.cardFaceLabels[7][0]->y(), 0);
        // Four positions do not make a hand of five, so the call is ignored and the card stays at
        // 10.
        t.cards->HighlightWinningCards(4, boost::shared_ptr<QList<int>>(new QList<int>({0, 1, 2, 5})));
        QCOMPARE(t.tables.cardFaceLabels[4][0]->y(), 10);
        t.cards->ResetPublicCardPositions();
        QCOMPARE(t.tables.boardCardLabels[0]->pos(), QPoint(283, 219));
        QCOMPARE(t.tables.boardCardLabels[4]->pos(), QPoint(483, 219));
    }

    void betPlacement_data()
    {
        QTest::addColumn<int>("seat");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("seat 7 wide and tall") << 7 << QSize(80, 52) << QPoint(541, 290);
        QTest::newRow("seat 5 grows up") << 5 << QSize(60, 60) << QPoint(356, 330);
        QTest::newRow("seat 2 low") << 2 << QSize(30, 30) << QPoint(184, 213);
    }
    void betPlacement()
    {
        QFETCH(int, seat);
        QFETCH(QSize, size);
        QFETCH(QPoint, pos);
        Table t;
        // The place depends on the size of the chip stack as well as on the seat, so the label is
        // sized first. The expected points belong to these sizes and change with them.
        t.tables.betChipLabels[seat]->resize(size);
        t.chips->PlaceBetChipLabel(seat);
        QCOMPARE(t.tables.betChipLabels[seat]->pos(), pos);
    }

    void potRow()
    {
        Table t;
        // Without a side pot the main stack stands with its left edge at 374 and its foot on 305.
        // The last argument, false, skips the fade, so positions can be read at once.
        t.chips->SetPotAmount(500, boost::shared_ptr<QList<qint64>>(), false);
        ChipLabel *main = t.tables.potChipLabels[1];
        QCOMPARE(main->pos(), QPoint(374, 305 - main->height()));
        t.chips->SetPotAmount(500, boost::shared_ptr<QList<qint64>>(new QList<qint64>({200, 30})), false);
        ChipLabel *side1 = t.tables.potChipLabels[2];
        ChipLabel *side2 = t.tables.potChipLabels[3];
        // Side pots push the row left by half the width of each one plus its gap of 6. Side stacks
        // 40 and 30 wide give x = 374 - 23 - 18 = 333. The main stack also moves up by 10. The
        // halves are rounded separately, so joining them into one division can shift the row by a
        // pixel.
        const int x = 374 - (side1->width() + 6) / 2 - (side2->width() + 6) / 2;
        QCOMPARE(main->pos(), QPoint(x, 305 - main->height() - 10));
        QCOMPARE(side1->pos(), QPoint(x + main->width() + 6, 305 - side1->height()));
        QCOMPARE(side2->pos(), QPoint(side1->x() + side1->width() + 6, 305 - side2->height()));
        t.chips->SetPotAmount(1234567);
        QCOMPARE(t.tables.potAmountLabel->text(), QString("1234567"));
    }

    void collectAndPayOut()
    {
        Table t;
        QSignalSpy collected(t.chips, &TableChipsView::SignalBetsCollected);
        QSignalSpy arrived(t.chips, &TableChipsView::SignalWinningsArrived);
        t.host.takenSeats << 2 << 8;
        t.chips->UpdateBetAmount(2, 100);
        t.chips->UpdateBetAmount(8, 100);
        // The bets of both seats travel together: one release and one signal, after which the
        // stacks in front of the seats are empty.
        t.chips->StartCollectChipAnimation();
        QTRY_COMPARE(t.host.unblocks, 1);
        QCOMPARE(collected.count(), 1);
        QCOMPARE(t.tables.betChipLabels[2]->Amount(), qint64(0));
        // The fake host does not add up the collected bets, so the pot is filled by hand. Pot 0 at
        // the host is the main pot and appears in chip label 1; the side pots follow with the same
        // shift of one.
        t.host.pots[0] = 1000;
        // The arguments are the seat, the amount won, the winner's new balance and the pot. The
        // pot label drops at once, 1000 - 600 = 400, before the chips arrive; the balance is
        // passed on by the signal on arrival.
        t.chips->DispatchChipsToWinner(2, 600, 2100, 0);
        QCOMPARE(t.tables.potChipLabels[1]->Amount(), qint64(400));
        QTRY_COMPARE(t.host.unblocks, 2);
        t.chips->DispatchChipsToWinner(8, 400, 900, 0);
        QCOMPARE(t.tables.potChipLabels[1]->Amount(), qint64(0));
        QCOMPARE(t.host.pots[0], qint64(0));
        QTRY_COMPARE(t.host.unblocks, 3);
        QCOMPARE(arrived.count(), 2);
        QCOMPARE(arrived.at(1).at(0).toInt(), 8);
        QCOMPARE(arrived.at(1).at(1).toLongLong(), qint64(900));
        // Pot -1 names no pot. The chips are still sent and the host must still be released, or it
        // would stay blocked.
        t.chips->DispatchChipsToWinner(8, 10, 910, -1);
        QTRY_COMPARE(t.host.unblocks, 4);
    }

    void betAndRaise()
    {
        Table t;
        t.host.table->SetBetHigh(20);
        t.host.table->SetGameLimitType(2);
        t.host.minimumBet = 20;
        t.host.maximumBet = 500;
        QSlider *slider = t.ui.horizontalSlider_bet;
        QPushButton *button = t.ui.pushButton_BetRaise;
        // The limits are read when the button is enabled, so they are set on the host before this
        // call.
        t.panel->EnableBetButton();
        // The slider starts at the minimum and steps by one chip over a range
        // this small; a page is the big blind.
        QCOMPARE(slider->value(), slider->minimum());
        QCOMPARE(slider->maximum() - slider->minimum(), 480);
        QCOMPARE(slider->pageStep(), 20);
        QCOMPARE(t.ui.lineEdit_betValue->text(), QString("20"));
        QCOMPARE(button->text(), QString("Bet\n\n20"));
        slider->setValue(slider->maximum());
        QCOMPARE(t.ui.lineEdit_betValue->text(), QString("500"));
        QCOMPARE(button->text(), QString("Bet\n\n500"));
        // The slider counts from the minimum bet: 30 steps above its start is 20 + 30 = 50.
        slider->setValue(slider->minimum() + 30);
        QCOMPARE(button->text(), QString("Bet\n\n50"));
        button->click();
        t.host.minimumRaise = 40;
        t.host.myBet = 20;
        t.host.maximumRaise = 1000;
        // The text and the sent amount differ for a raise. The text says what my bet becomes, 40 +
        // 20 = 60, while the host receives the raise alone, 40. At the top the same holds for 1020
        // and 1000.
        t.panel->EnableRaiseButton(false);
        QCOMPARE(slider->value(), slider->minimum());
        QCOMPARE(t.ui.lineEdit_betValue->text(), QString("60"));
        QCOMPARE(button->text(), QString("Raise to\n\n60"));
        button->click();
        // Pressing the button does not end the offer in the panel: the slider still moves and a
        // second raise goes out without another enabling call.
        slider->setValue(slider->maximum());
        QCOMPARE(button->text(), QString("Raise to\n\n1020"));
        button->click();
        // A ceiling below the minimum raise: nothing can be raised.
        t.host.maximumRaise = 10;
        t.panel->EnableRaiseButton(false);
        QVERIFY(!slider->isEnabled());
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->text(), QString("Raise to\n\n"));
        QCOMPARE(t.ui.lineEdit_betValue->text(), QString("10"));
        QTest::mouseClick(button, Qt::LeftButton);
        // With true the raise button means all-in. It works despite the low ceiling and reaches
        // the host as "Call 1", not as a raise. The press on the disabled button before it left no
        // entry in the list.
        t.panel->EnableRaiseButton(true);
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(t.host.calls, QStringList({"Bet 50", "Raise 40", "Raise 1000", "Call 1"}));
    }

    // The slider holds an int, while amounts have 64 bits. A range of 5000000000 - 20 does not fit
    // one step per chip, so positions have to be scaled, and the last position must still give the
    // exact maximum rather than a rounded neighbour.
    void amountsBeyond32Bits_data()
    {
        QTest::addColumn<bool>("bet");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<qint64>("myBet");
        QTest::addColumn<bool>("toTheEnd");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("sent");
        QTest::newRow("bet, slider at its end") << true << qint64(20) << qint64(5000000000) << qint64(0) << true
                                                << "Bet\n\n5000000000" << "Bet 5000000000";
        QTest::newRow("raise from a minimum of three billion")
            << false << qint64(3000000000) << qint64(10000000000) << qint64(0) << false
            << "Raise to\n\n3000000000" << "Raise 3000000000";
        // The text adds my bet, 6000000000 + 1000000000 = 7000000000, and the sent raise leaves it
        // out.
        QTest::newRow("raise to the end over my bet")
            << false << qint64(3000000000) << qint64(6000000000) << qint64(1000000000) << true
            << "Raise to\n\n7000000000" << "Raise 6000000000";
        QTest::newRow("the largest amounts") << true << qint64(1) << std::numeric_limits<qint64>::max() << qint64(0)
                                             << true << "Bet\n\n9223372036854775807" << "Bet 9223372036854775807";
        // Raised to past 64 bits: no raise is offered, and none is sent.
        QTest::newRow("raise over my bet of 2^63 - 1")
            << false << qint64(40) << qint64(1000) << std::numeric_limits<qint64>::max() << true << "Raise to\n\n"
            << "";
    }
    void amountsBeyond32Bits()
    {
        QFETCH(bool, bet);
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(qint64, myBet);
        QFETCH(bool, toTheEnd);
        QFETCH(QString, caption);
        QFETCH(QString, sent);
        Table t;
        t.host.table->SetBetHigh(20);
        t.host.myBet = myBet;
        if (bet) {
            t.host.minimumBet = minimum;
            t.host.maximumBet = maximum;
            t.panel->EnableBetButton();
        } else {
            t.host.minimumRaise = minimum;
            t.host.maximumRaise = maximum;
            t.panel->EnableRaiseButton(false);
        }
        QSlider *slider = t.ui.horizontalSlider_bet;
        // An empty expected call marks the row where nothing may be offered: 40 on top of 2^63 - 1
        // would overflow. Slider and button must then be disabled and a press must reach nobody.
        const bool offered = !sent.isEmpty();
        QCOMPARE(slider->isEnabled(), offered);
        QCOMPARE(t.ui.pushButton_BetRaise->isEnabled(), offered);
        if (toTheEnd)
            slider->setValue(slider->maximum());
        QCOMPARE(t.ui.pushButton_BetRaise->text(), caption);
        // The box shows the number alone, which is the part of the button text after its last line
        // break.
        if (offered)
            QCOMPARE(t.ui.lineEdit_betValue->text(), caption.mid(caption.lastIndexOf('\n') + 1));
        QTest::mouseClick(t.ui.pushButton_BetRaise, Qt::LeftButton);
        QCOMPARE(t.host.calls, offered ? QStringList({sent}) : QStringList());
    }

    void typedAmounts_data()
    {
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<qint64>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("amount");
        QTest::newRow("within the range") << qint64(20) << qint64(980) << "100" << qint64(100);
        // The first digit, 5, is below the minimum of 40. If the box were corrected at that
        // moment, the player could not go on to type 55.
        QTest::newRow("first digit below the minimum") << qint64(40) << qint64(70) << "55" << qint64(55);
        QTest::newRow("the maximum") << qint64(20) << qint64(980) << "980" << qint64(980);
        QTest::newRow("above the maximum") << qint64(20) << qint64(980) << "5000" << qint64(980);
        QTest::newRow("below the minimum") << qint64(20) << qint64(980) << "5" << qint64(20);
        // The backspace is sent as a key press and leaves the box empty, which falls back to the
        // minimum.
        QTest::newRow("typed and erased") << qint64(20) << qint64(980) << "5\b" << qint64(20);
        QTest::newRow("eighteen nines") << qint64(20) << qint64(980) << "999999999999999999" << qint64(980);
        // The range is wider than an int, so the slider cannot hold this amount step by step. The
        // typed number must be kept apart from the slider position, or it would be rounded.
        QTest::newRow("a wide range") << qint64(20) << qint64(5000000000) << "123456789" << qint64(123456789);
        QTest::newRow("beyond 32 bits") << qint64(20) << qint64(5000000000) << "4000000001" << qint64(4000000001);
    }
    void typedAmounts()
    {
        QFETCH(qint64, minimum);
        QFETCH(qint64, maximum);
        QFETCH(QString, typed);
        QFETCH(qint64, amount);
        Table t;
        t.host.table->SetBetHigh(20);
        t.host.minimumBet = minimum;
        t.host.maximumBet = maximum;
        t.panel->EnableBetButton();
        QSlider *slider = t.ui.horizontalSlider_bet;
        BetInputLineEdit *box = t.ui.lineEdit_betValue;
        // Starting in the middle makes sure that the typing moves the slider: with 20 to 980 it
        // stands at 480, an amount of 500, which no row expects.
        slider->setValue(slider->maximum() / 2);
        // The box empties itself when the player clicks into it.
        box->clear();
        QTest::keyClicks(box, typed);
        // While typing, the box keeps exactly what was typed, even out of range, and the button
        // already shows the amount brought into range. The pattern removes a character together
        // with the backspace that erased it.
        QCOMPARE(box->text(), QString(typed).remove(QRegularExpression(".\\x08")));
        QCOMPARE(t.ui.pushButton_BetRaise->text(), "Bet\n\n" + QString::number(amount));
        // One step per chip holds while the range fits the slider, and there the position is the
        // distance from the minimum: 100 with a minimum of 20 gives 80. Wider ranges are scaled
        // and are left out of this check.
        if (maximum - minimum <= slider->maximum())
            QCOMPARE(qint64(slider->value()), amount - minimum);
        // The spy is attached after the typing, so it counts the notices caused by the button and
        // by Enter.
        QSignalSpy notices(t.panel, &TableActionPanel::SignalNotice);
        t.ui.pushButton_BetRaise->click();
        QCOMPARE(box->text(), QString::number(amount));
        QCOMPARE(t.ui.pushButton_BetRaise->text(), "Bet\n\n" + QString::number(amount));
        // A typed amount outside the range is not sent: the box shows its
        // limit, a notice names the range, and the next press sends it.
        const QString typedAmount = QString(typed).remove(QRegularExpression(".\x08"));
        // Erased input counts as outside too, since empty text differs from the minimum that
        // replaces it. So "5" followed by a backspace needs two presses, like 5000.
        const bool outside = typedAmount != QString::number(amount);
        QCOMPARE(notices.count(), outside ? 1 : 0);
        if (outside) {
            QCOMPARE(notices.first().first().toString(), QString("The amount can be from %1 to %2; it is now %3.")
                                                             .arg(minimum).arg(maximum).arg(amount));
            QCOMPARE(t.host.calls, QStringList());
            t.ui.pushButton_BetRaise->click();
            QCOMPARE(notices.count(), 1);
        }
        QCOMPARE(t.host.calls, QStringList({"Bet " + QString::number(amount)}));
        // Enter in the box shows the amount the button sends as well.
        box->clear();
        // The typed 1 is below the minimum in each row, so Enter raises it to the minimum and adds
        // one more notice.
        QTest::keyClicks(box, "1");
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->text(), QString::number(qMax<qint64>(1, minimum)));
        QCOMPARE(notices.count(), (outside ? 1 : 0) + (minimum > 1 ? 1 : 0));
    }

    void foldQuestionEndsWithTheTurn_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("check sent") << "check";
        QTest::newRow("bet sent") << "bet";
        QTest::newRow("an action announced") << "announced";
        QTest::newRow("another player's turn") << "other";
    }
    void foldQuestionEndsWithTheTurn()
    {
        QFETCH(QString, end);
        Table t;
        t.window.show();
        t.host.minimumBet = 20;
        t.host.maximumBet = 500;
        t.panel->EnableFoldButton();
        // Folding asks a question because a check is possible; without this call the fold would be
        // sent directly and there would be no dialog to test.
        t.panel->EnableCheckButton();
        t.panel->EnableBetButton();
        t.ui.pushButton_Fold->click();
        CommonInfoDialog *question = t.panel->GetFoldDialog();
        QVERIFY(question && question->isVisible());
        // Four ways for my turn to end while the question is open: two of my own actions, the
        // announcement of an action, and the buttons being hidden for another player.
        if (end == "check")
            t.ui.pushButton_CallCheck->click();
        else if (end == "bet")
            t.ui.pushButton_BetRaise->click();
        else if (end == "announced")
            t.panel->DisableActionButtons();
        else
            t.panel->ShowActionButtons(false);
        QVERIFY(!question->isVisible());
        // An answer that comes late folds nothing.
        emit question->SignalOKCancel(true);
        QVERIFY(!t.host.calls.contains("Fold"));
    }

    void wheelOverSlider()
    {
        Table t;
        t.host.maximumBet = 1000;
        t.panel->EnableBetButton();
        // An angle of 120 is one notch of an ordinary wheel. The event is delivered directly, so
        // the new slider value can be read on the line after it.
        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(t.ui.horizontalSlider_bet, &wheel);
        QCOMPARE(t.ui.horizontalSlider_bet->value(), 120);
    }

    void limitTableHidesTheSlider()
    {
        Table t;
        // Limit type 1 fixes the amount, so there is nothing to choose: slider and box disappear
        // and the button stays. betAndRaise uses type 2 and works with the slider.
        t.host.table->SetGameLimitType(1);
        t.window.show();
        t.panel->ShowActionButtons(true);
        t.panel->EnableBetButton();
        QVERIFY(t.ui.horizontalSlider_bet->isHidden());
        QVERIFY(t.ui.lineEdit_betValue->isHidden());
        QVERIFY(!t.ui.pushButton_BetRaise->isHidden());
    }

    void callCheckFold()
    {
        Table t;
        t.host.myCall = 30;
        t.panel->EnableFoldButton();
        t.panel->EnableCallButton(false);
        QCOMPARE(t.ui.pushButton_CallCheck->text(), QString("call\n\n(30)"));
        t.ui.pushButton_CallCheck->click();
        QCOMPARE(t.ui.pushButton_CallCheck->text(), QString("Call\n\n"));
        t.panel->EnableCallButton(true);
        QCOMPARE(t.ui.pushButton_CallCheck->text(), QString("call\n\n(AllIn)"));
        // No check has been offered yet, so this fold goes out without a question.
        t.ui.pushButton_Fold->click();
        t.panel->EnableCheckButton();
        t.ui.pushButton_CallCheck->click();
        // With a check possible, folding asks first.
        t.ui.pushButton_Fold->click();
        QVERIFY(t.panel->GetFoldDialog());
        // Declining leaves the fold unsent and the button usable, so the next press asks again.
        // The dialog is fetched anew each time instead of keeping a pointer from the first
        // question.
        emit t.panel->GetFoldDialog()->SignalOKCancel(false);
        t.ui.pushButton_Fold->click();
        emit t.panel->GetFoldDialog()->SignalOKCancel(true);
        QCOMPARE(t.host.calls, QStringList({"Call 0", "Fold", "Check", "Fold"}));
    }

    void counter()
    {
        Table t;
        // The alert starts below 10: this number is silent and 9 sounds.
        t.panel->SetCounterNumber(10);
        QVERIFY(m_sounds.Paths().isEmpty());
        t.panel->SetCounterNumber(9);
        QCOMPARE(m_sounds.Paths(), QStringList({GetTimeAlertSoundPath()}));
        QCOMPARE(t.ui.label_counter->text(), QString("Time\n\n9"));
    }

    void autoActionsOneAtATime()
    {
        Table t;
        t.panel->ShowAutoCheckFold(true, true, true);
        QVERIFY(t.panel->IsAutoCheckFoldChecked());
        // The automatic actions exclude each other: ticking one unticks the other, so two prepared
        // actions cannot both fire on my turn.
        t.ui.label_checkBox_ca->setChecked(true);
        QVERIFY(!t.panel->IsAutoCheckFoldChecked());
        QVERIFY(t.panel->IsAutoCallAnyChecked());
        t.panel->ShowAutoCallBB(true, 40, true, false);
        QVERIFY(!t.panel->IsAutoCallBBChecked());
        QCOMPARE(t.ui.label_checkBox_cbb->text(), QString("Call 40"));
        // A reset unticks and hides. The box and its separate label have to go together, or a
        // label would be left standing alone.
        t.panel->ResetAutoActions();
        QVERIFY(!t.panel->IsAutoCallAnyChecked());
        QVERIFY(t.ui.label_checkBox_ca->isHidden() && t.ui.label_ca->isHidden());
    }

    void sitOutAndWait()
    {
        Table t;
        t.panel->SetSitOutNextHand(true);
        // Asking a second time for a state that already holds sends nothing: the list has a single
        // "TempAway".
        t.panel->SetSitOutNextHand(true);
        t.ui.label_iamback->click();
        t.ui.label_checkBox_wb->setChecked(false);
        // Ticking the box from code reaches the host just as a click does, which gives "Wait 1"
        // after the "Wait 0" of the line before.
        t.panel->ShowWaitForBlind(true);
        QCOMPARE(t.host.calls, QStringList({"TempAway", "BackToGame", "Wait 0", "Wait 1"}));
    }

    void eachWindowBlinksOnItsOwn()
    {
        Table first;
        Table second;
        const qint64 normal = first.layout->PanelPixmap(2, false).cacheKey();
        const qint64 highlight = first.layout->PanelPixmap(2, true).cacheKey();
        QList<qint64> firstSeen, secondSeen;
        for (int i = 0; i < 4; ++i) {
            first.seats->HighlightPlayer(2);
            // The calls are interleaved on purpose. With one blink state for both windows, the
            // first would receive the highlight each time and the second the normal picture. The
            // keys come from the first layout and must match in the second window too, so the two
            // share the pictures.
            second.seats->HighlightPlayer(2);
            firstSeen << first.tables.infoLabels[2]->pixmap(Qt::ReturnByValue).cacheKey();
            secondSeen << second.tables.infoLabels[2]->pixmap(Qt::ReturnByValue).cacheKey();
        }
        const QList<qint64> blinking{highlight, normal, highlight, normal};
        QCOMPARE(firstSeen, blinking);
        QCOMPARE(secondSeen, blinking);
    }

    void lateAvatarForAnEmptiedSeat_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::newRow("player left") << "removed";
        QTest::newRow("free seats reset") << "reset";
        QTest::newRow("still seated") << "";
    }
    void lateAvatarForAnEmptiedSeat()
    {
        QFETCH(QString, emptied);
        Table t;
        t.seats->SetPlayer(4, MakePlayer(42, "Ann", 7, 0, 0));
        t.host.takenSeats << 4;
        if (emptied == "removed") {
            // The host still lists seat 4 as taken in this case, so the view has to notice from
            // its own record of the seat that the player has gone.
            t.seats->ClearPlayerSeat(4);
            t.seats->RemovePlayer(4);
        } else if (emptied == "reset") {
            // The host's list is emptied first, because the reset frees the seats that the host no
            // longer counts as taken.
            t.host.takenSeats.clear();
            t.seats->ResetEmptySeats();
        }
        QPixmap late(46, 46);
        late.fill(Qt::magenta);
        // The finished download is handed in directly, without a network. It must be dropped for
        // an emptied seat, or the former player's face would cover the button for sitting down.
        t.seats->OnImageDownloaded(4, boost::shared_ptr<QPixmap>(new QPixmap(late)));
        // Both pictures are brought to the same format before comparing, since images of different
        // formats are unequal even if they look alike.
        const QImage shown = t.tables.sitButtons[4]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage free = QPixmap(GetSitButtonNormalImagePath()).toImage().convertToFormat(QImage::Format_RGB32);
        if (emptied.isEmpty())
            QCOMPARE(shown, late.toImage().convertToFormat(QImage::Format_RGB32));
        else
            QCOMPARE(shown, free);
    }

    void seatedWithoutAPicture()
    {
        Table t;
        // Nothing answers at the web host: the player's picture never comes.
        t.seats->SetPlayer(4, MakePlayer(42, "Ann", 7, 0, 0));
        const QImage shown = t.tables.sitButtons[4]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The expected picture is scaled with the same size and smoothing as the shown one; other
        // options would change single pixels and fail the exact comparison.
        const QImage standIn = QPixmap(GetDefaultAvatarImagePath())
                                   .scaled(46, 46, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                   .toImage()
                                   .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, standIn);
        t.seats->RemovePlayer(4);
        QCOMPARE(t.tables.sitButtons[4]->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 QPixmap(GetSitButtonNormalImagePath()).toImage().convertToFormat(QImage::Format_RGB32));
    }

    void myFacesBeforeTheHeldLines()
    {
        Table t;
        t.host.takenSeats << 3 << 6;
        t.host.inGameSeats << 3 << 6;
        t.host.mySeat = 3;
        bool facesWhenRead = false;
        // The held lines hold a reset of the table.
        t.host.onUnblock = [&] {
            facesWhenRead = !t.tables.cardFaceLabels[3][0]->pixmap(Qt::ReturnByValue).isNull();
            t.cards->ClearCards();
        };
        t.cards->SetPrivateCard(3, Cards({{1, 12}, {4, 1}}));
        QTRY_COMPARE(t.host.unblocks, 1);
        QVERIFY(facesWhenRead);
        // The faces must be set before the release. If the view drew them afterwards, they would
        // come back on the cleared table and these two checks would fail.
        QVERIFY(t.tables.cardFaceLabels[3][0]->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(t.tables.cardFaceLabels[3][1]->pixmap(Qt::ReturnByValue).isNull());
    }

    void sidePotPaidOutStaysInTheRow()
    {
        Table t;
        t.host.pots[0] = 500;
        t.host.pots[1] = 200;
        t.host.pots[2] = 30;
        t.chips->SetPotAmount(500, boost::shared_ptr<QList<qint64>>(new QList<qint64>({200, 30})), false);
        ChipLabel *main = t.tables.potChipLabels[1];
        ChipLabel *side1 = t.tables.potChipLabels[2];
        ChipLabel *side2 = t.tables.potChipLabels[3];
        // The row stands as a row of the amounts left, wherever a stack was paid.
        auto inTheRow = [&] {
            const int x = 374 - (side1->width() + 6) / 2 - (side2->width() + 6) / 2;
            return main->pos() == QPoint(x, 305 - main->height() - 10)
                && side1->pos() == QPoint(x + main->width() + 6, 305 - side1->height())
                && side2->pos() == QPoint(side1->x() + side1->width() + 6, 305 - side2->height());
        };
        // Pot 1 is the first side pot and belongs to label 2: 200 - 100 = 100 is left both in the
        // label and at the host.
        t.chips->DispatchChipsToWinner(2, 100, 1600, 1);
        QCOMPARE(side1->Amount(), qint64(100));
        QCOMPARE(t.host.pots[1], qint64(100));
        QVERIFY(inTheRow());
        QTRY_COMPARE(t.host.unblocks, 1);
        // This empties the second side pot, yet the stack keeps its place in the row and the other
        // two amounts are untouched.
        t.chips->DispatchChipsToWinner(5, 30, 1030, 2);
        QCOMPARE(side2->Amount(), qint64(0));
        QCOMPARE(main->Amount(), qint64(500));
        QVERIFY(inTheRow());
        // There is no wait before this payout, so it may start while the chips of the previous one
        // are still moving. The row must hold even then, and with an empty main pot.
        t.chips->DispatchChipsToWinner(5, 500, 1530, 0);
        QCOMPARE(main->Amount(), qint64(0));
        QCOMPARE(side1->Amount(), qint64(100));
        QVERIFY(inTheRow());
    }

    void potUpdateDuringTheFadeIn()
    {
        Table t;
        ChipLabel *main = t.tables.potChipLabels[1];
        t.chips->SetPotAmount(100, boost::shared_ptr<QList<qint64>>(), true);
        // The row is laid out when the fade-out ends; the fade-in follows.
        QTRY_COMPARE(main->Amount(), qint64(100));
        // This update comes as soon as the first amount appears, while the fade-in is still
        // running. It must not be lost to the running animation, and the side pot has to arrive
        // with the main pot.
        t.chips->SetPotAmount(300, boost::shared_ptr<QList<qint64>>(new QList<qint64>({50})), true);
        QTRY_COMPARE(main->Amount(), qint64(300));
        QCOMPARE(t.tables.potChipLabels[2]->Amount(), qint64(50));
    }
};

// Supplies a main with a QApplication, which the widgets here need. The moc file is included below
// it because the test class, with its Q_OBJECT macro, is declared in this source file and not in a
// header.
QTEST_MAIN(TestTableSeams)
#include "tst_tableseams.moc"
