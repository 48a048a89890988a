// Every message the stand-in sends, held key by key against the protocol:
// a session that logs in, reads the lobby's lists, registers and withdraws,
// plays hands (every action, a newcomer's blind, a bust and a refill, chat,
// sitting out and coming back), plays a sit-and-go to its end, and plays the
// daily tournament until it has had a break and moved the player.
#include "StandinBench.h"
#include "StandinCards.h"
#include "StandinMessageShapes.h"
#include "StandinTournaments.h"

#include <QtTest>

#include <limits>

namespace
{
QVariantMap Body(const QVariantMap &message) { return StandinClient::Body(message); }
StandinCards Cards(const char *text) { return StandinCardText::ParseList(QString::fromLatin1(text)); }
}

class TestStandinMessages : public QObject
{
    Q_OBJECT

private:
    QStringList m_differences;
    QSet<int> m_seen;
    const QMap<int, MessageShape> m_shapes = MessageShapes::All();

    void Check(const QList<QVariantMap> &messages)
    {
        for (const QVariantMap &message : messages) {
            const int id = message.value("CMD_ID").toInt();
            const int status = message.value("CMD_STATUS").toInt();
            const int key = status == 1 ? id : -id;
            m_seen.insert(key);
            if (!m_shapes.contains(key)) {
                m_differences.append(QString("message %1 with status %2 is not one the protocol has").arg(id).arg(status));
                continue;
            }
            m_differences += MessageShapes::Differences(QString("message %1").arg(key), Body(message), m_shapes.value(key));
        }
    }

    // Answers every turn of the player with a call or a check until a
    // message with this id comes.
    static QVariantMap PlayUntil(StandinPlayer &player, int id, int timeoutMs = 30000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            const int from = player.Messages().size();
            const QVariantMap turn = Body(player.Until(7, "PLAYER_ID", player.Id(), false, 3000));
            // A turn read on the way is answered before anything else.
            if (!turn.isEmpty() && !StandinPlayer::IsForced(turn)) {
                if (turn.value("CALL_AMOUNT").toLongLong() > 0)
                    player.Send(13, {{"CALL_AMOUNT", turn.value("CALL_AMOUNT")}});
                else
                    player.Send(14);
            }
            for (int i = from; i < player.Messages().size(); ++i) {
                if (player.Messages().at(i).value("CMD_ID").toInt() == id)
                    return player.Messages().at(i);
            }
        }
        return QVariantMap();
    }

private slots:
    void everyMessageHasItsKeys()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        // Players the session does not read for a while are acted for soon.
        StandinTable::Timing timing = bench.Table(103).GetTiming();
        timing.turnMs = 1500;
        bench.server->SetTableTiming(timing);
        StandinTable &table = bench.Table(103);
        table.SetHeld(true);

        // The lobby.
        StandinPlayer lobby(bench, 10001, 103);
        QVERIFY(lobby.Client().Connected());
        lobby.Client().Ask(1, {{"USERNAME", "lin"}, {"PASSWORD", StandinWorld::PasswordDigest("wrong")}, {"FORCE", 0}});
        QVERIFY(lobby.Login("lin", "lin8888"));
        StandinClient &l = lobby.Client();
        l.Ask(2, {{"GAME_TYPE", 1}, {"PLAYER_ID", 10001}, {"RANGE_SKIP", 0}, {"RANGE_COUNT", -1}});
        l.Ask(2, {{"GAME_TYPE", 2}, {"PLAYER_ID", 10001}});
        l.Ask(47, {{"GAME_TYPE", 1}, {"PLAYER_ID", 10001}});
        l.Ask(22, {{"CONTEST_IS_SNG", false}, {"GAME_TYPE", 3}, {"PLAYER_ID", 10001}});
        l.Ask(22, {{"CONTEST_IS_SNG", true}, {"GAME_TYPE", 4}, {"PLAYER_ID", 10001}});
        l.Ask(48, {{"CONTEST_IS_SNG", true}, {"PLAYER_ID", 10001}});
        l.Ask(38, {{"PLAYER_ID", 10001}});
        l.Ask(43, {{"PLAYER_ID", 10001}});
        l.Ask(32, {{"TABLE_ID", 101}, {"PLAYER_ID", 10001}, {"CONTEST_ID", -1}});
        l.Ask(25, {{"CONTEST_ID", 402}, {"PLAYER_ID", 10001}, {"RANGE_SKIP", 0}, {"RANGE_COUNT", -1}});
        l.Ask(42, {{"CONTEST_ID", 402}, {"PLAYER_ID", 10001}});
        l.Ask(23, {{"CONTEST_ID", 402}, {"PLAYER_ID", 10001}});
        l.Ask(24, {{"CONTEST_ID", 402}, {"PLAYER_ID", 10001}});

        // A table: a refused and a taken seat, a watcher.
        StandinPlayer lin(bench, 10001, 103);
        StandinPlayer chen(bench, 10002, 103);
        QVERIFY(chen.Login("chen", "chen6666"));
        QVERIFY(lin.Client().Connected());
        lin.Send(5);
        lin.Until(5);
        QCOMPARE(lin.Join(1, 5000).value("CMD_STATUS").toInt(), 2);
        QCOMPARE(lin.Join(5, 5000).value("CMD_STATUS").toInt(), 1);
        chen.Watch();
        chen.Send(29, {{"CHAT_MSG", QString::fromUtf8("好牌")}});
        lin.Until(29);

        // Every action: a call, a bet, a check and a fold against callers.
        table.SetBotPolicy(&StandinBench::Passive);
        table.SetHeld(false);
        QVariantMap turn = lin.MyTurn();
        lin.Send(84);
        lin.Until(84);
        lin.Send(84);
        lin.Until(84);
        lin.Send(13, {{"CALL_AMOUNT", turn.value("CALL_AMOUNT")}});
        lin.MyTurn();
        lin.Send(12, {{"BET_AMOUNT", 100}});
        lin.MyTurn();
        lin.Send(14);
        lin.MyTurn();
        lin.Send(15);

        // A newcomer's blind (seat 7 deals the next hand, no blind of its own);
        // raises all in, a bust, the refill.
        StandinPlayer chenSeated(bench, 10002, 103);
        QVERIFY(chenSeated.Client().Connected());
        QCOMPARE(chenSeated.Join(7, 5000).value("CMD_STATUS").toInt(), 1);
        chenSeated.Send(44, {{"WAIT_FOR_BLIND", 0}});
        QVERIFY(!PlayUntil(lin, 45).isEmpty());
        table.SetHeld(true);
        PlayUntil(lin, 20);
        StandinTable::StackedHand hand;
        hand.hole = {{1, Cards("As Ah")}, {2, Cards("Ks Kh")}, {5, Cards("7c 2d")}, {7, Cards("8c 3d")}};
        hand.board = Cards("Ad Kd 3s 8h 9c");
        table.StackNextHand(hand);
        table.SetBotPolicy(&StandinBench::AllIn);
        table.SetHeld(false);
        lin.Forget();
        const bool bust = !PlayUntil(lin, 35).isEmpty();
        if (!bust)
            qDebug().noquote() << lin.Dump().left(6000);
        QVERIFY(bust);
        lin.Send(83);
        lin.Until(83);
        lin.Send(36, {{"USER_MONEY", 1}});
        lin.Until(36, QString(), QVariant(), true);
        lin.Send(36, {{"USER_MONEY", std::numeric_limits<qint64>::max()}});
        QCOMPARE(lin.Until(36).value("CMD_STATUS").toInt(), 2);
        lin.Send(36, {{"USER_MONEY", 5000}});
        lin.Until(36);
        lin.Send(82);
        lin.Until(82);
        lin.Send(30, {{"QUIT_REASON", 0}, {"IS_CONTEST_TABLE", 0}});
        chen.Until(30);

        // A sit-and-go to its end.
        l.Ask(23, {{"CONTEST_ID", 401}, {"PLAYER_ID", 10001}});
        const QVariantMap start = Body(lobby.Until(28));
        QCOMPARE(start.value("TABLE_ID").toInt(), StandinTournaments::TableIdFor(401));
        StandinTable &contest = bench.Table(StandinTournaments::TableIdFor(401));
        contest.SetBotPolicy([&contest](const StandinTable::BotTurn &t) {
            return contest.HandNumber() <= 6 ? StandinBench::Passive(t) : StandinBench::AllIn(t);
        });
        StandinPlayer player(bench, 10001, StandinTournaments::TableIdFor(401));
        QVERIFY(player.Client().Connected());
        for (const QVariant &e : start.value("PLAYERS_STATUS").toList()) {
            if (e.toMap().value("PLAYER_ID").toLongLong() == 10001)
                player.SeatedAt(e.toMap().value("SEAT_NO").toInt());
        }
        player.Send(20, {{"CONTEST_ID", 401}, {"IS_CONTEST_TABLE", 1}});
        QVERIFY(!PlayUntil(player, 37, 60000).isEmpty());
        l.Ask(32, {{"TABLE_ID", StandinTournaments::TableIdFor(401)}, {"PLAYER_ID", 10001}, {"CONTEST_ID", 401}});
        l.Ask(25, {{"CONTEST_ID", 401}, {"PLAYER_ID", 10001}});

        // The daily tournament, quickly: lin is registered from the start.
        StandinTournaments::Pace pace;
        pace.levelMs = 1500;
        pace.breakEvery = 1;
        pace.breakMs = 500;
        bench.server->Tournaments().SetScheduledPace(pace);
        l.Ask(25, {{"CONTEST_ID", 301}, {"PLAYER_ID", 10001}});
        bench.server->Tournaments().ScheduleStart(0);
        const QVariantMap daily = Body(lobby.Until(28));
        const int dailyTable = daily.value("TABLE_ID").toInt();
        // His table's players shove, so that it is broken and he moved.
        for (StandinTable *t : bench.server->Tournaments().Floor(301)->Tables())
            t->SetBotPolicy(t->Id() == dailyTable ? &StandinBench::AllIn : &StandinBench::Passive);
        StandinPlayer mtt(bench, 10001, dailyTable);
        QVERIFY(mtt.Client().Connected());
        for (const QVariant &e : daily.value("PLAYERS_STATUS").toList()) {
            if (e.toMap().value("PLAYER_ID").toLongLong() == 10001)
                mtt.SeatedAt(e.toMap().value("SEAT_NO").toInt());
        }
        mtt.Send(20, {{"CONTEST_ID", 301}, {"IS_CONTEST_TABLE", 1}});
        QDeadlineTimer moving(60000);
        while ((mtt.MessagesOf(80).isEmpty() || mtt.MessagesOf(49).isEmpty()) && !moving.hasExpired()) {
            const QVariantMap turn = Body(mtt.Until(7, "PLAYER_ID", 10001LL, false, 200));
            if (!turn.isEmpty() && !StandinPlayer::IsForced(turn))
                mtt.Send(turn.value("CALL_AMOUNT").toLongLong() > 0 ? 15 : 14);
        }
        QVERIFY(!mtt.MessagesOf(80).isEmpty());
        QVERIFY(!mtt.MessagesOf(49).isEmpty());
        l.Ask(25, {{"CONTEST_ID", 301}, {"PLAYER_ID", 10001}});

        // Logged in again elsewhere: the old connection is ended.
        StandinPlayer again(bench, 10001, 103);
        QVERIFY(again.Login("lin", "lin8888"));
        lobby.Until(100);

        for (StandinPlayer *p : {&lobby, &lin, &chen, &chenSeated, &player, &mtt, &again})
            Check(p->Client().Seen());
        if (!m_differences.isEmpty())
            qDebug().noquote() << m_differences.join('\n');
        QVERIFY(m_differences.isEmpty());
        QStringList unseen;
        for (const int id : m_shapes.keys()) {
            if (id > 0 && !m_seen.contains(id))
                unseen.append(QString::number(id));
        }
        QVERIFY2(unseen.isEmpty(), qPrintable("never sent: " + unseen.join(", ")));
    }
};

QTEST_GUILESS_MAIN(TestStandinMessages)
#include "tst_standinmessages.moc"
