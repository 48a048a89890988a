#ifndef STANDINTOURNAMENTFLOOR_H
#define STANDINTOURNAMENTFLOOR_H

#include "StandinTable.h"
#include "StandinTimer.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QObject>
#include <functional>

class StandinRecord;

// The floor of one running tournament: its tables and who sits where, the
// blind levels and the breaks. The entrants are seated in turn at as few
// tables as hold them. Whenever a table is between hands the floor looks at
// it: when the players left fit at one table fewer and this table has the
// fewest, it is broken and its players seated where seats are free; when it
// has two players more than the smallest table, players move there. A
// player moved keeps his chips. The last table is the final table.
//
// Levels rise every so many hands of its first table (a one-table
// tournament) or every so many milliseconds; after every few levels comes
// a break, told at every table, during which no hand is dealt.
class StandinTournamentFloor : public QObject
{
    Q_OBJECT
public:
    typedef std::function<StandinTable *(const StandinTable::Setup &setup)> TableMaker;

    struct Level
    {
        qint64 smallBlind = 0;
        qint64 bigBlind = 0;
        qint64 ante = 0;
    };
    struct Pace
    {
        int handsPerLevel = 6;   // when levelMs is 0
        int levelMs = 0;
        int breakEvery = 0;      // levels; 0: no breaks
        int breakMs = 0;
    };

    StandinTournamentFloor(const StandinTable::Setup &tableSetup, const QList<Level> &levels, const Pace &pace,
                           const TableMaker &makeTable, StandinRecord &record, StandinClock &clock,
                           QObject *parent = nullptr);

    static int TableIdFor(int contestId, int number) { return contestId * 10 + number; }

    // Seats the entrants and deals once the humans among them have come to
    // their tables, or startWaitMs have passed.
    void Seat(const QList<StandinTable::Entrant> &entrants, int startWaitMs);
    // Where moved players are sent.
    void SetServer(const QString &host, quint16 port);
    // No more hands anywhere, no more levels.
    void Stop();
    // The tournament plays again: its chips, the winner's included, go.
    void ClearChips();

    // The tables that have players, in order.
    QList<StandinTable *> Tables() const;
    StandinTable *Table(int tableId) const;
    StandinTable *TableOf(qint64 playerId) const;
    // Whether the player was moved off that table.
    bool HasLeft(qint64 playerId, int tableId) const { return m_left.value(playerId).contains(tableId); }
    QList<StandinTable::SeatView> Players() const;
    int LevelNumber() const { return m_level; }
    bool OnBreak() const { return m_onBreak; }
    qint64 ChipsInPlay() const;

signals:
    // A player without chips, told in the order players go out, while he
    // still sits at his table.
    void PlayerOut(StandinTable *table, qint64 playerId);
    void Moved(qint64 playerId, int fromTableId, int toTableId);

private:
    void OnHandEnded(StandinTable *table);
    void NextLevel();
    void StartBreak();
    void EndBreak();
    void Balance(StandinTable *table);
    bool Move(StandinTable *from, qint64 playerId, StandinTable *to);
    StandinTable *Smallest(const StandinTable *except) const;
    void MarkFinalTable();

    StandinTable::Setup m_tableSetup;
    QList<Level> m_levels;
    Pace m_pace;
    TableMaker m_makeTable;
    StandinRecord &m_record;
    QList<StandinTable *> m_tables;   // broken ones included
    QHash<qint64, QSet<int>> m_left;  // the tables each player was moved off
    QString m_host;
    quint16 m_port;
    int m_level;
    int m_handsAtLevel;
    bool m_onBreak;
    bool m_stopped;
    StandinTimer m_levelTimer;
    StandinTimer m_breakTimer;
};

#endif
