#ifndef GAMETABLE_H
#define GAMETABLE_H

#include "Player.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <boost/shared_ptr.hpp>

// One cash or tournament table: first a row of the lobby's lists, then the
// table being played, with its players by the server's seat numbers (1 to 9;
// 0 stands for no seat). Always held through a shared pointer, never copied.
class GameTable
{
public:
    GameTable();
    virtual ~GameTable();

    // Stored as 64-bit values; every user of the blinds works with the value
    // narrowed to 32 bits.
    int GetBetLow() const;
    void SetBetLow(qint64 value);
    // The small blind as stored, for lists that order tables by it.
    qint64 GetBetLow64() const;
    int GetBetHigh() const;
    void SetBetHigh(qint64 value);

    int GetMyPosition() const;
    void SetMyPosition(int seat);

    // The seat holds the player (one already there is replaced); the player
    // count goes up by one.
    void AddPlayer(int seat, PlayerPtr player);
    // Player count and own seat unchanged.
    void removePlayer(int seat);
    // Every seat empty and own seat 0; player count unchanged.
    void ClearAllPlayers();

    // Null when the seat is empty or unknown; never adds a seat.
    PlayerPtr GetPlayerByPosition(int seat) const;
    PlayerPtr GetMe() const;
    // The lowest seat 0 to GetMaxSeatCount() - 1 held by that player; 0 when
    // none is.
    int GetPlayerPosition(qint64 playerId) const;
    // The seated player with that id, or null.
    PlayerPtr GetPlayerById(qint64 playerId) const;
    int GetMaxSeatCount() const;
    int GetSeatedPlayerCount() const;

    QString GetTableName() const;
    void SetTableName(const QString &value);
    int GetPlayerCount() const;
    void SetPlayerCount(int value);
    int GetWaitingCount() const;
    void SetWaitingCount(int value);
    QString GetTableBetRange() const;
    void SetTableBetRange(const QString &value);
    int GetTableId() const;
    void SetTableId(int value);
    qint64 GetPotAmount() const;
    void SetPotAmount(qint64 value);
    int GetContestId() const;
    void SetContestId(int value);
    QString GetIp() const;
    void SetIp(const QString &value);
    int GetPort() const;
    void SetPort(int value);
    int GetGameLimitType() const;
    void SetGameLimitType(int value);
    int GetGameLevel() const;
    void SetGameLevel(int value);
    bool IsContestTable() const;
    void SetContestTable(bool value);
    int GetChipDepth() const;
    void SetChipDepth(int value);
    int GetGameCategory() const;
    void SetGameCategory(int value);
    int GetGameCapacity() const;
    void SetGameCapacity(int value);

    GameTable(const GameTable &) = delete;
    GameTable &operator=(const GameTable &) = delete;

private:
    QString m_tableName;
    int m_playerCount;
    int m_waitingCount;
    QString m_tableBetRange;
    qint64 m_betLow;
    qint64 m_betHigh;
    int m_tableId;
    int m_myPosition;
    qint64 m_potAmount;
    int m_contestId;
    QString m_ip;
    int m_port;
    int m_gameLimitType;
    int m_gameLevel;
    bool m_contestTable;
    int m_chipDepth;
    int m_gameCategory;
    int m_gameCapacity;
    QMap<int, PlayerPtr> m_seats;
};

typedef boost::shared_ptr<GameTable> GameTablePtr;
typedef QVector<GameTablePtr> GameTableList;
typedef boost::shared_ptr<GameTableList> GameTableListPtr;

// The table of that id in the list, or none (also when there is no list).
GameTablePtr FindGameTable(const GameTableListPtr &list, long tableId);

#endif
