/*
 * Builds a fixed set of accounts, cash tables and tournaments in the constructor, then answers
 * lookups on them by linear search. Bots come from a pure function of their index, so a list can
 * hold a bare id and the same player can be made again from it. Balances are not kept in the
 * accounts: each new account is opened in the ledger under its id. After construction only
 * accounts, their letters and avatars, the ledger and the server address change; the tables and
 * tournaments stay as built.
 */
#include "StandinWorld.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace
{
const char *const kBotNames[] = {"阿明", "小红", "老张", "大海", "芳芳", "阿杰", "小李", "明月",
                                 "铁牛", "晓东", "静怡", "国强", "海燕", "志伟", "丽娟", "建华"};
const char *const kBotPlaces[] = {"杭州", "上海", "北京", "广州", "成都", "南京"};
const int kBotCount = int(sizeof(kBotNames) / sizeof(kBotNames[0]));
const int kPlaceCount = int(sizeof(kBotPlaces) / sizeof(kBotPlaces[0]));
// The big scheduled tournament's entrants are bots from this index on.
const int kBigFieldFirstIndex = 20000;
const int kBigFieldEntrants = 6000;
}

// The same index gives the same bot, and id minus 9001 gives the index back. Indexes up to 999
// stay below the account ids, which begin at 10001; index 1000 would already give that id. The
// index must not be negative, as it selects from the name arrays. Index 16, the first past the 16
// names, becomes the first name followed by 2.
StandinWorld::Bot StandinWorld::MakeBot(int index)
{
    Bot bot;
    bot.id = 9001 + index;
    bot.nick = QString::fromUtf8(kBotNames[index % kBotCount]);
    // Every player has a name of his own, told apart by a number once the
    // names run out, so that no two at a table share one.
    if (index >= kBotCount && index < kBigFieldFirstIndex)
        bot.nick += QString::number(index / kBotCount + 1);
    // The entrants of the big field are told apart by a number of their own.
    if (index >= kBigFieldFirstIndex)
        bot.nick += QString::number(index - kBigFieldFirstIndex + 1);
    bot.location = QString::fromUtf8(kBotPlaces[index % kPlaceCount]);
    // Only a starting value: the constructor replaces it for bots seated at a cash table.
    bot.chips = 800 + 137 * index;
    // Runs from 1 to 8 and never gives 0, which for an account means an uploaded picture.
    bot.thumbnail = 1 + index % 8;
    return bot;
}

// An unknown code gives 0 seats, so a caller that divides by the result has to rule that out
// first.
int StandinWorld::SeatCount(int capacityCode)
{
    switch (capacityCode) {
    case 1: return 9;
    case 2: return 6;
    case 3: return 2;
    default: return 0;
    }
}

// The port stays 0 until SetGameServer is called. Ids for new accounts start right after the three
// fixed ones, 10001 to 10003.
StandinWorld::StandinWorld()
    : m_host(QStringLiteral("127.0.0.1"))
    , m_port(0)
    , m_nextAccountId(10004)
{
    // Adds the account and opens its ledger entry in one step, so that no account is left without
    // a balance.
    auto account = [this](qint64 id, const char *name, const char *password, const char *nick, qint64 money,
                          int thumbnail, int level, bool activated, const QList<Mail> &mails) {
        Account a;
        a.id = id;
        a.userName = QString::fromUtf8(name);
        a.password = QString::fromUtf8(password);
        a.nick = QString::fromUtf8(nick);
        a.thumbnail = thumbnail;
        a.level = level;
        a.activated = activated;
        a.mails = mails;
        m_accounts.append(a);
        m_ledger.Open(id, money);
    };
    // Taken once, so that the ages of all letters count back from the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    auto mail = [&now](int id, const char *from, const char *subject, const char *text, int hoursAgo) {
        Mail m;
        m.id = id;
        m.from = QString::fromUtf8(from);
        m.subject = QString::fromUtf8(subject);
        m.text = QString::fromUtf8(text);
        m.sent = now.addSecs(-3600 * hoursAgo).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        return m;
    };
    account(10001, "lin", "lin8888", "林小宝", 125800, 3, 5, true,
            {mail(2, "赛事中心", "每日锦标赛报名已开始",
                  "每日锦标赛接受报名了，在大厅的锦标赛页报名，开赛时间和奖励见比赛详情。", 2),
             mail(1, "系统", "欢迎来到本地测试服务器",
                  "您好！这里有德州扑克和奥马哈的现金桌、坐满即玩和锦标赛，祝您牌运亨通。", 26)});
    account(10002, "chen", "chen6666", "陈大力", 14321, 5, 2, true, {});
    account(10003, "wang", "wang1234", "王未激活", 0, 1, 1, false, {});

    // Shared by all the tables, so no bot sits at two of them. The calls below use up indexes 0 to
    // 21, ids 9001 to 9022; reordering them or changing a seat count gives later tables other
    // bots.
    int bot = 0;
    auto table = [this, &bot](int id, int category, const char *name, qint64 small, qint64 big, int capacity,
                              int level, int limit, int depth, int seated) {
        TableSetup t;
        t.id = id;
        t.category = category;
        t.name = QString::fromUtf8(name);
        t.smallBlind = small;
        t.bigBlind = big;
        t.capacityCode = capacity;
        t.level = level;
        t.limitType = limit;
        t.chipDepth = depth;
        // The ranges the lobby names with each depth (3 has no upper end
        // there; it is 300 big blinds here).
        static const int ranges[][2] = {{20, 50}, {20, 50}, {40, 100}, {100, 300}, {100, 500}, {100, 1000}};
        // The depth is clamped to 0 to 5, so an unknown one takes the nearest row instead of
        // reading past the array.
        t.minBuyIn = ranges[qBound(0, depth, 5)][0];
        t.maxBuyIn = ranges[qBound(0, depth, 5)][1];
        for (int i = 0; i < seated; ++i) {
            // The counter has already moved on when the stack is worked out. The first bot of
            // table 101 counts as 1: 20 + 17 % 31 = 37 big blinds of 10, so 370 chips. The + 1 in
            // the modulo lets the upper limit itself come up.
            Bot b = MakeBot(bot++);
            // A stack within the table's buy-in.
            b.chips = big * (t.minBuyIn + (bot * 17) % (t.maxBuyIn - t.minBuyIn + 1));
            t.bots.append(b);
        }
        m_tables.append(t);
    };
    table(101, 1, "西湖厅", 5, 10, 1, 4, 2, 1, 5);
    table(102, 1, "钱塘厅", 10, 20, 1, 4, 2, 2, 8);
    table(103, 1, "断桥厅", 25, 50, 1, 4, 2, 3, 2);
    table(104, 1, "灵隐厅", 50, 100, 2, 2, 2, 4, 3);
    table(201, 2, "奥马哈一号", 5, 10, 1, 4, 3, 1, 4);
    table(202, 2, "奥马哈二号", 10, 20, 1, 4, 3, 2, 0);

    Tournament mtt;
    mtt.id = DAILY_TOURNAMENT;
    mtt.name = QString::fromUtf8("每日锦标赛");
    mtt.type = QStringLiteral("2");
    mtt.capacity = 180;
    mtt.minCapacity = 20;
    mtt.startTime = QDateTime::currentDateTime().addSecs(2 * 3600).toString(QStringLiteral("MM-dd HH:mm"));
    mtt.entry = 100;
    mtt.fee = 10;
    mtt.guaranteedPrize = 18000;
    // One account and six bots who also sit at the cash tables: 9001 to 9005 at table 101, 9006 at
    // table 102. Listing them here moves no money in the ledger.
    mtt.registeredAtStart = {10001, 9001, 9002, 9003, 9004, 9005, 9006};
    m_tournaments.append(mtt);

    // A big field, far from its start, to see the lobby at an operator's size.
    Tournament big;
    big.id = 302;
    big.name = QString::fromUtf8("万人锦标赛");
    big.type = QStringLiteral("2");
    big.capacity = 10000;
    big.minCapacity = 500;
    big.startTime = QDateTime::currentDateTime().addSecs(20 * 3600).toString(QStringLiteral("MM-dd HH:mm"));
    big.entry = 10;
    big.fee = 1;
    big.guaranteedPrize = 100000;
    // Gives ids 29001 to 35000, well apart from the bots at the tables.
    for (int i = 0; i < kBigFieldEntrants; ++i)
        big.registeredAtStart.append(9001 + kBigFieldFirstIndex + i);
    m_tournaments.append(big);

    // Five of six seats are taken: the next player to register fills it,
    // and it starts.
    Tournament six;
    six.id = 401;
    six.sng = true;
    six.name = QString::fromUtf8("六人坐满即玩");
    six.type = QStringLiteral("1");
    six.capacity = 6;
    six.minCapacity = 6;
    // Six seats, matching the capacity, so the whole field fits at one table.
    six.capacityCode = 2;
    // A label rather than a date, so the start time of a sit-and-go cannot be parsed as one.
    six.startTime = QString::fromUtf8("坐满即开");
    six.entry = 50;
    six.fee = 5;
    // Bot indexes 100 to 104, beyond those the cash tables use up.
    six.registeredAtStart = {9101, 9102, 9103, 9104, 9105};
    m_tournaments.append(six);

    Tournament nine;
    nine.id = 402;
    nine.sng = true;
    nine.name = QString::fromUtf8("九人坐满即玩");
    nine.type = QStringLiteral("1");
    nine.capacity = 9;
    nine.minCapacity = 9;
    nine.startTime = QString::fromUtf8("坐满即开");
    nine.entry = 20;
    nine.fee = 2;
    nine.registeredAtStart = {9106, 9107, 9108};
    m_tournaments.append(nine);

    // Its qualifier: two play, the winner is registered in the daily
    // tournament, his entry paid by what both put in.
    Tournament qualifier;
    qualifier.id = 403;
    qualifier.sng = true;
    qualifier.name = QString::fromUtf8("每日锦标赛资格赛");
    qualifier.type = QStringLiteral("2");
    qualifier.capacity = 2;
    qualifier.minCapacity = 2;
    qualifier.capacityCode = 3;
    qualifier.startTime = QString::fromUtf8("坐满即开");
    // Two players at 50 + 5 bring in 110, exactly the daily tournament's 100 + 10. The halves are
    // integer divisions, so an odd entry or fee would leave the sum one short.
    qualifier.entry = mtt.entry / 2;
    qualifier.fee = mtt.fee / 2;
    qualifier.registeredAtStart = {9109};
    qualifier.satelliteOf = mtt.id;
    m_tournaments.append(qualifier);
}

void StandinWorld::SetGameServer(const QString &host, quint16 port)
{
    m_host = host;
    m_port = port;
}

const StandinWorld::Account *StandinWorld::FindAccount(qint64 id) const
{
    return const_cast<StandinWorld *>(this)->FindAccountMutable(id);
}

// The pointer leads into m_accounts. Do not keep it across AddAccount, which may move the
// elements.
StandinWorld::Account *StandinWorld::FindAccountMutable(qint64 id)
{
    for (Account &a : m_accounts) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

const StandinWorld::Account *StandinWorld::FindAccountByName(const QString &userName) const
{
    for (const Account &a : m_accounts) {
        if (a.userName == userName)
            return &a;
    }
    return nullptr;
}

// The name is checked before a number is drawn, so a refused registration uses up no id. An empty
// nick falls back to the user name, and the account opens with 10000.
bool StandinWorld::AddAccount(const QString &userName, const QString &password, const QString &nick)
{
    if (FindAccountByName(userName))
        return false;
    Account a;
    a.id = m_nextAccountId++;
    a.userName = userName;
    a.password = password;
    a.nick = nick.isEmpty() ? userName : nick;
    a.thumbnail = 2;
    m_accounts.append(a);
    m_ledger.Open(a.id, 10000);
    return true;
}

// Counted afresh on each call, so ReadMail has no stored total to keep in step.
int StandinWorld::Account::UnreadMails() const
{
    int count = 0;
    for (const Mail &m : mails)
        count += m.read ? 0 : 1;
    return count;
}

// Reading a letter again returns it unchanged. An unknown account and an unknown letter both give
// null.
const StandinWorld::Mail *StandinWorld::ReadMail(qint64 accountId, int mailId)
{
    Account *account = FindAccountMutable(accountId);
    if (!account)
        return nullptr;
    for (Mail &m : account->mails) {
        if (m.id == mailId) {
            m.read = true;
            return &m;
        }
    }
    return nullptr;
}

// Picture and thumbnail change together, because the picture shows only while the thumbnail is 0.
// An unknown id is ignored.
void StandinWorld::SetOwnAvatar(qint64 id, const QByteArray &jpeg)
{
    if (Account *account = FindAccountMutable(id)) {
        account->ownAvatar = jpeg;
        account->thumbnail = 0;
    }
}

// The hexadecimal digits are lower case, which matters when comparing the result as text.
QString StandinWorld::PasswordDigest(const QString &password)
{
    // The client digests the Latin-1 bytes of the password.
    return QString::fromLatin1(QCryptographicHash::hash(password.toLatin1(), QCryptographicHash::Md5).toHex());
}

// Null for an unknown id. The list is filled only in the constructor, so a result stays valid as
// long as the world does.
const StandinWorld::Tournament *StandinWorld::FindTournament(int id) const
{
    for (const Tournament &t : m_tournaments) {
        if (t.id == id)
            return &t;
    }
    return nullptr;
}
