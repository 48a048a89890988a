#include "StandinTournaments.h"

#include "StandinRecord.h"
#include "StandinWire.h"

#include <QDateTime>

#include <algorithm>

namespace
{
// The sit-and-go's pace and number of levels. Detail shows the same hands per level to the player
// that Start gives to the floor, so both follow this one constant.
const int kHandsPerLevel = 6;
const int kLevels = 8;
const int kStartWaitMs = 10000;
// The scheduled tournament's blinds double every two levels or so, so that
// a field of stand-in players is down to one within minutes.
const qint64 kScheduledBigBlinds[] = {20, 40, 60, 100, 150, 200, 300, 400, 600, 800, 1200, 1600, 2400, 3200, 5000, 8000};

// What the places share: the entries of a full field, or the guarantee.
qint64 PrizePool(const StandinWorld::Tournament &t) { return qMax(t.guaranteedPrize, t.entry * t.capacity); }
}

StandinTournaments::StandinTournaments(StandinWorld &world, StandinWire &wire, StandinRecord &record,
                                       StandinClock &clock, const TableMaker &makeTable, QObject *parent)
    : QObject(parent)
    , m_world(world)
    , m_wire(wire)
    , m_record(record)
    , m_clock(clock)
    , m_makeTable(makeTable)
{
    // With levelMs above 0 the levels rise by time, and the pace's handsPerLevel no longer counts.
    // Here a level lasts 30 seconds, and after every 3 levels comes a break of 15 seconds.
    m_scheduledPace.levelMs = 30000;
    m_scheduledPace.breakEvery = 3;
    m_scheduledPace.breakMs = 15000;
    // Each run keeps its own copy of the tournament's setup, so a change such as the start time
    // set by ScheduleStart stays in the run and does not reach the world's list.
    for (const StandinWorld::Tournament &t : world.Tournaments()) {
        Run run;
        run.setup = t;
        run.registered = t.registeredAtStart;
        m_runs.append(run);
    }
}

// The pointer leads into m_runs and is null for an unknown id. It is meant for use within the
// current call; what runs later on the clock or on a signal keeps the id and calls this again.
StandinTournaments::Run *StandinTournaments::Find(int contestId)
{
    for (Run &run : m_runs) {
        if (run.setup.id == contestId)
            return &run;
    }
    return nullptr;
}

const StandinTournaments::Run *StandinTournaments::Find(int contestId) const
{
    return const_cast<StandinTournaments *>(this)->Find(contestId);
}

bool StandinTournaments::IsRunning(int contestId) const
{
    const Run *run = Find(contestId);
    return run && run->state == Running;
}

// Null until the first Start. After a finish the floor stays, even while a sit-and-go registers
// again, until the next Start replaces it, so a floor alone does not mean that the tournament is
// running.
StandinTournamentFloor *StandinTournaments::Floor(int contestId) const
{
    const Run *run = Find(contestId);
    return run ? run->floor : nullptr;
}

// The tournament chips each started run has handed out, by contest id. A finished run still
// counts, because the winner's chips lie on his table until Reopen clears them. With 6 entrants at
// 1500 chips the entry is 9000; the cast makes the product 64 bits wide.
QMap<int, qint64> StandinTournaments::ChipsGiven() const
{
    QMap<int, qint64> given;
    for (const Run &run : m_runs) {
        if (run.floor && run.state != Registering)
            given.insert(run.setup.id, qint64(run.setup.initialChips) * run.registered.size());
    }
    return given;
}

StandinTable *StandinTournaments::TableOf(int contestId, int tableId) const
{
    const StandinTournamentFloor *floor = Floor(contestId);
    return floor ? floor->Table(tableId) : nullptr;
}

// Finds the table a command is really for when a player still names the one he was moved off. The
// named table stands if it belongs to no floor, if he sits there, or if he was never moved off it.
// A null table comes back as null.
StandinTable *StandinTournaments::Route(StandinTable *named, qint64 playerId) const
{
    // Watching another table of his tournament he watches that one.
    const StandinTournamentFloor *floor = named ? Floor(named->GetSetup().contestId) : nullptr;
    if (!floor || named->SeatOf(playerId) > 0 || !floor->HasLeft(playerId, named->Id()))
        return named;
    // A player who was moved and has since gone out sits nowhere, so he keeps the table he named.
    StandinTable *now = floor->TableOf(playerId);
    return now ? now : named;
}

// Sets both the start time the lobby shows and the pause that leads to Start. A second call adds a
// second pause, but Start acts only on a run that is still registering, so the later one does
// nothing.
void StandinTournaments::ScheduleStart(int ms)
{
    Run *run = Find(StandinWorld::DAILY_TOURNAMENT);
    if (!run)
        return;
    run->setup.startTime = QDateTime::currentDateTime().addMSecs(ms).toString(QStringLiteral("MM-dd HH:mm"));
    m_clock.After(ms, this, QStringLiteral("the daily tournament's start"),
                  [this]() { Start(StandinWorld::DAILY_TOURNAMENT); });
}

// The blinds in the order they are played, used by Start for the floor and by Detail for the list
// shown to players, so that both agree.
QList<StandinTournamentFloor::Level> StandinTournaments::Levels(const Run &run) const
{
    QList<StandinTournamentFloor::Level> levels;
    // A sit-and-go's blinds grow evenly and antes begin at level 4: level 1 is 10/20 without ante,
    // level 4 is 40/80 with ante 5, level 8 is 80/160 with ante 25.
    if (run.setup.sng) {
        for (int level = 1; level <= kLevels; ++level)
            levels.append({10 * level, 20 * level, level > 3 ? 5 * (level - 3) : 0});
        return levels;
    }
    int number = 0;
    // Half the big blind is the small one, and from the fourth level on a tenth of it is the ante:
    // 100 gives 50/100 with ante 10. A new entry should be even, and from the fourth on a multiple
    // of ten, or the divisions round down.
    for (const qint64 big : kScheduledBigBlinds) {
        ++number;
        levels.append({big / 2, big, number > 3 ? big / 10 : 0});
    }
    return levels;
}

QString StandinTournaments::NickOf(qint64 playerId) const
{
    if (const StandinWorld::Account *account = m_world.FindAccount(playerId))
        return account->nick;
    return StandinWorld::MakeBot(int(playerId - 9001)).nick;
}

// A number and a label joined by a colon. Title cuts off the part before the colon, so the label
// must not be moved in front of it.
QString StandinTournaments::StatusText(const Run &run) const
{
    switch (run.state) {
    case Registering: return QString::fromUtf8("2:报名中");
    case Running: return QString::fromUtf8("3:进行中");
    default: return QString::fromUtf8("4:已结束");
    }
}

// The four fields the tournament lobby shows: title, fee, state, notice.
QString StandinTournaments::Title(const Run &run) const
{
    // While registration is open the state also shows how full the field is, such as "报名中 4/6";
    // after that it is the bare label from StatusText.
    const QString state = run.state == Registering
                              ? QString::fromUtf8("报名中 %1/%2").arg(run.registered.size()).arg(run.setup.capacity)
                              : StatusText(run).section(QLatin1Char(':'), 1);
    const QString notice = run.setup.sng ? QString::fromUtf8("坐满 %1 人即开赛，前几名有奖金。").arg(run.setup.capacity)
                                         : QString::fromUtf8("开赛时间 %1。").arg(run.setup.startTime);
    // The four fields are told apart by semicolons alone, so none of the texts put in may contain
    // one. The texts go in with a single arg call, which leaves a percent sign and digit inside a
    // tournament's name as they are.
    return QStringLiteral("%1;%2;%3;%4")
        .arg(run.setup.name, QString::fromUtf8("报名费 %1+%2").arg(run.setup.entry).arg(run.setup.fee), state, notice);
}

// The money for one place, 0 for a place that wins none. PrizeText counts places upwards until it
// meets that 0, so places beyond the shares must keep giving it.
qint64 StandinTournaments::Prize(const Run &run, int place) const
{
    // A qualifier's winner takes a seat in the tournament it leads to.
    if (run.setup.satelliteOf)
        return 0;
    const qint64 pool = PrizePool(run.setup);
    // Percentages by place, chosen by the capacity and not by how many entered. With entry 100 and
    // no guarantee, a field of 6 shares 600 as 390 and 210, and a field of 9 shares 900 as 450,
    // 270 and 180. The division rounds down: a pool of 333 at 65 and 35 percent pays 216 and 116,
    // and 1 is left unpaid.
    const QList<int> shares = run.setup.capacity <= 6 ? QList<int>{65, 35} : QList<int>{50, 30, 20};
    return place >= 1 && place <= shares.size() ? pool * shares.at(place - 1) / 100 : 0;
}

// One entry for each prize, each ended by a semicolon, the last one too. For a qualifier Prize
// gives 0 at once, so the seat in the target tournament is the only entry.
QString StandinTournaments::PrizeText(const Run &run) const
{
    QStringList lines;
    if (const StandinWorld::Tournament *target = m_world.FindTournament(run.setup.satelliteOf))
        lines.append(QString::fromUtf8("第1名 %1参赛资格").arg(target->name));
    for (int place = 1; Prize(run, place) > 0; ++place)
        lines.append(QString::fromUtf8("第%1名 %2").arg(place).arg(Prize(run, place)));
    return lines.join(QLatin1Char(';')) + QLatin1Char(';');
}

int StandinTournaments::PlayerAction(const Run &run, qint64 playerId) const
{
    // 0 nothing, 1 register, 2 withdraw, 3 return to the table.
    const bool registered = run.registered.contains(playerId);
    // A registered player may withdraw even when the field is full; somebody else gets 1 only
    // while a place is free.
    if (run.state == Registering)
        return registered ? 2 : run.registered.size() < run.setup.capacity ? 1 : 0;
    // Being registered is not enough once play has begun: a player who is out and no longer has a
    // seat has no table to return to and gets 0.
    if (run.state == Running && run.floor && run.floor->TableOf(playerId))
        return 3;
    return 0;
}

// Why the player cannot register, or an empty string if he can. Register works out its error
// number by testing the same things in the same order, so a reason added or moved here needs the
// matching change there.
QString StandinTournaments::Refusal(const Run &run, qint64 playerId) const
{
    const StandinWorld::Account *account = m_world.FindAccount(playerId);
    if (run.state != Registering)
        return QString::fromUtf8("比赛已经开始，不能报名。");
    if (!account)
        return QString::fromUtf8("请先登录。");
    if (run.registered.contains(playerId))
        return QString::fromUtf8("您已经报名了这个比赛。");
    if (run.registered.size() >= run.setup.capacity)
        return QString::fromUtf8("报名人数已满。");
    // Entry and fee are both needed: with entry 100 and fee 10 a player holding 105 is refused.
    // The account was checked above, so the money asked for here belongs to a known one.
    if (m_world.Money(playerId) < run.setup.entry + run.setup.fee)
        return QString::fromUtf8("您的游戏币不足以报名。");
    return QString();
}

// A tournament's full line in the lobby list. The prize pool goes out twice, as a number and as
// text, and both come from PrizePool so that they cannot differ.
QVariantMap StandinTournaments::Row(const Run &run) const
{
    const StandinWorld::Tournament &t = run.setup;
    return {{QStringLiteral("CONTEST_IMAGE_IN_LOBBY"), QString()},
            {QStringLiteral("CONTEST_IMAGE_IN_TABLE"), QString()},
            {QStringLiteral("CONTEST_IMAGE_IN_CONTEST"), QString()},
            {QStringLiteral("CONTEST_ID"), t.id},
            {QStringLiteral("CONTEST_NAME"), t.name},
            {QStringLiteral("CONTEST_TYPE"), t.type},
            {QStringLiteral("CONTEST_CAPACITY"), t.capacity},
            {QStringLiteral("GAME_CAPACITY"), t.capacityCode},
            {QStringLiteral("CONTEST_START_TIME"), t.startTime},
            {QStringLiteral("GAME_TYPE"), t.gameType},
            {QStringLiteral("GAME_LIMIT"), t.gameLimit},
            {QStringLiteral("CONTEST_REGISTER_FEE"), QStringLiteral("%1+%2").arg(t.entry).arg(t.fee)},
            {QStringLiteral("CONTEST_STATUS"), StatusText(run)},
            {QStringLiteral("CONTEST_MIN_CAPACITY"), t.minCapacity},
            {QStringLiteral("CONTEST_REGISTER_COUNT"), run.registered.size()},
            {QStringLiteral("CONTEST_HAS_PRIZE"), true},
            {QStringLiteral("CONTEST_HAS_SUBCONTEST"), !Satellites(run).isEmpty()},
            {QStringLiteral("CONTEST_TOTAL_PRIZE_NUM"), PrizePool(t)},
            {QStringLiteral("CONTEST_TOTAL_PRIZE"), QString::number(PrizePool(t))},
            {QStringLiteral("SERVER_LIST"),
             QVariantList{QStringLiteral("%1:%2").arg(m_world.Host()).arg(m_world.Port())}}};
}

QVariantList StandinTournaments::ListRows(bool sng) const
{
    QVariantList rows;
    for (const Run &run : m_runs) {
        if (run.setup.sng == sng)
            rows.append(Row(run));
    }
    return rows;
}

// The short form of ListRows, for refreshing a list already shown: the id to find the line by,
// with only the status and the number registered.
QVariantList StandinTournaments::IncrementRows(bool sng) const
{
    QVariantList rows;
    for (const Run &run : m_runs) {
        if (run.setup.sng != sng)
            continue;
        rows.append(QVariantMap{{QStringLiteral("CONTEST_ID"), run.setup.id},
                                {QStringLiteral("CONTEST_STATUS"), StatusText(run)},
                                {QStringLiteral("CONTEST_REGISTER_COUNT"), run.registered.size()}});
    }
    return rows;
}

// The tournaments the player is registered for and still has a part in; one who has gone out and
// left his seat no longer sees the run here.
QVariantList StandinTournaments::JoinedRows(qint64 playerId) const
{
    QVariantList rows;
    for (const Run &run : m_runs) {
        // The floor is used without a null check because Start creates it before it sets Running.
        // That order has to stay.
        const bool still = run.state == Registering || (run.state == Running && run.floor->TableOf(playerId));
        if (!run.registered.contains(playerId) || !still)
            continue;
        // Here the status is the bare number, 2 for registering or 3 for running, the same numbers
        // that lead the text from StatusText.
        rows.append(QVariantMap{{QStringLiteral("CONTEST_ID"), run.setup.id},
                                {QStringLiteral("HOST"), m_world.Host()},
                                {QStringLiteral("PORT"), int(m_world.Port())},
                                {QStringLiteral("CONTEST_STATUS"), run.state == Running ? 3 : 2}});
    }
    return rows;
}

// Notes which player a tournament connection speaks for, so that Start and TellMove can reach him.
// Player id 0 is not noted. A connection has one player per run; a later request with another id
// replaces him.
void StandinTournaments::Heard(Run &run, int client, qint64 playerId)
{
    if (playerId == 0)
        return;
    run.connections.insert(client, playerId);
    // A player of a running tournament who has not been told where his
    // table is hears it on the first tournament connection he uses.
    if (run.state == Running && run.floor && run.floor->TableOf(playerId) && !run.told.contains(playerId))
        m_clock.After(0, this, QStringLiteral("tournament %1 tells where the table is").arg(run.setup.id),
                      [this, id = run.setup.id, playerId, client]() {
                          if (Run *r = Find(id))
                              TellStart(*r, playerId, client);
                      });
}

// Called for a table's connection, which is not added to the run's connections here: those are the
// ones that get the start and move messages, while a stored result belongs on a table's
// connection.
void StandinTournaments::HeardAtTable(int client, int contestId, qint64 playerId)
{
    if (Run *run = Find(contestId))
        TellResult(*run, client, playerId);
}

void StandinTournaments::TellResult(Run &run, int client, qint64 playerId)
{
    // Out while none of his connections was at his table: told now, once,
    // on a table's connection, the only one whose window shows the result.
    const auto untold = run.untold.find(playerId);
    if (untold == run.untold.end())
        return;
    // The same message OnPlayerOut could not deliver. The stored copy is sent and recorded before
    // it is erased, since the iterator is no good afterwards; erasing it is what keeps the result
    // from being told twice.
    m_wire.Send(client, 37, *untold);
    m_record.Write(QStringLiteral("contest-result-told"), {{QStringLiteral("contest"), run.setup.id},
                                                           {QStringLiteral("player"), playerId},
                                                           {QStringLiteral("client"), client}});
    run.untold.erase(untold);
}

// The ranking shown in the lobby. Ranks are simply counted through the finished order, yet they
// match the places: with 6 entrants of whom 2 are out, the 4 still in take ranks 1 to 4 and the
// other two follow as 5 and 6.
QVariantList StandinTournaments::Registers(const Run &run) const
{
    // Those still in by their chips, then those out by the place they
    // were told.
    QList<QPair<qint64, qint64>> order;
    // The places map leads from place to player. Turned into a set, it quickly tells who among the
    // registered is already placed.
    const QList<qint64> placed = run.places.values();
    const QSet<qint64> out(placed.begin(), placed.end());
    for (const qint64 id : qAsConst(run.registered)) {
        // Outside a running tournament everybody is listed with the initial chips. While it runs
        // the count is what StandingOf gives, the chips as the last hand left them, or 0 for a
        // player without a table.
        if (!out.contains(id))
            order.append({id, run.state != Running ? qint64(run.setup.initialChips)
                              : run.floor->TableOf(id) ? run.floor->TableOf(id)->StandingOf(id) : 0});
    }
    // The sort is stable, so players with equal chips keep the order in which they registered, and
    // the list does not jump about between requests before the start.
    std::stable_sort(order.begin(), order.end(), [](const QPair<qint64, qint64> &a, const QPair<qint64, qint64> &b) {
        return a.second > b.second;
    });
    // The winner keeps his chips on the table he won at.
    for (auto it = run.places.constBegin(); it != run.places.constEnd(); ++it) {
        const StandinTable *at = run.floor ? run.floor->TableOf(it.value()) : nullptr;
        order.append({it.value(), at ? at->StandingOf(it.value()) : 0});
    }
    QVariantList registers;
    int rank = 1;
    for (const auto &entry : qAsConst(order)) {
        const StandinWorld::Account *account = m_world.FindAccount(entry.first);
        registers.append(QVariantMap{{QStringLiteral("PLAYER_ID"), entry.first},
                                     {QStringLiteral("USERNAME"), account ? account->userName : NickOf(entry.first)},
                                     {QStringLiteral("USERNICK"), NickOf(entry.first)},
                                     {QStringLiteral("CHIP_COUNT"), QString::number(entry.second)},
                                     {QStringLiteral("RANK"), rank++}});
    }
    return registers;
}

QVariantList StandinTournaments::Satellites(const Run &run) const
{
    // Qualifiers lead to a tournament until it starts.
    QVariantList satellites;
    if (run.state != Registering)
        return satellites;
    const QString server = QStringLiteral("%1:%2").arg(m_world.Host()).arg(m_world.Port());
    for (const Run &q : m_runs) {
        if (q.setup.satelliteOf != run.setup.id)
            continue;
        satellites.append(QVariantMap{{QStringLiteral("CONTEST_ID"), q.setup.id},
                                      {QStringLiteral("CONTEST_NAME"), q.setup.name},
                                      {QStringLiteral("CONTEST_TYPE"), q.setup.type},
                                      {QStringLiteral("CONTEST_CAPACITY"), q.setup.capacity},
                                      {QStringLiteral("GAME_CAPACITY"), q.setup.capacityCode},
                                      {QStringLiteral("CONTEST_START_TIME"), q.setup.startTime},
                                      {QStringLiteral("GAME_TYPE"), q.setup.gameType},
                                      {QStringLiteral("GAME_LIMIT"), q.setup.gameLimit},
                                      {QStringLiteral("CONTEST_REGISTER_FEE"),
                                       QStringLiteral("%1+%2").arg(q.setup.entry).arg(q.setup.fee)},
                                      {QStringLiteral("CONTEST_STATUS"), StatusText(q)},
                                      {QStringLiteral("CONTEST_REGISTER_COUNT"), q.registered.size()},
                                      {QStringLiteral("IP"), m_world.Host()},
                                      {QStringLiteral("PORT"), int(m_world.Port())},
                                      {QStringLiteral("SERVER_LIST"), QVariantList{server}}});
    }
    return satellites;
}

// Everything the tournament's own window shows, or an empty map for an unknown id. It is more than
// a query: Heard notes the connection and may set off the message that tells the player where his
// table is.
QVariantMap StandinTournaments::Detail(int client, int contestId, qint64 playerId)
{
    Run *run = Find(contestId);
    if (!run)
        return {};
    Heard(*run, client, playerId);
    const StandinWorld::Tournament &t = run->setup;
    QVariantList tables;
    if (run->floor && run->state == Running) {
        for (const StandinTable *table : run->floor->Tables()) {
            // A least of -1 means no player has been looked at yet, so the first one sets it
            // whatever his chips: 1200 then 800 gives most 1200 and least 800. Starting from 0
            // would leave the smallest count at 0.
            qint64 most = 0, least = -1;
            const QList<StandinTable::SeatView> standing = table->Standing();
            // A table may still be there when everyone at it is out, and it is then not listed.
            if (standing.isEmpty())
                continue;
            for (const StandinTable::SeatView &s : standing) {
                most = qMax(most, s.chips);
                least = least < 0 ? s.chips : qMin(least, s.chips);
            }
            tables.append(QVariantMap{{QStringLiteral("TABLE_ID"), table->Id()},
                                      {QStringLiteral("PLAYER_COUNT"), standing.size()},
                                      {QStringLiteral("MAX_CHIP_COUNT"), most},
                                      {QStringLiteral("MIN_CHIP_COUNT"), qMax<qint64>(0, least)}});
        }
    }
    const int levelSeconds = m_scheduledPace.levelMs / 1000;
    QVariantList levels;
    int number = 0;
    for (const StandinTournamentFloor::Level &level : Levels(*run)) {
        // BET_DURATION changes its unit with the kind of tournament: hands for a sit-and-go, here
        // 6, and seconds for a scheduled one, here 30.
        levels.append(QVariantMap{{QStringLiteral("BET_LEVEL"), ++number},
                                  {QStringLiteral("SMALL_BLIND_AMOUNT"), level.smallBlind},
                                  {QStringLiteral("BIG_BLIND_AMOUNT"), level.bigBlind},
                                  {QStringLiteral("ANTE"), level.ante},
                                  {QStringLiteral("BET_DURATION"), t.sng ? kHandsPerLevel : levelSeconds}});
    }
    const QString detail = t.sng ? QString::fromUtf8("坐满 %1 人即开赛;每桌 %2 人;每 %3 手升一级盲注;初始筹码 %4")
                                       .arg(t.capacity).arg(StandinWorld::SeatCount(t.capacityCode))
                                       .arg(kHandsPerLevel).arg(t.initialChips)
                                 : QString::fromUtf8("开赛时间 %1;最少 %2 人开赛;每 %3 秒升一级盲注，每 %4 级休息 %5 秒;初始筹码 %6")
                                       .arg(t.startTime).arg(t.minCapacity).arg(levelSeconds)
                                       .arg(m_scheduledPace.breakEvery).arg(m_scheduledPace.breakMs / 1000)
                                       .arg(t.initialChips);
    QVariantMap body{{QStringLiteral("CONTEST_ID"), t.id},
                     {QStringLiteral("CONTEST_NAME"), t.name},
                     {QStringLiteral("CONTEST_CAPACITY"), t.capacity},
                     {QStringLiteral("CONTEST_MIN_CAPACITY"), t.minCapacity},
                     {QStringLiteral("GAME_CAPACITY"), t.capacityCode},
                     {QStringLiteral("JOIN_CONTEST_PREREQUISITE"), QString::fromUtf8("报名费 %1+%2").arg(t.entry).arg(t.fee)},
                     {QStringLiteral("CONTEST_TITLE"), Title(*run)},
                     {QStringLiteral("CONTEST_DETAIL"), detail},
                     {QStringLiteral("CONTEST_PLAYER_ACTION"), PlayerAction(*run, playerId)},
                     {QStringLiteral("CONTEST_INITIAL_CHIP"), t.initialChips},
                     {QStringLiteral("CONTEST_PRIZE"), PrizeText(*run)},
                     {QStringLiteral("CONTEST_REGISTERS"), Registers(*run)},
                     {QStringLiteral("CONTEST_TABLES"), tables},
                     {QStringLiteral("CONTEST_BET_LIST"), levels}};
    const QVariantList satellites = Satellites(*run);
    // The key is left out altogether when no qualifier leads here, or once this tournament has
    // started.
    if (!satellites.isEmpty())
        body.insert(QStringLiteral("CONTEST_SATELLITE_LIST"), satellites);
    return body;
}

// What registering would cost and whether it is possible, without doing it.
// CONTEST_REGISTER_RESULT is empty when the player may register. Nothing is held for him: Register
// checks everything again.
QVariantMap StandinTournaments::Prerequisite(int client, int contestId, qint64 playerId)
{
    Run *run = Find(contestId);
    if (!run)
        return {};
    Heard(*run, client, playerId);
    const StandinWorld::Account *account = m_world.FindAccount(playerId);
    return {{QStringLiteral("CONTEST_TITLE"), Title(*run)},
            {QStringLiteral("JOIN_CONTEST_PREREQUISITE"),
             QString::fromUtf8("报名费 %1+%2，您的游戏币 %3")
                 .arg(run->setup.entry).arg(run->setup.fee).arg(account ? m_world.Money(playerId) : 0)},
            {QStringLiteral("CONTEST_REGISTER_RESULT"), Refusal(*run, playerId)}};
}

// Registers and charges the player in one step. The error is 0 for success, 1 for an unknown or
// already started tournament, 2 for a player already in, 3 for a full field, and 4 for a missing
// account or too little money.
QVariantMap StandinTournaments::Register(int client, int contestId, qint64 playerId)
{
    Run *run = Find(contestId);
    int error = 0;
    QString text;
    if (!run) {
        error = 1;
        text = QString::fromUtf8("没有这个比赛。");
    } else {
        Heard(*run, client, playerId);
        text = Refusal(*run, playerId);
        // The ledger is charged only when Refusal found nothing against it, and the charge may
        // still fail, which also gives 4. No money has moved in any case that ends with an error.
        if (!text.isEmpty())
            error = run->state != Registering ? 1 : run->registered.contains(playerId) ? 2
                                                : run->registered.size() >= run->setup.capacity ? 3 : 4;
        else if (!m_world.Ledger().Charge(playerId, run->setup.entry + run->setup.fee, StandinLedger::EntryFee)) {
            error = 4;
            text = QString::fromUtf8("您的游戏币不足以报名。");
        }
    }
    // Reached with 0 only after the money was taken. The player is added before the field is
    // counted, so the one who fills the last place also sets off the start.
    if (error == 0) {
        run->registered.append(playerId);
        text = QString::fromUtf8("报名成功，已扣除 %1。").arg(run->setup.entry + run->setup.fee);
        m_record.Write(QStringLiteral("registered-contest"),
                       {{QStringLiteral("contest"), contestId}, {QStringLiteral("player"), playerId}});
        // A full sit-and-go starts once the answer is out.
        if (run->setup.sng && run->registered.size() >= run->setup.capacity)
            m_clock.After(0, this, QStringLiteral("tournament %1 starts").arg(contestId),
                          [this, contestId]() { Start(contestId); });
    }
    return {{QStringLiteral("CONTEST_REG_ERROR"), error}, {QStringLiteral("CONTEST_REGISTER_RESULT"), text}};
}

QVariantMap StandinTournaments::Withdraw(int client, int contestId, qint64 playerId)
{
    Run *run = Find(contestId);
    if (run)
        Heard(*run, client, playerId);
    // The tests run from left to right, so the player is removed only from a run that is still
    // registering. The removal also decides whether he was registered at all, and a second request
    // finds nothing to remove and gets no second refund.
    if (!run || run->state != Registering || !run->registered.removeOne(playerId)) {
        return {{QStringLiteral("CONTEST_WITHDRAW_CODE"), 1},
                {QStringLiteral("CONTEST_WITHDRAW_RESULT"),
                 run && run->state != Registering ? QString::fromUtf8("比赛已经开始，不能退赛。")
                                                  : QString::fromUtf8("您没有报名这个比赛。")}};
    }
    // Entry and fee both come back, the same sum that Register charges.
    m_world.Ledger().Pay(playerId, run->setup.entry + run->setup.fee, StandinLedger::Refund);
    return {{QStringLiteral("CONTEST_WITHDRAW_CODE"), 0},
            {QStringLiteral("CONTEST_WITHDRAW_RESULT"),
             QString::fromUtf8("退赛成功，已退还 %1。").arg(run->setup.entry + run->setup.fee)}};
}

// Sends the player back to his table by telling him again where it is. TellStart can be repeated;
// a repeat carries CONTEST_FIRST_TIME as false.
void StandinTournaments::Return(int client, int contestId, qint64 playerId)
{
    Run *run = Find(contestId);
    if (!run)
        return;
    Heard(*run, client, playerId);
    if (run->state == Running && run->floor && run->floor->TableOf(playerId))
        TellStart(*run, playerId, client);
}

// Forgets only the connection. Whether the player was told of his table, and a result still
// waiting for him, are kept by player and outlast it.
void StandinTournaments::ClientGone(int client)
{
    for (Run &run : m_runs)
        run.connections.remove(client);
}

// Closes registration, builds the floor and tells the players where they sit. The state test lets
// it run once per registration period, however many delayed calls arrive.
void StandinTournaments::Start(int contestId)
{
    Run *run = Find(contestId);
    if (!run || run->state != Registering)
        return;
    const StandinWorld::Tournament &t = run->setup;
    // The stand-in's players fill a scheduled tournament at its start.
    for (int i = 0; !t.sng && run->registered.size() < SCHEDULED_FIELD; ++i) {
        const qint64 id = StandinWorld::MakeBot(200 + i).id;
        if (!run->registered.contains(id))
            run->registered.append(id);
    }
    QList<StandinTable::Entrant> entrants;
    for (const qint64 id : qAsConst(run->registered)) {
        const StandinWorld::Account *account = m_world.FindAccount(id);
        StandinTable::Entrant e;
        e.id = id;
        e.userName = account ? account->userName : QStringLiteral("standin_%1").arg(id);
        e.nick = NickOf(id);
        e.thumbnail = account ? account->thumbnail : StandinWorld::MakeBot(int(id - 9001)).thumbnail;
        e.chips = t.initialChips;
        e.human = account != nullptr;
        entrants.append(e);
    }
    // Table id and blinds keep their defaults here: the blinds go to the floor as levels, and the
    // floor is what makes the tables.
    StandinTable::Setup setup;
    setup.contestId = contestId;
    setup.category = t.gameType;
    setup.name = t.name;
    setup.capacityCode = t.capacityCode;
    setup.limitType = t.gameLimit;
    Pace pace;
    pace.handsPerLevel = kHandsPerLevel;
    // A sit-and-go leaves levelMs at 0, so its levels rise by hands; a scheduled tournament takes
    // the whole timed pace with its breaks.
    if (!t.sng)
        pace = m_scheduledPace;
    // The floor of the previous round goes only now, long after its last signal. Deleting it also
    // ends the connections made to it below.
    delete run->floor;
    run->floor = new StandinTournamentFloor(setup, Levels(*run), pace, m_makeTable, m_record, m_clock, this);
    run->floor->SetServer(m_world.Host(), m_world.Port());
    connect(run->floor, &StandinTournamentFloor::PlayerOut, this, [this, contestId](StandinTable *table, qint64 id) {
        if (Run *r = Find(contestId))
            OnPlayerOut(*r, table, id);
    });
    connect(run->floor, &StandinTournamentFloor::Moved, this, [this, contestId](qint64 id, int, int) {
        if (Run *r = Find(contestId))
            TellMove(*r, id);
    });
    // The state, the count of players left and the empty places must be set before anybody is
    // seated, because OnPlayerOut works from them as soon as the floor reports a player. Results
    // still in untold are kept, so one from an earlier round can yet be delivered.
    run->state = Running;
    run->remaining = entrants.size();
    run->told.clear();
    run->places.clear();
    // The first hand waits for the players to sit down at their tables.
    run->floor->Seat(entrants, kStartWaitMs);
    QVariantList tables;
    for (const StandinTable *table : run->floor->Tables())
        tables.append(table->Id());
    m_record.Write(QStringLiteral("contest-start"), {{QStringLiteral("contest"), contestId},
                                                     {QStringLiteral("table"), TableIdFor(contestId)},
                                                     {QStringLiteral("tables"), tables},
                                                     {QStringLiteral("entrants"), entrants.size()}});
    for (const qint64 id : qAsConst(run->registered)) {
        // A player may have several tournament connections, and only the open one with the highest
        // number is told. Without any he is left out here, and Heard tells him when he next sends
        // a tournament request.
        int client = -1;
        for (auto it = run->connections.constBegin(); it != run->connections.constEnd(); ++it) {
            if (it.value() == id && m_wire.IsConnected(it.key()))
                client = qMax(client, it.key());
        }
        if (client >= 0)
            TellStart(*run, id, client);
    }
}

void StandinTournaments::TellStart(Run &run, qint64 playerId, int client)
{
    const StandinTable *table = run.floor ? run.floor->TableOf(playerId) : nullptr;
    // The call may come after a pause, in which the connection can close or the player go out.
    // Nothing is sent then and he is not marked as told, so a player who still has a table hears
    // it later.
    if (!table || !m_wire.IsConnected(client))
        return;
    const StandinTable::Setup &setup = table->GetSetup();
    QVariantList players;
    for (const StandinTable::SeatView &s : table->Seated()) {
        const StandinWorld::Account *account = m_world.FindAccount(s.id);
        players.append(QVariantMap{{QStringLiteral("PLAYER_ID"), s.id},
                                   {QStringLiteral("USERNAME"), account ? account->userName : s.nick},
                                   {QStringLiteral("BALANCE"), s.chips},
                                   {QStringLiteral("SEAT_NO"), s.seat}});
    }
    // Read before the player is added to told; the other way round it would be false every time.
    const bool first = !run.told.contains(playerId);
    run.told.insert(playerId);
    m_wire.Send(client, 28, {{QStringLiteral("TABLE_ID"), setup.id},
                             {QStringLiteral("CONTEST_ID"), run.setup.id},
                             {QStringLiteral("CONTEST_NAME"), run.setup.name},
                             {QStringLiteral("GAME_TABLE_BET_LOW"), setup.smallBlind},
                             {QStringLiteral("GAME_TABLE_BET_HIGH"), setup.bigBlind},
                             {QStringLiteral("IP"), m_world.Host()},
                             {QStringLiteral("PORT"), int(m_world.Port())},
                             {QStringLiteral("GAME_CAPACITY"), setup.capacityCode},
                             {QStringLiteral("GAME_CATEGORY"), setup.category},
                             {QStringLiteral("GAME_LIMIT_TYPE"), setup.limitType},
                             {QStringLiteral("PLAYERS_STATUS"), players},
                             {QStringLiteral("CONTEST_FIRST_TIME"), first}});
    m_record.Write(QStringLiteral("contest-table"), {{QStringLiteral("contest"), run.setup.id},
                                                     {QStringLiteral("player"), playerId},
                                                     {QStringLiteral("client"), client}});
}

void StandinTournaments::TellMove(Run &run, qint64 playerId)
{
    // The player's tournament connections follow him to his new table's
    // server.
    for (auto it = run.connections.constBegin(); it != run.connections.constEnd(); ++it) {
        // Unlike at the start, every open tournament connection of the player gets the message.
        if (it.value() == playerId && m_wire.IsConnected(it.key()))
            m_wire.Send(it.key(), 80, {{QStringLiteral("HOST"), m_world.Host()},
                                       {QStringLiteral("PORT"), int(m_world.Port())}});
    }
}

// Pays a place and returns the text for the player. It moves money or gives away a seat, so it
// must run once for each place; the test at the top of OnPlayerOut sees to that.
QString StandinTournaments::Reward(Run &run, int place, qint64 playerId)
{
    Run *target = Find(run.setup.satelliteOf);
    // An ordinary tournament, or a qualifier's lower places, for which Prize gives 0 and the text
    // names the place alone.
    if (!target || place != 1) {
        const qint64 prize = Prize(run, place);
        m_world.Ledger().Pay(playerId, prize, StandinLedger::Prize);
        return prize > 0 ? QString::fromUtf8("您在%1中获得第%2名，奖金 %3。").arg(run.setup.name).arg(place).arg(prize)
                         : QString::fromUtf8("您在%1中获得第%2名。").arg(run.setup.name).arg(place);
    }
    // The qualifier pays the winner's entry; one who cannot take the seat
    // is given what it costs.
    if (target->state == Registering && !target->registered.contains(playerId)
        && target->registered.size() < target->setup.capacity) {
        // The winner is entered without a charge. The record names the qualifier under "by", which
        // sets this entry apart from one made through Register.
        target->registered.append(playerId);
        m_record.Write(QStringLiteral("registered-contest"), {{QStringLiteral("contest"), target->setup.id},
                                                              {QStringLiteral("player"), playerId},
                                                              {QStringLiteral("by"), run.setup.id}});
        return QString::fromUtf8("您在%1中获得第1名，已报名%2。").arg(run.setup.name, target->setup.name);
    }
    // The seat's worth in money: a target with entry 500 and fee 50 pays 550.
    const qint64 seat = target->setup.entry + target->setup.fee;
    m_world.Ledger().Pay(playerId, seat, StandinLedger::Prize);
    return QString::fromUtf8("您在%1中获得第1名，奖金 %2。").arg(run.setup.name).arg(seat);
}

// Gives a player his place, reward and result, and finishes the tournament when second place is
// given. It calls itself once, for the winner.
void StandinTournaments::OnPlayerOut(Run &run, StandinTable *table, qint64 playerId)
{
    // A player reported again would use up another place and be paid twice.
    if (run.places.values().contains(playerId))
        return;
    // The place is the number of players left, himself included. Of 6 entrants the first out is
    // 6th and 5 remain; the last to go out is 2nd and 1 remains; the winner then gets 1, and the
    // lower bound keeps the count there.
    const int place = run.remaining;
    run.remaining = qMax(1, run.remaining - 1);
    run.places.insert(place, playerId);
    const QString text = Reward(run, place, playerId);
    const QVariantMap result{{QStringLiteral("CONTEST_ID"), run.setup.id},
                             {QStringLiteral("PLAYER_ID"), playerId},
                             {QStringLiteral("CONTEST_RESULT_INFO"), text},
                             {QStringLiteral("CONTEST_NEW_TABLE_ID"), 0}};
    if (table->SendToPlayer(playerId, 37, result) == 0 && m_world.FindAccount(playerId))
        run.untold.insert(playerId, result);
    m_record.Write(QStringLiteral("contest-place"), {{QStringLiteral("contest"), run.setup.id},
                                                     {QStringLiteral("player"), playerId},
                                                     {QStringLiteral("place"), place},
                                                     {QStringLiteral("prize"), Prize(run, place)}});
    // This also stops the call made for the winner: he has place 1 and the state is Finished by
    // then, so only the call for second place goes on to stop the floor and plan the reopening.
    if (run.state != Running || place != 2)
        return;
    // One player is left: the winner.
    run.state = Finished;
    // The floor is stopped but not deleted, as this runs inside the signal it is sending, and the
    // winner's chips are still on its table.
    run.floor->Stop();
    for (const StandinTable::SeatView &s : run.floor->Players()) {
        // The player just out may still have his seat, so the winner is the one who has chips and
        // is not him.
        if (s.chips > 0 && s.id != playerId) {
            OnPlayerOut(run, run.floor->TableOf(s.id), s.id);
            break;
        }
    }
    // Only a sit-and-go plays again, 3 seconds later. Until then it is listed as finished, with
    // its final ranking.
    if (run.setup.sng) {
        const int contestId = run.setup.id;
        m_clock.After(3000, this, QStringLiteral("tournament %1 opens again").arg(contestId),
                      [this, contestId]() { Reopen(contestId); });
    }
}

// Opens a finished sit-and-go for registration with the players it had at the beginning. The floor
// stays in place, empty of chips, until the next Start.
void StandinTournaments::Reopen(int contestId)
{
    Run *run = Find(contestId);
    if (!run || run->state != Finished)
        return;
    // Clearing the chips and leaving Finished belong together: ChipsGiven counts the run's chips
    // until the state is Registering, so doing one without the other would put its sum at odds
    // with the tables.
    if (run->floor)
        run->floor->ClearChips();
    run->state = Registering;
    run->registered = run->setup.registeredAtStart;
    run->told.clear();
    run->places.clear();
}
