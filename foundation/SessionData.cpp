/*
 * Keeps the login's player, the lobby window and four cached lists. Each list is stored beside the
 * ids of its rows at matching indexes: a setter fills both, and an update looks a row's id up in
 * the ids and writes to the same index of the list. A setter therefore has to run before updates
 * have any effect. The lists are shared, not copied, so updates also show to whoever else holds
 * them.
 */
#include "SessionData.h"

#include "FunctionTrace.h"
#include "GameException.h"
#include "MessageCipher.h"

#include <QHash>
#include <QWidget>

namespace {

void CacheTables(GameTableListPtr list, GameTableListPtr &cache, QList<int> &ids)
{
    cache = list;
    ids.clear();
    if (!list)
        return;
    // An empty row still takes a place, with id 0, so that ids and list keep the same indexes.
    for (const GameTablePtr &table : *list)
        ids.append(table ? table->GetTableId() : 0);
}

void CacheContests(ContestListPtr list, ContestListPtr &cache, QList<int> &ids)
{
    cache = list;
    ids.clear();
    if (!list)
        return;
    for (const ContestPtr &contest : *list)
        ids.append(contest ? contest->GetContestId() : 0);
}

void UpdateTables(GameTableListPtr increment, GameTableListPtr cache, const QList<int> &ids)
{
    if (ids.isEmpty() || !cache || !increment)
        return;
    for (const GameTablePtr &row : *increment) {
        if (!row)
            return;
        const int index = ids.indexOf(row->GetTableId());
        // With ids 5, 7, 9 cached, an increment of 7, 8, 9 updates 7 and stops at 8, leaving 9 as
        // it was. The size is tested because the list is shared and may have changed since its ids
        // were noted.
        if (index < 0 || index >= cache->size() || !cache->at(index))
            return;
        cache->at(index)->SetPlayerCount(row->GetPlayerCount());
    }
}

void UpdateContests(ContestListPtr increment, ContestListPtr cache, const QList<int> &ids)
{
    if (ids.isEmpty() || !cache || !increment)
        return;
    // An increment of many tournaments looks the first place of each id up
    // once, not the whole list again for each.
    QHash<int, int> places;
    if (increment->size() > 64) {
        places.reserve(ids.size());
        // Runs backwards so that the first place of a repeated id is inserted last and wins, as
        // with indexOf: ids 4, 9, 4 end with 4 at place 0.
        for (int i = ids.size() - 1; i >= 0; --i)
            places.insert(ids.at(i), i);
    }
    for (const ContestPtr &row : *increment) {
        if (!row)
            return;
        const int id = row->GetContestId();
        // ids is not empty here, so an empty hash means the increment was too short to build one.
        const int index = places.isEmpty() ? ids.indexOf(id) : places.value(id, -1);
        if (index < 0 || index >= cache->size() || !cache->at(index))
            return;
        cache->at(index)->SetContestStatus(row->GetContestStatus());
        cache->at(index)->SetRegisterCount(row->GetRegisterCount());
    }
}

} // namespace

SessionData &SessionData::Instance()
{
    static SessionData session;
    return session;
}

SessionData::SessionData()
{
}

PlayerPtr SessionData::GetCurrentPlayer() const
{
    return m_currentPlayer;
}

void SessionData::SetCurrentPlayer(PlayerPtr player)
{
    TRACE_FUNCTION("SetCurrentPlayer");
    if (!player)
        throw GameException(GameException::BAD_PARAMETER);
    m_currentPlayer = player;
}

QString SessionData::GetUserKey(bool encrypt) const
{
    if (!m_currentPlayer)
        return QString("");
    return m_currentPlayer->GetUserKey(encrypt);
}

int SessionData::GetDisplayPosition(int tableType, int position)
{
    switch (tableType) {
    case 1:
        // Nine seats, counted the other way round: position 1 shows as 9, position 9 as 1.
        return position >= 1 && position <= 9 ? 10 - position : 0;
    case 2:
        // Six seats: positions 3, 5 and 7 do not exist here, and the others count down from 6 to
        // 1.
        switch (position) {
        case 1: return 6;
        case 2: return 5;
        case 4: return 4;
        case 6: return 3;
        case 8: return 2;
        case 9: return 1;
        default: return 0;
        }
    case 3:
        switch (position) {
        case 2: return 2;
        case 8: return 1;
        default: return 0;
        }
    default:
        return 0;
    }
}

void SessionData::SetLobbyWindow(QWidget *window)
{
    m_lobbyWindow = window;
}

QWidget *SessionData::GetLobbyWindow() const
{
    // The pointer is kept as a QObject; the cast back holds because the setter takes nothing but a
    // QWidget.
    return static_cast<QWidget *>(m_lobbyWindow.data());
}

GameTableListPtr SessionData::GetTexasTableList() const { return m_texasTableList; }
GameTableListPtr SessionData::GetOmahaTableList() const { return m_omahaTableList; }
ContestListPtr SessionData::GetContestList() const { return m_contestList; }
ContestListPtr SessionData::GetSngContestList() const { return m_sngContestList; }

void SessionData::SetTexasTableList(GameTableListPtr list)
{
    CacheTables(list, m_texasTableList, m_texasTableIds);
}

void SessionData::SetOmahaTableList(GameTableListPtr list)
{
    CacheTables(list, m_omahaTableList, m_omahaTableIds);
}

void SessionData::SetContestList(ContestListPtr list)
{
    CacheContests(list, m_contestList, m_contestIds);
}

void SessionData::SetSngContestList(ContestListPtr list)
{
    CacheContests(list, m_sngContestList, m_sngContestIds);
}

void SessionData::UpdateTexasTableList(GameTableListPtr increment)
{
    UpdateTables(increment, m_texasTableList, m_texasTableIds);
}

void SessionData::UpdateOmahaTableList(GameTableListPtr increment)
{
    UpdateTables(increment, m_omahaTableList, m_omahaTableIds);
}

void SessionData::UpdateContestList(ContestListPtr increment)
{
    UpdateContests(increment, m_contestList, m_contestIds);
}

void SessionData::UpdateSngContestList(ContestListPtr increment)
{
    UpdateContests(increment, m_sngContestList, m_sngContestIds);
}

// Answered from the ids, so a cached list without rows counts as none although its getter still
// returns it.
bool SessionData::HasTexasTableList() const { return !m_texasTableIds.isEmpty(); }
bool SessionData::HasOmahaTableList() const { return !m_omahaTableIds.isEmpty(); }
bool SessionData::HasContestList() const { return !m_contestIds.isEmpty(); }
bool SessionData::HasSngContestList() const { return !m_sngContestIds.isEmpty(); }
