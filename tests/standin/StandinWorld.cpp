/*
 * Keeps a small set of accounts, cash tables and tournaments in memory and turns them into the
 * key-value bodies that answer a game client. The constructor fills the three lists; the queries
 * look records up by id or kind and build a new map on each call, while AddAccount,
 * TableIncrement, Register and Withdraw change the lists. Seated players are computed from a
 * number by Bot, so a tournament can store bare ids and still show names. A registration is held
 * both in the tournament and in the account, and the two must change together. SetGameServer
 * belongs before the first answer that carries the server's address.
 */
#include "StandinWorld.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace
{
const char *const kBotNames[] = {"阿明", "小红", "老张", "大海", "芳芳", "阿杰", "小李", "明月",
                                 "铁牛", "晓东", "静怡", "国强", "海燕", "志伟", "丽娟", "建华"};
const char *const kBotPlaces[] = {"杭州", "上海", "北京", "广州", "成都", "南京"};
// Both counts follow from the arrays, so an entry can be added without touching Bot. Adding one
// does shift which name or place the indexes past the old end receive.
const int kBotCount = int(sizeof(kBotNames) / sizeof(kBotNames[0]));
const int kPlaceCount = int(sizeof(kBotPlaces) / sizeof(kBotPlaces[0]));

// Derives a whole player from the index alone, so the same index gives the same player on every
// call. Names repeat after 16 and places after 6 while id and chips keep growing: index 17 gives
// id 9018, the second name, the sixth place and 800 + 137 * 17 = 3129 chips. The index must not be
// negative, because % would then give a negative array position.
StandinWorld::Seated Bot(int index)
{
    StandinWorld::Seated seated;
    seated.id = 9001 + index;
    seated.nick = QString::fromUtf8(kBotNames[index % kBotCount]);
    seated.location = QString::fromUtf8(kBotPlaces[index % kPlaceCount]);
    seated.chips = 800 + 137 * index;
    return seated;
}

// Turns a table's capacity code into its number of seats. An unknown code counts as 0 seats, which
// keeps TableIncrement from ever adding a player there.
int Seats(int capacityCode)
{
    switch (capacityCode) {
    case 1: return 9;
    case 2: return 6;
    case 3: return 2;
    default: return 0;
    }
}
}

// The next account id starts at 10004 because the accounts created below take 10001 to 10003.
// Another built-in account has to move this start along, or AddAccount would hand out an id
// already in use.
StandinWorld::StandinWorld()
    : m_host(QStringLiteral("127.0.0.1"))
    , m_port(0)
    , m_moves(0)
    , m_nextAccountId(10004)
{
    auto account = [this](qint64 id, const char *name, const char *password, const char *nick, qint64 money,
                          int thumbnail, int level, bool activated, int mails) {
        Account a;
        a.id = id;
        a.userName = QString::fromUtf8(name);
        a.password = QString::fromUtf8(password);
        a.nick = QString::fromUtf8(nick);
        a.money = money;
        a.thumbnail = thumbnail;
        a.level = level;
        a.activated = activated;
        a.unreadMails = mails;
        m_accounts.append(a);
    };
    account(10001, "lin", "lin8888", "林小宝", 125800, 3, 5, true, 2);
    account(10002, "chen", "chen6666", "陈大力", 4321, 5, 2, true, 0);
    // The one account that is not activated: its correct password leads to error code 2 in Login
    // instead of a player body.
    account(10003, "wang", "wang1234", "王未激活", 0, 1, 1, false, 0);

    // One counter runs through all the tables, captured by reference, so no player is seated twice
    // at the start. Table 101 takes indexes 0 to 4, table 102 takes 5 to 12, and the last of the
    // 22 players, index 21, sits at table 201.
    int bot = 0;
    auto table = [this, &bot](int id, int category, const char *name, qint64 small, qint64 big, int capacity,
                              int level, int limit, int depth, int seated) {
        Table t;
        t.id = id;
        t.category = category;
        t.name = QString::fromUtf8(name);
        t.smallBlind = small;
        t.bigBlind = big;
        t.capacityCode = capacity;
        t.level = level;
        t.limitType = limit;
        t.chipDepth = depth;
        for (int i = 0; i < seated; ++i)
            t.seated.append(Bot(bot++));
        m_tables.append(t);
    };
    table(101, 1, "西湖厅", 5, 10, 1, 4, 2, 1, 5);
    table(102, 1, "钱塘厅", 10, 20, 1, 4, 2, 2, 8);
    table(103, 1, "断桥厅", 25, 50, 1, 4, 2, 3, 2);
    table(104, 1, "灵隐厅", 50, 100, 2, 2, 2, 4, 3);
    table(201, 2, "奥马哈一号", 5, 10, 1, 4, 3, 1, 4);
    table(202, 2, "奥马哈二号", 10, 20, 1, 4, 3, 2, 0);

    // Taken from the clock at construction, so the tournament still lies two hours ahead whenever
    // the program is started.
    const QDateTime start = QDateTime::currentDateTime().addSecs(2 * 3600);
    Tournament mtt;
    mtt.id = 301;
    mtt.name = QString::fromUtf8("每日锦标赛");
    mtt.type = QStringLiteral("2");
    mtt.capacity = 180;
    mtt.minCapacity = 20;
    mtt.startTime = start.toString(QStringLiteral("MM-dd HH:mm"));
    mtt.fee = QStringLiteral("100+10");
    // The number before the colon is read back by JoinedTournaments, so the text must keep the
    // form of code, colon, wording.
    mtt.status = QString::fromUtf8("2:报名中");
    mtt.totalPrize = 18000;
    // Ids from 9001 stand for Bot(id - 9001), here the same six players that the first tables
    // seat; 10001 is the first account.
    mtt.registered = {10001, 9001, 9002, 9003, 9004, 9005, 9006};
    m_tournaments.append(mtt);

    Tournament sng;
    sng.id = 401;
    sng.sng = true;
    sng.name = QString::fromUtf8("九人坐满即玩");
    sng.type = QStringLiteral("1");
    sng.capacity = 9;
    sng.minCapacity = 9;
    sng.startTime = QString::fromUtf8("坐满即开");
    sng.fee = QStringLiteral("50+5");
    sng.status = QString::fromUtf8("2:报名中");
    sng.totalPrize = 450;
    sng.registered = {9007, 9008, 9009};
    m_tournaments.append(sng);

    // The other half of the registration of 10001 in the list of tournament 301. Without it
    // JoinedTournaments would not show the contest although Register would refuse the player as
    // already registered.
    m_accounts[0].joinedContests.insert(301);
}

void StandinWorld::SetGameServer(const QString &host, quint16 port)
{
    m_host = host;
    m_port = port;
}

// The pointer leads into the account list itself. Use it at once and do not keep it across
// AddAccount, since appending may move the elements.
const StandinWorld::Account *StandinWorld::FindAccount(qint64 id) const
{
    for (const Account &a : m_accounts) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

// Has its own name instead of being an overload of FindAccount, so a public caller holding a
// non-const world still gets the read-only version.
StandinWorld::Account *StandinWorld::FindAccountMutable(qint64 id)
{
    for (Account &a : m_accounts) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

// The match is exact and case-sensitive; Login and the duplicate check in AddAccount both rely on
// it, so names differing only in case are separate accounts.
const StandinWorld::Account *StandinWorld::FindAccountByName(const QString &userName) const
{
    for (const Account &a : m_accounts) {
        if (a.userName == userName)
            return &a;
    }
    return nullptr;
}

// The name is checked before an id is drawn, so a refused registration uses up no number. An empty
// nickname falls back to the user name. Fields not set here keep the defaults of Account, among
// them activated = true, so the new player can log in straight away.
bool StandinWorld::AddAccount(const QString &userName, const QString &password, const QString &nick)
{
    if (FindAccountByName(userName))
        return false;
    Account a;
    a.id = m_nextAccountId++;
    a.userName = userName;
    a.password = password;
    a.nick = nick.isEmpty() ? userName : nick;
    a.money = 10000;
    a.thumbnail = 2;
    m_accounts.append(a);
    return true;
}

// Gives 32 lower-case hexadecimal characters. Login compares them byte by byte, so a digest sent
// in upper case does not match.
QString StandinWorld::PasswordDigest(const QString &password)
{
    // The client digests the Latin-1 bytes of the password.
    return QString::fromLatin1(QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5).toHex());
}

// An unknown name and a wrong password give the same error code 1. Code 2, for an account not yet
// activated, is reached only once the password has matched. Failed answers have status 0 and hold
// nothing but the error code.
StandinWorld::Answer StandinWorld::Login(const QVariantMap &body) const
{
    Answer answer;
    const Account *account = FindAccountByName(body.value(QStringLiteral("USERNAME")).toString());
    const QByteArray sent = body.value(QStringLiteral("PASSWORD")).toString().toLatin1();
    // Compared in full whatever the first difference, as a server does.
    QByteArray expected = account ? PasswordDigest(account->password).toLatin1() : QByteArray(32, '\0');
    // Starting with the XOR of the lengths makes a digest of the wrong length fail even if its
    // bytes agree: 30 against 32 gives 62, not 0. The loop runs over the expected length and takes
    // 0 for bytes the client did not send, so a short or empty digest is never read past its end.
    int difference = sent.size() ^ expected.size();
    for (int i = 0; i < expected.size(); ++i)
        difference |= expected.at(i) ^ (i < sent.size() ? sent.at(i) : 0);
    // The account is tested as well as the difference, because for an unknown name the comparison
    // ran against filler bytes, and the code below dereferences the pointer.
    if (!account || difference != 0) {
        answer.status = 0;
        answer.body.insert(QStringLiteral("ERROR_CODE"), 1);
        return answer;
    }
    if (!account->activated) {
        answer.status = 0;
        answer.body.insert(QStringLiteral("ERROR_CODE"), 2);
        return answer;
    }
    // A reference, so the inserts land in the answer that is returned. Its status stays at the
    // default 1, which means success.
    QVariantMap &b = answer.body;
    b.insert(QStringLiteral("PLAYER_ID"), account->id);
    b.insert(QStringLiteral("USERNAME"), account->userName);
    b.insert(QStringLiteral("USERNICK"), account->nick);
    b.insert(QStringLiteral("USER_MONEY"), account->money);
    b.insert(QStringLiteral("USER_ACC_POINTS"), 320);
    b.insert(QStringLiteral("USER_RANK"), 18);
    b.insert(QStringLiteral("USER_LEVEL"), account->level);
    b.insert(QStringLiteral("USER_CONTRIBUTION"), 45);
    b.insert(QStringLiteral("USER_EXPERIENCE"), qint64(5400));
    b.insert(QStringLiteral("USER_THUMBNAIL"), account->thumbnail);
    b.insert(QStringLiteral("STAR_COUNT"), 3);
    b.insert(QStringLiteral("EXPERIENCE_PERCENT"), 60);
    b.insert(QStringLiteral("ERROR_CODE"), 0);
    return answer;
}

// An unknown id gives an empty map, without even PLAYER_ID. The fixed figures for points, rank,
// contribution, experience and stars equal those in Login; change both places together, or a
// player's figures will jump after logging in.
QVariantMap StandinWorld::PlayerFigures(qint64 playerId) const
{
    QVariantMap body;
    const Account *account = FindAccount(playerId);
    if (!account)
        return body;
    body.insert(QStringLiteral("PLAYER_ID"), account->id);
    body.insert(QStringLiteral("USER_MONEY"), account->money);
    body.insert(QStringLiteral("USER_ACC_POINTS"), 320);
    body.insert(QStringLiteral("USER_RANK"), 18);
    body.insert(QStringLiteral("USER_LEVEL"), account->level);
    body.insert(QStringLiteral("USER_CONTRIBUTION"), 45);
    body.insert(QStringLiteral("USER_EXPERIENCE"), qint64(5400));
    body.insert(QStringLiteral("STAR_COUNT"), 3);
    body.insert(QStringLiteral("EXPERIENCE_PERCENT"), 60);
    body.insert(QStringLiteral("SERVER_TIME"), QDateTime::currentDateTime().toString(QStringLiteral("HH:mm")));
    return body;
}

// The blinds appear twice, as text and as two numbers: table 101 gives "5/10" along with 5 and 10.
// The player count is the size of the seated list, so it follows the moves made by TableIncrement.
QVariantMap StandinWorld::TableRow(const Table &table) const
{
    QVariantMap row;
    row.insert(QStringLiteral("GAME_CATEGORY"), table.category);
    row.insert(QStringLiteral("TABLE_ID"), table.id);
    row.insert(QStringLiteral("TABLE_NAME"), table.name);
    row.insert(QStringLiteral("PLAYER_COUNT"), table.seated.size());
    row.insert(QStringLiteral("WAITING_COUNT"), table.waiting);
    row.insert(QStringLiteral("TABLE_BET_RANGE"), QStringLiteral("%1/%2").arg(table.smallBlind).arg(table.bigBlind));
    row.insert(QStringLiteral("GAME_TABLE_BET_LOW"), table.smallBlind);
    row.insert(QStringLiteral("GAME_TABLE_BET_HIGH"), table.bigBlind);
    row.insert(QStringLiteral("GAME_CAPACITY"), table.capacityCode);
    row.insert(QStringLiteral("IP"), m_host);
    row.insert(QStringLiteral("PORT"), int(m_port));
    row.insert(QStringLiteral("GAME_LEVEL"), table.level);
    row.insert(QStringLiteral("GAME_LIMIT_TYPE"), table.limitType);
    row.insert(QStringLiteral("CHIP_DEPTH"), table.chipDepth);
    return row;
}

// Rows keep the order in which the constructor added the tables. A game type without tables gives
// an empty list, not an error.
QVariantMap StandinWorld::TableList(int gameType) const
{
    QVariantList rows;
    for (const Table &table : m_tables) {
        if (table.category == gameType)
            rows.append(TableRow(table));
    }
    return {{QStringLiteral("GAME_TYPE"), gameType}, {QStringLiteral("GAME_TABLES"), rows}};
}

// Changes the world although it reads like a query, so the answer depends on how many requests
// came before. The rows cover every table of the game type, not just the moved one, and are built
// after the move so that they show the new count.
QVariantMap StandinWorld::TableIncrement(int gameType)
{
    // Pointers to the stored tables rather than copies, so that the seat change below is kept for
    // later requests.
    QList<Table *> kind;
    for (Table &table : m_tables) {
        if (table.category == gameType)
            kind.append(&table);
    }
    // Without a table of this type the remainder below would divide by zero. The move counter is
    // shared by all game types and advances only here, so requests for one type also shift which
    // table of another type moves next.
    if (!kind.isEmpty()) {
        // Every request moves one seat of one table: a player sits down,
        // or, at a table that is full but one seat, the newcomers leave.
        Table *table = kind.at(m_moves++ % kind.size());
        // A nine-seat table grows while it has at most seven players, so table 101 goes 5, 6, 7, 8
        // and then back to its first 2. The newcomer's index is table id plus current size, such
        // as 101 + 5 = 106 with id 9107, which lies beyond the 22 indexes given out at the start.
        if (table->seated.size() + 1 < Seats(table->capacityCode))
            table->seated.append(Bot(table->id + table->seated.size()));
        else
            table->seated = table->seated.mid(0, 2);
    }
    QVariantList rows;
    for (const Table *table : kind) {
        rows.append(QVariantMap{{QStringLiteral("TABLE_ID"), table->id},
                                {QStringLiteral("GAME_CATEGORY"), table->category},
                                {QStringLiteral("PLAYER_COUNT"), table->seated.size()}});
    }
    return {{QStringLiteral("GAME_TYPE"), gameType}, {QStringLiteral("GAME_TABLES"), rows}};
}

// The server is given as a list of "host:port" strings here, whereas TableRow uses separate IP and
// PORT entries. The total prize goes out both as a number and as text.
QVariantMap StandinWorld::TournamentRow(const Tournament &t) const
{
    QVariantMap row;
    row.insert(QStringLiteral("CONTEST_IMAGE_IN_LOBBY"), QString());
    row.insert(QStringLiteral("CONTEST_IMAGE_IN_TABLE"), QString());
    row.insert(QStringLiteral("CONTEST_IMAGE_IN_CONTEST"), QString());
    row.insert(QStringLiteral("CONTEST_ID"), t.id);
    row.insert(QStringLiteral("CONTEST_NAME"), t.name);
    row.insert(QStringLiteral("CONTEST_TYPE"), t.type);
    row.insert(QStringLiteral("CONTEST_CAPACITY"), t.capacity);
    row.insert(QStringLiteral("GAME_CAPACITY"), t.capacityCode);
    row.insert(QStringLiteral("CONTEST_START_TIME"), t.startTime);
    row.insert(QStringLiteral("GAME_TYPE"), t.gameType);
    row.insert(QStringLiteral("GAME_LIMIT"), t.gameLimit);
    row.insert(QStringLiteral("CONTEST_REGISTER_FEE"), t.fee);
    row.insert(QStringLiteral("CONTEST_STATUS"), t.status);
    row.insert(QStringLiteral("CONTEST_MIN_CAPACITY"), t.minCapacity);
    row.insert(QStringLiteral("CONTEST_REGISTER_COUNT"), t.registered.size());
    row.insert(QStringLiteral("CONTEST_HAS_PRIZE"), true);
    row.insert(QStringLiteral("CONTEST_HAS_SUBCONTEST"), false);
    row.insert(QStringLiteral("CONTEST_TOTAL_PRIZE_NUM"), t.totalPrize);
    row.insert(QStringLiteral("CONTEST_TOTAL_PRIZE"), QString::number(t.totalPrize));
    row.insert(QStringLiteral("SERVER_LIST"), QVariantList{QStringLiteral("%1:%2").arg(m_host).arg(m_port)});
    return row;
}

QVariantMap StandinWorld::TournamentList(bool sng) const
{
    QVariantList rows;
    for (const Tournament &t : m_tournaments) {
        if (t.sng == sng)
            rows.append(TournamentRow(t));
    }
    return {{QStringLiteral("CONTEST_LIST_TYPE"), sng}, {QStringLiteral("CONTEST_LIST"), rows}};
}

// Unlike TableIncrement this moves nothing; the counts differ between calls only through Register
// and Withdraw.
QVariantMap StandinWorld::TournamentIncrement(bool sng) const
{
    QVariantList rows;
    for (const Tournament &t : m_tournaments) {
        if (t.sng != sng)
            continue;
        rows.append(QVariantMap{{QStringLiteral("CONTEST_ID"), t.id},
                                {QStringLiteral("CONTEST_STATUS"), t.status},
                                {QStringLiteral("CONTEST_REGISTER_COUNT"), t.registered.size()}});
    }
    return {{QStringLiteral("CONTEST_LIST_TYPE"), sng}, {QStringLiteral("CONTEST_LIST"), rows}};
}

// Goes by the account's own set of contests, not by the registered lists, and keeps the
// tournaments' order. An unknown player gets an empty list.
QVariantMap StandinWorld::JoinedTournaments(qint64 playerId) const
{
    QVariantList rows;
    const Account *account = FindAccount(playerId);
    for (const Tournament &t : m_tournaments) {
        if (!account || !account->joinedContests.contains(t.id))
            continue;
        // The status goes out as a bare number here: section keeps the part before the first
        // colon, so "2:报名中" becomes 2. The tournament rows send the full text instead.
        rows.append(QVariantMap{{QStringLiteral("CONTEST_ID"), t.id},
                                {QStringLiteral("HOST"), m_host},
                                {QStringLiteral("PORT"), int(m_port)},
                                {QStringLiteral("CONTEST_STATUS"), t.status.section(':', 0, 0).toInt()}});
    }
    return {{QStringLiteral("JOINED_CONTEST"), rows}};
}

// A contest id of -1 means a cash table. With another contest id, or an unknown table, the player
// list is empty while both ids are still echoed back.
QVariantMap StandinWorld::PlayersInTable(int tableId, int contestId) const
{
    QVariantList rows;
    for (const Table &table : m_tables) {
        if (table.id != tableId || contestId != -1)
            continue;
        for (const Seated &s : table.seated) {
            rows.append(QVariantMap{{QStringLiteral("PLAYER_ID"), s.id},
                                    {QStringLiteral("USERNICK"), s.nick},
                                    {QStringLiteral("USER_GEOIP"), s.location},
                                    {QStringLiteral("CHIP_COUNT"), s.chips}});
        }
    }
    return {{QStringLiteral("TABLE_ID"), tableId},
            {QStringLiteral("CONTEST_ID"), contestId},
            {QStringLiteral("PLAYER_LIST"), rows}};
}

StandinWorld::Tournament *StandinWorld::FindTournament(int id)
{
    for (Tournament &t : m_tournaments) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}

const StandinWorld::Tournament *StandinWorld::FindTournament(int id) const
{
    // Shares one search between both overloads. Casting const away holds only as long as the
    // non-const version does nothing but search.
    return const_cast<StandinWorld *>(this)->FindTournament(id);
}

// Gives an empty map for an unknown contest. Otherwise the registered players are ranked 1, 2, 3
// in order of registration, each with the same initial chips.
QVariantMap StandinWorld::TournamentDetail(int contestId) const
{
    const Tournament *t = FindTournament(contestId);
    if (!t)
        return {};
    QVariantList registers;
    int rank = 1;
    for (qint64 id : t->registered) {
        const Account *account = FindAccount(id);
        // Computed for real accounts too, where it goes unused: 10001 gives Bot(1000). For 9005 it
        // gives Bot(4), the same name that player carries at table 101. A registered id below 9001
        // would break the index rule of Bot.
        const Seated bot = Bot(int(id - 9001));
        registers.append(QVariantMap{{QStringLiteral("PLAYER_ID"), id},
                                     {QStringLiteral("USERNAME"), account ? account->userName : bot.nick},
                                     {QStringLiteral("USERNICK"), account ? account->nick : bot.nick},
                                     {QStringLiteral("CHIP_COUNT"), QString::number(t->initialChips)},
                                     {QStringLiteral("RANK"), rank++}});
    }
    QVariantList levels;
    // Blinds rise in step with the level and the ante starts at level 4, which has blinds 40 and
    // 80 with ante 5; level 3 has 30 and 60 with none.
    for (int level = 1; level <= 5; ++level) {
        levels.append(QVariantMap{{QStringLiteral("BET_LEVEL"), level},
                                  {QStringLiteral("SMALL_BLIND_AMOUNT"), 10 * level},
                                  {QStringLiteral("BIG_BLIND_AMOUNT"), 20 * level},
                                  {QStringLiteral("ANTE"), level > 3 ? 5 : 0},
                                  {QStringLiteral("BET_DURATION"), 6}});
    }
    return {{QStringLiteral("CONTEST_ID"), t->id},
            {QStringLiteral("CONTEST_NAME"), t->name},
            {QStringLiteral("CONTEST_CAPACITY"), t->capacity},
            {QStringLiteral("CONTEST_MIN_CAPACITY"), t->minCapacity},
            {QStringLiteral("GAME_CAPACITY"), t->capacityCode},
            {QStringLiteral("JOIN_CONTEST_PREREQUISITE"), QString::fromUtf8("报名费 %1").arg(t->fee)},
            {QStringLiteral("CONTEST_TITLE"), t->name},
            {QStringLiteral("CONTEST_DETAIL"), QString::fromUtf8("本地测试比赛，开始时间 %1。").arg(t->startTime)},
            {QStringLiteral("CONTEST_PLAYER_ACTION"), 1},
            {QStringLiteral("CONTEST_INITIAL_CHIP"), t->initialChips},
            {QStringLiteral("CONTEST_PRIZE"), QString::number(t->totalPrize)},
            {QStringLiteral("CONTEST_REGISTERS"), registers},
            {QStringLiteral("CONTEST_TABLES"), QVariantList()},
            {QStringLiteral("CONTEST_BET_LIST"), levels}};
}

// The checks run in order and the first that fails sets the code, so a player already registered
// in a full contest gets 2, not 3. An unknown contest and an unknown player share code 1, and a
// refusal changes nothing.
QVariantMap StandinWorld::Register(int contestId, qint64 playerId)
{
    Tournament *t = FindTournament(contestId);
    Account *account = FindAccountMutable(playerId);
    int error = 0;
    QString text = QString::fromUtf8("报名成功");
    if (!t || !account) {
        error = 1;
        text = QString::fromUtf8("没有这个比赛");
    } else if (t->registered.contains(playerId)) {
        error = 2;
        text = QString::fromUtf8("您已经报名");
    } else if (t->registered.size() >= t->capacity) {
        error = 3;
        text = QString::fromUtf8("报名人数已满");
    } else {
        // Both sides of the registration are written together; Withdraw undoes the same pair.
        t->registered.append(playerId);
        account->joinedContests.insert(contestId);
    }
    return {{QStringLiteral("CONTEST_REG_ERROR"), error}, {QStringLiteral("CONTEST_REGISTER_RESULT"), text}};
}

QVariantMap StandinWorld::Withdraw(int contestId, qint64 playerId)
{
    Tournament *t = FindTournament(contestId);
    Account *account = FindAccountMutable(playerId);
    // The removal happens inside the condition, and only after both pointers are known to be set.
    // removeOne returns false when the player was not in the list, so the account's set is touched
    // only after a real withdrawal.
    if (!t || !account || !t->registered.removeOne(playerId)) {
        return {{QStringLiteral("CONTEST_WITHDRAW_CODE"), 1},
                {QStringLiteral("CONTEST_WITHDRAW_RESULT"), QString::fromUtf8("您没有报名这个比赛")}};
    }
    account->joinedContests.remove(contestId);
    return {{QStringLiteral("CONTEST_WITHDRAW_CODE"), 0},
            {QStringLiteral("CONTEST_WITHDRAW_RESULT"), QString::fromUtf8("退赛成功")}};
}
