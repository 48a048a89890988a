/*
 * Plays three scripted client-server exchanges: a TestPeer is given canned replies, a Connection
 * is opened to it, commands go out, and the checks look both at what the peer received and at the
 * response objects the signals carried. Replies are scripted before connecting, and a spy is set
 * up before the send it watches. Answers arrive through the event loop, so reads of a signal's
 * argument come after a wait with a timeout. SessionData is shared by the whole process and
 * supplies the player id to commands that are not given one.
 */
#include <QtTest>

#include "Connection.h"
#include "FoldCommand.h"
#include "GetGameTableIncCommand.h"
#include "GetGameTableIncResponse.h"
#include "GetGameTableResponse.h"
#include "GetGameTableStatusCommand.h"
#include "GetGameTableStatusResponse.h"
#include "FoldResponse.h"
#include "JoinContestCommand.h"
#include "JoinContestResponse.h"
#include "JoinGameTableCommand.h"
#include "LoginCommand.h"
#include "LoginResponse.h"
#include "PlayerActionInstructionResponse.h"
#include "SessionData.h"
#include "TestPeer.h"
#include "WithdrawContestCommand.h"
#include "WithdrawContestResponse.h"

namespace {

// This is 2^32 + 5. An id narrowed to 32 bits anywhere on the way out or back would become 5 and
// fail the comparisons.
const qint64 PlayerId = Q_INT64_C(4294967301);
const char *Digest = "900150983cd24fb0d6963f7d28e17f72";

QStringList g_log;
// Holds what qInstallMessageHandler returned, so that Capture can forward messages and the test
// can put the old handler back.
QtMessageHandler g_previousHandler = nullptr;

// Stores the text and then forwards the message, so the normal test output still shows it. The
// null check covers messages that arrive before the previous handler has been stored.
void Capture(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    g_log << text;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}

// Name and port are derived from the id, so a row can be recognised after parsing: id 10 gives
// "T10" and port 7010, which the login test reads back.
QVariantMap Table(int id, int category, int players)
{
    return QVariantMap{{"TABLE_ID", id}, {"GAME_CATEGORY", category}, {"PLAYER_COUNT", players},
                       {"TABLE_NAME", QString("T%1").arg(id)}, {"GAME_TABLE_BET_LOW", 5}, {"GAME_TABLE_BET_HIGH", 10},
                       {"IP", "127.0.0.1"}, {"PORT", 7000 + id}};
}

} // namespace

// Whole exchanges with the test peer, as the login, the lobby and a table
// have them: every command goes out as the server expects it, and every
// answer reaches its signal as the reply class its readers need.
class TestConversation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs these slots in declaration order and SessionData survives from one to the next,
    // so each test sets the session entries it depends on.
    void loginThenTableLists();
    void tableHand();
    void tournamentRegistration();

private:
    boost::shared_ptr<Connection> Connect(TestPeer &peer);
};

void TestConversation::initTestCase()
{
    // From here on QStandardPaths hands out test locations instead of the user's own, so this has
    // to run before the other slots.
    QStandardPaths::setTestModeEnabled(true);
}

// The peer must already be listening. On a timeout the result is null and the caller checks it,
// because QVERIFY returns without a value and so cannot be used in a function that returns one.
boost::shared_ptr<Connection> TestConversation::Connect(TestPeer &peer)
{
    boost::shared_ptr<Connection> connection = Connection::CreateConnection(peer.host(), peer.port());
    QSignalSpy connected(connection.get(), &Connection::SignalConnected);
    connection->Open();
    if (!connected.wait(5000))
        return boost::shared_ptr<Connection>();
    return connection;
}

void TestConversation::loginThenTableLists()
{
    TestPeer peer;
    QVERIFY(peer.listen());
    // The arguments are command id, status and body: the second 1 is what GetCommandStatus reports
    // below. USER_MONEY is beyond 32 bits on purpose of the later comparison, and the nickname is
    // non-ASCII UTF-8.
    peer.reply(1, 1, {{"PLAYER_ID", PlayerId}, {"USERNAME", "abc"}, {"USERNICK", QString::fromUtf8("\xe6\x9d\x8e")},
                      {"USER_MONEY", Q_INT64_C(5000000000)}, {"ERROR_CODE", 0}});
    peer.reply(2, 1, {{"GAME_TYPE", 1}, {"GAME_TABLES", QVariantList{Table(10, 1, 2), Table(11, 1, 0)}}});
    // The increment names only table 11 and carries no name or port; its player count goes from 0
    // in the full list to 6.
    peer.reply(47, 1, {{"GAME_TYPE", 1}, {"GAME_TABLES", QVariantList{
        QVariantMap{{"TABLE_ID", 11}, {"GAME_CATEGORY", 1}, {"PLAYER_COUNT", 6}}}}});
    // An empty list replaces whatever the session held, which is what makes the first table
    // request go out as command 2.
    SessionData::Instance().SetTexasTableList(GameTableListPtr(new GameTableList));

    const boost::shared_ptr<Connection> connection = Connect(peer);
    QVERIFY(connection);

    // Login: the password digest goes to the server, never into the log.
    QSignalSpy login(connection.get(), &Connection::SignalLogin);
    g_log.clear();
    // Capture is active only during the send call, so the "sending command to server" line must be
    // logged within that call to be found.
    g_previousHandler = qInstallMessageHandler(Capture);
    connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new LoginCommand("abc", Digest, false)));
    // Restored before the next QVERIFY, since a failing QVERIFY leaves the function at once and
    // Capture would stay installed.
    qInstallMessageHandler(g_previousHandler);
    QVERIFY(peer.waitForCommand(1));
    const TestPeer::Command sent = peer.received(1).first();
    QCOMPARE(sent.body.value("USERNAME").toString(), QString("abc"));
    QCOMPARE(sent.body.value("PASSWORD").toString(), QString(Digest));
    // The JSON text is checked instead of the parsed value, because a QVariant holding false would
    // also convert to 0.
    QCOMPARE(sent.json.contains("\"FORCE\" : 0"), true);
    // Trimmed because a log message could contain the line without its line ending, and the search
    // would then miss it.
    const QString loginLine = QString::fromLatin1(sent.line).trimmed();
    // Without this check the loop below would pass on an empty log.
    QVERIFY(!g_log.filter("sending command to server").isEmpty());
    for (const QString &line : qAsConst(g_log))
    {
        QVERIFY2(!line.contains(Digest), qPrintable(line));
        QVERIFY2(!line.contains(loginLine), qPrintable(line));
    }

    QTRY_VERIFY_WITH_TIMEOUT(!login.isEmpty(), 5000);
    // The signal carries a BaseResponse pointer and this cast is unchecked; it relies on id 1
    // producing a LoginResponse, which messageTable in tst_createresponse.cpp verifies.
    const boost::shared_ptr<LoginResponse> loginReply =
        boost::static_pointer_cast<LoginResponse>(login.first().first().value<boost::shared_ptr<BaseResponse> >());
    QCOMPARE(loginReply->GetCommandStatus(), 1);
    QVERIFY(!loginReply->HasErrorCode());
    const PlayerPtr me = loginReply->GetPlayer();
    QCOMPARE(me->GetPlayerId(), PlayerId);
    QCOMPARE(me->GetUserMoney(), Q_INT64_C(5000000000));
    SessionData::Instance().SetCurrentPlayer(me);

    // Nothing cached yet: the table request asks for the full list.
    QSignalSpy fullList(connection.get(), &Connection::SignalGetGameTableList);
    boost::shared_ptr<GetGameTableIncCommand> request(new GetGameTableIncCommand);
    request->SetGameType(1);
    request->SetPlayerId(me->GetPlayerId());
    request->SetRangeSkip(0);
    request->SetRangeCount(-1);
    connection->SendCommandAsync(request);
    QVERIFY(peer.waitForCommand(2));
    QCOMPARE(peer.received(2).first().body.value("PLAYER_ID").toLongLong(), PlayerId);
    // Looks for the plain decimal digits, so an id written in exponent form such as
    // 4.294967301e+09 would fail.
    QVERIFY(peer.received(2).first().json.contains("\"PLAYER_ID\" : 4294967301"));
    QTRY_VERIFY_WITH_TIMEOUT(!fullList.isEmpty(), 5000);
    const boost::shared_ptr<GetGameTableResponse> tables =
        boost::static_pointer_cast<GetGameTableResponse>(fullList.first().first().value<boost::shared_ptr<BaseResponse> >());
    QCOMPARE(tables->GetGameType(), 1);
    const GameTableListPtr list = tables->GetGameTableList();
    QCOMPARE(list->size(), 2);
    QCOMPARE(list->at(0)->GetPort(), 7010);
    QVERIFY(SessionData::Instance().HasTexasTableList());

    // From now on the increment: it changes the cached rows in place.
    QSignalSpy increment(connection.get(), &Connection::SignalGetGameTableListInc);
    // The same command class as before, but with a list now cached it is the reply scripted for 47
    // that comes back.
    boost::shared_ptr<GetGameTableIncCommand> again(new GetGameTableIncCommand);
    again->SetGameType(1);
    again->SetPlayerId(me->GetPlayerId());
    connection->SendCommandAsync(again);
    QTRY_VERIFY_WITH_TIMEOUT(!increment.isEmpty(), 5000);
    // Command 47 is delivered as a plain BaseResponse, so the typed reply is constructed from it;
    // a static cast to the derived class would be invalid.
    const GetGameTableIncResponse changes(*increment.first().first().value<boost::shared_ptr<BaseResponse> >());
    // This compares pointers: the increment must hand back the very list the first reply gave,
    // which is why the new count is visible through list.
    QCOMPARE(changes.GetGameTableList(), list);
    QCOMPARE(list->at(1)->GetPlayerCount(), 6);
    // Still one request for the full list, so the second send did not fall back to command 2.
    QCOMPARE(peer.received(2).size(), 1);
}

void TestConversation::tableHand()
{
    PlayerPtr me(new Player);
    me->SetPlayerId(PlayerId);
    SessionData::Instance().SetCurrentPlayer(me);

    TestPeer peer;
    QVERIFY(peer.listen());
    // Seat 4 is the player's own; the other seats use the seat number as id. The odd values are
    // there to be normalised: balance 1500.9 must read as 1500, cut and not rounded, and " Dealer"
    // must count as the dealer despite its leading space.
    QVariantList seated;
    for (int seat = 1; seat <= 9; ++seat)
        seated << QVariantMap{{"SEAT_NO", seat}, {"PLAYER_ID", seat == 4 ? PlayerId : seat}, {"BALANCE", 1500.9},
                              {"USERNICK", QString("player %1 with a long enough nickname to make the line big").arg(seat)},
                              {"PLAYER_ROLE", seat == 2 ? " Dealer" : "Player"}};
    // The snapshot is large and compressed: it is parsed on the thread pool and
    // still arrives as a snapshot.
    QVariantMap snapshot{{"TABLE_ID", 12}, {"CONTEST_ID", -1}, {"HAND", "Flop"}, {"PLAYERS_STATUS", seated},
                         {"HAND_NO", QString(2500, QChar('7'))}};
    peer.reply(20, 1, snapshot, TestPeer::Form::Compressed);
    peer.reply(4, 2, {{"SEAT_NO", 4}});
    // The answer is computed from the received body, so the final fold check passes only if
    // FoldCommand, which is given no player, sent the id of the session's current player.
    peer.onCommand(15, [](const QVariantMap &body) { return QVariantMap{{"PLAYER_ID", body.value("PLAYER_ID")}}; });

    const boost::shared_ptr<Connection> connection = Connect(peer);
    QVERIFY(connection);

    QSignalSpy status(connection.get(), &Connection::SignalGetGameStatusInfo);
    boost::shared_ptr<GetGameTableStatusCommand> ask(new GetGameTableStatusCommand);
    ask->SetTableId(12);
    ask->SetPlayerId(PlayerId);
    ask->SetContestId(-1);
    ask->SetIsContestTable(false);
    connection->SendCommandAsync(ask);
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 5000);
    const boost::shared_ptr<BaseResponse> snapshotReply = status.first().first().value<boost::shared_ptr<BaseResponse> >();
    // False marks a response that was parsed on the pool; one parsed directly in CreateResponse
    // reports true.
    QVERIFY(!snapshotReply->CanBlockPipeline());
    const boost::shared_ptr<GetGameTableStatusResponse> table =
        boost::static_pointer_cast<GetGameTableStatusResponse>(snapshotReply);
    QCOMPARE(table->GetGameState(), 5);
    const SeatedPlayerMapPtr players = table->GetSeatedPlayers();
    QCOMPARE(players->size(), 9);
    QCOMPARE(players->value(4)->GetPlayerId(), PlayerId);
    QCOMPARE(players->value(4)->GetBalance(), Q_INT64_C(1500));
    QVERIFY(players->value(2)->IsDealer());
    QCOMPARE(peer.received(20).first().json.contains("\"IS_CONTEST_TABLE\" : 0"), true);

    // A refused seat: status 2.
    QSignalSpy joined(connection.get(), &Connection::SignalJoinGameTable);
    boost::shared_ptr<JoinGameTableCommand> sit(new JoinGameTableCommand(12));
    // Above 2147483647, so a signed 32-bit field could not hold it.
    sit->SetMoneyTaken(Q_INT64_C(3000000000));
    sit->SetSeatNo(4);
    connection->SendCommandAsync(sit);
    QTRY_VERIFY_WITH_TIMEOUT(!joined.isEmpty(), 5000);
    QCOMPARE(joined.first().first().value<boost::shared_ptr<BaseResponse> >()->GetCommandStatus(), 2);
    QVERIFY(peer.received(4).first().json.contains("\"MONEY_TAKEN\" : 3000000000"));
    // No contest id was given to this command, and the key must then be absent, not sent with a
    // filler value.
    QVERIFY(!peer.received(4).first().body.contains("CONTEST_ID"));

    // The server's turn instruction, then the player's fold and its echo.
    QSignalSpy turn(connection.get(), &Connection::SignalGamePlayerAction);
    // Sent without a preceding command from the client, as a push from the server.
    peer.send(7, {{"SEAT_NO", 4}, {"PLAYER_ID", PlayerId}, {"AVAILABLE_ACTIONS", QVariantList{4, 5, 3}}});
    QTRY_VERIFY_WITH_TIMEOUT(!turn.isEmpty(), 5000);
    const boost::shared_ptr<PlayerActionInstructionResponse> instruction =
        boost::static_pointer_cast<PlayerActionInstructionResponse>(turn.first().first().value<boost::shared_ptr<BaseResponse> >());
    // Order counts as well as content: 4, 5, 3 must come out as check, fold, raise in the order
    // sent.
    QCOMPARE(*instruction->GetAvailableActions(), (ActionList{TEXAS_POKER_ACTION_CHECK, TEXAS_POKER_ACTION_FOLD,
                                                              TEXAS_POKER_ACTION_RAISE}));

    QSignalSpy folded(connection.get(), &Connection::SignalGameFold);
    connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new FoldCommand(12, -1)));
    QTRY_VERIFY_WITH_TIMEOUT(!folded.isEmpty(), 5000);
    QCOMPARE(boost::static_pointer_cast<FoldResponse>(folded.first().first().value<boost::shared_ptr<BaseResponse> >())
                 ->GetPlayerId(),
             PlayerId);
}

void TestConversation::tournamentRegistration()
{
    PlayerPtr me(new Player);
    me->SetPlayerId(PlayerId);
    SessionData::Instance().SetCurrentPlayer(me);

    TestPeer peer;
    QVERIFY(peer.listen());
    // This server answers without a code: that is no registration.
    peer.reply(23, 1, {{"CONTEST_REGISTER_RESULT", "busy"}});
    peer.reply(24, 1, {{"CONTEST_WITHDRAW_CODE", 0}, {"CONTEST_WITHDRAW_RESULT", "withdrawn"}});
    const boost::shared_ptr<Connection> connection = Connect(peer);
    QVERIFY(connection);

    QSignalSpy join(connection.get(), &Connection::SignalJoinContest);
    connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new JoinContestCommand(31)));
    QTRY_VERIFY_WITH_TIMEOUT(!join.isEmpty(), 5000);
    const boost::shared_ptr<JoinContestResponse> joinReply =
        boost::static_pointer_cast<JoinContestResponse>(join.first().first().value<boost::shared_ptr<BaseResponse> >());
    // The reply holds only the text "busy". A missing code that defaulted to 0 would look like
    // success, the value the withdrawal below uses, so it has to read as non-zero.
    QVERIFY(joinReply->GetRegisterError() != 0);
    QCOMPARE(joinReply->GetRegisterResult(), QString("busy"));

    QSignalSpy withdraw(connection.get(), &Connection::SignalWithdrawContest);
    connection->SendCommandAsync(boost::shared_ptr<BaseCommand>(new WithdrawContestCommand(31)));
    QTRY_VERIFY_WITH_TIMEOUT(!withdraw.isEmpty(), 5000);
    const boost::shared_ptr<WithdrawContestResponse> withdrawReply = boost::static_pointer_cast<WithdrawContestResponse>(
        withdraw.first().first().value<boost::shared_ptr<BaseResponse> >());
    QCOMPARE(withdrawReply->GetWithdrawCode(), 0);
    QCOMPARE(peer.received(24).first().body.value("CONTEST_ID").toInt(), 31);
    // WithdrawContestCommand is given just the contest id; the player id comes from the session
    // player set at the start.
    QCOMPARE(peer.received(24).first().body.value("PLAYER_ID").toLongLong(), PlayerId);
}

// Creates a QCoreApplication, which supplies the event loop without needing a display. The moc
// include that follows is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestConversation)
#include "tst_conversation.moc"
