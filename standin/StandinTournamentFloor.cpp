/*
 * Runs the tables of one tournament from seating to the last table. Seat makes the tables,
 * connects their signals and spreads the entrants. After that each finished hand goes through
 * OnHandEnded, which may raise the level and then lets Balance break a table or even out the
 * numbers by way of Move. Levels follow the level timer when m_pace.levelMs is above 0, or hands
 * counted at the first table when it is 0. Broken tables stay in m_tables, so code that wants only
 * those with players asks Tables().
 */
#include "StandinTournamentFloor.h"

#include "StandinRecord.h"

#include <QVector>

StandinTournamentFloor::StandinTournamentFloor(const StandinTable::Setup &tableSetup, const QList<Level> &levels,
                                               const Pace &pace, const TableMaker &makeTable, StandinRecord &record,
                                               StandinClock &clock, QObject *parent)
    : QObject(parent)
    , m_tableSetup(tableSetup)
    , m_levels(levels)
    , m_pace(pace)
    , m_makeTable(makeTable)
    , m_record(record)
    , m_port(0)
    , m_level(1)
    , m_handsAtLevel(0)
    , m_onBreak(false)
    , m_stopped(false)
    , m_levelTimer(clock, QStringLiteral("tournament %1's level").arg(tableSetup.contestId))
    , m_breakTimer(clock, QStringLiteral("tournament %1's break").arg(tableSetup.contestId))
{
    m_levelTimer.SetFunction([this]() {
        // With breakEvery 3 the break comes as levels 3, 6 and 9 run out. The test for more than 0
        // also keeps the remainder from dividing by zero. After a break EndBreak calls NextLevel
        // itself, so the same level does not lead to a second break.
        if (m_pace.breakEvery > 0 && m_level % m_pace.breakEvery == 0 && !m_onBreak)
            StartBreak();
        else
            NextLevel();
    });
    m_breakTimer.SetFunction([this]() { EndBreak(); });
}

void StandinTournamentFloor::SetServer(const QString &host, quint16 port)
{
    // Move hands these to the table a player leaves, so they have to be set before the first move.
    m_host = host;
    m_port = port;
}

void StandinTournamentFloor::Seat(const QList<StandinTable::Entrant> &entrants, int startWaitMs)
{
    // An empty level list gives a default Level here, with blinds and ante of 0.
    const Level first = m_levels.value(0);
    StandinTable::Setup setup = m_tableSetup;
    setup.smallBlind = first.smallBlind;
    setup.bigBlind = first.bigBlind;
    setup.ante = first.ante;
    const int seatsPerTable = StandinWorld::SeatCount(setup.capacityCode);
    // Rounds up: 20 entrants at nine seats a table give 28 / 9 = 3 tables. The outer qMax still
    // makes one table when there are no entrants.
    const int count = qMax(1, (int(entrants.size()) + seatsPerTable - 1) / qMax(1, seatsPerTable));
    for (int n = 1; n <= count; ++n) {
        setup.id = TableIdFor(m_tableSetup.contestId, n);
        StandinTable *table = m_makeTable(setup);
        // A lone table is final from the start; with more of them MarkFinalTable decides after a
        // table is broken.
        table->SetFinalTable(count == 1);
        table->HoldForPlayers(startWaitMs);
        m_tables.append(table);
        connect(table, &StandinTable::PlayerOut, this, [this, table](int, qint64 playerId) {
            emit PlayerOut(table, playerId);
        });
        connect(table, &StandinTable::HandEnded, this, [this, table](int, int) { OnHandEnded(table); });
    }
    // In turn round the tables, so that they start as even as can be.
    QVector<int> next(count, 0);
    // Entrant i goes to table i % count, and next holds how many seats of each table are used up.
    // 20 entrants at three tables sit 7, 7 and 6.
    for (int i = 0; i < entrants.size(); ++i) {
        StandinTable *table = m_tables.at(i % count);
        const QList<int> seats = table->SeatNumbers();
        table->SeatEntrant(entrants.at(i), seats.value(next[i % count]++));
    }
    if (m_pace.levelMs > 0)
        m_levelTimer.Start(m_pace.levelMs);
}

void StandinTournamentFloor::Stop()
{
    // A hand still in play may end after this; the flag makes OnHandEnded ignore it, so no level
    // rises and no player is moved any more.
    m_stopped = true;
    m_levelTimer.Stop();
    m_breakTimer.Stop();
    for (StandinTable *table : qAsConst(m_tables))
        table->SetHeld(true);
}

void StandinTournamentFloor::ClearChips()
{
    for (StandinTable *table : qAsConst(m_tables))
        table->ClearTournamentChips();
}

QList<StandinTable *> StandinTournamentFloor::Tables() const
{
    QList<StandinTable *> live;
    for (StandinTable *table : m_tables) {
        if (!table->Seated().isEmpty())
            live.append(table);
    }
    return live;
}

StandinTable *StandinTournamentFloor::Table(int tableId) const
{
    // Searches the broken tables too, so the id of a table without players still finds it.
    for (StandinTable *table : m_tables) {
        if (table->Id() == tableId)
            return table;
    }
    return nullptr;
}

StandinTable *StandinTournamentFloor::TableOf(qint64 playerId) const
{
    for (StandinTable *table : m_tables) {
        if (table->SeatOf(playerId) > 0)
            return table;
    }
    return nullptr;
}

QList<StandinTable::SeatView> StandinTournamentFloor::Players() const
{
    QList<StandinTable::SeatView> players;
    for (StandinTable *table : m_tables)
        players += table->Seated();
    return players;
}

qint64 StandinTournamentFloor::ChipsInPlay() const
{
    qint64 chips = 0;
    for (StandinTable *table : m_tables)
        chips += table->ChipsInPlay();
    return chips;
}

void StandinTournamentFloor::NextLevel()
{
    if (m_stopped)
        return;
    m_handsAtLevel = 0;
    // m_level counts from 1 and the list from 0: going from level 1 to 2 reads entry 1. At the
    // last level the blinds stay as they are and nothing is recorded, but the hand count and the
    // timer still begin anew.
    if (m_level < m_levels.size()) {
        ++m_level;
        const Level level = m_levels.at(m_level - 1);
        for (StandinTable *table : qAsConst(m_tables))
            table->RaiseBlinds(level.smallBlind, level.bigBlind, level.ante);
        m_record.Write(QStringLiteral("contest-level"), {{QStringLiteral("contest"), m_tableSetup.contestId},
                                                         {QStringLiteral("level"), m_level}});
    }
    if (m_pace.levelMs > 0)
        m_levelTimer.Start(m_pace.levelMs);
}

void StandinTournamentFloor::StartBreak()
{
    m_onBreak = true;
    // Each table plays its hand to the end and deals no other.
    for (StandinTable *table : Tables()) {
        table->SendToAll(49, {{QStringLiteral("BREAKING_TYPE"), 1}});
        table->SetHeld(true);
    }
    m_record.Write(QStringLiteral("contest-break"), {{QStringLiteral("contest"), m_tableSetup.contestId},
                                                     {QStringLiteral("after"), m_level}});
    // The level timer is single shot and has already run out, so no level time passes during the
    // break; NextLevel starts it again once EndBreak is reached.
    m_breakTimer.Start(m_pace.breakMs);
}

void StandinTournamentFloor::EndBreak()
{
    m_onBreak = false;
    if (m_stopped)
        return;
    for (StandinTable *table : Tables())
        table->SetHeld(false);
    NextLevel();
}

void StandinTournamentFloor::OnHandEnded(StandinTable *table)
{
    if (m_stopped)
        return;
    // The order of the tests matters: the count goes up only for hands of the first table, and
    // only when levels go by hands. With handsPerLevel 6 the sixth such hand raises the level,
    // before any players are moved.
    if (m_pace.levelMs == 0 && table == m_tables.first() && ++m_handsAtLevel >= m_pace.handsPerLevel)
        NextLevel();
    Balance(table);
}

StandinTable *StandinTournamentFloor::Smallest(const StandinTable *except) const
{
    StandinTable *smallest = nullptr;
    // Looks only at tables with players, so a broken one is not filled again. Of equally small
    // tables the earliest wins, and the result is null when there is no other.
    for (StandinTable *table : Tables()) {
        if (table != except && (!smallest || table->Seated().size() < smallest->Seated().size()))
            smallest = table;
    }
    return smallest;
}

void StandinTournamentFloor::Balance(StandinTable *table)
{
    const QList<StandinTable *> live = Tables();
    // With one table left there is nowhere to move to, and a table whose players are all gone has
    // nobody to give away.
    if (live.size() < 2 || !live.contains(table))
        return;
    const int seatsPerTable = StandinWorld::SeatCount(m_tableSetup.capacityCode);
    int players = 0;
    // The table to break: the one with the fewest players, this one of
    // those that have as few.
    StandinTable *fewest = table;
    for (StandinTable *t : live) {
        players += t->Seated().size();
        if (t->Seated().size() < fewest->Seated().size())
            fewest = t;
    }
    int freeElsewhere = 0;
    for (StandinTable *t : live)
        freeElsewhere += t == fewest ? 0 : t->FreeSeats().size();
    // A table to be broken takes no more players meanwhile.
    if (players <= (live.size() - 1) * seatsPerTable) {
        // If the table to break is still playing a hand, nobody is moved now; the end of a later
        // hand, there or elsewhere, tries again. The seats are checked for all its players
        // beforehand, so that it is not left half emptied for want of room.
        if (!fewest->BetweenHands() || freeElsewhere < fewest->Seated().size())
            return;
        // Each of its players to the table with the most free seats.
        for (const StandinTable::SeatView &s : fewest->Seated())
            Move(fewest, s.id, Smallest(fewest));
        m_record.Write(QStringLiteral("contest-table-broken"), {{QStringLiteral("contest"), m_tableSetup.contestId},
                                                                {QStringLiteral("table"), fewest->Id()}});
        MarkFinalTable();
        return;
    }
    // Too many here: the players last in seat order go to the smallest table.
    QList<StandinTable::SeatView> seated = table->Seated();
    StandinTable *smallest = Smallest(table);
    // Only a gap of two is worth a move: 7 and 5 become 6 and 6, while 6 and 5 would merely change
    // places. The smallest table is looked up again after each move, as the last one may have
    // changed which it is.
    while (smallest && seated.size() >= smallest->Seated().size() + 2 && !smallest->FreeSeats().isEmpty()) {
        if (!Move(table, seated.takeLast().id, smallest))
            break;
        smallest = Smallest(table);
    }
}

bool StandinTournamentFloor::Move(StandinTable *from, qint64 playerId, StandinTable *to)
{
    // Checked before the player is taken from his seat, because after TakeEntrant only the local
    // entrant carries him and his chips to the new table.
    if (!to || to == from || to->FreeSeats().isEmpty())
        return false;
    StandinTable::Entrant entrant;
    if (!from->TakeEntrant(playerId, m_host, m_port, &entrant))
        return false;
    to->SeatEntrant(entrant, to->FreeSeats().first());
    m_left[playerId].insert(from->Id());
    m_record.Write(QStringLiteral("contest-move"), {{QStringLiteral("contest"), m_tableSetup.contestId},
                                                    {QStringLiteral("player"), playerId},
                                                    {QStringLiteral("from"), from->Id()},
                                                    {QStringLiteral("to"), to->Id()},
                                                    {QStringLiteral("chips"), entrant.chips}});
    // Told last, when the player has his new seat and m_left knows the old table, so that a
    // directly connected slot gets current answers from TableOf and HasLeft.
    emit Moved(playerId, from->Id(), to->Id());
    return true;
}

void StandinTournamentFloor::MarkFinalTable()
{
    // Counts only tables with players, so the broken ones still in m_tables do not keep the last
    // one from becoming final.
    const QList<StandinTable *> live = Tables();
    if (live.size() == 1)
        live.first()->SetFinalTable(true);
}
