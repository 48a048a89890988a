// A sit-and-go of the stand-in from the registration that fills it to its
// winner: the start told on the player's tournament connection, the table
// it moves the players to, the places and the prizes, and the next round.
#include "StandinBench.h"
#include "StandinTournaments.h"

#include <QtTest>

namespace
{
QVariantMap Body(const QVariantMap &message) { return StandinClient::Body(message); }
}

class TestStandinTournament : public QObject
{
    Q_OBJECT

private slots:
    void sitAndGoFromStartToEnd()
    {
        StandinBench bench;
        QVERIFY(bench.Start());
        const int tableId = StandinTournaments::TableIdFor(401);
        StandinPlayer lobby(bench, 10001, tableId);
        QVERIFY(lobby.Login("lin", "lin8888"));
        StandinClient &l = lobby.Client();
        const QVariantMap me{{"CONTEST_ID", 401}, {"PLAYER_ID", 10001}};
        QCOMPARE(Body(l.Ask(25, me)).value("CONTEST_PLAYER_ACTION").toInt(), 1);

        // The sixth entrant fills it: it starts, and the player hears where
        // his table is on the connection he registered on.
        QCOMPARE(Body(l.Ask(23, me)).value("CONTEST_REG_ERROR").toInt(), 0);
        QCOMPARE(bench.world.FindAccount(10001)->money, 125800LL - 55);
        const QVariantMap start = Body(lobby.Until(28));
        QCOMPARE(start.value("TABLE_ID").toInt(), tableId);
        QCOMPARE(start.value("CONTEST_ID").toInt(), 401);
        QCOMPARE(start.value("CONTEST_FIRST_TIME").toBool(), true);
        QCOMPARE(start.value("GAME_CATEGORY").toInt(), 1);
        QCOMPARE(start.value("PORT").toInt(), int(bench.server->Port()));
        const QVariantList entrants = start.value("PLAYERS_STATUS").toList();
        QCOMPARE(entrants.size(), 6);
        int mySeat = 0;
        for (const QVariant &e : entrants) {
            QCOMPARE(e.toMap().value("BALANCE").toLongLong(), 1500LL);
            if (e.toMap().value("PLAYER_ID").toLongLong() == 10001)
                mySeat = e.toMap().value("SEAT_NO").toInt();
        }
        QVERIFY(QList<int>({1, 2, 4, 6, 8, 9}).contains(mySeat));
        QCOMPARE(Body(l.Ask(25, me)).value("CONTEST_PLAYER_ACTION").toInt(), 3);
        // The scheduled tournament (registering) and this one (running).
        QMap<int, int> joined;
        for (const QVariant &row : Body(l.Ask(38, {{"PLAYER_ID", 10001}})).value("JOINED_CONTEST").toList())
            joined.insert(row.toMap().value("CONTEST_ID").toInt(), row.toMap().value("CONTEST_STATUS").toInt());
        QCOMPARE(joined, (QMap<int, int>{{301, 2}, {401, 3}}));
        QCOMPARE(Body(l.Ask(24, me)).value("CONTEST_WITHDRAW_CODE").toInt(), 1);
        // Asked to return, the server tells the table again.
        l.Send(41, me);
        QCOMPARE(Body(lobby.Until(28)).value("CONTEST_FIRST_TIME").toBool(), false);

        // At the table: already seated, nobody buys in.
        StandinTable &table = bench.Table(tableId);
        table.SetBotPolicy(&StandinBench::AllIn);
        StandinPlayer player(bench, 10001, tableId);
        QVERIFY(player.Client().Connected());
        player.SeatedAt(mySeat);
        player.Send(20, {{"CONTEST_ID", 401}, {"IS_CONTEST_TABLE", 1}});
        const QVariantMap status = Body(player.Until(20));
        QCOMPARE(status.value("CONTEST_ID").toInt(), 401);
        QCOMPARE(status.value("CONTEST_FINAL_TABLE").toInt(), 1);
        QCOMPARE(status.value("PLAYERS_STATUS").toList().size(), 6);
        player.Send(5);
        QCOMPARE(Body(player.Until(5)).value("PREREQUISITES").toMap().value("MAX_MONEY").toLongLong(), 0LL);

        // The player folds every hand until he is out or the last one left.
        QVariantMap result;
        QDeadlineTimer deadline(60000);
        while (result.isEmpty() && !deadline.hasExpired()) {
            const QVariantMap turn = Body(player.Until(7, "PLAYER_ID", 10001LL, false, 2000));
            if (!turn.isEmpty() && !StandinPlayer::IsForced(turn))
                player.Send(turn.value("CALL_AMOUNT").toLongLong() > 0 ? 15 : 14);
            const QList<QVariantMap> results = player.MessagesOf(37);
            if (!results.isEmpty())
                result = Body(results.first());
        }
        QVERIFY(!result.isEmpty());
        QCOMPARE(result.value("CONTEST_ID").toInt(), 401);
        QCOMPARE(result.value("PLAYER_ID").toLongLong(), 10001LL);
        const QString text = result.value("CONTEST_RESULT_INFO").toString();
        QVERIFY2(text.contains(QString::fromUtf8("六人坐满即玩")), qPrintable(text));
        // Places 1 and 2 are paid 65 and 35 of the pool of 300.
        const int place = QRegularExpression(QString::fromUtf8("第(\\d)名")).match(text).captured(1).toInt();
        QVERIFY(place >= 1 && place <= 6);
        const qint64 prize = place == 1 ? 195 : place == 2 ? 105 : 0;
        QCOMPARE(bench.world.FindAccount(10001)->money, 125800LL - 55 + prize);

        // Once over, the tournament opens its next round.
        QTRY_COMPARE_WITH_TIMEOUT(Body(l.Ask(25, me)).value("CONTEST_PLAYER_ACTION").toInt(), 1, 20000);
        QVERIFY(Body(l.Ask(25, me)).value("CONTEST_TITLE").toString().split(';').value(2).contains("5/6"));
    }
};

QTEST_GUILESS_MAIN(TestStandinTournament)
#include "tst_standintournament.moc"
