/*
 * Keeps the state of one table: plain values that are stored and handed back, and the players in a
 * map keyed by seat. Searches for a person go through the seat: an id is turned into a seat
 * number, and the seat into the player. The player count is a number of its own, raised by
 * AddPlayer and overwritten by SetPlayerCount, so it can differ from the number of players in the
 * map. Nothing here locks, so callers on several threads would have to do so themselves.
 */
#include "GameTable.h"

#include "FunctionTrace.h"
#include "ServerText.h"

#include <QDebug>

namespace {

// Limits the seat scans to keys 0 to 9. AddPlayer does not check its seat, so a player stored
// under 12 is found by GetPlayerByPosition but not by GetPlayerPosition or GetSeatedPlayerCount.
const int MAX_SEAT_COUNT = 10;

// The table's log lines: the time as "hh:mm:ss", then the text.
void Log(const QString &text)
{
    qDebug().noquote() << LogTime() + text;
}

} // namespace

// The contest id starts at -1, unlike the other numbers, so that 0 is not taken for the initial
// state. Own seat 0 makes GetMe return null until SetMyPosition is called.
GameTable::GameTable()
    : m_playerCount(0),
      m_waitingCount(0),
      m_betLow(0),
      m_betHigh(0),
      m_tableId(0),
      m_myPosition(0),
      m_potAmount(0),
      m_contestId(-1),
      m_port(0),
      m_gameLimitType(0),
      m_gameLevel(0),
      m_contestTable(false),
      m_chipDepth(0),
      m_gameCategory(0),
      m_gameCapacity(0)
{
}

GameTable::~GameTable()
{
}

int GameTable::GetBetLow() const
{
    // Only values within the int range survive the cast. Code that compares or sorts large blinds
    // needs GetBetLow64.
    return static_cast<int>(m_betLow);
}

qint64 GameTable::GetBetLow64() const
{
    return m_betLow;
}

void GameTable::SetBetLow(qint64 value)
{
    m_betLow = value;
}

int GameTable::GetBetHigh() const
{
    return static_cast<int>(m_betHigh);
}

void GameTable::SetBetHigh(qint64 value)
{
    m_betHigh = value;
}

int GameTable::GetMyPosition() const
{
    Log(" : in GetMyPosition");
    return m_myPosition;
}

void GameTable::SetMyPosition(int seat)
{
    Log(" : In SetMyPosition");
    m_myPosition = seat;
    Log(" : out SetMyPosition");
}

void GameTable::AddPlayer(int seat, PlayerPtr player)
{
    Log(QString(" : In AddPlayer %1").arg(seat));
    // Inserting under a key in use replaces the entry, while the count below still rises. Two
    // calls for seat 3 leave one player in the map and add two to the count.
    m_seats.insert(seat, player);
    ++m_playerCount;
    Log(" : out AddPlayer");
}

void GameTable::removePlayer(int seat)
{
    Log(" : In removePlayer");
    // Removing a seat that is not in the map does nothing. If it was the own seat, GetMe returns
    // null until someone is seated there again.
    m_seats.remove(seat);
    Log(" : out removePlayer");
}

void GameTable::ClearAllPlayers()
{
    Log(" : In ClearAllPlayers");
    m_seats.clear();
    // Without this reset, GetMe would return whoever is next put in the old own seat.
    m_myPosition = 0;
    Log(" : out ClearAllPlayers");
}

PlayerPtr GameTable::GetPlayerByPosition(int seat) const
{
    Log(QString(" : In GetPlayerByPosition %1").arg(seat));
    return m_seats.value(seat);
}

PlayerPtr GameTable::GetMe() const
{
    Log(" : In GetMe");
    if (m_myPosition != 0) {
        Log(" : In GetMe 1");
        return GetPlayerByPosition(m_myPosition);
    }
    Log(" : out GetMe");
    return PlayerPtr();
}

int GameTable::GetPlayerPosition(qint64 playerId) const
{
    Log(QString(" : In GetPlayerPosition %1").arg(playerId));
    // The scan runs upwards, so an id held by seats 3 and 7 gives 3. Seats without a player yield
    // a null pointer and are skipped.
    for (int seat = 0; seat < GetMaxSeatCount(); ++seat) {
        const PlayerPtr player = m_seats.value(seat);
        if (player && player->GetPlayerId() == playerId) {
            Log(QString(" : out GetPlayerPosition %1").arg(seat));
            return seat;
        }
    }
    Log(" : out GetPlayerPosition");
    return 0;
}

PlayerPtr GameTable::GetPlayerById(qint64 playerId) const
{
    Log(QString(" : In GetPlayerById %1").arg(playerId));
    // Seat 0 also stands for "not found": check that the player found there
    // really has the id.
    const PlayerPtr player = GetPlayerByPosition(GetPlayerPosition(playerId));
    // If id 42 is not seated, the search returns 0. A player with id 7 stored under seat 0 is then
    // fetched and rejected here, and a null from an empty seat 0 is caught by the first test.
    if (player && player->GetPlayerId() == playerId)
        return player;
    return PlayerPtr();
}

int GameTable::GetMaxSeatCount() const
{
    return MAX_SEAT_COUNT;
}

int GameTable::GetSeatedPlayerCount() const
{
    int count = 0;
    for (auto it = m_seats.cbegin(); it != m_seats.cend(); ++it) {
        // AddPlayer stores a null pointer like any other, so the value is tested as well as the
        // key. Players under 1 and 5, a null under 6 and a player under 12 give 2.
        if (it.key() >= 0 && it.key() < MAX_SEAT_COUNT && it.value())
            ++count;
    }
    return count;
}

QString GameTable::GetTableName() const { return m_tableName; }
// The text goes through ServerText::Bounded with the name limit before it is kept, as the bet
// range does below.
void GameTable::SetTableName(const QString &value) { m_tableName = ServerText::Bounded(value, ServerText::NameLength); }
int GameTable::GetPlayerCount() const { return m_playerCount; }
void GameTable::SetPlayerCount(int value) { m_playerCount = value; }
int GameTable::GetWaitingCount() const { return m_waitingCount; }
void GameTable::SetWaitingCount(int value) { m_waitingCount = value; }
QString GameTable::GetTableBetRange() const { return m_tableBetRange; }
void GameTable::SetTableBetRange(const QString &value) { m_tableBetRange = ServerText::Bounded(value, ServerText::NameLength); }
int GameTable::GetTableId() const { return m_tableId; }
void GameTable::SetTableId(int value) { m_tableId = value; }
qint64 GameTable::GetPotAmount() const { return m_potAmount; }
void GameTable::SetPotAmount(qint64 value) { m_potAmount = value; }
int GameTable::GetContestId() const { return m_contestId; }
void GameTable::SetContestId(int value) { m_contestId = value; }
QString GameTable::GetIp() const { return m_ip; }
void GameTable::SetIp(const QString &value) { m_ip = value; }
int GameTable::GetPort() const { return m_port; }
void GameTable::SetPort(int value) { m_port = value; }
int GameTable::GetGameLimitType() const { return m_gameLimitType; }
void GameTable::SetGameLimitType(int value) { m_gameLimitType = value; }
int GameTable::GetGameLevel() const { return m_gameLevel; }
void GameTable::SetGameLevel(int value) { m_gameLevel = value; }
bool GameTable::IsContestTable() const { return m_contestTable; }
void GameTable::SetContestTable(bool value) { m_contestTable = value; }
int GameTable::GetChipDepth() const { return m_chipDepth; }
void GameTable::SetChipDepth(int value) { m_chipDepth = value; }
int GameTable::GetGameCategory() const { return m_gameCategory; }
void GameTable::SetGameCategory(int value) { m_gameCategory = value; }
int GameTable::GetGameCapacity() const { return m_gameCapacity; }
void GameTable::SetGameCapacity(int value) { m_gameCapacity = value; }

GameTablePtr FindGameTable(const GameTableListPtr &list, long tableId)
{
    if (!list)
        return GameTablePtr();
    // Null entries are skipped, and the first table with the id wins if the list holds several.
    for (const GameTablePtr &table : *list) {
        if (table && table->GetTableId() == tableId)
            return table;
    }
    return GameTablePtr();
}
