/*
 * Checks the id, the body keys and the value types of commands, and how list requests choose
 * between two ids by what the session has cached. Each body row carries a function that builds its
 * command, and Describe flattens the result into one string that can be compared whole. The
 * commands read the SessionData singleton, which initTestCase fills first. The fallback tests at
 * the end replace its lists and do not restore them, so the body rows, which expect empty lists,
 * depend on running before them.
 */
#include <QtTest>

#include "AssignDealerCommand.h"
#include "BackToGameCommand.h"
#include "BetCommand.h"
#include "BigBlindCommand.h"
#include "CallCommand.h"
#include "ChatCommand.h"
#include "CheckCommand.h"
#include "FoldCommand.h"
#include "GameException.h"
#include "GetContestIncCommand.h"
#include "GetContestInfoCommand.h"
#include "GetExtraThinkTimeCommand.h"
#include "GetGameTableIncCommand.h"
#include "GetGameTableStatusCommand.h"
#include "GetMyContestCommand.h"
#include "GetPlayersInTableCommand.h"
#include "JoinContestCommand.h"
#include "JoinContestPrerequisiteCommand.h"
#include "JoinGameTableCommand.h"
#include "JoinGameTablePrerequisiteCommand.h"
#include "LoginCommand.h"
#include "MessageCipher.h"
#include "PingCommand.h"
#include "Player.h"
#include "ProtocolKeys.h"
#include "QuitGameTableCommand.h"
#include "RaiseCommand.h"
#include "RefreshPlayerInfoCommand.h"
#include "RenewMoneyCommand.h"
#include "ReplyResetCommand.h"
#include "ReturnContestCommand.h"
#include "SessionData.h"
#include "SetWaitForBlindCommand.h"
#include "SmallBlindCommand.h"
#include "TempAwayCommand.h"
#include "TexasPokerGameTable.h"
#include "WatchGameCommand.h"
#include "WithdrawContestCommand.h"

#include <boost/make_shared.hpp>
#include <functional>

namespace {

// 2^32 + 5: a player id that only survives as a 64-bit value.
const qint64 PlayerId = Q_INT64_C(4294967301);
// "qlonglong" is Qt's name for a 64-bit integer. An id narrowed to 32 bits would show up both as
// another type and as the value 5.
const QString Pid = QStringLiteral("PLAYER_ID=qlonglong:4294967301");

// Wraps the function in a named type so that it can be a test column. The command does not exist
// until `make` is called, and each call builds a new one.
struct CommandRow
{
    std::function<boost::shared_ptr<BaseCommand>()> make;
};

// The body as "KEY=type:value" in key order; the type tells an integer from
// a 64-bit integer, a flag from a JSON boolean and a number from a text.
QString Describe(const QVariantMap &body)
{
    QStringList parts;
    // The map iterates in key order, so the order in which a command sets its values does not
    // affect the string. An empty body gives an empty string.
    for (QVariantMap::const_iterator it = body.constBegin(); it != body.constEnd(); ++it)
        parts << it.key() + "=" + it.value().typeName() + ":" + it.value().toString();
    return parts.join(' ');
}

// For commands that need only constructor arguments. They are taken and captured by value, so the
// stored function does not depend on temporaries of the row: Make<CheckCommand>(12, -1) later runs
// new CheckCommand(12, -1).
template <class T, class... A>
CommandRow Make(A... args)
{
    return CommandRow{[=]() { return boost::shared_ptr<BaseCommand>(new T(args...)); }};
}

// For commands that also need setters. `setup` returns a raw pointer from new, and the shared
// pointer made here becomes its owner.
template <class T, class F>
CommandRow MakeWith(F setup)
{
    // `setup` is captured by copy. The row lambdas in turn copy `big`, because the locals of
    // body_data are gone by the time a row runs.
    return CommandRow{[=]() {
        boost::shared_ptr<T> c(setup());
        return boost::shared_ptr<BaseCommand>(c);
    }};
}

// Replaces the session's whole Texas list. Not filled means an empty list rather than a null
// pointer, and one table is enough to count as cached.
void SetCachedTexasList(bool filled)
{
    GameTableListPtr list(new GameTableList);
    if (filled)
    {
        GameTablePtr table(new TexasPokerGameTable);
        table->SetTableId(7);
        list->append(table);
    }
    SessionData::Instance().SetTexasTableList(list);
}

} // namespace

// Needed before CommandRow is used as a test column, and it has to stand outside any namespace.
Q_DECLARE_METATYPE(CommandRow)

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void body_data();
    void body();
    void wholeLine();
    void loginRefusesEmptyFields_data();
    void loginRefusesEmptyFields();
    void tableListFallsBackToFullList_data();
    void tableListFallsBackToFullList();
    void contestListFallsBackToFullList_data();
    void contestListFallsBackToFullList();
};

void TestCommands::initTestCase()
{
    // Rows such as "check" or "fold" pass no player id yet expect one in the body: those commands
    // take it from this session player.
    boost::shared_ptr<Player> me(new Player);
    me->SetPlayerId(PlayerId);
    me->SetUserName("abc");
    SessionData::Instance().SetCurrentPlayer(me);
    // Nothing cached: every list request falls back to the full list.
    SessionData::Instance().SetTexasTableList(GameTableListPtr(new GameTableList));
    // Stays empty for the whole run; a table list row further down relies on that.
    SessionData::Instance().SetOmahaTableList(GameTableListPtr(new GameTableList));
    SessionData::Instance().SetContestList(ContestListPtr(new ContestList));
    SessionData::Instance().SetSngContestList(ContestListPtr(new ContestList));
}

void TestCommands::body_data()
{
    // The function travels in the column instead of a finished command, so the command is built
    // inside the test itself.
    QTest::addColumn<CommandRow>("command");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("expected");

    // The text shared by many rows, already in key order. A key that sorts before CASINO_ID, such
    // as BET_AMOUNT, can simply be put in front. One that falls in the middle, such as
    // SMALL_BLIND_AMOUNT, forces the row to spell out the whole body.
    const QString cash = "CASINO_ID=int:0 CONTEST_ID=int:-1 " + Pid + " TABLE_ID=int:12";
    const QString contest = "CASINO_ID=int:0 CONTEST_ID=int:31 " + Pid + " TABLE_ID=int:12";
    // Above 2^31 - 1 (2147483647). Stored in a signed 32-bit integer it would wrap to -1294967296.
    const qint64 big = Q_INT64_C(3000000000);

    // The flag goes out as the integer 1 or 0, not as a boolean. No PLAYER_ID is sent even though
    // the session has a player, and the password text passes through unchanged.
    QTest::newRow("login force") << Make<LoginCommand>(QString("abc"), QString("900150983cd24fb0d6963f7d28e17f72"), true) << 1
        << "CASINO_ID=int:0 FORCE=int:1 PASSWORD=QString:900150983cd24fb0d6963f7d28e17f72 USERNAME=QString:abc";
    QTest::newRow("login") << Make<LoginCommand>(QString("abc"), QString("d41d8cd98f00b204e9800998ecf8427e"), false) << 1
        << "CASINO_ID=int:0 FORCE=int:0 PASSWORD=QString:d41d8cd98f00b204e9800998ecf8427e USERNAME=QString:abc";

    QTest::newRow("assign dealer") << Make<AssignDealerCommand>(12, -1) << 8 << cash;
    QTest::newRow("small blind") << MakeWith<SmallBlindCommand>([=]() {
        SmallBlindCommand *c = new SmallBlindCommand(12, -1); c->SetSmallBlindAmount(big); return c; })
        << 9 << "CASINO_ID=int:0 CONTEST_ID=int:-1 " + Pid + " SMALL_BLIND_AMOUNT=qlonglong:3000000000 TABLE_ID=int:12";
    // Even a small amount such as 20 has to be a 64-bit value, so the type does not depend on the
    // number.
    QTest::newRow("big blind") << MakeWith<BigBlindCommand>([=]() {
        BigBlindCommand *c = new BigBlindCommand(12, 31); c->SetBigBlindAmount(20); return c; })
        << 10 << "BIG_BLIND_AMOUNT=qlonglong:20 " + contest;
    QTest::newRow("bet") << MakeWith<BetCommand>([=]() {
        BetCommand *c = new BetCommand(12, -1); c->SetBetAmount(40); return c; })
        << 12 << "BET_AMOUNT=qlonglong:40 " + cash;
    QTest::newRow("call") << MakeWith<CallCommand>([=]() {
        CallCommand *c = new CallCommand(12, -1); c->SetCallAmount(big); return c; })
        << 13 << "CALL_AMOUNT=qlonglong:3000000000 " + cash;
    QTest::newRow("check") << Make<CheckCommand>(12, -1) << 14 << cash;
    QTest::newRow("fold") << Make<FoldCommand>(12, -1) << 15 << cash;
    QTest::newRow("raise above 2^31") << MakeWith<RaiseCommand>([=]() {
        RaiseCommand *c = new RaiseCommand(12, -1); c->SetRaiseAmount(big); return c; })
        << 16 << "CASINO_ID=int:0 CONTEST_ID=int:-1 " + Pid + " RAISE_AMOUNT=qlonglong:3000000000 TABLE_ID=int:12";
    QTest::newRow("chat") << MakeWith<ChatCommand>([=]() {
        ChatCommand *c = new ChatCommand(12, -1); c->SetChatMessage(QString::fromUtf8("hi \xe4\xbd\xa0")); return c; })
        << 29 << "CASINO_ID=int:0 CHAT_MSG=QString:" + QString::fromUtf8("hi \xe4\xbd\xa0") + " CONTEST_ID=int:-1 " + Pid + " TABLE_ID=int:12";
    // SetIsContestTable takes a bool but the body holds an integer, here 1 and in the next row 0.
    QTest::newRow("quit contest table") << MakeWith<QuitGameTableCommand>([=]() {
        QuitGameTableCommand *c = new QuitGameTableCommand(12, 31); c->SetIsContestTable(true); c->SetQuitReason(1); return c; })
        << 30 << "CASINO_ID=int:0 CONTEST_ID=int:31 IS_CONTEST_TABLE=int:1 " + Pid + " QUIT_REASON=int:1 TABLE_ID=int:12";
    QTest::newRow("quit cash table") << MakeWith<QuitGameTableCommand>([=]() {
        QuitGameTableCommand *c = new QuitGameTableCommand(12, -1); c->SetIsContestTable(false); c->SetQuitReason(0); return c; })
        << 30 << "CASINO_ID=int:0 CONTEST_ID=int:-1 IS_CONTEST_TABLE=int:0 " + Pid + " QUIT_REASON=int:0 TABLE_ID=int:12";
    QTest::newRow("watch") << Make<WatchGameCommand>(12, -1) << 31 << cash;
    QTest::newRow("renew money") << MakeWith<RenewMoneyCommand>([=]() {
        RenewMoneyCommand *c = new RenewMoneyCommand(12, -1); c->SetUserMoney(big); return c; })
        << 36 << "CASINO_ID=int:0 CONTEST_ID=int:-1 " + Pid + " TABLE_ID=int:12 USER_MONEY=qlonglong:3000000000";
    QTest::newRow("reply reset") << Make<ReplyResetCommand>(12, 31) << 46 << contest;
    QTest::newRow("back to game") << Make<BackToGameCommand>(12, -1) << 82 << cash;
    QTest::newRow("temp away") << Make<TempAwayCommand>(12, -1) << 83 << cash;
    QTest::newRow("extra think time") << Make<GetExtraThinkTimeCommand>(12, -1) << 84 << cash;

    // The key is left out altogether; it is not sent as -1 as the cash table commands do.
    QTest::newRow("join table has no contest id") << MakeWith<JoinGameTableCommand>([=]() {
        JoinGameTableCommand *c = new JoinGameTableCommand(12); c->SetMoneyTaken(big); c->SetSeatNo(4); return c; })
        << 4 << "CASINO_ID=int:0 MONEY_TAKEN=qlonglong:3000000000 " + Pid + " SEAT_NO=int:4 TABLE_ID=int:12";
    QTest::newRow("join prerequisite") << Make<JoinGameTablePrerequisiteCommand>(12) << 5
        << "CASINO_ID=int:0 " + Pid + " TABLE_ID=int:12";
    QTest::newRow("wait for blind on") << MakeWith<SetWaitForBlindCommand>([=]() {
        SetWaitForBlindCommand *c = new SetWaitForBlindCommand(12); c->SetWaitForBlind(true); return c; })
        << 44 << "CASINO_ID=int:0 " + Pid + " TABLE_ID=int:12 WAIT_FOR_BLIND=int:1";
    QTest::newRow("wait for blind off") << MakeWith<SetWaitForBlindCommand>([=]() {
        SetWaitForBlindCommand *c = new SetWaitForBlindCommand(12); c->SetWaitForBlind(false); return c; })
        << 44 << "CASINO_ID=int:0 " + Pid + " TABLE_ID=int:12 WAIT_FOR_BLIND=int:0";
    QTest::newRow("table status") << MakeWith<GetGameTableStatusCommand>([=]() {
        GetGameTableStatusCommand *c = new GetGameTableStatusCommand;
        c->SetTableId(12); c->SetPlayerId(PlayerId); c->SetContestId(31); c->SetIsContestTable(true); return c; })
        << 20 << "CASINO_ID=int:0 CONTEST_ID=int:31 IS_CONTEST_TABLE=int:1 " + Pid + " TABLE_ID=int:12";
    // With no setter called, only CASINO_ID is present. Unlike the commands above, this one does
    // not fill in the session's player, which is why the row before sets the id itself.
    QTest::newRow("table status bare") << Make<GetGameTableStatusCommand>() << 20 << "CASINO_ID=int:0";

    // The player id appears although it is not set here, and a count of -1 is sent as it is.
    QTest::newRow("contest info") << MakeWith<GetContestInfoCommand>([=]() {
        GetContestInfoCommand *c = new GetContestInfoCommand;
        c->SetContestId(31); c->SetRangeSkip(0); c->SetRangeCount(-1); return c; })
        << 25 << "CASINO_ID=int:0 CONTEST_ID=int:31 " + Pid + " RANGE_COUNT=int:-1 RANGE_SKIP=int:0";
    QTest::newRow("join contest") << Make<JoinContestCommand>(31) << 23 << "CASINO_ID=int:0 CONTEST_ID=int:31 " + Pid;
    QTest::newRow("withdraw contest") << Make<WithdrawContestCommand>(31) << 24 << "CASINO_ID=int:0 CONTEST_ID=int:31 " + Pid;
    QTest::newRow("return contest") << Make<ReturnContestCommand>(31) << 41 << "CASINO_ID=int:0 CONTEST_ID=int:31 " + Pid;
    QTest::newRow("join contest prerequisite") << Make<JoinContestPrerequisiteCommand>(31) << 42
        << "CASINO_ID=int:0 CONTEST_ID=int:31 " + Pid;
    QTest::newRow("players in cash table") << Make<GetPlayersInTableCommand>(12, -1) << 32 << cash;

    QTest::newRow("refresh player info") << Make<RefreshPlayerInfoCommand>() << 43 << "CASINO_ID=int:0 " + Pid;
    QTest::newRow("my contests") << Make<GetMyContestCommand>() << 38 << "CASINO_ID=int:0 " + Pid;
    // Carries no player id, unlike the two requests above it.
    QTest::newRow("ping") << Make<PingCommand>() << 40 << "CASINO_ID=int:0";

    // The Omaha list is empty at this point, so choosing the game type switches the request to the
    // full list, id 2.
    QTest::newRow("omaha table list") << MakeWith<GetGameTableIncCommand>([=]() {
        GetGameTableIncCommand *c = new GetGameTableIncCommand;
        c->SetGameType(2); c->SetPlayerId(PlayerId); c->SetRangeSkip(0); c->SetRangeCount(-1); return c; })
        << 2 << "CASINO_ID=int:0 GAME_TYPE=int:2 " + Pid + " RANGE_COUNT=int:-1 RANGE_SKIP=int:0";
    // CONTEST_IS_SNG is a real boolean, in contrast to the integer flags of the table commands.
    // The body also gains GAME_TYPE, 4 here and 3 in the MTT row.
    QTest::newRow("sng list") << MakeWith<GetContestIncCommand>([=]() {
        GetContestIncCommand *c = new GetContestIncCommand;
        c->SetIsSng(true); c->SetSearchCondition("isSNG=1"); c->SetPlayerId(PlayerId); return c; })
        << 22 << "CASINO_ID=int:0 CONTEST_IS_SNG=bool:true CONTEST_SEARCH_CONDITION=QString:isSNG=1 GAME_TYPE=int:4 " + Pid;
    QTest::newRow("mtt list") << MakeWith<GetContestIncCommand>([=]() {
        GetContestIncCommand *c = new GetContestIncCommand;
        c->SetIsSng(false); c->SetSearchCondition("isSNG=0"); c->SetPlayerId(PlayerId); return c; })
        << 22 << "CASINO_ID=int:0 CONTEST_IS_SNG=bool:false CONTEST_SEARCH_CONDITION=QString:isSNG=0 GAME_TYPE=int:3 " + Pid;
    // SetIsSng is not called, so CONTEST_IS_SNG is absent and the id keeps its starting value of
    // 48: the search condition alone does not trigger the fallback.
    QTest::newRow("other search condition sets no game type") << MakeWith<GetContestIncCommand>([=]() {
        GetContestIncCommand *c = new GetContestIncCommand;
        c->SetSearchCondition("isSNG=2"); return c; })
        << 48 << "CASINO_ID=int:0 CONTEST_SEARCH_CONDITION=QString:isSNG=2";
}

void TestCommands::body()
{
    QFETCH(CommandRow, command);
    QFETCH(int, id);
    QFETCH(QString, expected);

    boost::shared_ptr<BaseCommand> c = command.make();
    QCOMPARE(c->GetCommandId(), id);
    // Comparing the whole string also catches a key that should not be there, not just a missing
    // or wrong one.
    QCOMPARE(Describe(c->GetBody()), expected);
}

void TestCommands::wholeLine()
{
    // The MAC address is added through the generic SetValue and must still end up in its sorted
    // place, between CONTEST_ID and PLAYER_ID.
    boost::shared_ptr<FoldCommand> fold(new FoldCommand(12, -1));
    fold->SetValue(ProtocolKeys::MAC_ADDRESS, QString("00:1a:2b:3c:4d:5e"));

    // Decrypting the line has to give back exactly the JSON text, so nothing may be added or lost
    // on the way.
    QCOMPARE(GetMessageCipher().DecryptMessage(fold->ToString()), fold->ToJson());
    QCOMPARE(fold->ToJson(), QString("{ \"CMD_BODY\" : { \"CASINO_ID\" : 0, \"CONTEST_ID\" : -1, "
                           "\"MAC_ADDRESS\" : \"00:1a:2b:3c:4d:5e\", \"PLAYER_ID\" : 4294967301, "
                           "\"TABLE_ID\" : 12 }, \"CMD_ID\" : 15, \"CMD_STATUS\" : 1, \"CMD_TYPE\" : 1 }"));
}

void TestCommands::loginRefusesEmptyFields_data()
{
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("detail");

    // With both fields empty the message names only the user name, which fixes the order of the
    // two checks.
    QTest::newRow("both empty: user name first") << "" << "" << "Bad parameter: userName";
    QTest::newRow("empty user name") << "" << "d41d8cd98f00b204e9800998ecf8427e" << "Bad parameter: userName";
    QTest::newRow("empty password") << "abc" << "" << "Bad parameter: password";
}

void TestCommands::loginRefusesEmptyFields()
{
    QFETCH(QString, userName);
    QFETCH(QString, password);
    QFETCH(QString, detail);

    try
    {
        // The refusal comes from the constructor, so no command with an empty field can ever exist
        // to be sent.
        LoginCommand login(userName, password, false);
        QFAIL("no exception");
    }
    catch (const GameException &e)
    {
        QCOMPARE(e.GetErrorCode(), 2);
        QCOMPARE(e.GetErrorMessage(), detail);
    }
}

void TestCommands::tableListFallsBackToFullList_data()
{
    QTest::addColumn<bool>("texasCached");
    QTest::addColumn<int>("gameType");
    QTest::addColumn<int>("id");

    // Id 2 asks for the full list and 47 for the changes to a cached one. An increment makes sense
    // only when there is something to apply it to.
    QTest::newRow("texas, nothing cached") << false << 1 << 2;
    QTest::newRow("texas, list cached") << true << 1 << 47;
    // A filled Texas list must not count for Omaha. The row depends on the empty Omaha list set in
    // initTestCase.
    QTest::newRow("omaha, only texas cached") << true << 2 << 2;
    QTest::newRow("other type always full") << true << 16 << 2;
}

void TestCommands::tableListFallsBackToFullList()
{
    QFETCH(bool, texasCached);
    QFETCH(int, gameType);
    QFETCH(int, id);

    // The cache has to be set before SetGameType, because that call picks the id.
    SetCachedTexasList(texasCached);
    GetGameTableIncCommand c;
    // The request starts out as the incremental one and changes only once the game type shows that
    // nothing is cached.
    QCOMPARE(c.GetCommandId(), 47);
    c.SetGameType(gameType);
    QCOMPARE(c.GetCommandId(), id);
    // The type is sent whichever id was chosen.
    QCOMPARE(c.GetBody().value(ProtocolKeys::GAME_TYPE).toInt(), gameType);
}

void TestCommands::contestListFallsBackToFullList_data()
{
    QTest::addColumn<bool>("isSng");
    QTest::addColumn<int>("id");

    // The MTT list is cached, the SNG list is not.
    QTest::newRow("sng, not cached") << true << 22;
    QTest::newRow("mtt, cached") << false << 48;
}

void TestCommands::contestListFallsBackToFullList()
{
    QFETCH(bool, isSng);
    QFETCH(int, id);

    // A single contest makes the list count as cached.
    ContestListPtr mtt(new ContestList);
    ContestPtr contest(new Contest);
    contest->SetContestId(5);
    mtt->append(contest);
    SessionData::Instance().SetContestList(mtt);
    // Set explicitly, so the result does not depend on what an earlier test left in the session.
    SessionData::Instance().SetSngContestList(ContestListPtr(new ContestList));

    GetContestIncCommand c;
    // The flag selects which list is looked at: true finds the empty SNG list and gives 22, false
    // finds the one MTT contest and keeps 48.
    c.SetIsSng(isSng);
    QCOMPARE(c.GetCommandId(), id);
}

// Runs on a core application without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestCommands)
#include "tst_commands.moc"
