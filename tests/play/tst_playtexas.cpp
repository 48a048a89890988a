// Playing Texas hold'em through the real table window against the real
// stand-in: buying in, then hands with a call, a check, a bet typed in the
// bet box, a raise typed and one by the slider, a fold with its question,
// all in, a bust and a refill. After each hand the table is looked at as
// the player sees it.
#include "CommonInfoDialog.h"
#include "MoneyEditWindow.h"
#include "PlayBench.h"
#include "StandinCards.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

// A check that failed in a helper ends the test function too.
#define STEP(call) do { call; if (QTest::currentTestFailed()) return; } while (false)

namespace
{
StandinCards Cards(const char *text) { return StandinCardText::ParseList(QString::fromLatin1(text)); }

const int kTable = 103;   // 25/50, two stand-in players at seats 1 and 2
const int kSeat = 5;
const int kTurnMs = 30000;
}

class TestPlayTexas : public QObject
{
    Q_OBJECT

private:
    PlayBench m_bench;
    int m_hand = 0;

    QPushButton *Button(const char *name) { return m_bench.Find<QPushButton>(QString::fromLatin1(name)); }

    // A click on an action button; the turn is over once the stand-in has
    // taken the action and the window has put the buttons away.
    void Act(const char *name)
    {
        QPushButton *button = Button(name);
        QVERIFY(PlayBench::Clickable(button));
        PlayBench::Click(button);
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Table().ActingSeat() != kSeat || !m_bench.IsMyTurn(), 5000);
    }

    // What the player sees on his turn: his cards face up on top of
    // everything, one dealer button, the pot the stand-in holds.
    void LookAtMyTurn()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Table().ActingSeat() == kSeat && m_bench.IsMyTurn(), kTurnMs);
        QTRY_VERIFY2_WITH_TIMEOUT(m_bench.MyCardsOnTop(kSeat, 2), qPrintable(m_bench.OnMyCards(kSeat, 2)), 5000);
        QCOMPARE(m_bench.DealerButtonsShown(), 1);
        QCOMPARE(m_bench.PotShown(), m_bench.Table().Pot());
        for (const qint64 amount : m_bench.PotChipsShown())
            QVERIFY(amount >= 0);
        QCOMPARE(m_bench.ChipsShown(kSeat), m_bench.Table().ChipsOf(m_bench.MyId()));
    }

    // The last hand's board and shown cards are gone when the next one is
    // dealt, and the chips of everybody are the stand-in's.
    void LookAtNextHand(bool dealtIn = true)
    {
        const int next = ++m_hand;
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Table().HandNumber() >= next, 40000);
        if (dealtIn)
            QTRY_VERIFY_WITH_TIMEOUT(m_bench.Table().ActingSeat() == kSeat && m_bench.IsMyTurn(), kTurnMs);
        QCOMPARE(m_bench.BoardCardsShown(), m_bench.Table().Board().size());
        for (int seat : {1, 2})
            QCOMPARE(m_bench.FacesShown(seat), 0);
        QVERIFY(m_bench.PotShown() >= 0);
    }

    // The hand is over: the winners' chips are shown as the stand-in has them.
    void LookAtEndOfHand()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_bench.Table().HandRunning(), 40000);
        for (const StandinTable::SeatView &seat : m_bench.Table().Seated())
            QTRY_COMPARE_WITH_TIMEOUT(m_bench.ChipsShown(seat.seat), seat.chips, 15000);
        QVERIFY(m_bench.PotShown() >= 0);
    }

    // Checks or calls on every turn of the player until the hand is over.
    void PlayOutHand()
    {
        const int hand = m_bench.Table().HandNumber();
        while (m_bench.Table().HandNumber() == hand && m_bench.Table().HandRunning()) {
            if (m_bench.Table().ActingSeat() == kSeat && m_bench.IsMyTurn())
                STEP(Act("pushButton_CallCheck"));
            QTest::qWait(50);
        }
    }

    void TypeBet(qint64 amount)
    {
        QLineEdit *box = m_bench.Find<QLineEdit>("lineEdit_betValue");
        QVERIFY(PlayBench::Clickable(box));
        PlayBench::Click(box);
        box->selectAll();
        QTest::keyClicks(box, QString::number(amount));
    }

private slots:
    // What the player saw when a check failed.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            qInfo() << "screenshot" << m_bench.Screenshot(QStringLiteral("play_texas_%1").arg(QTest::currentTestFunction()));
    }

    void initTestCase()
    {
        QVERIFY(m_bench.Start());
        QVERIFY(m_bench.LogIn("lin", "lin8888"));
        StandinTable &table = *m_bench.Server().Table(kTable);
        table.SetHeld(true);
        // Callers, who never raise; deep enough to cover the player.
        table.SetBotPolicy([](const StandinTable::BotTurn &turn) {
            return StandinTable::BotChoice{turn.toCall > 0 ? 2 : 4, 0};
        });
        table.SetChips(1, 15000);
        table.SetChips(2, 15000);
        StandinTable::StackedHand win;
        win.hole = {{kSeat, Cards("As Ah")}, {1, Cards("2c 7d")}, {2, Cards("3c 8d")}};
        win.board = Cards("Ad Ac Ks 9h 4s");
        table.StackNextHand(win);
        for (int i = 0; i < 3; ++i)
            table.StackNextHand(StandinTable::StackedHand());
        StandinTable::StackedHand lose;
        lose.hole = {{kSeat, Cards("7c 2d")}, {1, Cards("Ks Kh")}, {2, Cards("Qs Qh")}};
        lose.board = Cards("Kd Qd 3s 8h 9c");
        table.StackNextHand(lose);
        QVERIFY(m_bench.Open(kTable));
    }

    // A free seat, the buy-in dialog with the table's limits, and its
    // default amount taken.
    void buyIn()
    {
        // The table's status has come: the stand-in players sit there.
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.ChipsShown(1), 15000LL, 10000);
        QWidget *seat = m_bench.Find<QWidget>(QStringLiteral("sitButton%1").arg(kSeat));
        QVERIFY(PlayBench::Clickable(seat));
        PlayBench::Click(seat);
        MoneyEditWindow *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = m_bench.Window().GetBuyInDialog()) && dialog->isVisible(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(PlayBench::Number(dialog->findChild<QLabel *>("lbMinMoney")), 5000LL, 5000);
        QCOMPARE(PlayBench::Number(dialog->findChild<QLabel *>("lbMaxMoney")), 15000LL);
        QCOMPARE(PlayBench::Number(dialog->findChild<QLabel *>("label_myBalance")), 125800LL);
        PlayBench::Click(dialog->findChild<QPushButton *>("pushButton_ok"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Table().SeatOf(m_bench.MyId()), kSeat, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.ChipsShown(kSeat), 5000LL, 5000);
        QCOMPARE(m_bench.World().Money(m_bench.MyId()), 125800LL - 5000);
    }

    // A call, a bet typed in the box, a check; the best hand wins the pot.
    void callBetAndCheck()
    {
        m_bench.Table().SetHeld(false);
        STEP(LookAtNextHand());
        STEP(LookAtMyTurn());
        QCOMPARE(Button("pushButton_CallCheck")->isVisible(), true);
        const int calls = m_bench.Received(13).size();
        STEP(Act("pushButton_CallCheck"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Received(13).size(), calls + 1, 5000);
        QCOMPARE(m_bench.Received(13).last().value("CALL_AMOUNT").toLongLong(), 25LL);

        STEP(LookAtMyTurn());   // the flop: nothing to call, a bet
        STEP(TypeBet(100));
        STEP(Act("pushButton_BetRaise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Received(12).size(), 1, 5000);
        QCOMPARE(m_bench.Received(12).last().value("BET_AMOUNT").toLongLong(), 100LL);

        for (int street = 0; street < 2; ++street) {
            STEP(LookAtMyTurn());
            const int checks = m_bench.Received(14).size();
            STEP(Act("pushButton_CallCheck"));
            QTRY_COMPARE_WITH_TIMEOUT(m_bench.Received(14).size(), checks + 1, 5000);
        }
        STEP(LookAtEndOfHand());
        QCOMPARE(m_bench.Table().ChipsOf(m_bench.MyId()), 5000LL - 150 + 450);
    }

    // A raise typed in the box: the box holds the total, the raise is the
    // chips on top of the player's bet.
    void raiseTyped()
    {
        STEP(LookAtNextHand());
        STEP(LookAtMyTurn());
        STEP(TypeBet(200));
        STEP(Act("pushButton_BetRaise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Received(16).size(), 1, 5000);
        QCOMPARE(m_bench.Received(16).last().value("RAISE_AMOUNT").toLongLong(), 200LL);
        STEP(PlayOutHand());
        STEP(LookAtEndOfHand());
    }

    // A raise by the slider, as the bet box shows it.
    void raiseBySlider()
    {
        STEP(LookAtNextHand());
        STEP(LookAtMyTurn());
        QSlider *slider = m_bench.Find<QSlider>("horizontalSlider_bet");
        QVERIFY(PlayBench::Clickable(slider));
        PlayBench::Click(slider);
        QTest::keyClick(slider, Qt::Key_Home);
        QTest::keyClick(slider, Qt::Key_PageUp);
        const qint64 total = m_bench.Find<QLineEdit>("lineEdit_betValue")->text().toLongLong();
        const qint64 myBet = 50;   // the big blind
        QVERIFY2(total > 100, qPrintable(QString::number(total)));
        STEP(Act("pushButton_BetRaise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Received(16).size(), 2, 5000);
        QCOMPARE(m_bench.Received(16).last().value("RAISE_AMOUNT").toLongLong(), total - myBet);
        STEP(PlayOutHand());
        STEP(LookAtEndOfHand());
    }

    // A fold when a check is possible asks first; OK folds.
    void foldWithItsQuestion()
    {
        STEP(LookAtNextHand());
        STEP(LookAtMyTurn());
        STEP(Act("pushButton_CallCheck"));   // call the small blind up
        STEP(LookAtMyTurn());                // the flop, nothing to call
        const int folds = m_bench.Received(15).size();
        PlayBench::Click(Button("pushButton_Fold"));
        CommonInfoDialog *question = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((question = qobject_cast<CommonInfoDialog *>(m_bench.ShownDialog("CommonInfoDialog"))),
                                 5000);
        QCOMPARE(m_bench.Received(15).size(), folds);
        PlayBench::Click(question->findChild<QPushButton *>("pushButton_ok"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Received(15).size(), folds + 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.FacesShown(kSeat), 2, 5000);   // dimmed, not gone
        STEP(LookAtEndOfHand());
    }

    // All in by the slider, lost: the player is offered to buy in again,
    // takes the default amount, and comes back to play.
    void allInBustAndRefill()
    {
        STEP(LookAtNextHand());
        STEP(LookAtMyTurn());
        QSlider *slider = m_bench.Find<QSlider>("horizontalSlider_bet");
        PlayBench::Click(slider);
        QTest::keyClick(slider, Qt::Key_End);
        const qint64 chips = m_bench.Table().ChipsOf(m_bench.MyId());
        STEP(Act("pushButton_BetRaise"));
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Received(16).size() == 3 || m_bench.Received(13).size() > 1, 5000);
        STEP(LookAtEndOfHand());
        QCOMPARE(m_bench.Table().ChipsOf(m_bench.MyId()), 0LL);
        QVERIFY(chips > 0);

        MoneyEditWindow *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = m_bench.Window().GetBuyInDialog()) && dialog->isVisible()
                                     && PlayBench::Number(dialog->findChild<QLabel *>("lbMinMoney")) == 5000,
                                 20000);
        const qint64 account = m_bench.World().Money(m_bench.MyId());
        PlayBench::Click(dialog->findChild<QPushButton *>("pushButton_ok"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Received(36).size(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Table().ChipsOf(m_bench.MyId()), 5000LL, 5000);
        QCOMPARE(m_bench.World().Money(m_bench.MyId()), account - 5000);
        // Told the money comes with the next hand; the player is sitting out.
        CommonInfoDialog *notice = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((notice = qobject_cast<CommonInfoDialog *>(m_bench.ShownDialog("CommonInfoDialog"))),
                                 5000);
        PlayBench::Click(notice->findChild<QPushButton *>("pushButton_ok"));
        QPushButton *back = Button("label_iamback");
        QTRY_VERIFY_WITH_TIMEOUT(PlayBench::Clickable(back), 15000);
        PlayBench::Click(back);
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Received(82).size(), 1, 5000);
        // Dealt in again when the big blind comes round.
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Table().HandRunning() && m_bench.Table().SeatOf(m_bench.MyId()) == kSeat
                                     && !m_bench.Table().HoleCards(kSeat).isEmpty(),
                                 60000);
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.MyCardsOnTop(kSeat, 2), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.ChipsShown(kSeat), m_bench.Table().ChipsOf(m_bench.MyId()), 10000);
    }
};

QTEST_MAIN(TestPlayTexas)
#include "tst_playtexas.moc"
