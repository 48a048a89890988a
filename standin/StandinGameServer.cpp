/*
 * Routes each command from the wire to the lobby, the tournaments or a table, and sends back the
 * answers of the first two. OnReceived passes a command to Handle, which records it, tries the
 * lobby and tournament ids, and treats what remains as table commands. Speaker settles which
 * player a command acts for, from the sign-ins that Login notes. The tables of the world and of
 * the tournaments are all made by MakeTable and live in m_tables, which the lobby is given too.
 * When the ledger is watched, AfterEvent runs after commands, lost connections and clock timers.
 */
#include "StandinGameServer.h"

#include "StandinLobby.h"
#include "StandinRecord.h"
#include "StandinTournaments.h"
#include "StandinWorld.h"

namespace
{
// The ids that Handle passes on to a table. An id that is neither here nor in Handle's switch is
// recorded and gets no answer.
bool IsTableCommand(int id)
{
    static const QSet<int> ids{4, 5, 8, 9, 10, 12, 13, 14, 15, 16, 20, 29, 30, 31, 36, 44, 46, 82, 83, 84};
    return ids.contains(id);
}
}

// The new clock is passed by reference to the other constructor and owned only from the line
// below. m_ownClock stays empty when the caller supplies the clock, which then remains the
// caller's.
StandinGameServer::StandinGameServer(StandinWorld &world, StandinRecord &record, QObject *parent)
    : StandinGameServer(world, record, *new StandinClock, parent)
{
    m_ownClock.reset(&m_clock);
}

StandinGameServer::StandinGameServer(StandinWorld &world, StandinRecord &record, StandinClock &clock, QObject *parent)
    : QObject(parent)
    , m_world(world)
    , m_record(record)
    , m_clock(clock)
    , m_tournaments(nullptr)
    , m_lobby(nullptr)
{
    m_wire.SetClock(&m_clock);
    for (const StandinWorld::TableSetup &t : world.Tables()) {
        StandinTable::Setup setup;
        setup.id = t.id;
        setup.category = t.category;
        setup.name = t.name;
        setup.smallBlind = t.smallBlind;
        setup.bigBlind = t.bigBlind;
        setup.capacityCode = t.capacityCode;
        setup.limitType = t.limitType;
        setup.minBuyIn = t.minBuyIn;
        setup.maxBuyIn = t.maxBuyIn;
        StandinTable *table = MakeTable(setup);
        const QList<int> seats = table->SeatNumbers();
        // Bots take the table's seats in order, and those beyond the last seat are left out: three
        // bots at a table with two seats fill both, and the third is not seated.
        for (int i = 0; i < t.bots.size() && i < seats.size(); ++i)
            table->SeatBot(t.bots.at(i), seats.at(i));
    }
    // Tournaments make their tables through this callback, so those tables also land in m_tables,
    // get the current timing and are deleted with the rest.
    m_tournaments = new StandinTournaments(world, m_wire, record, m_clock,
                                           [this](const StandinTable::Setup &setup) { return MakeTable(setup); }, this);
    m_lobby = new StandinLobby(world, m_tables, *m_tournaments);
    // The signals are connected last, since their handlers use m_tournaments and m_lobby, which
    // are null until the lines above.
    connect(&m_wire, &StandinWire::Received, this, &StandinGameServer::OnReceived);
    connect(&m_wire, &StandinWire::Gone, this, &StandinGameServer::OnGone);
}

StandinGameServer::~StandinGameServer()
{
    // The callback captures this server, and a clock supplied by the caller can outlive it. It is
    // cleared only while the ledger is watched, as otherwise this server has none set there.
    if (m_ledgerBroken)
        m_clock.SetAfterEach(nullptr);
    // The tables and the tournaments speak through the wire: they go first.
    delete m_lobby;
    delete m_tournaments;
    qDeleteAll(m_tables);
    m_tables.clear();
}

// Creates a table, files it under its id and takes ownership. A table already there is deleted
// first, so pointers to it must not be kept across this call; for a new id, take gives null and
// the delete does nothing.
StandinTable *StandinGameServer::MakeTable(const StandinTable::Setup &setup)
{
    // A tournament that starts again replaces its table.
    delete m_tables.take(setup.id);
    StandinTable *table = new StandinTable(setup, m_world, m_wire, m_record, m_clock, this);
    table->SetTiming(m_timing);
    m_tables.insert(setup.id, table);
    return table;
}

void StandinGameServer::CheckLedger(const std::function<void(const QString &)> &told)
{
    m_ledgerBroken = told;
    // This covers the timers of the clock. Commands and lost connections do not pass through it,
    // so OnReceived and OnGone call AfterEvent themselves.
    m_clock.SetAfterEach([this](const QString &name) { AfterEvent(name); });
}

// Collects the facts of each table and has the ledger check them together with the chips the
// tournaments have given. It changes nothing here, so it can be called whether or not the ledger
// is watched.
QString StandinGameServer::LedgerBroken() const
{
    QList<StandinLedger::TableFacts> facts;
    for (const StandinTable *table : m_tables)
        facts.append(table->Facts());
    return m_world.Ledger().Check(facts, m_tournaments->ChipsGiven());
}

void StandinGameServer::AfterEvent(const QString &event)
{
    if (!m_ledgerBroken)
        return;
    const QString broken = LedgerBroken();
    if (broken.isEmpty())
        return;
    // The watch is taken down before the callback is told, working from a copy. The callback may
    // therefore call CheckLedger again, and its new watch is not wiped out on return.
    const std::function<void(const QString &)> told = m_ledgerBroken;
    m_ledgerBroken = nullptr;
    m_clock.SetAfterEach(nullptr);
    m_record.Write(QStringLiteral("ledger-broken"), {{QStringLiteral("event"), event}, {QStringLiteral("what"), broken}});
    told(QStringLiteral("after %1: %2").arg(event, broken));
}

void StandinGameServer::SetTableTiming(const StandinTable::Timing &timing)
{
    // Kept as well as applied, because MakeTable gives it to tables created later.
    m_timing = timing;
    for (StandinTable *table : qAsConst(m_tables))
        table->SetTiming(timing);
}

bool StandinGameServer::Listen(quint16 port)
{
    if (!m_wire.Listen(port))
        return false;
    // The world learns the address only once listening has succeeded. The port is read back from
    // the wire, as the default argument 0 does not say which one is in use.
    m_world.SetGameServer(QStringLiteral("127.0.0.1"), m_wire.Port());
    return true;
}

void StandinGameServer::SetRunning(bool running)
{
    m_wire.SetRunning(running);
}

void StandinGameServer::Reply(const StandinWire::Command &command, int status, const QVariantMap &body)
{
    m_record.Write(QStringLiteral("answer"), {{QStringLiteral("client"), command.client},
                                              {QStringLiteral("id"), command.id},
                                              {QStringLiteral("status"), status}});
    m_wire.Send(command.client, command.id, body, status);
}

// Gives the player named in the body, or 0 if none is named, that player has not logged in, or the
// connection is bound to another. Success also binds the connection: once client 5 has spoken for
// player 7, a command from it naming 9 gets 0. The login may have come over a different
// connection.
qint64 StandinGameServer::Speaker(const StandinWire::Command &command)
{
    const qint64 named = command.body.value(QStringLiteral("PLAYER_ID")).toLongLong();
    if (named == 0 || !m_signedIn.contains(named))
        return 0;
    const auto bound = m_speaksFor.constFind(command.client);
    if (bound != m_speaksFor.constEnd() && bound.value() != named)
        return 0;
    m_speaksFor.insert(command.client, named);
    return named;
}

void StandinGameServer::Login(const StandinWire::Command &command)
{
    StandinLobby::Answer answer = m_lobby->Login(command.body);
    const bool force = command.body.value(QStringLiteral("FORCE")).toInt() != 0;
    // Only status 1 signs a player in; other answers go straight to the reply and leave the sets
    // of players and connections as they were.
    if (answer.status == 1) {
        // The connections are collected first because the loop that drops them removes entries
        // from m_logins, which must not happen while it is being iterated.
        QList<int> others;
        for (auto it = m_logins.constBegin(); it != m_logins.constEnd(); ++it) {
            if (it.value() == answer.playerId && it.key() != command.client)
                others.append(it.key());
        }
        // Without FORCE the second login ends here, before anything is noted, so the first
        // connection keeps its place.
        if (!others.isEmpty() && !force) {
            // Logged in elsewhere: the client may ask again with FORCE 1.
            Reply(command, 0, {{QStringLiteral("ERROR_CODE"), 3}});
            return;
        }
        for (const int other : qAsConst(others)) {
            // Message 100 is sent before the drop, while the connection is still there to take it.
            m_wire.Send(other, 100, {});
            m_wire.Drop(other);
            m_logins.remove(other);
        }
        m_signedIn.insert(answer.playerId);
        // This insert replaces an earlier binding, so a connection that logs in as another player
        // speaks for that one from then on.
        m_speaksFor.insert(command.client, answer.playerId);
        m_logins.insert(command.client, answer.playerId);
    }
    Reply(command, answer.status, answer.body);
}

void StandinGameServer::OnReceived(const StandinWire::Command &command)
{
    Handle(command);
    // The test spares building the event text when nobody watches the ledger; AfterEvent would
    // return anyway.
    if (m_ledgerBroken)
        AfterEvent(QStringLiteral("command %1 of player %2 on client %3")
                       .arg(command.id).arg(command.body.value(QStringLiteral("PLAYER_ID")).toLongLong())
                       .arg(command.client));
}

// Records the command, then answers it or hands it on. Lobby and tournament commands return from
// inside the switch, so only ids without a case reach the table part below.
void StandinGameServer::Handle(const StandinWire::Command &command)
{
    QVariantMap fields{{QStringLiteral("client"), command.client}, {QStringLiteral("id"), command.id}};
    // A negative id marks a line that could not be read, so a flag is recorded in place of a body.
    // Other bodies go through Redacted before they are written.
    if (command.id < 0)
        fields.insert(QStringLiteral("unreadable"), true);
    else
        fields.insert(QStringLiteral("body"), StandinRecord::Redacted(command.body));
    m_record.Write(QStringLiteral("game"), fields);

    const QVariantMap &body = command.body;
    const int contestId = body.value(QStringLiteral("CONTEST_ID")).toInt();
    auto answer = [this, &command](const QVariantMap &reply) {
        // Nothing for a player the stand-in does not know.
        if (!reply.isEmpty())
            Reply(command, 1, reply);
    };
    switch (command.id) {
    case 1:
        Login(command);
        return;
    case 2:
        answer(m_lobby->TableList(body.value(QStringLiteral("GAME_TYPE")).toInt()));
        return;
    case 47:
        answer(m_lobby->TableIncrement(body.value(QStringLiteral("GAME_TYPE")).toInt()));
        return;
    case 22:
        answer(m_lobby->TournamentList(body.value(QStringLiteral("CONTEST_IS_SNG")).toBool()));
        return;
    case 48:
        answer(m_lobby->TournamentIncrement(body.value(QStringLiteral("CONTEST_IS_SNG")).toBool()));
        return;
    case 32:
        answer(m_lobby->PlayersInTable(body.value(QStringLiteral("TABLE_ID")).toInt(), contestId));
        return;
    case 38:
        // Without a player that may be spoken for, this command gets no reply at all; 43 and 41
        // work the same way.
        if (const qint64 player = Speaker(command))
            answer(m_lobby->JoinedTournaments(player));
        return;
    case 43:
        if (const qint64 player = Speaker(command))
            answer(m_lobby->PlayerFigures(player));
        return;
    case 25:
        // Here and for 42 the player may be 0: the command is not refused, and the tournaments are
        // told that no player is known.
        answer(m_tournaments->Detail(command.client, contestId, Speaker(command)));
        return;
    case 42:
        answer(m_tournaments->Prerequisite(command.client, contestId, Speaker(command)));
        return;
    case 23:
    case 24: {
        const qint64 player = Speaker(command);
        // Registering and withdrawing do get an answer when there is no player. It goes out with
        // status 1, and the refusal is the code 1 in the body, under a different key for each
        // command.
        if (!player) {
            answer(command.id == 23 ? QVariantMap{{QStringLiteral("CONTEST_REG_ERROR"), 1},
                                                  {QStringLiteral("CONTEST_REGISTER_RESULT"), QString::fromUtf8("请先登录。")}}
                                    : QVariantMap{{QStringLiteral("CONTEST_WITHDRAW_CODE"), 1},
                                                  {QStringLiteral("CONTEST_WITHDRAW_RESULT"), QString::fromUtf8("请先登录。")}});
            return;
        }
        answer(command.id == 23 ? m_tournaments->Register(command.client, contestId, player)
                                : m_tournaments->Withdraw(command.client, contestId, player));
        return;
    }
    case 41:
        if (const qint64 player = Speaker(command))
            m_tournaments->Return(command.client, contestId, player);
        return;
    default:
        break;
    }
    if (!IsTableCommand(command.id))
        return;
    const qint64 player = Speaker(command);
    // An unknown table id gives null, which is still passed to Route together with the player. The
    // table used from here on is the one Route returns, which need not be the one named.
    StandinTable *table = m_tournaments->Route(m_tables.value(body.value(QStringLiteral("TABLE_ID")).toInt()), player);
    if (!table || !player) {
        // When both the table and the player are missing, the recorded reason is the missing
        // table.
        m_record.Write(QStringLiteral("refused"), {{QStringLiteral("client"), command.client},
                                                   {QStringLiteral("id"), command.id},
                                                   {QStringLiteral("reason"), table ? QStringLiteral("not logged in")
                                                                                    : QStringLiteral("no such table")}});
        // The two commands with a refusal of their own get it.
        if (command.id == 4 || command.id == 36)
            m_wire.Send(command.client, command.id, {{QStringLiteral("TABLE_ID"), body.value(QStringLiteral("TABLE_ID"))}},
                        2);
        return;
    }
    table->Handle(command.client, player, command.id, body);
    // A contest id of -1 marks a table outside any tournament; for other tables the tournaments
    // are told which client and player were heard from.
    if (table->GetSetup().contestId != -1)
        m_tournaments->HeardAtTable(command.client, table->GetSetup().contestId, player);
    // Only a record entry is written for 20 here; nothing is sent at this point.
    if (command.id == 20)
        m_record.Write(QStringLiteral("answer"), {{QStringLiteral("client"), command.client},
                                                  {QStringLiteral("id"), 20},
                                                  {QStringLiteral("status"), 1}});
}

// Forgets the connection, then tells the tournaments and each table. The player stays in
// m_signedIn, so another connection can still speak for them without a new login.
void StandinGameServer::OnGone(int client)
{
    m_speaksFor.remove(client);
    m_logins.remove(client);
    m_tournaments->ClientGone(client);
    for (StandinTable *table : qAsConst(m_tables))
        table->ClientGone(client);
    if (m_ledgerBroken)
        AfterEvent(QStringLiteral("client %1 gone").arg(client));
}
