// Playing pot-limit Omaha through the real table window against the real
// stand-in, heads-up with a second player who speaks the protocol himself:
// four hole cards face up, a raise at the pot-limit ceiling by the slider
// taken by the stand-in, and chat that both players see.
#include "PlayBench.h"
#include "RawPlayer.h"
#include "StandinCards.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>
#include <QtTest>

#define STEP(call) do { call; if (QTest::currentTestFailed()) return; } while (false)

namespace
{
StandinCards Cards(const char *text) { return StandinCardText::ParseList(QString::fromLatin1(text)); }

const int kTable = 202;   // 10/20, pot limit, nobody seated
const int kSeat = 3;
const int kOtherSeat = 6;
const qint64 kOther = 10002;
}

class TestPlayOmaha : public QObject
{
    Q_OBJECT

private:
    PlayBench m_bench;
    std::unique_ptr<RawPlayer> m_other;

    QPushButton *Button(const char *name) { return m_bench.Find<QPushButton>(QString::fromLatin1(name)); }

    void WaitMyTurn()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Table().ActingSeat() == kSeat && m_bench.IsMyTurn(), 30000);
        QTRY_VERIFY2_WITH_TIMEOUT(m_bench.MyCardsStandBehindThePlate(kSeat, 4), qPrintable(m_bench.OnMyCards(kSeat, 4)),
                                  5000);
        QCOMPARE(m_bench.PotShown(), m_bench.Table().Pot());
        QCOMPARE(m_bench.DealerButtonsShown(), 1);
    }

    void Act(const char *name)
    {
        QPushButton *button = Button(name);
        QVERIFY(PlayBench::Clickable(button));
        PlayBench::Click(button);
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Table().ActingSeat() != kSeat || !m_bench.IsMyTurn(), 5000);
    }

private slots:
    // What the player saw when a check failed.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            qInfo() << "screenshot" << m_bench.Screenshot(QStringLiteral("play_omaha_%1").arg(QTest::currentTestFunction()));
    }

    void initTestCase()
    {
        QVERIFY(m_bench.Start());
        QVERIFY(m_bench.LogIn("lin", "lin8888"));
        StandinTable &table = *m_bench.Server().Table(kTable);
        table.SetHeld(true);
        StandinTable::StackedHand hand;
        hand.hole = {{kSeat, Cards("As Ks Qh Jh")}, {kOtherSeat, Cards("2c 3d 7s 8c")}};
        hand.board = Cards("Ah Kd 4s 9c 2h");
        table.StackNextHand(hand);
        // The other player calls before the flop, bets 30 on it and folds
        // to a raise.
        m_other.reset(new RawPlayer(m_bench.Server().Port(), kOther, kTable));
        QTRY_VERIFY(m_other->IsConnected());
        m_other->SetScript([&table](const QVariantMap &turn) {
            RawPlayer::Choice choice;
            if (table.Board().size() == 3 && turn.value("CALL_AMOUNT").toLongLong() == 0)
                choice = {12, "BET_AMOUNT", 30};
            else if (table.Board().size() == 3)
                choice = {15, QString(), 0};
            return choice;
        });
        m_other->LogIn("chen", "chen6666");
        m_other->Table(4, {{"SEAT_NO", kOtherSeat}, {"MONEY_TAKEN", 800}});
        QTRY_COMPARE(table.SeatOf(kOther), kOtherSeat);
        QVERIFY(m_bench.Open(kTable));
    }

    void buyIn()
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.ChipsShown(kOtherSeat), 800LL, 10000);
        QWidget *seat = m_bench.Find<QWidget>(QStringLiteral("sitButton%1").arg(kSeat));
        QVERIFY(PlayBench::Clickable(seat));
        PlayBench::Click(seat);
        QWidget *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = m_bench.ShownDialog("MoneyEditWindow"))
                                     && PlayBench::Number(dialog->findChild<QLabel *>("lbMinMoney")) == 800,
                                 5000);
        PlayBench::Click(dialog->findChild<QPushButton *>("pushButton_ok"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Table().SeatOf(m_bench.MyId()), kSeat, 5000);
    }

    // Four cards face up; on the flop, against a bet of 30 into 40, the
    // slider goes up to 2 x 30 + 70 = 130 and the stand-in takes it.
    void raiseAtThePotLimit()
    {
        m_bench.Table().SetHeld(false);
        STEP(WaitMyTurn());   // the big blind's option
        STEP(Act("pushButton_CallCheck"));
        STEP(WaitMyTurn());   // the flop, first to act
        QCOMPARE(m_bench.BoardCardsShown(), 3);
        STEP(Act("pushButton_CallCheck"));
        STEP(WaitMyTurn());   // facing the bet
        QCOMPARE(m_bench.PotShown(), 70LL);
        QSlider *slider = m_bench.Find<QSlider>("horizontalSlider_bet");
        QVERIFY(PlayBench::Clickable(slider));
        PlayBench::Click(slider);
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(m_bench.Find<QLineEdit>("lineEdit_betValue")->text().toLongLong(), 130LL);
        STEP(Act("pushButton_BetRaise"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.Received(16).size(), 1, 5000);
        QCOMPARE(m_bench.Received(16).last().value("RAISE_AMOUNT").toLongLong(), 130LL);
        // Taken, not refused: the other player hears it.
        QTRY_VERIFY_WITH_TIMEOUT(!m_other->ReceivedOf(16).isEmpty(), 5000);
        QCOMPARE(m_other->ReceivedOf(16).last().value("RAISE_AMOUNT").toLongLong(), 130LL);
        QTRY_VERIFY_WITH_TIMEOUT(!m_bench.Table().HandRunning(), 20000);
        QCOMPARE(m_bench.Table().ChipsOf(m_bench.MyId()), 800LL + 20 + 30);
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.ChipsShown(kSeat), 850LL, 15000);
        QVERIFY(m_bench.PotShown() >= 0);
    }

    // A chat line shows in the sender's chat and reaches the other player;
    // his line shows in the window.
    void chat()
    {
        QTextEdit *input = m_bench.Find<QTextEdit>("lineEdit_ChatInput");
        QVERIFY(PlayBench::Clickable(input));
        PlayBench::Click(input);
        QTest::keyClicks(input, QStringLiteral("nice hand"));
        PlayBench::Click(Button("pushButton_sendChat"));
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Window().GetChatHistory().join('\n').contains("nice hand"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!m_other->ReceivedOf(29).isEmpty(), 5000);
        QCOMPARE(m_other->ReceivedOf(29).last().value("CHAT_MSG").toString(), QStringLiteral("nice hand"));
        m_other->Table(29, {{"CHAT_MSG", QString::fromUtf8("谢谢")}});
        QTRY_VERIFY_WITH_TIMEOUT(m_bench.Window().GetChatHistory().join('\n').contains(QString::fromUtf8("谢谢")), 5000);
    }
};

QTEST_MAIN(TestPlayOmaha)
#include "tst_playomaha.moc"
